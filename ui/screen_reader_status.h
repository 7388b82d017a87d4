// Whether a screen reader runs now, followed while the program runs. On a desktop with an
// accessibility bus that is the ScreenReaderEnabled flag of org.a11y.Status, which the session
// bus's org.a11y.Bus announces as it changes (Qt 6.4 reads it once at start-up only); where no
// such bus is watched (other platforms, the offscreen platform, no session bus, the service
// missing) Qt's own activation of assistive technology stands for it.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#if TARVOLA_ACCESSIBILITY_BUS
#include <QDBusAbstractInterface>

class QDBusPendingCallWatcher;
#endif

namespace tarvola {

#if TARVOLA_ACCESSIBILITY_BUS
// The properties of org.a11y.Bus on the session bus, for their change signal.
class AccessibilityBusProperties : public QDBusAbstractInterface {
  Q_OBJECT

 public:
  explicit AccessibilityBusProperties(QObject* parent);

 signals:
  // The D-Bus signal org.freedesktop.DBus.Properties.PropertiesChanged.
  void PropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                         const QStringList& invalidated);
};
#endif

class ScreenReaderStatus : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  explicit ScreenReaderStatus(QObject* parent = nullptr);
  ~ScreenReaderStatus() override;
  ScreenReaderStatus(const ScreenReaderStatus&) = delete;
  ScreenReaderStatus& operator=(const ScreenReaderStatus&) = delete;

  bool Running() const { return running_; }

  // Told by Qt whenever its bridge to assistive technology starts or stops.
  void accessibilityActiveChanged(bool active) override;

 signals:
  void runningChanged(bool running);

 private:
  enum class Source {
    QtActivation,  // no accessibility bus is watched
    Asking,        // the flag is asked for and not known yet: no screen reader until it is
    Flag,          // the desktop's flag
  };

#if TARVOLA_ACCESSIBILITY_BUS
  void WatchTheAccessibilityBus();
  void AskForTheFlag();
  void TakeTheFlag(QDBusPendingCallWatcher* call);
  void TakeChangedProperties(const QString& interfaceName, const QVariantMap& changed);
#endif
  void Follow(Source source, bool flag);

  Source source_ = Source::QtActivation;
  bool flag_ = false;
  bool qtActive_ = false;
  bool running_ = false;
};

// Lets a screen reader that starts after the program reach it. Qt 6.4 connects its bridge to the
// accessibility bus only when the desktop's status says so at start-up, and never later, so the
// program asks Qt to connect whenever the bus is there. Call it before the QApplication is made.
void KeepAccessibilityBridgeReady();

}  // namespace tarvola
