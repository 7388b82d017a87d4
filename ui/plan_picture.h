// The picture of the cheapest commute plan as a timeline, as figures: the months across, a lane of
// bars for the passes and one for the coupon books (each purchase labelled with what it is and
// its price), and a lane with a mark for every commute day in the colours of how its rides are
// paid; a title with the total and a legend. Laid out once and drawn by each outlet (the window's
// painter, the PNG, the SVG), so that all of them show the same picture. No Qt.
#pragma once

#include "core/commute_plan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

inline constexpr double kPlanPictureWidth = 880;

// The colours of the ways of paying (Okabe-Ito, told apart also with red-green colour blindness;
// the pass, the tickets and the coupons as in the cost chart).
inline constexpr std::string_view kPlanPassColour = "#009e73";
inline constexpr std::string_view kPlanIcColour = "#cc79a7";
inline constexpr std::string_view kPlanTicketColour = "#0072b2";
inline constexpr std::string_view kPlanCouponColour = "#d55e00";

// What a part is drawn with: Text and Grid in each outlet's own colours (the palette's in the
// window, black and grey on white in the files), the ways of paying in their fixed colours.
enum class PlanInk : std::uint8_t { Text, Grid, Pass, IcCard, Ticket, Coupon };

struct PlanBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  PlanInk ink = PlanInk::Grid;
};

struct PlanRule {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  PlanInk ink = PlanInk::Grid;
};

enum class PlanAnchor : std::uint8_t { Start, Middle };

// A text written from (x, y), its base line, in the room `room` wide: an outlet whose font draws
// it wider makes it smaller. A text on a bar (`onBar`) takes the colour that reads on the bar's
// ink instead of its own.
struct PlanLabel {
  std::string text;
  double x = 0;
  double y = 0;
  double size = 12;
  double room = 0;
  bool bold = false;
  PlanAnchor anchor = PlanAnchor::Start;
  PlanInk ink = PlanInk::Text;
  bool onBar = false;
};

// Drawn in this order: the rules (behind everything), the boxes (legend samples, purchase bars,
// day marks), the labels.
struct PlanPictureGeometry {
  double width = kPlanPictureWidth;
  double height = 0;
  double plotLeft = 0;  // the days run from plotLeft to plotRight
  double plotRight = 0;
  std::vector<PlanBox> legend;  // a sample of each colour, its name among the labels
  std::vector<PlanBox> bars;    // a pass or coupon book from the day it was bought
  std::vector<PlanBox> days;    // the rides of each commute day, one part per way they are paid
  std::vector<PlanRule> rules;  // month starts, lane edges
  std::vector<PlanLabel> labels;
};

// The picture of `result.best` over the period of `result`. Any plan gives a picture; a period of
// two years draws each day a pixel or so wide and leaves out the labels that do not fit.
PlanPictureGeometry LayOutPlanPicture(const CommutePlanResult& result);

// The width a text of `size` pixels is laid out with: a full width for each character beyond
// ASCII, a little more than half of it for the others.
double EstimatedTextWidth(std::string_view text, double size);

}  // namespace tarvola
