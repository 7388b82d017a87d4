// Speaks changed results while the focus stays where it is. A screen reader speaks a changed
// description of the object that has the focus, so once the inputs have rested for a moment the
// focused control of the window carries the sentences that changed as its description; it gets
// its own description back after the focus has left it. Nothing is sent while no assistive
// technology listens.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <map>
#include <vector>

namespace tarvola {

class ResultAnnouncer : public QObject {
  Q_OBJECT

 public:
  // `results` are the controls of `window` that show results, in reading order. A result control
  // that has the focus itself speaks its change, so none of them carries the sentences.
  ResultAnnouncer(QWidget* window, std::vector<QObject*> results);

  // `result` now reads `sentence` (empty when it shows nothing).
  void Changed(QObject* result, const QString& sentence);

 private:
  void Announce();
  void GiveBackTheDescription();

  QWidget* window_;
  std::vector<QObject*> results_;
  std::map<QObject*, QString> changed_;
  QTimer rest_;
  QPointer<QWidget> carrier_;
  QString carriersOwnDescription_;
};

}  // namespace tarvola
