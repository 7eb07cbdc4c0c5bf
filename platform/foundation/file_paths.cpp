#include "platform/foundation/file_paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/foundation/log.h"

#ifndef VELMORA_RESOURCE_DIR
#error "VELMORA_RESOURCE_DIR must name the resource folder (set by platform/foundation/CMakeLists.txt)"
#endif

namespace platform::foundation {
namespace {

constexpr const char* kFolderName = "VelmoraDM";

std::optional<std::filesystem::path> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

std::filesystem::path homeDirectory() {
  if (auto home = environmentPath("HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::temp_directory_path();
}

std::filesystem::path chosenDataDirectory() {
  if (auto overridden = environmentPath("VELMORA_DATA_DIR")) return *overridden;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / kFolderName;
  return homeDirectory() / ".local" / "share" / kFolderName;
}

std::filesystem::path created(std::filesystem::path folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) log("Could not create " + folder.string() + ": " + error.message());
  return folder;
}

bool isRemovedFromNames(UChar32 codePoint) {
  return codePoint == '/' || codePoint == '\\' || u_charType(codePoint) == U_CONTROL_CHAR;
}

} // namespace

std::filesystem::path dataDirectory() {
  return created(chosenDataDirectory());
}

std::filesystem::path documentsDirectory() {
  return created(dataDirectory() / "Documents");
}

std::filesystem::path resourceDirectory() {
  return environmentPath("VELMORA_RESOURCE_DIR").value_or(VELMORA_RESOURCE_DIR);
}

std::optional<std::string> safeFileName(std::string_view name) {
  // Decoding turns invalid UTF-8 into U+FFFD, so the name that comes out is always valid text.
  const icu::UnicodeString decoded =
      icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  icu::UnicodeString kept;
  for (int32_t index = 0; index < decoded.length(); index = decoded.moveIndex32(index, 1)) {
    const UChar32 codePoint = decoded.char32At(index);
    if (!isRemovedFromNames(codePoint)) kept.append(codePoint);
  }
  std::string result;
  kept.toUTF8String(result);
  const bool onlyDots = std::all_of(result.begin(), result.end(), [](char c) { return c == '.'; });
  if (onlyDots) return std::nullopt; // also covers the empty name
  return result;
}

} // namespace platform::foundation
