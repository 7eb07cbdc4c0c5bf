#include "platform/services/single_instance_guard.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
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
#include <QStringList>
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
constexpr const char* kSocketFileName = "instance.socket";
constexpr const char* kKeptFolderName = "handed-over";
constexpr const char* kKeptSuffix = ".json";
// A kept list a copy took: renamed so, until its files were opened.
constexpr const char* kTakenPrefix = "taken-";
constexpr const char* kServerPrefix = "VelmoraDM-";
constexpr const char* kOpenKey = "open";
constexpr const char* kKeptKey = "kept";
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

/// A descriptor of a folder, closed when it ends.
class OwnedFolder {
public:
  explicit OwnedFolder(const std::filesystem::path& folder)
      : descriptor_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~OwnedFolder() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OwnedFolder(const OwnedFolder&) = delete;
  OwnedFolder& operator=(const OwnedFolder&) = delete;
  int get() const { return descriptor_; }

private:
  int descriptor_;
};

/// The address of the file `name` in `folder`: its path, or, when that is too long for a socket's
/// address, the same file reached through `held`, the folder's open descriptor.
std::optional<sockaddr_un> addressIn(const std::filesystem::path& folder, const char* name,
                                     const OwnedFolder& held) {
  if (auto direct = socketAddress((folder / name).string())) return direct;
  if (held.get() < 0) return std::nullopt;
  return socketAddress("/proc/self/fd/" + std::to_string(held.get()) + "/" + name);
}

