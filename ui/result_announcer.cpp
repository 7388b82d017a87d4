// Speaks changed results through the description of the control that has the focus.
#include "ui/result_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>

#include <algorithm>

namespace tarvola {
namespace {

// Long enough for a typed character or a step's new value to be spoken first, short enough to
// follow typing.
constexpr int kRestMs = 500;

}  // namespace

ResultAnnouncer::ResultAnnouncer(QWidget* window, std::vector<QObject*> results)
    : QObject(window), window_(window), results_(std::move(results)) {
  rest_.setSingleShot(true);
  rest_.setInterval(kRestMs);
  connect(&rest_, &QTimer::timeout, this, &ResultAnnouncer::Announce);
  // Given back once the focus event has gone out, so that a screen reader, already on the next
  // control, does not speak the old one's description.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old) {
    if (old != nullptr && old == carrier_) {
      QMetaObject::invokeMethod(this, &ResultAnnouncer::GiveBackTheDescription,
                                Qt::QueuedConnection);
    }
  });
}

void ResultAnnouncer::Changed(QObject* result, const QString& sentence) {
  if (!QAccessible::isActive()) return;
  changed_[result] = sentence;
  rest_.start();
}

void ResultAnnouncer::Announce() {
  QStringList sentences;
  for (QObject* result : results_) {
    const auto found = changed_.find(result);
    if (found != changed_.end() && !found->second.isEmpty()) sentences << found->second;
  }
  changed_.clear();
  QWidget* focused = QApplication::focusWidget();
  const bool isResult = std::find(results_.begin(), results_.end(), focused) != results_.end();
  if (sentences.isEmpty() || focused == nullptr || !window_->isAncestorOf(focused) || isResult) {
    return;
  }
  if (focused != carrier_) {
    GiveBackTheDescription();
    carrier_ = focused;
    carriersOwnDescription_ = focused->accessibleDescription();
  }
  focused->setAccessibleDescription(sentences.join(QLatin1Char(' ')));
}

void ResultAnnouncer::GiveBackTheDescription() {
  if (!carrier_ || carrier_->hasFocus()) return;
  carrier_->setAccessibleDescription(carriersOwnDescription_);
  carrier_ = nullptr;
}

}  // namespace tarvola
