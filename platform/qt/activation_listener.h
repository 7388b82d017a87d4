// Hearing a later start's request to bring the running instance to the front.
#pragma once

#include "platform/system/instance_guard.h"

#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

namespace tarvola {

// Watches the guard's listening socket from the GUI thread's event loop and calls `onRequest`
// once for every activation request that arrives. Requests are read as their bytes come, never
// waiting for them: while one is incomplete a short timer looks again, so a slow or silent
// client holds nothing up and is dropped by the guard in time. Does nothing when the guard does
// not listen. The guard must outlive the listener.
class ActivationListener {
 public:
  ActivationListener(InstanceGuard& guard, std::function<void()> onRequest);
  ~ActivationListener();
  ActivationListener(const ActivationListener&) = delete;
  ActivationListener& operator=(const ActivationListener&) = delete;

 private:
  void TakeRequests();

  InstanceGuard& guard_;
  std::function<void()> onRequest_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer retry_;
};

}  // namespace tarvola
