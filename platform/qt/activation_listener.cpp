// A socket notifier on the single-instance guard's listening socket.
#include "platform/qt/activation_listener.h"

namespace tarvola {

ActivationListener::ActivationListener(InstanceGuard& guard, std::function<void()> onRequest) {
  if (guard.ActivationSocket() < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(guard.ActivationSocket(), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [&guard, onRequest = std::move(onRequest)] {
                     for (int requests = guard.TakeActivationRequests(); requests > 0; --requests)
                       onRequest();
                   });
}

ActivationListener::~ActivationListener() = default;

}  // namespace tarvola
