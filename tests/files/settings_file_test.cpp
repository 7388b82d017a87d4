// The settings file: what start-up takes from it and what a close writes into it.
#include "files/settings_file.h"

#include "resources/project_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/files/data_file_fixtures.h"

namespace tarvola {
namespace {

// Placement defaults for start-up: a 1280 × 1024 screen and a 489 × 398 window, the size that a
// centred or partly given position is filled out with.
PlacementDefaults Defaults() {
  PlacementDefaults defaults;
  // Fields in order, as the every-key case below bears out: flags, show command, MaxX, MaxY, left,
  // top, right, bottom.
  defaults.current = {0, 1, -1, -1, 339, 156, 828, 554};
  defaults.currentState = WindowState::Normal;
  defaults.screenWidth = 1280;
  defaults.screenHeight = 1024;
  defaults.windowWidth = 489;
  defaults.windowHeight = 398;
  return defaults;
}

// Centred on 1280 × 1024 at 489 × 398.
constexpr WindowPlacement kCentred = {0, 1, -1, -1, 395, 313, 884, 711};

// An empty document gives the centred placement: left (1280 − 489) / 2 = 395, top (1024 − 398) / 2
// = 313, then right and bottom add the window's size, 884 and 711.
TEST(SettingsFileTest, FirstStartCentresTheWindowWithEverythingAtItsDefault) {
  const StartupSettings startup = ReadStartupSettings(ProfileDocument(), Defaults());
  EXPECT_EQ(startup.placement, kCentred);
  EXPECT_EQ(startup.state, WindowState::Normal);
  EXPECT_FALSE(startup.saveState);
  ComparisonForm form;
  ApplyComparisonData(startup.data, form);
  EXPECT_EQ(Shown(form), DefaultInputs());

  // Halving drops the fraction toward zero, also where the screen is smaller than the window.
  PlacementDefaults small = Defaults();
  small.screenWidth = 400;
  small.screenHeight = 300;
  const WindowPlacement placement = ReadStartupSettings(ProfileDocument(), small).placement;
  // (400 − 489) / 2 = −44.5 becomes −44 and (300 − 398) / 2 = −49; adding 489 and 398 gives 445
  // and 349.
  EXPECT_EQ(placement.left, -44);
  EXPECT_EQ(placement.top, -49);
  EXPECT_EQ(placement.right, 445);
  EXPECT_EQ(placement.bottom, 349);
}

// One hand-written file, given as lines, with the placement, state and option that start-up should
// take from it.
struct StartupCase {
  const char* name;
  std::vector<std::string> lines;
  WindowPlacement placement;
  WindowState state;
  bool saveState;
};

TEST(SettingsFileTest, ReadsHandWrittenFiles) {
  // Section and key names match whatever their case. State 1 is minimised and 2 is maximised,
  // while 3 and unparsable numbers fall back as if the key were absent. Left and top alone keep
  // the default size: −600 + 489 = −111 and 20 + 398 = 418.
  const StartupCase cases[] = {
      {"state 2 alone: maximised over a centred normal position",
       {"[POSITION]", "state=2"},
       kCentred,
       WindowState::Maximized,
       false},
      {"left and top alone move the window without resizing it",
       {"[position]", "Left=-600", "Top=20"},
       {0, 1, -1, -1, -600, 20, -111, 418},
       WindowState::Normal,
       false},
      {"every key",
       {"[POSITION]", "Flags=2", "ShowCmd=3", "MaxX=-8", "MaxY=-9", "Left=1", "Top=2", "Right=300",
        "Bottom=400", "State=1", "[MODE]", "状態保存=1"},
       {2, 3, -8, -9, 1, 2, 300, 400},
       WindowState::Minimized,
       true},
      {"a state that no window has counts as missing",
       {"[POSITION]", "State=3"},
       kCentred,
       WindowState::Normal,
       false},
      {"unreadable values take their defaults",
       {"[POSITION]", "Left=abc", "Right=1e3", "State=", "[MODE]", "状態保存=yes"},
       kCentred,
       WindowState::Normal,
       false},
  };
  for (const StartupCase& entry : cases) {
    const StartupSettings startup =
        ReadStartupSettings(ProfileDocument::FromBytes(FileBytes(entry.lines)), Defaults());
    EXPECT_EQ(startup.placement, entry.placement) << entry.name;
    EXPECT_EQ(startup.state, entry.state) << entry.name;
    EXPECT_EQ(startup.saveState, entry.saveState) << entry.name;
  }
}

// Without 状態保存=1 in [MODE] the option reads as off, yet the [DATA] values still reach the form:
// 片道料金 goes into edit 1 and 定期券金額 into edit 5.
TEST(SettingsFileTest, AHandEditedDataSectionComesBackWithTheOptionOff) {
  const StartupSettings startup = ReadStartupSettings(
      ProfileDocument::FromBytes(FileBytes({"[DATA]", "片道料金=230", "定期券金額=9430"})),
      Defaults());
  EXPECT_FALSE(startup.saveState);
  ComparisonForm form;
  ApplyComparisonData(startup.data, form);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, "230");
  EXPECT_EQ(form.Edit(EditId::LabeledEdit5).text, "9430");
}

// A close from a maximised window whose normal position lies partly off the screen's left edge,
// with a last folder that has a non-ASCII name; only the option varies.
CloseSettings Close(bool saveState) {
  CloseSettings close;
  close.executableName = "tarvola";
  close.executableFolder = "/opt/tarvola/";
  close.saveState = saveState;
  close.placement = {0, 3, -1, -1, -700, 40, -211, 438};
  close.state = WindowState::Maximized;
  close.lastFolder = "/home/jo/定期券/";
  return close;
}

// The version line every close writes into [PROGRAM].
const std::string kVersionLine = "Version=" + std::string(AppVersion);

// An earlier file holding each section a close writes, plus a key Mine of its own in [PROGRAM] and
// a [USER] section.
const std::vector<std::string> kEarlierFile = {"[POSITION]", "Left=1", "[PROGRAM]",  "Name=old",
                                               "Mine=kept",  "[MODE]", "状態保存=1", "[DATA]",
                                               "回数=7",     "[USER]", "u=1"};

// With the option off, [POSITION], [MODE] and [DATA] are dropped. [PROGRAM] keeps Mine, takes the
// new Name in place of old, and gains Path and Version after its keys, while [USER] stays as it
// was.
TEST(SettingsFileTest, ACloseWithTheOptionOffLeavesProgramAndOtherSections) {
  ProfileDocument settings = ProfileDocument::FromBytes(FileBytes(kEarlierFile));
  ComparisonForm form;
  PutCloseSettings(settings, Close(false), form);
  EXPECT_EQ(settings.Bytes(), FileBytes({"[PROGRAM]", "Name=tarvola", "Mine=kept",
                                         "Path=/opt/tarvola/", kVersionLine, "[USER]", "u=1"}));
}

// With the option on, the three state sections leave their old places and follow everything else
// in the order POSITION, MODE, DATA. State=2 stands for maximised, the flag true becomes 回数券区分=1,
// and an empty input stays an empty value.
TEST(SettingsFileTest, ACloseWithTheOptionOnWritesEverythingAnewAtTheEnd) {
  ProfileDocument settings = ProfileDocument::FromBytes(FileBytes(kEarlierFile));
  ComparisonForm form;
  EnterInputs(form, {"230", 0, "20", 20, true, "10", 10, "11", 11, "", "9430"});
  PutCloseSettings(settings, Close(true), form);
  EXPECT_EQ(settings.Bytes(), FileBytes({"[PROGRAM]",
                                         "Name=tarvola",
                                         "Mine=kept",
                                         "Path=/opt/tarvola/",
                                         kVersionLine,
                                         "[USER]",
                                         "u=1",
                                         "[POSITION]",
                                         "Flags=0",
                                         "ShowCmd=3",
                                         "MaxX=-1",
                                         "MaxY=-1",
                                         "Left=-700",
                                         "Top=40",
                                         "Right=-211",
                                         "Bottom=438",
                                         "State=2",
                                         "[MODE]",
                                         "状態保存=1",
                                         "フォルダ=/home/jo/定期券/",
                                         "[DATA]",
                                         "片道料金=230",
                                         "行程区分=0",
                                         "回数=20",
                                         "回数券区分=1",
                                         "回数券金額換算=10",
                                         "回数券枚数換算=11",
                                         "回数券金額=",
                                         "定期券金額=9430"}));

  // The next start reproduces the window, the option and the inputs.
  const StartupSettings startup = ReadStartupSettings(settings, Defaults());
  // The placement read back is the one the window closed with, including its off-screen left edge.
  EXPECT_EQ(startup.placement, Close(true).placement);
  EXPECT_EQ(startup.state, WindowState::Maximized);
  EXPECT_TRUE(startup.saveState);
  ComparisonForm restored;
  ApplyComparisonData(startup.data, restored);
  EXPECT_EQ(Shown(restored), Shown(form));
}

// A file without [PROGRAM] gets one after its last section, and the other sections are untouched.
TEST(SettingsFileTest, AddsAMissingProgramSectionAtTheEnd) {
  ProfileDocument settings = ProfileDocument::FromBytes(FileBytes({"[USER]", "u=1"}));
  ComparisonForm form;
  PutCloseSettings(settings, Close(false), form);
  EXPECT_EQ(settings.Bytes(), FileBytes({"[USER]", "u=1", "[PROGRAM]", "Name=tarvola",
                                         "Path=/opt/tarvola/", kVersionLine}));
}

TEST(SettingsFileTest, ThePlanSectionComesBackAsWrittenAndOnlyWhatIsThere) {
  ProfileDocument settings = ProfileDocument::FromBytes(
      FileBytes({"[PROGRAM]", "Name=tarvola", "[PLAN]", "first=2027-04-01", "nonsense=1"}));
  // Replaced whole at the end: the earlier keys go, an empty value stays a value.
  const ProfileEntry entries[] = {{"ic-fare", "208"}, {"ticket-fare", ""}, {"last", "2027-09-30"}};
  PutPlanSettings(settings, entries);
  EXPECT_EQ(settings.Bytes(), FileBytes({"[PROGRAM]", "Name=tarvola", "[PLAN]", "ic-fare=208",
                                         "ticket-fare=", "last=2027-09-30"}));
  // Read in the order of the input names; missing keys are missing, not empty.
  const std::vector<ProfileEntry> read = ReadPlanSettings(settings);
  ASSERT_EQ(read.size(), 3u);
  // The file order was ic-fare, ticket-fare, last, so last coming first shows the order is the
  // reader's own; the key nonsense went with the replaced section.
  EXPECT_EQ(read[0].key, "last");
  EXPECT_EQ(read[0].value, "2027-09-30");
  EXPECT_EQ(read[1].key, "ic-fare");
  EXPECT_EQ(read[1].value, "208");
  EXPECT_EQ(read[2].key, "ticket-fare");
  EXPECT_EQ(read[2].value, "");

  // An empty list removes the section header as well, and reading then finds nothing.
  PutPlanSettings(settings, {});
  EXPECT_EQ(settings.Bytes(), FileBytes({"[PROGRAM]", "Name=tarvola"}));
  EXPECT_TRUE(ReadPlanSettings(settings).empty());
}

// With the option off, a close drops [PLAN] like the other state sections; with it on, the one
// ic-fare entry survives.
TEST(SettingsFileTest, ACloseKeepsThePlanSectionOnlyWithTheOptionOn) {
  const std::vector<std::string> lines = {"[PROGRAM]", "Name=tarvola", "[PLAN]", "ic-fare=208"};
  for (const bool saveState : {false, true}) {
    ProfileDocument settings = ProfileDocument::FromBytes(FileBytes(lines));
    ComparisonForm form;
    PutCloseSettings(settings, Close(saveState), form);
    EXPECT_EQ(ReadPlanSettings(settings).size(), saveState ? 1u : 0u) << saveState;
  }
}

}  // namespace
}  // namespace tarvola
