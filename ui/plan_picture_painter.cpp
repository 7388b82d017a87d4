// The plan's timeline on a QPainter and as SVG.
#include "ui/plan_picture_painter.h"

#include "core/number_format.h"
#include "output/xml_text.h"
#include "platform/qt/qt_text.h"
#include "resources/app_texts.h"
#include "ui/colour_contrast.h"
#include "ui/window_font.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tarvola {
namespace {

// Text and Grid come from the colours passed in, so the window and the files can differ. The four
// ways of paying use the fixed hex colours everywhere.
QColor InkColour(PlanInk ink, const ChartColours& colours) {
  switch (ink) {
    case PlanInk::Grid:
      return colours.grid;
    case PlanInk::Pass:
      return QColor(QLatin1StringView(kPlanPassColour));
    case PlanInk::IcCard:
      return QColor(QLatin1StringView(kPlanIcColour));
    case PlanInk::Ticket:
      return QColor(QLatin1StringView(kPlanTicketColour));
    case PlanInk::Coupon:
      return QColor(QLatin1StringView(kPlanCouponColour));
    case PlanInk::Text:
      break;
  }
  // Text falls through to here, as would any value not named in the switch.
  return colours.text;
}

// A label's own colour, or on a bar the one of black and white that reads on it.
QColor LabelColour(const PlanLabel& label, const ChartColours& colours) {
  const QColor ink = InkColour(label.ink, colours);
  return label.onBar ? ReadableTextColour(ink) : ink;
}

// The label is measured with the real font. If it is wider than its room, the pixel size is scaled
// down in proportion and cut to an integer of at least 1. For example size 13, room 80 and
// measured 100 gives 10 px.
void PaintLabel(QPainter& painter, const PlanLabel& label, const QFont& face,
                const ChartColours& colours) {
  QFont font = face;
  font.setPixelSize(static_cast<int>(label.size));
  font.setBold(label.bold);
  const QString shown = FromUtf8(label.text);
  double width = QFontMetricsF(font).horizontalAdvance(shown);
  // A face that draws the text wider than its room draws it smaller.
  if (width > label.room && width > 0) {
    font.setPixelSize(std::max(1, static_cast<int>(label.size * label.room / width)));
    // The label is measured again so that a Middle anchor centres the width actually drawn.
    width = QFontMetricsF(font).horizontalAdvance(shown);
  }
  // label.y is the baseline. Middle moves the start left by half the width; Start draws from x.
  const double x = label.anchor == PlanAnchor::Middle ? label.x - width / 2 : label.x;
  painter.setFont(font);
  painter.setPen(LabelColour(label, colours));
  painter.drawText(QPointF(x, label.y), shown);
}

// Every SVG number goes through RealToTenthsText, which keeps coordinates to tenths of a pixel.
std::string Tenths(double value) {
  return RealToTenthsText(value);
}

// QColor::name gives the "#rrggbb" form used in the SVG fill and stroke attributes.
std::string ColourName(const QColor& colour) {
  return colour.name().toStdString();
}

}  // namespace

// The same layers, in the same order, are written by PlanPictureSvg: rules, then boxes, then
// labels.
void PaintPlanPicture(QPainter& painter, const QRectF& target, const PlanPictureGeometry& picture,
                      const ChartColours& colours) {
  // save and restore return the caller's painter to its own transform, pen and font afterwards.
  painter.save();
  painter.fillRect(target, colours.background);
  // The smaller of the two ratios keeps the whole picture inside the target, and it is centred on
  // both axes. A 1760×408 target for an 880×204 picture gives scale 2 and no margins.
  const double scale = std::min(target.width() / picture.width, target.height() / picture.height);
  painter.translate(target.center().x() - picture.width * scale / 2,
                    target.center().y() - picture.height * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::NoPen);
  for (const PlanRule& rule : picture.rules) {
    painter.setPen(QPen(InkColour(rule.ink, colours), 1));
    painter.drawLine(QLineF(rule.x1, rule.y1, rule.x2, rule.y2));
  }
  for (const std::vector<PlanBox>* boxes : {&picture.legend, &picture.bars, &picture.days}) {
    for (const PlanBox& box : *boxes) {
      painter.fillRect(QRectF(box.left, box.top, box.width, box.height),
                       InkColour(box.ink, colours));
    }
  }
  // One face is built per paint; PaintLabel copies it and sets each label's size and weight.
  const QFont face(JapaneseGothicFamilies());
  for (const PlanLabel& label : picture.labels) PaintLabel(painter, label, face, colours);
  painter.restore();
}

QImage PlanPictureImage(const PlanPictureGeometry& picture, int scale) {
  // The picture's size is cut to whole pixels before scaling, so 880 at scale 2 gives 1760 px.
  QImage image(static_cast<int>(picture.width) * scale, static_cast<int>(picture.height) * scale,
               QImage::Format_RGB32);
  QPainter painter(&image);
  PaintPlanPicture(painter, QRectF(image.rect()), picture, PaperColours());
  return image;
}

// The SVG is the painter's output as text: the same layers in the same order, paper colours, and
// labels anchored the same way.
std::string PlanPictureSvg(const PlanPictureGeometry& picture) {
  const ChartColours colours = PaperColours();
  // The font families are quoted with single quotes and passed through XmlText, because they sit
  // inside a double-quoted attribute.
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Tenths(picture.width) +
         "\" height=\"" + Tenths(picture.height) + "\" viewBox=\"0 0 " + Tenths(picture.width) +
         " " + Tenths(picture.height) + "\" font-family=\"" +
         XmlText("'" + std::string(WindowFontFamily) + "', '" + std::string(FallbackFontFamily) +
                 "', sans-serif") +
         "\">\n";
  // The background rect covers the whole viewBox, just as fillRect does on the painter.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + ColourName(colours.background) + "\"/>\n";
  for (const PlanRule& rule : picture.rules) {
    svg += "<line x1=\"" + Tenths(rule.x1) + "\" y1=\"" + Tenths(rule.y1) + "\" x2=\"" +
           Tenths(rule.x2) + "\" y2=\"" + Tenths(rule.y2) + "\" stroke=\"" +
           ColourName(InkColour(rule.ink, colours)) + "\" stroke-width=\"1\"/>\n";
  }
  for (const std::vector<PlanBox>* boxes : {&picture.legend, &picture.bars, &picture.days}) {
    for (const PlanBox& box : *boxes) {
      svg += "<rect x=\"" + Tenths(box.left) + "\" y=\"" + Tenths(box.top) + "\" width=\"" +
             Tenths(box.width) + "\" height=\"" + Tenths(box.height) + "\" fill=\"" +
             ColourName(InkColour(box.ink, colours)) + "\"/>\n";
    }
  }
  for (const PlanLabel& label : picture.labels) {
    svg.append("<text x=\"").append(Tenths(label.x)).append("\" y=\"").append(Tenths(label.y));
    svg.append("\" font-size=\"").append(Tenths(label.size)).append("\"");
    if (label.anchor == PlanAnchor::Middle) svg.append(" text-anchor=\"middle\"");
    if (label.bold) svg.append(" font-weight=\"bold\"");
    svg.append(" fill=\"").append(ColourName(LabelColour(label, colours))).append("\">");
    // Label text is escaped with XmlText before going between the tags.
    svg.append(XmlText(label.text)).append("</text>\n");
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace tarvola
