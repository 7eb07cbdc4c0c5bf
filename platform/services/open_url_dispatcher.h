#pragma once

// Files handed to the program from outside (named on the command line, or sent by the desktop as
// file-open events) reach the application delegate's open-URL entry through this dispatcher.
// Files that arrive before the delegate has registered wait and are handed over, in order, when it
// does.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>

class QCoreApplication;
class QObject;

namespace platform::services {

struct OpenUrlOptions {
  /// Whether the file is used where it lies rather than as a copy; none when not said.
  std::optional<bool> openInPlace;
  /// Told once the program has read the file, or turned it away unread; until then whoever
  /// handed it over keeps it. May be empty.
  std::function<void()> whenRead{};
};

/// A local file's address ("file:///home/dm/My%20Campaign.quorin") for an argument that is a path
/// (relative ones against `workingDirectory`) or already a "file:" address; none for other
/// addresses and empty arguments.
std::optional<std::string> fileUrlForArgument(std::string_view argument,
                                              const std::filesystem::path& workingDirectory);

/// The path of this machine's file that a "file:" address names ("file:///tmp/Sp%C3%A4t.quorin" is
/// "/tmp/Spät.quorin"), byte for byte: a name that is not UTF-8 stays the name of its file. None for
/// other addresses, files of another host and malformed text.
std::optional<std::filesystem::path> localPathOfFileUrl(std::string_view url);

class OpenUrlDispatcher {
public:
  /// Answers whether the file was taken (the delegate's open-URL answer).
  using Handler = std::function<bool(const std::string& url, const OpenUrlOptions& options)>;

  /// The program's dispatcher.
  static OpenUrlDispatcher& shared();

  OpenUrlDispatcher();
  ~OpenUrlDispatcher();
  OpenUrlDispatcher(const OpenUrlDispatcher&) = delete;
  OpenUrlDispatcher& operator=(const OpenUrlDispatcher&) = delete;

  /// Registers the delegate's entry (an empty function unregisters) and hands it what waited.
  void setHandler(Handler handler);
  /// Hands the address to the delegate; none while no delegate is registered (it then waits). A
  /// file the delegate does not take is told read at once.
  std::optional<bool> open(const std::string& url, const OpenUrlOptions& options);
  /// Opens the files named by command-line arguments (the ones the program did not take as
  /// options), in order, in place. Arguments that are no file are logged and skipped.
  void openArguments(const std::vector<std::string>& arguments,
                     const std::filesystem::path& workingDirectory);
  /// From now on hands the application's file-open events to `open`. The filter it installs is
  /// owned by the application.
  void receiveFileOpenEvents(QCoreApplication& application);

private:
  struct Waiting {
    std::string url;
    OpenUrlOptions options;
  };
  Handler handler_;
  std::vector<Waiting> waiting_;
  QPointer<QObject> eventFilter_;
};

} // namespace platform::services
