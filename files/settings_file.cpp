// Reading the settings at start-up and writing them at close; the plan window's section.
#include "files/settings_file.h"

#include "files/file_names.h"
#include "model/plan_inputs.h"
#include "platform/system/folders.h"
#include "platform/system/path_names.h"
#include "platform/system/profile_file.h"
#include "resources/app_texts.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarvola {
namespace {

// The section names this file handles itself; DATA and PLAN come from kDataSection and
// kPlanSection.
constexpr std::string_view kProgramSection = "PROGRAM";
constexpr std::string_view kPositionSection = "POSITION";
constexpr std::string_view kModeSection = "MODE";

constexpr std::string_view kFlags = "Flags";
constexpr std::string_view kShowCmd = "ShowCmd";
constexpr std::string_view kMaxX = "MaxX";
constexpr std::string_view kMaxY = "MaxY";
constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kRight = "Right";
constexpr std::string_view kBottom = "Bottom";
constexpr std::string_view kState = "State";
constexpr std::string_view kSaveState = "状態保存";
constexpr std::string_view kFolder = "フォルダ";

// The keys asked of POSITION when reading; writing uses the same keys, with Left before Top.
constexpr std::array<std::string_view, 9> kPositionKeys = {kFlags, kShowCmd, kMaxX,   kMaxY, kTop,
                                                           kLeft,  kRight,   kBottom, kState};
constexpr std::array<std::string_view, 1> kModeKeys = {kSaveState};

}  // namespace

StartupSettings ReadStartupSettings(const ProfileDocument& settings,
                                    const PlacementDefaults& defaults) {
  // All three sections are read in one call, and the results come back in the order of the
  // requests, which the indexes 0, 1 and 2 below rely on.
  const ProfileSectionRequest requests[] = {{kPositionSection, kPositionKeys},
                                            {kModeSection, kModeKeys},
                                            {kDataSection, kComparisonDataKeys}};
  std::vector<ProfileSection> sections = settings.ReadSections(requests);
  const ProfileSection& position = sections[0];
  const WindowPlacement& current = defaults.current;

  StartupSettings startup;
  WindowPlacement& placement = startup.placement;
  // Flags, ShowCmd, MaxX and MaxY fall back to the window's current placement.
  placement.flags = position.ReadInteger(kFlags, current.flags);
  placement.showCmd = position.ReadInteger(kShowCmd, current.showCmd);
  placement.maxX = position.ReadInteger(kMaxX, current.maxX);
  placement.maxY = position.ReadInteger(kMaxY, current.maxY);
  // Missing edges centre the window at its designed size. With a 1920 by 1080 screen and an 800 by
  // 600 window, Top defaults to 240 and Left to 560, then Right to 1360 and Bottom to 840. Right
  // and Bottom build on the values read, so a stored Left without Right keeps the designed width.
  placement.top = position.ReadInteger(kTop, (defaults.screenHeight - defaults.windowHeight) / 2);
  placement.left = position.ReadInteger(kLeft, (defaults.screenWidth - defaults.windowWidth) / 2);
  placement.right = position.ReadInteger(kRight, placement.left + defaults.windowWidth);
  placement.bottom = position.ReadInteger(kBottom, placement.top + defaults.windowHeight);

  const std::int32_t state =
      position.ReadInteger(kState, static_cast<std::int32_t>(defaults.currentState));
  // A stored value outside 0 to 2, such as 5 or -1, falls back to the current state, as a missing
  // one does.
  startup.state =
      state >= 0 && state <= 2 ? static_cast<WindowState>(state) : defaults.currentState;
  startup.saveState = sections[1].ReadBool(kSaveState, false);
  // The DATA section is handed over whole and is not read here.
  startup.data = std::move(sections[2]);
  return startup;
}

void PutCloseSettings(ProfileDocument& settings, const CloseSettings& close, ComparisonForm& form) {
  const ProfileEntry program[] = {{"Name", close.executableName},
                                  {"Path", close.executableFolder},
                                  {"Version", std::string(AppVersion)}};
  settings.WriteSection(kProgramSection, program);

  // Removing before writing puts POSITION, and after it MODE and DATA, at the end of the document;
  // with the option off each one is simply gone.
  settings.RemoveSection(kPositionSection);
  if (close.saveState) {
    const WindowPlacement& placement = close.placement;
    const auto entry = [](std::string_view key, std::int32_t value) {
      // Each value is written in decimal.
      return ProfileEntry{std::string(key), std::to_string(value)};
    };
    const ProfileEntry position[] = {entry(kFlags, placement.flags),
                                     entry(kShowCmd, placement.showCmd),
                                     entry(kMaxX, placement.maxX),
                                     entry(kMaxY, placement.maxY),
                                     entry(kLeft, placement.left),
                                     entry(kTop, placement.top),
                                     entry(kRight, placement.right),
                                     entry(kBottom, placement.bottom),
                                     entry(kState, static_cast<std::int32_t>(close.state))};
    settings.WriteSection(kPositionSection, position);
  }

  settings.RemoveSection(kModeSection);
  if (close.saveState) {
    // The option is written as "1", which ReadBool reads back at start-up, together with the last
    // folder.
    const ProfileEntry mode[] = {{std::string(kSaveState), "1"},
                                 {std::string(kFolder), close.lastFolder}};
    settings.WriteSection(kModeSection, mode);
  }

  if (close.saveState) {
    // With the option on, DATA is written anew and PLAN is left as it stands.
    PutComparisonData(settings, form, nullptr);
  } else {
    settings.RemoveSection(kDataSection);
    settings.RemoveSection(kPlanSection);
  }
}

std::optional<Failure> SaveSettingsAtClose(const std::string& path, const CloseSettings& close,
                                           ComparisonForm& form) {
  // A failure to make the folder is returned before the file is touched.
  if (std::optional<Failure> folder = CreateFolders(FolderOfPath(path))) return folder;
  return UpdateProfileFile(
      path, [&](ProfileDocument& document) { PutCloseSettings(document, close, form); });
}

std::vector<ProfileEntry> ReadPlanSettings(const ProfileDocument& settings) {
  const ProfileSection section = settings.ReadSection(kPlanSection, kPlanInputNames);
  // A value never holds a NUL (it ends there), so this fallback tells a missing key from an
  // empty value.
  constexpr std::string_view kMissing("\0", 1);
  std::vector<ProfileEntry> entries;
  for (const std::string_view name : kPlanInputNames) {
    // Only an absent key yields kMissing, so a key with an empty value is still kept as an entry.
    std::string value = section.ReadString(name, kMissing);
    if (value != kMissing) entries.push_back({std::string(name), std::move(value)});
  }
  return entries;
}

void PutPlanSettings(ProfileDocument& settings, std::span<const ProfileEntry> entries) {
  // Removing first moves PLAN to the end; with no entries it stays removed.
  settings.RemoveSection(kPlanSection);
  if (!entries.empty()) settings.WriteSection(kPlanSection, entries);
}

std::optional<Failure> SavePlanSettings(const std::string& path,
                                        std::span<const ProfileEntry> entries) {
  // Same order as SaveSettingsAtClose: the folders first, then one update of the whole file.
  if (std::optional<Failure> folder = CreateFolders(FolderOfPath(path))) return folder;
  return UpdateProfileFile(path,
                           [&](ProfileDocument& document) { PutPlanSettings(document, entries); });
}

}  // namespace tarvola