/// Whether `name` is one that a start gives its kept list: letters and digits, then the suffix.
bool isKeptName(const std::string& name) {
  const std::string_view suffix = kKeptSuffix;
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
  return std::ranges::all_of(name.substr(0, name.size() - suffix.size()),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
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
  using Deliver = std::function<void(const SingleInstanceGuard::Handed&)>;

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
    std::optional<SingleInstanceGuard::Handed> handed =
        SingleInstanceGuard::filesInMessage(buffer_.sliced(kLengthBytes));
    if (!handed) return drop();
    // A start that is gone by now misses the answer; its kept list still holds the files.
    if (::send(socket_, &kTaken, 1, MSG_NOSIGNAL) != 1)
      foundation::log("A later start left before it heard that its files were taken");
    const Deliver deliver = deliver_; // this connection is ended before the files are opened
    end();
    deliver(*handed);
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

SingleInstanceGuard::SingleInstanceGuard(std::filesystem::path dataFolder, FilesHandler handler,
                                         std::chrono::milliseconds handOverTime)
    : dataFolder_(std::move(dataFolder)), handler_(std::move(handler)), handOverTime_(handOverTime) {}

SingleInstanceGuard::~SingleInstanceGuard() {
  stopListening();
  if (kept_ >= 0) ::close(kept_); // the list stays for the copy that opens it
  // The file stays: removing it could let a start that opened it before lock a name no longer used.
  if (lock_ >= 0) ::close(lock_);
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryBecomePrimary(const std::vector<std::string>& fileUrls) {
  if (lock_ >= 0) return Outcome::primary;
  std::error_code error;
  std::filesystem::create_directories(dataFolder_, error);
  const Clock::time_point deadline = Clock::now() + handOverTime_;
  QByteArray request;
  for (;;) {
    switch (takeLock()) {
    case LockAttempt::taken:
      forgetKept(); // this copy opens its files itself
      listen();
      openLeftLists();
      return Outcome::primary;
    case LockAttempt::impossible:
      forgetKept();
      return Outcome::unusable;
    case LockAttempt::held:
      break;
    }
    // Kept before the first hand-over, so that no answer lost on the way loses the files.
    if (request.isEmpty() && !fileUrls.empty() && kept_ < 0 && !keep(fileUrls))
      foundation::log("The files handed to the running copy could not be kept in case it does not open them");
    if (request.isEmpty()) request = message(fileUrls);
    if (request.isEmpty()) {
      foundation::log("Too many files to hand to the running copy of the program");
      forgetKept();
      return Outcome::notAnswered;
    }
    switch (handOver(request, deadline)) {
    case Delivery::taken:
      ::close(std::exchange(kept_, -1)); // the copy took the list, or the next one finds it
      return Outcome::handedOver;
    case Delivery::notTaken:
      // The list stays: the copy opens it once it answers, or the next copy to hold the folder.
      ::close(std::exchange(kept_, -1));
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
  return QString::fromStdString((canonicalFolder(dataFolder) / kSocketFileName).string());
}

QString SingleInstanceGuard::fallbackServerName(const std::filesystem::path& dataFolder) {
  const QByteArray folder = QByteArray::fromStdString(canonicalFolder(dataFolder).string());
  const QByteArray hash =
      QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(kServerHashDigits);
  return folderOfSockets() + QLatin1Char('/') + QLatin1String(kServerPrefix) + QString::fromLatin1(hash);
}

std::filesystem::path SingleInstanceGuard::keptFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / kKeptFolderName;
}

QByteArray SingleInstanceGuard::message(const std::vector<std::string>& fileUrls) const {
  if (fileUrls.size() > kMaximumFiles) return {};
  QJsonArray list;
  for (const std::string& url : fileUrls)
    list.append(QString::fromStdString(url));
  QJsonObject object{{kOpenKey, list}};
  if (!keptName_.empty()) object.insert(kKeptKey, QString::fromStdString(keptName_));
  const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
  if (static_cast<std::size_t>(body.size()) > kMaximumMessageBytes) return {};
  QByteArray length(kLengthBytes, '\0');
  qToBigEndian(static_cast<quint32>(body.size()), length.data());
  return length + body;
}

std::optional<SingleInstanceGuard::Handed> SingleInstanceGuard::filesInMessage(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  if (!object.value(kOpenKey).isArray()) return std::nullopt;
  Handed handed;
  if (object.size() == 2) {
    const QJsonValue kept = object.value(kKeptKey);
    if (!kept.isString() || !isKeptName(kept.toString().toStdString())) return std::nullopt;
    handed.kept = kept.toString().toStdString();
  } else if (object.size() != 1) {
    return std::nullopt;
  }
  const QJsonArray list = object.value(kOpenKey).toArray();
  if (static_cast<std::size_t>(list.size()) > kMaximumFiles) return std::nullopt;
  for (const QJsonValue& item : list) {
    std::optional<std::string> url = item.isString() ? localFileUrl(item.toString()) : std::nullopt;
    if (!url) return std::nullopt;
    handed.fileUrls.push_back(std::move(*url));
  }
  return handed;
}

bool SingleInstanceGuard::keep(const std::vector<std::string>& fileUrls) {
  const std::filesystem::path folder = keptFolder(dataFolder_);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::random_device random;
  std::string name;
  for (int part = 0; part < 4; ++part) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    name += digits;
  }
  name += kKeptSuffix;
  // Written under a name no copy reads, locked, then named: a copy never reads half a list, and a
  // list whose start still lives is left to that start.
  const std::filesystem::path part = folder / (name + ".part");
  const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return false;
  const QByteArray body = QJsonDocument(QJsonObject{{kOpenKey, QJsonArray::fromStringList([&] {
                                                       QStringList urls;
                                                       for (const std::string& url : fileUrls)
                                                         urls.append(QString::fromStdString(url));
                                                       return urls;
                                                     }())}})
                              .toJson(QJsonDocument::Compact);
  const bool written =
      ::flock(descriptor, LOCK_EX) == 0 &&
      ::write(descriptor, body.constData(), static_cast<std::size_t>(body.size())) == body.size() &&
      ::fsync(descriptor) == 0 && ::rename(part.c_str(), (folder / name).c_str()) == 0;
  if (!written) {
    ::unlink(part.c_str());
    ::close(descriptor);
    return false;
  }
  kept_ = descriptor;
  keptName_ = name;
  return true;
}

void SingleInstanceGuard::forgetKept() {
  if (kept_ < 0) return;
  ::unlink((keptFolder(dataFolder_) / keptName_).c_str());
  ::close(std::exchange(kept_, -1));
  keptName_.clear();
}

bool SingleInstanceGuard::takeKept(const std::string& name, std::string& takenPath) const {
  if (name.empty()) return false;
  const std::filesystem::path folder = keptFolder(dataFolder_);
  const std::filesystem::path taken = folder / (kTakenPrefix + name);
  if (::rename((folder / name).c_str(), taken.c_str()) != 0) return false;
  takenPath = taken.string();
  return true;
}

void SingleInstanceGuard::deliver(const std::vector<std::string>& fileUrls, std::string takenPath) {
  handler_(fileUrls, [takenPath = std::move(takenPath)] {
    if (!takenPath.empty()) ::unlink(takenPath.c_str());
  });
}

void SingleInstanceGuard::openLeftLists() {
  const std::filesystem::path folder = keptFolder(dataFolder_);
  std::error_code error;
  std::vector<std::filesystem::path> lists;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) lists.push_back(entry.path());
  }
  std::ranges::sort(lists); // a stable order: lists a copy took, then the rest
  for (const std::filesystem::path& list : lists) {
    const std::string name = list.filename().string();
    const bool taken = name.starts_with(kTakenPrefix) && isKeptName(name.substr(std::strlen(kTakenPrefix)));
    const int descriptor = ::open(list.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) continue;
    // A start that still lives holds its list: it hands it to this copy itself.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      ::close(descriptor);
      continue;
    }
    if (!taken && !isKeptName(name)) { // half written by a start that ended
      ::unlink(list.c_str());
      ::close(descriptor);
      continue;
    }
    QByteArray body;
    std::array<char, 16 * 1024> chunk{};
    ssize_t count = 0;
    while (static_cast<std::size_t>(body.size()) <= kMaximumMessageBytes &&
           (count = ::read(descriptor, chunk.data(), chunk.size())) > 0)
      body.append(chunk.data(), count);
    ::close(descriptor);
    const std::optional<Handed> handed =
        static_cast<std::size_t>(body.size()) <= kMaximumMessageBytes ? filesInMessage(body) : std::nullopt;
    if (!handed) {
      foundation::log("Dropped a list of handed-over files that could not be read: " + name);
      ::unlink(list.c_str());
      continue;
    }
    std::string takenPath = list.string();
    if (!taken) {
      if (!takeKept(name, takenPath)) continue;
    }
    deliver(handed->fileUrls, std::move(takenPath));
  }
}

