// A result sentence of the window: a plain label to the eye, and to assistive technology the
// whole sentence, which may begin with the inputs that stand in front of the label on its line.
#pragma once

#include <QLabel>
#include <QString>

namespace tarvola {

class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ResultLabel(QWidget* parent);

  // The sentence assistive technology reads; a change is announced as a new name and a new
  // text, so that a screen reader speaks it. True when the sentence changed.
  bool SetSentence(const QString& sentence);
  const QString& Sentence() const { return sentence_; }

 protected:
  // A focused label (a Tab stop while assistive technology is active) shows a focus frame.
  void paintEvent(QPaintEvent* event) override;

 private:
  QString sentence_;
};

}  // namespace tarvola
