#pragma once

// The desktop's mail program, reached by opening a prepared ".eml" file with the desktop's
// handler for it. Behind an interface so that tests see what would be opened.

#include <filesystem>
#include <memory>

namespace platform::services {

class MailHandler {
public:
  virtual ~MailHandler() = default;

  /// Whether the desktop can hand a message file to a program at all.
  virtual bool isAvailable() const = 0;
  /// Opens the message file with the desktop's handler; false when it refused.
  virtual bool open(const std::filesystem::path& messageFile) = 0;

  /// The process-wide handler: the desktop's unless a test replaced it.
  static MailHandler& standard();
  /// Replaces the process-wide handler (tests); null restores the desktop's.
  static void replaceStandard(std::shared_ptr<MailHandler> handler);
};

/// Opens files through Qt's desktop services (xdg-open on Linux).
class DesktopMailHandler final : public MailHandler {
public:
  bool isAvailable() const override;
  bool open(const std::filesystem::path& messageFile) override;
};

/// Makes `handler` the process-wide one for the lifetime of this object (tests).
class ScopedMailHandler {
public:
  explicit ScopedMailHandler(std::shared_ptr<MailHandler> handler);
  ~ScopedMailHandler();
  ScopedMailHandler(const ScopedMailHandler&) = delete;
  ScopedMailHandler& operator=(const ScopedMailHandler&) = delete;

private:
  std::shared_ptr<MailHandler> replaced_;
};

} // namespace platform::services