void SingleInstanceGuard::listen() {
  // In the folder, so that every start that reaches the folder finds it; else in the runtime folder.
  const OwnedFolder folder(dataFolder_);
  const std::filesystem::path inFolder = dataFolder_ / kSocketFileName;
  const std::optional<sockaddr_un> address = addressIn(dataFolder_, kSocketFileName, folder);
  if (address && listenAt(*address, inFolder.string())) return;
  const std::string fallback = fallbackServerName(dataFolder_).toStdString();
  if (const std::optional<sockaddr_un> other = socketAddress(fallback); other && listenAt(*other, fallback))
    return;
  foundation::log("Later starts cannot hand files to this copy: no socket in " + dataFolder_.string() +
                  " or at " + fallback);
}

bool SingleInstanceGuard::listenAt(const sockaddr_un& address, const std::string& path) {
  const int socket = newSocket();
  if (socket < 0) return false;
  serverSocket_ = socket;
  // This copy holds the lock, so a socket already there was left by a copy that was killed.
  ::unlink(address.sun_path);
  const bool bound = ::bind(socket, asGeneric(address), sizeof address) == 0;
  // Only this user may connect; set before listening, so that no start reaches it earlier.
  if (!bound || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0) {
    foundation::log("Later starts cannot hand files to this copy at " + path + ": " + std::strerror(errno));
    if (bound) ::unlink(address.sun_path);
    stopListening();
    return false;
  }
  serverPath_ = path;
  connections_ = std::make_unique<QObject>();
  serverWatch_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
  QObject::connect(serverWatch_.get(), &QSocketNotifier::activated, serverWatch_.get(),
                   [this] { acceptConnections(); });
  return true;
}

void SingleInstanceGuard::acceptConnections() {
  for (;;) {
    const int socket = ::accept4(serverSocket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0 && errno == EINTR) continue;
    if (socket < 0) return; // none waiting
    // Owned by `connections_`, which it leaves once ended.
    new IncomingConnection(socket, *connections_, [this](const Handed& handed) {
      std::string takenPath;
      if (!handed.kept.empty() && !takeKept(handed.kept, takenPath))
        foundation::log("The list of a later start was gone before this copy took it");
      deliver(handed.fileUrls, std::move(takenPath));
    });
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
  const OwnedFolder folder(dataFolder_);
  const std::optional<sockaddr_un> inFolder = addressIn(dataFolder_, kSocketFileName, folder);
  const std::optional<sockaddr_un> fallback = socketAddress(fallbackServerName(dataFolder_).toStdString());
  for (const std::optional<sockaddr_un>& address : {inFolder, fallback}) {
    if (!address) continue;
    const OwnedSocket socket(newSocket());
    if (socket.get() < 0 || !connectTo(socket.get(), *address, std::chrono::milliseconds(kConnectWaitMs)))
      continue;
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
  return Delivery::noCopyListening;
}

} // namespace platform::services
