// A small pair of arrow buttons bound to an edit. Each press of an arrow, and the Up and Down keys
// in the bound edit, report a step of +1 or -1, and whoever keeps the position writes it into the
// edit and shows it here, for assistive technology to read. A step that moves the position is
// announced as the bound edit's new value too, since that edit has the focus. Holding an arrow
// repeats the step; pressing one gives the bound edit the focus.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLineEdit;

namespace tarvola {

class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent);

  // The edit whose Up and Down keys step this control.
  QLineEdit* Associate() const { return associate_; }
  void SetAssociate(QLineEdit* edit);

  // The position and limits as whoever keeps them has them; a changed position is announced to
  // assistive technology.
  void ShowPosition(int position, int minimum, int maximum);
  int Position() const { return position_; }
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }

  // A step asked for from outside the arrows (assistive technology), reported as theirs are.
  void RequestStep(int delta) { Step(delta); }

 signals:
  void stepped(int delta);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);
  QRect UpperHalf() const;
  QRect LowerHalf() const;
  void Repeat();
  void StopRepeating();

  QPointer<QLineEdit> associate_;
  int position_ = 0;
  int minimum_ = 0;
  int maximum_ = 0;
  int pressedDelta_ = 0;  // +1 while the upper arrow is held, -1 for the lower, 0 otherwise
  QTimer repeatTimer_;
};

}  // namespace tarvola
