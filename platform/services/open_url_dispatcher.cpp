#include "platform/services/open_url_dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileOpenEvent>
#include <QObject>
#include <QUrl>

#include "platform/foundation/log.h"

namespace platform::services {
namespace {

std::string urlText(const QUrl& url) {
  return url.toString(QUrl::FullyEncoded).toStdString();
}

// Turns the application's file-open events into calls of the dispatcher.
class FileOpenEventFilter final : public QObject {
public:
  FileOpenEventFilter(OpenUrlDispatcher& dispatcher, QObject* owner)
      : QObject(owner), dispatcher_(dispatcher) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
    const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
    if (!url.isLocalFile()) {
      foundation::log("Not opened, not a local file: " + urlText(url));
      return true;
    }
    dispatcher_.open(urlText(url), {true});
    return true;
  }

private:
  OpenUrlDispatcher& dispatcher_;
};

bool isUtf8(std::string_view bytes) {
  const QByteArray original(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QString::fromUtf8(original).toUtf8() == original;
}

// The address of the local file at the absolute path `bytes`, cleaned of "." and "..". A name that
// is not UTF-8 keeps its bytes (percent-encoded), so that the file it names is the one opened.
std::string localFileUrl(std::string_view bytes) {
  if (isUtf8(bytes))
    return urlText(QUrl::fromLocalFile(
        QDir::cleanPath(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())))));
  std::string cleaned = std::filesystem::path(bytes).lexically_normal().string();
  while (cleaned.size() > 1 && cleaned.ends_with('/'))
    cleaned.pop_back();
  return "file://" + QByteArray::fromStdString(cleaned).toPercentEncoding("/").toStdString();
}

} // namespace

std::optional<std::string> fileUrlForArgument(std::string_view argument,
                                              const std::filesystem::path& workingDirectory) {
  if (argument.empty()) return std::nullopt;
  const QString text = QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
  if (text.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
    const QUrl url(text, QUrl::StrictMode);
    // An address naming another host is a network share, not a file of this machine.
    const bool otherHost = !url.host().isEmpty() && url.host() != QStringLiteral("localhost");
    if (!url.isValid() || !url.isLocalFile() || otherHost) return std::nullopt;
    return localFileUrl(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8()).toStdString());
  }
  // Only "file:" addresses and paths are files; "https://…" and the like are not. A colon alone
  // does not make an address: "notes:v2.quorin" is a file name.
  if (text.contains(QStringLiteral("://")) && QUrl(text).scheme().size() > 1) return std::nullopt;
  const std::filesystem::path path(argument);
  return localFileUrl((path.is_absolute() ? path : workingDirectory / path).string());
}

std::optional<std::filesystem::path> localPathOfFileUrl(std::string_view url) {
  const QUrl parsed(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  const bool otherHost = !parsed.host().isEmpty() && parsed.host() != QStringLiteral("localhost");
  if (!parsed.isValid() || !parsed.isLocalFile() || otherHost) return std::nullopt;
  // The path itself, byte for byte: `toLocalFile` would make "//localhost/…" of a named local host,
  // and decoding to text would turn a name that is not UTF-8 into another name.
  const QByteArray path = QByteArray::fromPercentEncoding(parsed.path(QUrl::FullyEncoded).toUtf8());
  if (path.isEmpty()) return std::nullopt;
  return std::filesystem::path(path.toStdString());
}

OpenUrlDispatcher& OpenUrlDispatcher::shared() {
  static OpenUrlDispatcher dispatcher;
  return dispatcher;
}

OpenUrlDispatcher::OpenUrlDispatcher() = default;

OpenUrlDispatcher::~OpenUrlDispatcher() {
  delete eventFilter_.data(); // still owned by a live application: stop it from calling a dead dispatcher
}

void OpenUrlDispatcher::setHandler(Handler handler) {
  handler_ = std::move(handler);
  std::vector<Waiting> waiting;
  waiting.swap(waiting_);
  for (const Waiting& file : waiting)
    open(file.url, file.options);
}

std::optional<bool> OpenUrlDispatcher::open(const std::string& url, const OpenUrlOptions& options) {
  if (!handler_) {
    waiting_.push_back({url, options});
    return std::nullopt;
  }
  const Handler handler = handler_; // the delegate may replace itself while it runs
  const bool taken = handler(url, options);
  if (!taken && options.whenRead) options.whenRead();
  return taken;
}

void OpenUrlDispatcher::openArguments(const std::vector<std::string>& arguments,
                                      const std::filesystem::path& workingDirectory) {
  for (const std::string& argument : arguments) {
    if (std::optional<std::string> url = fileUrlForArgument(argument, workingDirectory)) {
      open(*url, {true});
    } else {
      foundation::log("Not opened, not a file: " + argument);
    }
  }
}

void OpenUrlDispatcher::receiveFileOpenEvents(QCoreApplication& application) {
  if (eventFilter_) return;
  eventFilter_ = new FileOpenEventFilter(*this, &application);
  application.installEventFilter(eventFilter_);
}

} // namespace platform::services
