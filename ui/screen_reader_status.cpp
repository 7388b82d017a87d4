// Whether a screen reader runs now: the desktop's flag on the session bus, followed as it changes.
#include "ui/screen_reader_status.h"

#include <QGuiApplication>

#if TARVOLA_ACCESSIBILITY_BUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#endif

namespace tarvola {

#if TARVOLA_ACCESSIBILITY_BUS
namespace {

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatusInterface = QStringLiteral("org.a11y.Status");
const QString kScreenReaderFlag = QStringLiteral("ScreenReaderEnabled");

// How long the window waits for the first answer of a running accessibility bus.
constexpr int kFirstAnswerMs = 1000;

// The flag is read from a running accessibility bus only; asking must not start one.
QDBusMessage FlagRequest() {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kBusService, kBusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kStatusInterface << kScreenReaderFlag;
  get.setAutoStartService(false);
  return get;
}

// Qt's accessibility goes over AT-SPI on these platforms; elsewhere no desktop flag reaches it.
bool PlatformUsesTheAccessibilityBus() {
  const QString platform = QGuiApplication::platformName();
  return platform.startsWith(QStringLiteral("xcb")) ||
         platform.startsWith(QStringLiteral("wayland"));
}

}  // namespace

AccessibilityBusProperties::AccessibilityBusProperties(QObject* parent)
    : QDBusAbstractInterface(kBusService, kBusPath, "org.freedesktop.DBus.Properties",
                             QDBusConnection::sessionBus(), parent) {}

#endif

ScreenReaderStatus::ScreenReaderStatus(QObject* parent) : QObject(parent) {
  QAccessible::installActivationObserver(this);
  qtActive_ = QAccessible::isActive();
  running_ = qtActive_;
#if TARVOLA_ACCESSIBILITY_BUS
  WatchTheAccessibilityBus();
#endif
}

ScreenReaderStatus::~ScreenReaderStatus() {
  QAccessible::removeActivationObserver(this);
}

void ScreenReaderStatus::accessibilityActiveChanged(bool active) {
  qtActive_ = active;
  Follow(source_, flag_);
}

#if TARVOLA_ACCESSIBILITY_BUS
void ScreenReaderStatus::WatchTheAccessibilityBus() {
  if (!PlatformUsesTheAccessibilityBus() || !QDBusConnection::sessionBus().isConnected()) return;

  auto* properties = new AccessibilityBusProperties(this);
  connect(properties, &AccessibilityBusProperties::PropertiesChanged, this,
          [this](const QString& interfaceName, const QVariantMap& changed) {
            TakeChangedProperties(interfaceName, changed);
          });
  auto* service = new QDBusServiceWatcher(
      kBusService, QDBusConnection::sessionBus(),
      QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
      this);
  connect(service, &QDBusServiceWatcher::serviceRegistered, this,
          &ScreenReaderStatus::AskForTheFlag);
  // Without the accessibility bus no screen reader reaches the program.
  connect(service, &QDBusServiceWatcher::serviceUnregistered, this,
          [this] { Follow(Source::Flag, false); });
  // The first answer is waited for, so that the window opens with the Tab stops it needs.
  const QDBusMessage reply =
      QDBusConnection::sessionBus().call(FlagRequest(), QDBus::Block, kFirstAnswerMs);
  if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
    Follow(Source::Flag,
           qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool());
  }
}

void ScreenReaderStatus::AskForTheFlag() {
  auto* call =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(FlagRequest()), this);
  connect(call, &QDBusPendingCallWatcher::finished, this, &ScreenReaderStatus::TakeTheFlag);
  Follow(Source::Asking, false);
}

void ScreenReaderStatus::TakeTheFlag(QDBusPendingCallWatcher* call) {
  call->deleteLater();
  const QDBusPendingReply<QDBusVariant> reply = *call;
  if (reply.isError()) {
    // No accessibility status on this bus (the bus may be given to Qt otherwise).
    if (source_ == Source::Asking) Follow(Source::QtActivation, false);
    return;
  }
  Follow(Source::Flag, reply.value().variant().toBool());
}

void ScreenReaderStatus::TakeChangedProperties(const QString& interfaceName,
                                               const QVariantMap& changed) {
  const auto flag = changed.constFind(kScreenReaderFlag);
  if (interfaceName != kStatusInterface || flag == changed.constEnd()) return;
  Follow(Source::Flag, flag->toBool());
}
#endif

void ScreenReaderStatus::Follow(Source source, bool flag) {
  source_ = source;
  flag_ = flag;
  const bool running =
      source_ == Source::Flag ? flag_ : source_ == Source::QtActivation && qtActive_;
  if (running == running_) return;
  running_ = running;
  emit runningChanged(running_);
}

void KeepAccessibilityBridgeReady() {
  static const char kAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
  if (!qEnvironmentVariableIsSet(kAlwaysOn)) qputenv(kAlwaysOn, "1");
}

}  // namespace tarvola
