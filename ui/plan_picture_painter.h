// Drawing the plan's timeline with QPainter: in the window in the palette's colours, in the PNG
// file in those of paper; and the same figures written as SVG. The ways of paying keep their own
// colours everywhere.
#pragma once

#include "ui/cost_chart_painter.h"
#include "ui/plan_picture.h"

#include <QImage>
#include <QRectF>

#include <string>

class QPainter;

namespace tarvola {

// Draws `picture` scaled evenly into the middle of `target`, which it fills with the background.
void PaintPlanPicture(QPainter& painter, const QRectF& target, const PlanPictureGeometry& picture,
                      const ChartColours& colours);

// The picture at `scale` times its own size in PaperColours.
QImage PlanPictureImage(const PlanPictureGeometry& picture, int scale);

// The picture as an SVG document in PaperColours: coordinates in tenths of a pixel.
std::string PlanPictureSvg(const PlanPictureGeometry& picture);

}  // namespace tarvola
