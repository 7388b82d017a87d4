// Drawing the cost chart's geometry with QPainter: the window's picture (in the palette's colours)
// and the PNG file (in the SVG's fixed colours). The series keep their own colours in both.
#pragma once

#include "output/cost_chart_geometry.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRectF>

class QPainter;

namespace tarvola {

// The colours of everything but the series.
struct ChartColours {
  QColor background;
  QColor text;
  QColor grid;
  QColor axis;
  QColor marker;
};

// The colours of the SVG outlet: white paper, black text, light grey grid.
ChartColours PaperColours();
// The palette's colours, so that the picture reads in light and dark themes alike.
ChartColours PaletteColours(const QPalette& palette);

// Draws `chart` scaled evenly into the middle of `target`, which it fills with the background.
void PaintCostChart(QPainter& painter, const QRectF& target, const CostChartGeometry& chart,
                    const ChartColours& colours);

// The picture at `scale` times the canvas size (800 × 480) in PaperColours.
QImage CostChartImage(const CostChartGeometry& chart, int scale);

}  // namespace tarvola
