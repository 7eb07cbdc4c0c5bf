/*
 * Reads a file through one descriptor, from the open over the checks to the last read, so the
 * checks hold for the very file that is read even if its name passes to another meanwhile. The
 * size is tested before reading, to refuse early, and again afterwards, as the file may have
 * grown.
 */
#include "platform/foundation/whole_file.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/unistr.h>

namespace platform::foundation {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
constexpr std::size_t kBytesPerMiB = std::size_t{1024} * 1024;

std::string named(const std::filesystem::path& file) {
  return "\"" + displayedFileName(file) + "\"";
}

Error couldNotRead(const std::filesystem::path& file, int error) {
  return {named(file) + " could not be read: " + std::strerror(error) + "."};
}

Error tooLarge(const std::filesystem::path& file, std::size_t maximumBytes, std::string_view reason) {
  // Whole MiB, rounded down; a bound below one MiB is given in bytes, so 64 reads "64 bytes" and
  // not "0 MiB".
  const std::size_t mebibytes = maximumBytes / kBytesPerMiB;
  const std::string limit =
      mebibytes > 0 ? std::to_string(mebibytes) + " MiB" : std::to_string(maximumBytes) + " bytes";
  return {named(file) + " is larger than " + limit + std::string(reason) + "."};
}

/// A descriptor closed when it ends.
class OpenFile {
public:
  explicit OpenFile(const std::filesystem::path& file)
      // Not blocking: opening a FIFO for reading would wait for a writer.
      : descriptor_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  // A copy would close the same descriptor number twice, and by then it might belong to another
  // file.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return descriptor_; }

private:
  int descriptor_;
};

/// Reads up to one chunk past `maximumBytes`; the errno of a failed read, or 0.
int readUpTo(int descriptor, std::size_t maximumBytes, std::string& bytes) {
  std::array<char, kChunkBytes> chunk{};
  // Goes on at exactly the bound, since only one more read tells a file that ends there from a
  // longer one.
  while (bytes.size() <= maximumBytes) {
    const ssize_t received = ::read(descriptor, chunk.data(), chunk.size());
    // A signal interrupted the read before it got any bytes; that is no failure.
    if (received < 0 && errno == EINTR) continue;
    if (received < 0) return errno;
    if (received == 0) return 0;
    bytes.append(chunk.data(), static_cast<std::size_t>(received));
  }
  return 0;
}

} // namespace

std::string displayedFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::string text;
  icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())))
      .toUTF8String(text);
  return text;
}

Expected<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maximumBytes,
                                    std::string_view tooLargeReason) {
  const OpenFile opened(file);
  if (opened.get() < 0) return couldNotRead(file, errno);
  struct stat status {};
  if (::fstat(opened.get(), &status) != 0) return couldNotRead(file, errno);
  if (S_ISDIR(status.st_mode)) return Error{named(file) + " is a folder, not a file."};
  // Comes before any read, as a device such as /dev/zero would never end.
  if (!S_ISREG(status.st_mode)) return Error{named(file) + " is not a file."};
  if (static_cast<std::uintmax_t>(status.st_size) > maximumBytes)
    return tooLarge(file, maximumBytes, tooLargeReason);
  std::string bytes;
  // Reserved after the size check, so the bound also limits this allocation.
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  if (const int error = readUpTo(opened.get(), maximumBytes, bytes); error != 0)
    return couldNotRead(file, error);
  if (bytes.size() > maximumBytes) return tooLarge(file, maximumBytes, tooLargeReason);
  return bytes;
}

} // namespace platform::foundation
