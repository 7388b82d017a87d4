// Drawing the chart's lines, texts and marks on a QPainter.
#include "ui/cost_chart_painter.h"

#include "platform/qt/qt_text.h"
#include "ui/window_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tarvola {
namespace {

QPointF At(const ChartPoint& point) {
  return {point.x, point.y};
}

QLineF Line(const ChartLine& line) {
  return {At(line.from), At(line.to)};
}

// Flat caps end each line and each dash exactly at its coordinates; round joins soften the bends
// of the series polylines.
QPen Pen(const QColor& colour, double width, const QList<qreal>& dashes = {}) {
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  // Qt counts dashes in pen widths, SVG in pixels.
  if (!dashes.isEmpty()) {
    QList<qreal> pattern;
    // For example, {6, 4} at width 1.5 becomes {4, 2.67} pen widths, which Qt draws as 6 and 4
    // pixels again.
    for (const qreal dash : dashes) pattern.push_back(dash / width);
    pen.setDashPattern(pattern);
  }
  return pen;
}

QColor InkColour(ChartInk ink, const ChartColours& colours) {
  switch (ink) {
    case ChartInk::Grid:
      return colours.grid;
    case ChartInk::Axis:
      return colours.axis;
    case ChartInk::Marker:
      return colours.marker;
    case ChartInk::Text:
    case ChartInk::Point:
      break;
  }
  // Text and Point inks, and any value the switch does not list, take the text colour.
  return colours.text;
}

// Draws the parts of one chart in one set of colours and one face.
class ChartPainter {
 public:
  // Each text copies face_ and sets its own pixel size and weight on the copy, so one text's
  // shrinking never carries over to the next.
  ChartPainter(QPainter& painter, const ChartColours& colours)
      : painter_(painter), colours_(colours), face_(JapaneseGothicFamilies()) {}

  // The parts are drawn in this order so that later ones lie on top: the series over the grid, the
  // marks over the series. Legend samples use the series' width of 3.
  void Paint(const CostChartGeometry& chart) {
    Text(chart.title);
    for (const ChartLegendEntry& entry : chart.legend) {
      painter_.setPen(Pen(QColor(QLatin1StringView(entry.colour)), 3));
      painter_.drawLine(Line(entry.sample));
      Text(entry.name);
    }
    Axes(chart);
    Series(chart);
    Marks(chart);
  }

 private:
  // Writes `text` from its anchor point; a face that draws it longer than its reserved box is
  // made smaller, so that it stays in the room the layout gave it.
  void Text(const ChartText& text, QPointF at) {
    QFont font = face_;
    font.setPixelSize(static_cast<int>(text.size));
    font.setBold(text.bold);
    const QString shown = FromUtf8(text.text);
    double width = QFontMetricsF(font).horizontalAdvance(shown);
    // A turned text runs up the page, so its room is the box's height rather than its width.
    const double room =
        text.turned ? text.box.bottom - text.box.top : text.box.right - text.box.left;
    // The size shrinks in proportion and the width is measured again, so the anchor shift uses the
    // width actually drawn. For example, size 12, room 50 and width 60 give int(12 × 50 / 60) = 10
    // pixels. A zero width skips the division, and std::max keeps at least 1 pixel.
    if (width > room && width > 0) {
      font.setPixelSize(std::max(1, static_cast<int>(text.size * room / width)));
      width = QFontMetricsF(font).horizontalAdvance(shown);
    }
    // QPainter places text by its baseline's left end. Middle moves it left by half the width and
    // End by the whole width; any other anchor draws from the point itself.
    if (text.anchor == ChartAnchor::Middle) at.rx() -= width / 2;
    if (text.anchor == ChartAnchor::End) at.rx() -= width;
    painter_.setFont(font);
    painter_.setPen(InkColour(text.ink, colours_));
    painter_.drawText(at, shown);
  }
  // A turned text gets its origin at the anchor and a −90° rotation, so it reads bottom to top.
  // The anchor shift in the other overload then moves it along the page's vertical. save and
  // restore keep the rotation from reaching the next part.
  void Text(const ChartText& text) {
    if (!text.turned) {
      Text(text, At(text.at));
      return;
    }
    painter_.save();
    painter_.translate(At(text.at));
    painter_.rotate(-90);
    Text(text, QPointF(0, 0));
    painter_.restore();
  }

