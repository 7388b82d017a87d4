// A socket notifier on the single-instance guard's listening socket.
#include "platform/qt/activation_listener.h"

namespace tarvola {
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

ActivationListener::~ActivationListener() = default;

void ActivationListener::TakeRequests() {
  for (int requests = guard_.TakeActivationRequests(); requests > 0; --requests) onRequest_();
  if (guard_.AwaitsRequests()) retry_.start();
}

}  // namespace tarvola
