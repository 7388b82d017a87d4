// The place, size and font size of the program's window, which both reference windows of the
// start-up benchmark take.
#pragma once

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QMenuBar>

namespace tarvola {

// The program's window: its designed client area and frame, with the menu bar's height on top.
inline constexpr int kReferenceWidth = 481;
inline constexpr int kReferenceHeight = 352;
inline constexpr int kReferenceLeft = 339;
inline constexpr int kReferenceTop = 156;
inline constexpr int kReferenceFontPixels = 12;

// Makes the program's Japanese Gothic face the application's font; gives it at the program's size.
inline QFont UseReferenceFont() {
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  QApplication::setFont(font);
  font.setPixelSize(kReferenceFontPixels);
  return font;
}

// Shows `window` at the program's place and size, its menu bar on top of the client area.
inline void ShowAtReferencePlace(QMainWindow& window) {
  window.resize(kReferenceWidth, kReferenceHeight + window.menuBar()->sizeHint().height());
  window.move(kReferenceLeft, kReferenceTop);
  window.show();
}

}  // namespace tarvola
