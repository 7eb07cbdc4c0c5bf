/*
 * Turns a message into an ".eml" file and passes that file to the standard mail handler. `present`
 * makes the folder, builds the text, places the file under a name taken from the subject, and only
 * then asks the handler. A failure before the file is placed therefore ends as `failed`, and a
 * refusal by the handler as `saved` with the file kept. Each way out goes through `finish`, the
 * one place that calls the completion.
 */
#include "platform/services/mail_composer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/services/file_placement.h"
#include "platform/services/mail_handler.h"

namespace platform::services {
namespace {

// Counted in bytes, not characters, and without the ".eml" added afterwards.
constexpr std::size_t kLongestNameBytes = 80;
constexpr const char* kUnnamedMessage = "Message";

std::string messageFileName(const std::string& subject) {
  std::string name = foundation::safeFileName(subject).value_or("");
  if (name.size() > kLongestNameBytes) {
    std::size_t end = kLongestNameBytes;
    // `name[end]` is the first byte to be dropped. If it continues a UTF-8 character, the cut
    // moves back to where that character starts: after 79 letters "a", an "é" fills bytes 79 and
    // 80, so `end` goes from 80 to 79 and the "é" is dropped whole.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
      --end; // keep whole characters
    name.resize(end);
  }
  // `all_of` is true for an empty name as well, so "" and ".." both become "Message".
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.' || c == ' '; }))
    name = kUnnamedMessage;
  return name + ".eml";
}

std::string randomBoundary() {
  // Two numbers of 16 hex digits each, and the closing null.
  char hex[33];
  foundation::RandomSource& random = foundation::RandomSource::standard();
  std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(random.nextBits()),
                static_cast<unsigned long long>(random.nextBits()));
  // Neither base64 nor quoted-printable text can contain "=_", so no encoded line can be mistaken
  // for the boundary.
  return std::string("=_velmora_") + hex;
}

// Creates `path` only when nothing is there, and writes all of `bytes` into it.
std::error_code writeNewFile(const std::filesystem::path& path, const std::string& bytes) {
  // `O_EXCL` makes the check and the creation one step: a name already taken gives `EEXIST` and
  // the file there is left alone. Mode 0600 keeps the message to its owner.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return {errno, std::generic_category()};
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  // The error is taken before `close`, which may change `errno`.
  const std::error_code error = written == bytes.size()
                                    ? std::error_code{}
                                    : std::error_code{errno ? errno : EIO, std::generic_category()};
  ::close(descriptor);
  // A half-written message must not stay behind under a name that looks complete.
  if (error) std::filesystem::remove(path);
  return error;
}

} // namespace

std::filesystem::path MailComposer::defaultFolder() {
  return foundation::dataDirectory() / "Mail";
}

bool MailComposer::canSendMail() {
  return MailHandler::standard().isAvailable();
}

void MailComposer::present(const std::function<void(const MailComposeOutcome&)>& completion) const {
  auto finish = [&](const MailComposeOutcome& outcome) {
    if (completion) completion(outcome);
  };
  std::error_code folderError;
  std::filesystem::create_directories(folder_, folderError);
  if (folderError) return finish({MailComposeResult::failed, std::nullopt, folderError.message()});

  const std::string text = emlText(message_, QDateTime::currentDateTimeUtc(), randomBoundary());
  const PlacedFile file =
      placeWithoutReplacing(folder_, messageFileName(message_.subject),
                            [&](const std::filesystem::path& path) { return writeNewFile(path, text); });
  if (!file.path) return finish({MailComposeResult::failed, std::nullopt, file.error});

  MailHandler& handler = MailHandler::standard();
  // The handler is not asked to open anything when it is unavailable.
  if (!handler.isAvailable() || !handler.open(*file.path)) {
    foundation::log("No mail program took the message; it is kept at " + file.path->string());
    return finish({MailComposeResult::saved, file.path, {}});
  }
  finish({MailComposeResult::sent, file.path, {}});
}

} // namespace platform::services
