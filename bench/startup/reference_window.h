// The place, size and font size of the program's window, which both reference windows of the
// start-up benchmark take.
#pragma once

namespace tarvola {

// The program's window: its designed client area and frame, with the menu bar's height on top.
inline constexpr int kReferenceWidth = 481;
inline constexpr int kReferenceHeight = 352;
inline constexpr int kReferenceLeft = 339;
inline constexpr int kReferenceTop = 156;
inline constexpr int kReferenceFontPixels = 12;

}  // namespace tarvola
