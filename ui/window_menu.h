// A menu of the window. It is a class of its own so that assistive technology reads it through
// the interface in ui/accessible_interfaces.cpp, which finds every item, the check boxes among
// them, where Qt's own menu interface loses the items that are no plain menu items.
#pragma once

#include <QMenu>

namespace tarvola {

class WindowMenu : public QMenu {
  Q_OBJECT

 public:
  using QMenu::QMenu;
};

}  // namespace tarvola
