// How assistive technology reads the window's own widget classes: the spin arrows as spin boxes
// with their value and limits, the result labels as text holding their whole sentence, the
// trip-kind box under its own name, the input fields as editable text with the value of their
// arrows, the menus with every item in its place (those with a check mark as check boxes), the
// chart window as a window and its picture as a graphic.
#pragma once

namespace tarvola {

// Makes the interfaces known to Qt's accessibility; calling it again does nothing.
void InstallAccessibleInterfaces();

}  // namespace tarvola
