#include "platform/services/single_instance_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QObject>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/foundation/assert.h"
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

/// A socket's file descriptor, closed when it ends.
class OwnedSocket {
public:
  explicit OwnedSocket(int descriptor) : descriptor_(descriptor) {}
  ~OwnedSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OwnedSocket(const OwnedSocket&) = delete;
  OwnedSocket& operator=(const OwnedSocket&) = delete;
  int get() const { return descriptor_; }

private:
  int descriptor_;
};

/// The address of the socket at `path`; none when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

int newSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

const sockaddr* asGeneric(const sockaddr_un& address) {
  return reinterpret_cast<const sockaddr*>(&address); // the sockets interface's own form
}

/// Waits until `socket` is ready for `events` or the deadline passes.
bool waitFor(int socket, short events, Clock::time_point deadline) {
  pollfd entry{socket, events, 0};
  for (;;) {
    const int ready = ::poll(&entry, 1, millisecondsUntil(deadline));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

/// Connects to the socket at `address`, waiting for at most `wait` when the connection is pending.
bool connectTo(int socket, const sockaddr_un& address, std::chrono::milliseconds wait) {
  if (::connect(socket, asGeneric(address), sizeof address) == 0) return true;
  if (errno != EINPROGRESS) return false; // no socket there, or no copy listening on it
  if (!waitFor(socket, POLLOUT, Clock::now() + wait)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool sendAll(int socket, const QByteArray& bytes, Clock::time_point deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    if (!waitFor(socket, POLLOUT, deadline)) return false;
    const ssize_t written =
        ::send(socket, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (written < 0 && errno != EINTR && errno != EAGAIN) return false;
    if (written > 0) sent += written;
  }
  return true;
}

enum class Answer : std::uint8_t {
  taken,
  /// The copy ended the connection without taking the files: it is quitting.
  hungUp,
  /// No answer in time.
  none,
};

/// The one-byte answer of the running copy.
Answer answerOf(int socket, Clock::time_point deadline) {
  char answer = 0;
  while (waitFor(socket, POLLIN, deadline)) {
    const ssize_t received = ::recv(socket, &answer, 1, 0);
    if (received == 1) return answer == kTaken ? Answer::taken : Answer::hungUp;
    if (received == 0 || (errno != EINTR && errno != EAGAIN)) return Answer::hungUp;
  }
  return Answer::none;
}

/// One connection of a later start, read as its bytes arrive. It ends itself: once its message is
/// taken or dropped, when the start hangs up, or when the message has not arrived in time.
class IncomingConnection : public QObject {
public:
  using Deliver = std::function<void(const std::vector<std::string>&)>;

  IncomingConnection(int socket, QObject& parent, Deliver deliver)
      : QObject(&parent), socket_(socket), watch_(socket, QSocketNotifier::Read),
        deliver_(std::move(deliver)) {
    QObject::connect(&watch_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    QTimer::singleShot(kReceiveTimeMs, this, [this] { end(); });
  }
  ~IncomingConnection() override { closeSocket(); }
  IncomingConnection(const IncomingConnection&) = delete;
  IncomingConnection& operator=(const IncomingConnection&) = delete;

private:
  enum class Progress : std::uint8_t { waiting, ended };

  void readAvailable() {
    while (socket_ >= 0) {
      std::array<char, kReadChunkBytes> chunk{};
      const std::size_t wanted = std::min<std::size_t>(chunk.size(), bytesWanted());
      const ssize_t received = ::recv(socket_, chunk.data(), wanted, MSG_DONTWAIT);
      if (received < 0 && errno == EINTR) continue;
      if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (received <= 0) return end(); // hung up before the message was whole
      buffer_.append(chunk.data(), received);
      if (takeMessage() == Progress::ended) return;
    }
  }

  /// What is left of the length, then of the message: never more than one message.
  std::size_t bytesWanted() const {
    if (buffer_.size() < kLengthBytes) return static_cast<std::size_t>(kLengthBytes - buffer_.size());
    return static_cast<std::size_t>(wholeSize() - buffer_.size());
  }

  qsizetype wholeSize() const {
    return kLengthBytes + static_cast<qsizetype>(qFromBigEndian<quint32>(buffer_.constData()));
  }

  Progress takeMessage() {
    if (buffer_.size() < kLengthBytes) return Progress::waiting;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData());
    if (length == 0 || length > SingleInstanceGuard::kMaximumMessageBytes) return drop();
    if (buffer_.size() < wholeSize()) return Progress::waiting;
    if (moreBytesWaiting()) return drop(); // more than one message
    std::optional<std::vector<std::string>> files =
        SingleInstanceGuard::filesInMessage(buffer_.sliced(kLengthBytes));
    if (!files) return drop();
    (void)::send(socket_, &kTaken, 1, MSG_NOSIGNAL);
    const Deliver deliver = deliver_; // this connection is ended before the files are opened
    end();
    deliver(*files);
    return Progress::ended;
  }

  bool moreBytesWaiting() const {
    char next = 0;
    return ::recv(socket_, &next, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
  }

  Progress drop() {
    foundation::log("Ignored a malformed message from another start of the program");
    end();
    return Progress::ended;
  }

  void end() {
    if (socket_ < 0) return;
    closeSocket();
    deleteLater();
  }

  void closeSocket() {
    if (socket_ < 0) return;
    watch_.setEnabled(false);
    ::close(socket_);
    socket_ = -1;
  }

  static constexpr std::size_t kReadChunkBytes = 16 * 1024;

  int socket_;
  QSocketNotifier watch_;
  Deliver deliver_;
  QByteArray buffer_;
};

} // namespace

SingleInstanceGuard::SingleInstanceGuard(std::filesystem::path dataFolder, FilesHandler handler)
    : dataFolder_(std::move(dataFolder)), handler_(std::move(handler)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
  stopListening();
  // The file stays: removing it could let a start that opened it before lock a name no longer used.
  if (lock_ >= 0) ::close(lock_);
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryBecomePrimary(const std::vector<std::string>& fileUrls) {
  if (lock_ >= 0) return Outcome::primary;
  std::error_code error;
  std::filesystem::create_directories(dataFolder_, error);
  const QByteArray request = message(fileUrls);
  const Clock::time_point deadline = Clock::now() + kHandOverTime;
  for (;;) {
    switch (takeLock()) {
    case LockAttempt::taken:
      listen();
      return Outcome::primary;
    case LockAttempt::impossible:
      return Outcome::unusable;
    case LockAttempt::held:
      break;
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
    case Delivery::hungUp:
      break; // the holder is starting, or quitting: wait for its lock, or for the next holder
    }
    if (Clock::now() >= deadline) return Outcome::notAnswered;
    std::this_thread::sleep_for(kRetryPause);
  }
}

SingleInstanceGuard::LockAttempt SingleInstanceGuard::takeLock() {
  const std::filesystem::path file = dataFolder_ / kLockFileName;
  // The system's lock on the open file: it ends with the process that holds it, however that ends,
  // so a lock file left behind (by a killed copy, another machine, or in any state) blocks nothing,
  // while a living holder on this or, over a network share, another machine always does.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (descriptor < 0) return cannotLock(file, errno);
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK || error == EINTR) return LockAttempt::held;
    return cannotLock(file, error);
  }
  lock_ = descriptor;
  describeHolder();
  return LockAttempt::taken;
}

SingleInstanceGuard::LockAttempt SingleInstanceGuard::cannotLock(const std::filesystem::path& file,
                                                                 int error) {
  problem_ = "The data folder " + dataFolder_.string() + " cannot be used: its lock " +
             file.filename().string() + " cannot be made (" + std::strerror(error) + ").";
  foundation::log(problem_);
  return LockAttempt::impossible;
}

void SingleInstanceGuard::describeHolder() const {
  // For a person who looks: the lock itself is the system's, not these words.
  const std::string holder =
      std::to_string(::getpid()) + "\n" + QSysInfo::machineHostName().toStdString() + "\n";
  if (::ftruncate(lock_, 0) != 0 || ::pwrite(lock_, holder.data(), holder.size(), 0) < 0)
    foundation::log("Could not note this copy in its lock file: " + std::string(std::strerror(errno)));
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
  const std::string path = serverName(dataFolder_).toStdString();
  const std::optional<sockaddr_un> address = socketAddress(path);
  const int socket = address ? newSocket() : -1;
  if (socket < 0) {
    foundation::log("Later starts cannot hand files to this copy: no socket at " + path);
    return;
  }
  serverSocket_ = socket;
  // This copy holds the lock, so a socket already there was left by a copy that was killed.
  ::unlink(path.c_str());
  if (::bind(socket, asGeneric(*address), sizeof *address) != 0) {
    foundation::log("Later starts cannot hand files to this copy: " + std::string(std::strerror(errno)));
    return stopListening();
  }
  serverPath_ = path;
  // Only this user may connect; set before listening, so that no start reaches it earlier.
  if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
    foundation::log("Later starts cannot hand files to this copy: " + std::string(std::strerror(errno)));
    return stopListening();
  }
  connections_ = std::make_unique<QObject>();
  serverWatch_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
  QObject::connect(serverWatch_.get(), &QSocketNotifier::activated, serverWatch_.get(),
                   [this] { acceptConnections(); });
}

void SingleInstanceGuard::acceptConnections() {
  for (;;) {
    const int socket = ::accept4(serverSocket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0 && errno == EINTR) continue;
    if (socket < 0) return; // none waiting
    // Owned by `connections_`, which it leaves once ended.
    new IncomingConnection(socket, *connections_,
                           [this](const std::vector<std::string>& files) { handler_(files); });
  }
}

void SingleInstanceGuard::stopListening() {
  connections_.reset();
  serverWatch_.reset();
  if (serverSocket_ >= 0) ::close(serverSocket_);
  serverSocket_ = -1;
  if (!serverPath_.empty()) ::unlink(serverPath_.c_str());
  serverPath_.clear();
}

SingleInstanceGuard::Delivery SingleInstanceGuard::handOver(const QByteArray& request,
                                                            Clock::time_point deadline) const {
  const std::optional<sockaddr_un> address = socketAddress(serverName(dataFolder_).toStdString());
  const OwnedSocket socket(address ? newSocket() : -1);
  if (socket.get() < 0 || !connectTo(socket.get(), *address, std::chrono::milliseconds(kConnectWaitMs)))
    return Delivery::noCopyListening;
  if (!sendAll(socket.get(), request, deadline))
    return Clock::now() >= deadline ? Delivery::notTaken : Delivery::hungUp;
  switch (answerOf(socket.get(), deadline)) {
  case Answer::taken:
    return Delivery::taken;
  case Answer::hungUp:
    return Delivery::hungUp;
  case Answer::none:
    return Delivery::notTaken;
  }
  foundation::unreachable("an answer of the running copy");
}

} // namespace platform::services
