// The About box: the title with its version and the maker's details beside the application icon,
// over a gradient from white at the top to a colour drawn afresh for every paint; the text turns
// white where the gradient grows too dark for black.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;
class QPushButton;

namespace tarvola {

// The box's text, lines ended by CR LF: "Tarvola V1.8", an empty line, the rights notice, the
// contact address and the home page address.
QString AboutBoxText();

// A colour value 00BBGGRR (red in the lowest byte) as a colour.
QColor ColourFromValue(std::uint32_t value);

// Fills `area` line by line from `top` on its first line to `bottom` on its last, each channel
// interpolated on its own.
void FillVerticalGradient(QPainter& painter, const QRect& area, const QColor& top,
                          const QColor& bottom);

class AboutBox : public QDialog {
 public:
  // The result of closing with "&HomePage"; "&OK" gives Accepted, Esc and the close box Rejected.
  static constexpr int kHomePageResult = 3;

  // `nextBottomColour` gives the bottom colour of each paint of the whole box.
  AboutBox(const QIcon& icon, std::function<QColor()> nextBottomColour, QWidget* parent = nullptr);

  QPushButton* OkButton() const { return okButton_; }
  QPushButton* HomePageButton() const { return homePageButton_; }

 protected:
  // A paint of the whole box draws a new bottom colour; a paint of a part (behind a button whose
  // look changes) keeps the colour the rest of the box shows, so no seams appear.
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // An exposure of the window, as when a window that covered all or part of the box moves away,
  // repaints the whole box and so draws a new colour; the toolkit alone would only copy back
  // what was painted before.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The first line of the box on which white text reads better than black on the gradient as
  // last painted (the box's height for none).
  int FirstLineForWhiteText() const;

  std::function<QColor()> nextBottomColour_;
  QColor bottomColour_;
  QPushButton* okButton_;
  QPushButton* homePageButton_;
};

}  // namespace tarvola
