#include "platform/services/single_instance_guard.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include "platform/foundation/log.h"
#include "platform/services/open_url_dispatcher.h"

namespace platform::services {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLockFileName = "instance.lock";
constexpr const char* kServerPrefix = "VelmoraDM-";
constexpr const char* kOpenKey = "open";
constexpr qsizetype kLengthBytes = 4;
constexpr qsizetype kServerHashDigits = 32;
constexpr char kTaken = 1;
// A connection that has not delivered its message by then is dropped.
constexpr int kReceiveTimeMs = 5000;
constexpr int kConnectWaitMs = 500;
constexpr std::chrono::milliseconds kRetryPause{50};

QString pathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

std::filesystem::path canonicalFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
  if (!error) return canonical;
  return std::filesystem::absolute(folder, error).lexically_normal();
}

// The runtime folder belongs to the user alone, so no one else can take a socket's name first.
// Looked up once: Qt warns at every look-up when the desktop did not name one.
const QString& folderOfSockets() {
  static const QString folder = [] {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
  }();
  return folder;
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, left.count()));
}

// Only addresses of local files are taken; "https://…", paths and anything else are not.
std::optional<std::string> localFileUrl(const QString& text) {
  if (!text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) return std::nullopt;
  return fileUrlForArgument(text.toStdString(), "/");
}

void drop(QLocalSocket& socket) {
  foundation::log("Ignored a malformed message from another start of the program");
  socket.abort();
  socket.deleteLater();
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(std::filesystem::path dataFolder, FilesHandler handler)
    : dataFolder_(std::move(dataFolder)), handler_(std::move(handler)) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

SingleInstanceGuard::Outcome SingleInstanceGuard::tryBecomePrimary(const std::vector<std::string>& fileUrls) {
  if (lock_) return Outcome::primary;
  std::error_code error;
  std::filesystem::create_directories(dataFolder_, error);
  auto lock = std::make_unique<QLockFile>(pathText(dataFolder_ / kLockFileName));
  lock->setStaleLockTime(0); // held for the whole run: only a holder that is gone makes it stale
  const QByteArray request = message(fileUrls);
  const Clock::time_point deadline = Clock::now() + kHandOverTime;
  for (;;) {
    if (lock->tryLock(0)) {
      lock_ = std::move(lock);
      listen();
      return Outcome::primary;
    }
    if (lock->error() != QLockFile::LockFailedError) {
      foundation::log("Could not lock the data folder " + dataFolder_.string() +
                      "; another copy of the program could open it too");
      return Outcome::primary;
    }
    if (request.isEmpty()) {
      foundation::log("Too many files to hand to the running copy of the program");
      return Outcome::notAnswered;
    }
    switch (handOver(request, deadline)) {
    case Delivery::taken:
      return Outcome::handedOver;
    case Delivery::notTaken:
      return Outcome::notAnswered;
    case Delivery::noCopyListening:
      break; // the holder is starting, or has just quit: look again
    }
    if (Clock::now() >= deadline) return Outcome::notAnswered;
    std::this_thread::sleep_for(kRetryPause);
  }
}

QString SingleInstanceGuard::serverName(const std::filesystem::path& dataFolder) {
  const QByteArray folder = QByteArray::fromStdString(canonicalFolder(dataFolder).string());
  const QByteArray hash =
      QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(kServerHashDigits);
  return folderOfSockets() + QLatin1Char('/') + QLatin1String(kServerPrefix) + QString::fromLatin1(hash);
}

QByteArray SingleInstanceGuard::message(const std::vector<std::string>& fileUrls) {
  if (fileUrls.size() > kMaximumFiles) return {};
  QJsonArray list;
  for (const std::string& url : fileUrls)
    list.append(QString::fromStdString(url));
  const QByteArray body = QJsonDocument(QJsonObject{{kOpenKey, list}}).toJson(QJsonDocument::Compact);
  if (static_cast<std::size_t>(body.size()) > kMaximumMessageBytes) return {};
  QByteArray length(kLengthBytes, '\0');
  qToBigEndian(static_cast<quint32>(body.size()), length.data());
  return length + body;
}

std::optional<std::vector<std::string>> SingleInstanceGuard::filesInMessage(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  if (object.size() != 1 || !object.value(kOpenKey).isArray()) return std::nullopt;
  const QJsonArray list = object.value(kOpenKey).toArray();
  if (static_cast<std::size_t>(list.size()) > kMaximumFiles) return std::nullopt;
  std::vector<std::string> files;
  for (const QJsonValue& item : list) {
    std::optional<std::string> url = item.isString() ? localFileUrl(item.toString()) : std::nullopt;
    if (!url) return std::nullopt;
    files.push_back(std::move(*url));
  }
  return files;
}

void SingleInstanceGuard::listen() {
  const QString name = serverName(dataFolder_);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // This copy holds the lock, so a socket already there was left by a copy that was killed.
  QLocalServer::removeServer(name);
  if (!server_->listen(name)) {
    foundation::log("Later starts cannot hand files to this copy: " + server_->errorString().toStdString());
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [this, socket, buffer] { receive(*socket, *buffer); });
      QTimer::singleShot(kReceiveTimeMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
      });
    }
  });
}

void SingleInstanceGuard::receive(QLocalSocket& socket, QByteArray& buffer) {
  if (buffer.size() < kLengthBytes) buffer += socket.read(kLengthBytes - buffer.size());
  if (buffer.size() < kLengthBytes) return;
  const quint32 length = qFromBigEndian<quint32>(buffer.constData());
  if (length == 0 || length > kMaximumMessageBytes) return drop(socket);
  const qsizetype whole = kLengthBytes + static_cast<qsizetype>(length);
  buffer += socket.read(whole - buffer.size());
  if (buffer.size() < whole) return;
  if (socket.bytesAvailable() > 0) return drop(socket); // more than one message
  std::optional<std::vector<std::string>> files = filesInMessage(buffer.sliced(kLengthBytes));
  if (!files) return drop(socket);
  socket.write(&kTaken, 1);
  socket.flush();
  socket.disconnectFromServer();
  handler_(*files);
}

SingleInstanceGuard::Delivery SingleInstanceGuard::handOver(const QByteArray& request,
                                                            Clock::time_point deadline) const {
  QLocalSocket socket;
  socket.connectToServer(serverName(dataFolder_));
  if (!socket.waitForConnected(kConnectWaitMs)) return Delivery::noCopyListening;
  socket.write(request);
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(millisecondsUntil(deadline))) {
  }
  while (socket.bytesAvailable() < 1 && socket.waitForReadyRead(millisecondsUntil(deadline))) {
  }
  const bool taken = socket.bytesAvailable() >= 1 && socket.read(1) == QByteArray(1, kTaken);
  return taken ? Delivery::taken : Delivery::notTaken;
}

} // namespace platform::services
