// Hearing a later start's request to bring the running instance to the front.
#pragma once

#include "platform/system/instance_guard.h"

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace tarvola {

// Watches the guard's listening socket from the GUI thread's event loop and calls `onRequest`
// once for every activation request that arrives. Does nothing when the guard does not listen.
// The guard must outlive the listener.
class ActivationListener {
 public:
  ActivationListener(InstanceGuard& guard, std::function<void()> onRequest);
  ~ActivationListener();
  ActivationListener(const ActivationListener&) = delete;
  ActivationListener& operator=(const ActivationListener&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tarvola
