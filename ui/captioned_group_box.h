// A group box drawn as an etched frame with its caption set into the top edge, in the box's own
// font (some styles draw group titles bold and above the frame). Children are placed by hand.
#pragma once

#include <QGroupBox>

namespace tarvola {

class CaptionedGroupBox : public QGroupBox {
 public:
  CaptionedGroupBox(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvola
