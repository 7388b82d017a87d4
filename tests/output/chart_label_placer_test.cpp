// The chart's label placer: segment crossings, and labels that keep clear of what is drawn.
#include "output/chart_label_placer.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvola {
namespace {

constexpr ChartBox kBox{10, 10, 20, 20};

TEST(SegmentCrossesTest, TellsWhetherASegmentRunsThroughTheBox) {
  struct Case {
    ChartLine line;
    bool crosses;
  };
  const Case cases[] = {
      {{{0, 15}, {30, 15}}, true},    // straight across
      {{{12, 12}, {18, 18}}, true},   // wholly inside
      {{{0, 0}, {30, 30}}, true},     // the diagonal
      {{{0, 5}, {30, 5}}, false},     // above
      {{{0, 0}, {9, 30}}, false},     // slanting past the left edge
      {{{15, 0}, {15, 9}}, false},    // stops short of the top
      {{{15, 0}, {15, 10}}, true},    // touches the top
      {{{25, 25}, {25, 25}}, false},  // a point outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentCrosses(c.line, kBox), c.crosses)
        << c.line.from.x << "," << c.line.from.y << " -> " << c.line.to.x << "," << c.line.to.y;
  }
}

constexpr ChartBox kPlot{100, 70, 780, 410};

ChartBox Padded(const ChartBox& box) {
  return {box.left - kLabelPadding, box.top - kLabelPadding, box.right + kLabelPadding,
          box.bottom + kLabelPadding};
}

TEST(PlaceBesideTest, ALabelGoesRightBesideAFreePointInsideThePlot) {
  const LabelRoom room(kPlot);
  const std::string text = "定期券 < 回数券（23回から）";
  const auto label = PlaceBeside(room, {200, 300.0, text, ChartInk::Text});
  ASSERT_TRUE(label);
  EXPECT_EQ(label->anchor, ChartAnchor::Start);  // left of the middle: to the right of the point
  EXPECT_DOUBLE_EQ(label->at.x, 200 + kLabelGap);
  EXPECT_TRUE(kPlot.Contains(label->box));
}

TEST(PlaceBesideTest, LabelsKeepClearOfEachOtherAndOfTheMarkerLine) {
  LabelRoom room(kPlot);
  room.AddMarker({400, kPlot.top, kPlot.bottom});
  const std::string text = "回数券 < 切符（6回から）";
  ChartBox placed[4];
  for (ChartBox& box : placed) {
    const auto label = PlaceBeside(room, {404, 200.0, text, ChartInk::Text});
    ASSERT_TRUE(label);
    box = label->box;
    room.AddLabel(box);
    EXPECT_FALSE(Padded(box).left < 400 && 400 < Padded(box).right) << "over the marker";
  }
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) EXPECT_FALSE(placed[a].Overlaps(placed[b])) << a << " " << b;
  }
}

TEST(PlaceBesideTest, ALabelAvoidsTheSeriesWhileThereIsRoomElsewhere) {
  LabelRoom room(kPlot);
  // A line right through the place beside the point.
  room.AddPath({{150, 295}, {700, 295}});
  const std::string text = "入力: 往復 10回";
  const auto label = PlaceBeside(room, {200, 300.0, text, ChartInk::Marker});
  ASSERT_TRUE(label);
  EXPECT_FALSE(SegmentCrosses({{150, 295}, {700, 295}}, Padded(label->box)));
  EXPECT_EQ(label->ink, ChartInk::Marker);
}

TEST(PlaceBesideTest, NoPlaceWhenTheTextIsWiderThanThePlot) {
  const LabelRoom room({100, 70, 160, 410});
  const std::string text = "どこにも収まらないほど長いラベルの文字列";
  EXPECT_FALSE(PlaceBeside(room, {130, 200.0, text, ChartInk::Text}));
}

}  // namespace
}  // namespace tarvola