  // The grid and tick labels go first so that the axis lines, in their own colour, lie over the
  // grid lines they meet.
  void Axes(const CostChartGeometry& chart) {
    painter_.setPen(Pen(colours_.grid, 1));
    for (const ChartLine& line : chart.grid) painter_.drawLine(Line(line));
    for (const ChartText& tick : chart.yTicks) Text(tick);
    for (const ChartText& tick : chart.xTicks) Text(tick);
    painter_.setPen(Pen(colours_.axis, 1));
    for (const ChartLine& line : chart.axes) painter_.drawLine(Line(line));
    Text(chart.xTitle);
    Text(chart.yTitle);
  }

  void Series(const CostChartGeometry& chart) {
    QPolygonF tickets;
    for (const ChartPoint& point : chart.tickets) tickets << At(point);
    painter_.setPen(Pen(QColor(QLatin1StringView(kTicketsColour)), 3));
    painter_.drawPolyline(tickets);

    QPolygonF coupons;
    for (const ChartPoint& point : chart.coupons) coupons << At(point);
    painter_.setPen(Pen(QColor(QLatin1StringView(kCouponsColour)), 3));
    painter_.drawPolyline(coupons);

    // The pass line is drawn only when the geometry has one.
    if (chart.pass) {
      painter_.setPen(Pen(QColor(QLatin1StringView(kPassColour)), 3));
      painter_.drawLine(Line(*chart.pass));
    }
  }

  void Marks(const CostChartGeometry& chart) {
    if (chart.marker) {
      // The marker is dashed 6 pixels on, 4 off, at width 1.5.
      painter_.setPen(Pen(colours_.marker, 1.5, {6, 4}));
      painter_.drawLine(Line(chart.marker->line));
      Text(chart.marker->label);
    }
    // The circles stay hollow whatever brush the caller's painter held.
    painter_.setBrush(Qt::NoBrush);
    for (const ChartBreakEvenMark& mark : chart.breakEvenMarks) {
      painter_.setPen(Pen(colours_.text, 2));
      painter_.drawEllipse(At(mark.circle), 6, 6);
      // The leader is dotted 2 pixels on, 3 off, joining the circle to its label.
      painter_.setPen(Pen(colours_.text, 1, {2, 3}));
      painter_.drawLine(Line(mark.leader));
      Text(mark.label);
    }
  }

  // Both references must outlive the painter; PaintCostChart uses it only as a temporary inside
  // one call.
  QPainter& painter_;
  const ChartColours& colours_;
  QFont face_;
};

}  // namespace

ChartColours PaperColours() {
  // In ChartColours' field order: white background, black text, #dddddd grid, black axis, #555555
  // marker.
  return {Qt::white, Qt::black, QColor(0xdd, 0xdd, 0xdd), Qt::black, QColor(0x55, 0x55, 0x55)};
}

ChartColours PaletteColours(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Base);
  const QColor text = palette.color(QPalette::Text);
  // The grid a fifth of the way from the background to the text, the marker half-way.
  const auto blend = [&](double share) {
    return QColor::fromRgbF(
        static_cast<float>(base.redF() + (text.redF() - base.redF()) * share),
        static_cast<float>(base.greenF() + (text.greenF() - base.greenF()) * share),
        static_cast<float>(base.blueF() + (text.blueF() - base.blueF()) * share));
  };
  // Each channel moves linearly from base to text. With white base and black text, the grid is 0.8
  // grey (about 204) and the marker 0.4 grey (about 102).
  return {base, text, blend(0.2), text, blend(0.6)};
}

void PaintCostChart(QPainter& painter, const QRectF& target, const CostChartGeometry& chart,
                    const ChartColours& colours) {
  // save and restore return the caller's transform, pen, font and hints as they were.
  painter.save();
  painter.fillRect(target, colours.background);
  // The smaller ratio keeps the whole canvas inside the target, and the translation centres it.
  // With the 800 × 480 canvas, a 1000 × 480 target gives scale min(1.25, 1) = 1 and an offset of
  // (100, 0).
  const double scale = std::min(target.width() / kChartWidth, target.height() / kChartHeight);
  painter.translate(target.center().x() - kChartWidth * scale / 2,
                    target.center().y() - kChartHeight * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ChartPainter(painter, colours).Paint(chart);
  painter.restore();
}

QImage CostChartImage(const CostChartGeometry& chart, int scale) {
  // At scale 2 the image is 1600 × 960 without alpha. The fill in PaintCostChart covers all of it,
  // since the target is the image's whole rect.
  QImage image(static_cast<int>(kChartWidth) * scale, static_cast<int>(kChartHeight) * scale,
               QImage::Format_RGB32);
  QPainter painter(&image);
  PaintCostChart(painter, QRectF(image.rect()), chart, PaperColours());
  return image;
}

}  // namespace tarvola
