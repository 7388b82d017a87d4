// The settings file: what start-up restores (window placement and state,
// the save-state option, the last inputs), what closing the window writes, and the plan window's
// inputs in a section of their own.
//
// The window placement is kept in the form of the Windows placement record. On Linux and other
// Qt platforms the keys of POSITION hold:
//   Flags    2 when the window is minimised from the maximised state (it comes back maximised),
//            else 0.
//   ShowCmd  the state as a show command: 1 normal, 2 minimised, 3 maximised. Only written.
//   MaxX/Y   -1: the window manager places a maximised window itself. Read and carried, unused.
//   Left, Top, Right, Bottom
//            the window's normal geometry (neither minimised nor maximised) in virtual desktop
//            coordinates, without the window manager's frame: the left and top edges and the
//            right and bottom edges plus one. Negative left of or above the primary screen.
//            Where the platform gives no window positions (Wayland) Left and Top are what it
//            reports and restoring them has no effect; the size and state still come back.
//   State    0 normal, 1 minimised, 2 maximised.
#pragma once

#include "files/comparison_data.h"
#include "model/comparison_form.h"
#include "platform/system/profile_document.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvola {

enum class WindowState : std::int32_t { Normal = 0, Minimized = 1, Maximized = 2 };

struct WindowPlacement {
  std::int32_t flags = 0;
  std::int32_t showCmd = 1;
  std::int32_t maxX = -1;
  std::int32_t maxY = -1;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const WindowPlacement&) const = default;
};

// What the defaults of start-up are made of.
struct PlacementDefaults {
  WindowPlacement
      current;  // the window's own placement: the defaults of Flags, ShowCmd, MaxX, MaxY
  WindowState currentState = WindowState::Normal;
  std::int32_t screenWidth = 0;  // the primary screen
  std::int32_t screenHeight = 0;
  std::int32_t windowWidth = 0;  // the window's size as designed, which it has while starting
  std::int32_t windowHeight = 0;
};

// What start-up takes from the settings file.
struct StartupSettings {
  WindowPlacement placement;  // missing values: centred on the primary screen at the window's size
  WindowState state = WindowState::Normal;
  bool saveState = false;
  ProfileSection data;  // the inputs kept at the last close: ApplyComparisonData(data, form)
};

// Reads POSITION, MODE and DATA of the settings file in one pass. Never fails: missing or
// unreadable values take their defaults; a "State" other than 0, 1 and 2 counts as missing.
StartupSettings ReadStartupSettings(const ProfileDocument& settings,
                                    const PlacementDefaults& defaults);

// What a close writes.
struct CloseSettings {
  std::string executableName;    // the executable's file name with its extension
  std::string executableFolder;  // its folder, ending in the separator
  bool saveState = false;
  WindowPlacement placement;
  WindowState state = WindowState::Normal;
  std::string lastFolder;
};

// The close's changes to the settings document: PROGRAM written where it stands; POSITION, MODE
// and DATA removed and, with the save-state option on, added anew at the end in this order.
// With the option off PLAN is removed too; with it on PLAN stays for the plan window to write.
// Other sections and other keys of PROGRAM stay.
void PutCloseSettings(ProfileDocument& settings, const CloseSettings& close, ComparisonForm& form);

// Applies PutCloseSettings to the settings file at `path` (bytes) as one replacement of the whole
// file; a failure leaves the file as it was. A file that cannot be read whole, or may not be
// written, is refused. A missing folder of the file is made first (see ChooseSettingsFilePath).
// Gives nothing when the file was written.
std::optional<Failure> SaveSettingsAtClose(const std::string& path, const CloseSettings& close,
                                           ComparisonForm& form);

// The plan window's section: the inputs the user set there, under the names of kPlanInputNames
// (model/plan_inputs.h) with the values PlanInputText writes. It is read when the plan window is
// made and written at a close with the save-state option on; inputs missing from it follow the
// main window.
inline constexpr std::string_view kPlanSection = "PLAN";

// The keys of PLAN that are there, with their values, in the order of kPlanInputNames. A key
// with an empty value is there ("ticket-fare=" says: no paper tickets).
std::vector<ProfileEntry> ReadPlanSettings(const ProfileDocument& settings);

// Replaces PLAN by `entries`, at the end of the document; no entries remove it.
void PutPlanSettings(ProfileDocument& settings, std::span<const ProfileEntry> entries);

// Applies PutPlanSettings to the settings file at `path` (bytes) as SaveSettingsAtClose does.
std::optional<Failure> SavePlanSettings(const std::string& path,
                                        std::span<const ProfileEntry> entries);

}  // namespace tarvola
