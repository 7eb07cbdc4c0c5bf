#include "app/content-file/opened_content_file.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/import/import_type_detection.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

namespace velmora {
namespace {

using platform::foundation::Error;

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
constexpr std::size_t kBytesPerMiB = std::size_t{1024} * 1024;

std::string named(const std::string& fileName) {
  return "\"" + fileName + "\"";
}

Error couldNotRead(const std::string& fileName, const std::error_code& error) {
  return {named(fileName) + " could not be read: " + error.message() + "."};
}

Error tooLarge(const std::string& fileName) {
  return {named(fileName) + " is larger than " + std::to_string(record::maximumFileSize / kBytesPerMiB) +
          " MiB, more than a content file can hold."};
}

// Stops one chunk past what a content file may hold, so that a file that grew since its size was
// looked at is still refused without reading all of it.
std::string readUpToTheLimit(std::ifstream& stream) {
  std::string bytes;
  std::array<char, kChunkBytes> chunk{};
  while (bytes.size() <= record::maximumFileSize) {
    stream.read(chunk.data(), chunk.size());
    bytes.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    if (!stream) break;
  }
  return bytes;
}

} // namespace

platform::foundation::Expected<OpenedContentFile> OpenedContentFile::read(const std::filesystem::path& path) {
  std::string fileName = path.filename().string();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return couldNotRead(fileName, error);
  if (std::filesystem::is_directory(status)) return Error{named(fileName) + " is a folder, not a file."};
  if (!std::filesystem::is_regular_file(status)) return Error{named(fileName) + " is not a file."};
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > record::maximumFileSize) return tooLarge(fileName);

  std::ifstream stream(path, std::ios::binary);
  if (!stream) return couldNotRead(fileName, std::error_code(errno, std::generic_category()));
  std::string bytes = readUpToTheLimit(stream);
  if (stream.bad()) return couldNotRead(fileName, std::make_error_code(std::errc::io_error));
  if (bytes.size() > record::maximumFileSize) return tooLarge(fileName);
  if (bytes.empty()) return Error{named(fileName) + " is empty."};

  const ImportTypeDetection detection = getTypeFrom(bytes);
  if (!detection.kind) return Error{named(fileName) + " is not a content file that VelmoraDM can import."};
  return OpenedContentFile{std::move(fileName), *detection.kind, std::move(bytes)};
}

} // namespace velmora
