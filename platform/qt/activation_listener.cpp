// A socket notifier on the single-instance guard's listening socket, on Windows an event notifier
// on its activation event.
#include "platform/qt/activation_listener.h"

namespace tarvola {

#ifdef _WIN32
ActivationListener::ActivationListener(InstanceGuard& guard, std::function<void()> onRequest)
    : guard_(guard), onRequest_(std::move(onRequest)) {
  if (guard_.ActivationEvent() == nullptr) return;
  // The event is a manual-reset one: it stays set, and the notifier keeps firing, until
  // TakeActivationRequests has reset it.
  notifier_ = std::make_unique<QWinEventNotifier>(guard_.ActivationEvent());
  QObject::connect(notifier_.get(), &QWinEventNotifier::activated, notifier_.get(),
                   [this] { TakeRequests(); });
}
#else
namespace {

// How soon an incomplete request is looked at again.
constexpr int kRetryMs = 20;

}  // namespace

ActivationListener::ActivationListener(InstanceGuard& guard, std::function<void()> onRequest)
    : guard_(guard), onRequest_(std::move(onRequest)) {
  if (guard_.ActivationSocket() < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(guard_.ActivationSocket(), QSocketNotifier::Read);
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { TakeRequests(); });
  QObject::connect(&retry_, &QTimer::timeout, notifier_.get(), [this] { TakeRequests(); });
}
#endif

ActivationListener::~ActivationListener() = default;

void ActivationListener::TakeRequests() {
  for (int requests = guard_.TakeActivationRequests(); requests > 0; --requests) onRequest_();
  if (guard_.AwaitsRequests()) retry_.start();
}

}  // namespace tarvola
