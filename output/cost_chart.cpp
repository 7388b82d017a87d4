// Writing the cost chart's geometry as SVG: coordinates in tenths of a pixel, fixed colours.
#include "output/cost_chart.h"

#include "core/number_format.h"
#include "output/xml_text.h"
#include "resources/app_texts.h"

namespace tarvola {
namespace {

// Text, axis and break-even point inks all come out black; only the grid and the marker get their
// own greys. The return after the switch also catches any value not listed in it.
std::string_view ColourOf(ChartInk ink) {
  switch (ink) {
    case ChartInk::Grid:
      return "#dddddd";
    case ChartInk::Marker:
      return "#555555";
    case ChartInk::Text:
    case ChartInk::Axis:
    case ChartInk::Point:
      break;
  }
  return "#000000";
}

// Builds the attribute text for an unfilled, stroked shape. The width is taken as text and written
// as given, so Stroke("#dddddd", "1") gives fill="none" stroke="#dddddd" stroke-width="1".
std::string Stroke(std::string_view colour, std::string_view width) {
  return "fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
         std::string(width) + "\"";
}

// Start and any unlisted value fall through to "start".
std::string_view AnchorName(ChartAnchor anchor) {
  switch (anchor) {
    case ChartAnchor::Middle:
      return "middle";
    case ChartAnchor::End:
      return "end";
    case ChartAnchor::Start:
      break;
  }
  return "start";
}

// Builds the whole document in one string. Each element goes in as a complete line ending in a
// newline, with every coordinate written through RealToTenthsText.
class SvgWriter {
 public:
  // `style` is pasted in unchanged after the coordinates, so callers pass whole attribute text,
  // such as what Stroke returns.
  void Line(const ChartLine& line, std::string_view style) {
    out_ += "<line x1=\"" + RealToTenthsText(line.from.x) + "\" y1=\"" +
            RealToTenthsText(line.from.y) + "\" x2=\"" + RealToTenthsText(line.to.x) + "\" y2=\"" +
            RealToTenthsText(line.to.y) + "\" " + std::string(style) + "/>\n";
  }
  // Attributes are written only where the text differs from what it would otherwise get: the root
  // element's size of 13, and the default fill for the Text ink.
  void Text(const ChartText& text) {
    // Appended piece by piece: GCC 12 reports a false -Wrestrict on "..." + std::string + "...".
    out_.append("<text x=\"").append(RealToTenthsText(text.at.x)).append("\" y=\"");
    out_.append(RealToTenthsText(text.at.y))
        .append("\" text-anchor=\"")
        .append(AnchorName(text.anchor));
    out_.append("\"");
    // The document's own size is 13.
    if (text.size != 13)
      out_.append(" font-size=\"").append(RealToTenthsText(text.size)).append("\"");
    if (text.bold) out_.append(" font-weight=\"bold\"");
    if (text.ink != ChartInk::Text) {
      out_.append(" fill=\"").append(ColourOf(text.ink)).append("\"");
    }
    // The rotation of -90 is about the anchor point itself, which gives the quarter turn to the
    // left that ChartText describes, so the text runs upward from `at`.
    if (text.turned) {
      out_.append(" transform=\"rotate(-90 ").append(RealToTenthsText(text.at.x)).append(" ");
      out_.append(RealToTenthsText(text.at.y)).append(")\"");
    }
    out_.append(">").append(XmlText(text.text)).append("</text>\n");
  }
  void Raw(std::string_view text) { out_ += text; }
  // Returned by reference so that CostChartSvg can move the finished buffer out rather than copy
  // it.
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

// Drawing order sets what covers what: grid lines first, then the figures and axes over them. The
// series and marks are written later and paint over all of these.
void WriteAxes(SvgWriter& svg, const CostChartGeometry& chart) {
  const std::string grid = Stroke(ColourOf(ChartInk::Grid), "1");
  for (const ChartLine& line : chart.grid) svg.Line(line, grid);
  for (const ChartText& tick : chart.yTicks) svg.Text(tick);
  for (const ChartText& tick : chart.xTicks) svg.Text(tick);
  const std::string axis = Stroke(ColourOf(ChartInk::Axis), "1");
  for (const ChartLine& line : chart.axes) svg.Line(line, axis);
  svg.Text(chart.xTitle);
  svg.Text(chart.yTitle);
}

// LayOutSeries puts one point per drawn trip into tickets, and maxTrips is at least 1. Comparing
// addresses with the first element skips the separator only before the first pair.
void WriteSeries(SvgWriter& svg, const CostChartGeometry& chart) {
  std::string tickets = "<polyline points=\"";
  for (const ChartPoint& point : chart.tickets) {
    if (&point != &chart.tickets.front()) tickets += ' ';
    tickets += RealToTenthsText(point.x) + "," + RealToTenthsText(point.y);
  }
  svg.Raw(tickets + "\" " + Stroke(kTicketsColour, "3") + " stroke-linejoin=\"round\"/>\n");

  // LayOutSeries always pushes a starting point, so front() exists. Each later point shares x or y
  // with the one before it. Points (x0,y0), (x1,y0), (x1,y1) become "M x0,y0 H x1 V y1", with each
  // point's full pair shortened to one coordinate.
  const ChartPoint& first = chart.coupons.front();
  std::string coupons = "<path d=\"M" + RealToTenthsText(first.x) + "," + RealToTenthsText(first.y);
  for (std::size_t i = 1; i < chart.coupons.size(); ++i) {
    const ChartPoint& point = chart.coupons[i];
    coupons += point.x == chart.coupons[i - 1].x ? " V" + RealToTenthsText(point.y)
                                                 : " H" + RealToTenthsText(point.x);
  }
  svg.Raw(coupons + "\" " + Stroke(kCouponsColour, "3") + "/>\n");

  if (chart.pass) svg.Line(*chart.pass, Stroke(kPassColour, "3"));
}

// The marker is a 1.5-wide dashed line (6 on, 4 off). Each break-even point is an unfilled circle
// of radius 6, then a dotted leader (2 on, 3 off), then its label, so the label paints over the
// leader.
void WriteMarks(SvgWriter& svg, const CostChartGeometry& chart) {
  if (chart.marker) {
    svg.Line(chart.marker->line,
             Stroke(ColourOf(ChartInk::Marker), "1.5") + " stroke-dasharray=\"6 4\"");
    svg.Text(chart.marker->label);
  }
  for (const ChartBreakEvenMark& mark : chart.breakEvenMarks) {
    svg.Raw("<circle cx=\"" + RealToTenthsText(mark.circle.x) + "\" cy=\"" +
            RealToTenthsText(mark.circle.y) + "\" r=\"6\" " +
            Stroke(ColourOf(ChartInk::Point), "2") + "/>\n");
    svg.Line(mark.leader, Stroke(ColourOf(ChartInk::Point), "1") + " stroke-dasharray=\"2 3\"");
    svg.Text(mark.label);
  }
}

}  // namespace

// Lays the chart out once, then writes it. Width, height and viewBox share the same figures, so
// one user unit is one canvas pixel. The font list names the window font, then the fallback, then
// sans-serif; it sits inside a double-quoted attribute, so it is quoted with single quotes and
// passed through XmlText. The white rectangle comes first so that everything after it paints over
// it.
std::string CostChartSvg(const BreakEven& b, int maxTrips) {
  const CostChartGeometry chart = LayOutCostChart(b, maxTrips);
  const std::string size = "width=\"" + RealToTenthsText(kChartWidth) + "\" height=\"" +
                           RealToTenthsText(kChartHeight) + "\" viewBox=\"0 0 " +
                           RealToTenthsText(kChartWidth) + " " + RealToTenthsText(kChartHeight) +
                           "\"";
  SvgWriter svg;
  svg.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.Raw("<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " font-family=\"" +
          XmlText(std::string("'") + std::string(WindowFontFamily) + "', '" +
                  std::string(FallbackFontFamily) + "', sans-serif") +
          "\" font-size=\"13\">\n");
  svg.Raw("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
  svg.Text(chart.title);
  for (const ChartLegendEntry& entry : chart.legend) {
    svg.Line(entry.sample, Stroke(entry.colour, "3"));
    svg.Text(entry.name);
  }
  WriteAxes(svg, chart);
  WriteSeries(svg, chart);
  WriteMarks(svg, chart);
  svg.Raw("</svg>\n");
  // Moves the buffer out of the writer, which is not used again.
  return std::move(svg.Out());
}

}  // namespace tarvola
