// Single-instance guard on QLockFile and QLocalServer.
#include "platform/qt/single_instance_guard.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tarvola {
namespace {

const QByteArray kActivationRequest = QByteArrayLiteral("activate\n");
constexpr int kRequestLimit = 64;  // longer requests are not ours
constexpr int kSocketTimeoutMs = 2000;

// The instance name may hold any character and be long; a digest of it is a short file name that
// stays case-sensitive on every file system and fits the length limit of socket paths.
QString KeyFor(const QString& instanceName) {
  const QByteArray digest =
      QCryptographicHash::hash(instanceName.toUtf8(), QCryptographicHash::Sha256).toHex();
  return QStringLiteral("tarvola-") + QString::fromLatin1(digest.left(32));
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(QString instanceName, QString folder)
    : folder_(std::move(folder)), key_(KeyFor(instanceName)), lock_(LockFilePath()) {
  // Only a lock whose process has gone is stale, however old it is.
  lock_.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() {
  Release();
}

QString SingleInstanceGuard::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstanceGuard::LockFilePath() const {
  return folder_ + u'/' + key_ + QStringLiteral(".lock");
}

QString SingleInstanceGuard::SocketPath() const {
  return folder_ + u'/' + key_ + QStringLiteral(".socket");
}

InstanceGuardOutcome SingleInstanceGuard::Acquire() {
  if (folder_.isEmpty()) return InstanceGuardOutcome::Unavailable;
  if (lock_.tryLock(0)) {
    Listen();
    return InstanceGuardOutcome::Acquired;
  }
  return lock_.error() == QLockFile::LockFailedError ? InstanceGuardOutcome::HeldElsewhere
                                                     : InstanceGuardOutcome::Unavailable;
}

void SingleInstanceGuard::SetActivationHandler(std::function<void()> handler) {
  activationHandler_ = std::move(handler);
}

bool SingleInstanceGuard::ActivateRunningInstance() const {
  if (folder_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kSocketTimeoutMs)) return false;
  socket.write(kActivationRequest);
  if (!socket.waitForBytesWritten(kSocketTimeoutMs)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(kSocketTimeoutMs);
  return true;
}

void SingleInstanceGuard::Release() {
  server_.reset();  // closing removes the socket
  if (lock_.isLocked()) lock_.unlock();
}

void SingleInstanceGuard::Listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(SocketPath())) {
    // The lock is ours, so a socket already at this path was left by an instance that died.
    QLocalServer::removeServer(SocketPath());
    if (!server_->listen(SocketPath())) {
      // The instance runs on, but later starts cannot bring it to the front.
      server_.reset();
      return;
    }
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this] { AcceptConnections(); });
}

void SingleInstanceGuard::AcceptConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    const auto readRequest = [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kRequestLimit) socket->abort();
        return;
      }
      const QByteArray request = socket->readLine(kRequestLimit);
      socket->disconnectFromServer();
      if (request == kActivationRequest && activationHandler_) activationHandler_();
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, readRequest);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    readRequest();
  }
}

}  // namespace tarvola
