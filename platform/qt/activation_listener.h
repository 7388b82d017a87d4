// Hearing a later start's request to bring the running instance to the front.
#pragma once

#include "platform/system/instance_guard.h"

#include <QTimer>
#include <functional>
#include <memory>

#ifdef _WIN32
#include <QWinEventNotifier>
#else
#include <QSocketNotifier>
#endif

namespace tarvola {

// Watches the guard's listening socket from the GUI thread's event loop and calls `onRequest`
// once for every activation request that arrives. Requests are read as their bytes come, never
// waiting for them: while one is incomplete a short timer looks again, so a slow or silent
// client holds nothing up and is dropped by the guard in time. On Windows it waits on the guard's
// activation event instead, and requests that came together are heard once. Does nothing when
// the guard does not listen. The guard must outlive the listener.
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
#ifdef _WIN32
  std::unique_ptr<QWinEventNotifier> notifier_;
#else
  std::unique_ptr<QSocketNotifier> notifier_;
#endif
  QTimer retry_;
};

}  // namespace tarvola
