// Speaks changed results as a notification to assistive technology.
#include "ui/result_announcer.h"

#include <QAccessible>
#include <QStringList>

namespace tarvola {
namespace {

// Long enough for a typed character or a step's new value to be spoken first, short enough to
// follow typing.
constexpr int kRestMs = 500;

}  // namespace

ResultAnnouncer::ResultAnnouncer(QObject* window, std::vector<QObject*> results)
    : QObject(window), results_(std::move(results)) {
  setObjectName(QStringLiteral("ResultNotice"));
  rest_.setSingleShot(true);
  rest_.setInterval(kRestMs);
  connect(&rest_, &QTimer::timeout, this, &ResultAnnouncer::Announce);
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
  if (sentences.isEmpty()) return;
  notice_ = sentences.join(QLatin1Char(' '));
  // A screen reader speaks a notification as it comes into view.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace tarvola
