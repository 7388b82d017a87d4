// A small pair of arrow buttons bound to an edit. It holds no number of its own: each press of
// an arrow, and the Up and Down keys in the bound edit, report a step of +1 or -1, and whoever
// keeps the position writes it into the edit. Holding an arrow repeats the step; pressing one
// gives the bound edit the focus.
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

 signals:
  void stepped(int delta);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect UpperHalf() const;
  QRect LowerHalf() const;
  void Repeat();
  void StopRepeating();

  QPointer<QLineEdit> associate_;
  int pressedDelta_ = 0;  // +1 while the upper arrow is held, -1 for the lower, 0 otherwise
  QTimer repeatTimer_;
};

}  // namespace tarvola
