// Speaks changed results while the focus stays where it is. Once the inputs have rested for a
// moment, the sentences that changed since the last notice are shown to assistive technology as a
// notification, which a screen reader speaks wherever the focus is. (A changed description of the
// focused control would be spoken too, but Qt 6.4's bridge sends such a change without its text,
// and the screen reader then says nothing.) Nothing is sent while no assistive technology listens.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <vector>

namespace tarvola {

class ResultAnnouncer : public QObject {
  Q_OBJECT

 public:
  // `results` are the controls of `window` that show results, in reading order.
  ResultAnnouncer(QObject* window, std::vector<QObject*> results);

  // `result` now reads `sentence` (empty when it shows nothing).
  void Changed(QObject* result, const QString& sentence);

  // The text of the last notice: the changed sentences in reading order.
  const QString& Notice() const { return notice_; }

 private:
  void Announce();

  std::vector<QObject*> results_;
  std::map<QObject*, QString> changed_;
  QTimer rest_;
  QString notice_;
};

}  // namespace tarvola
