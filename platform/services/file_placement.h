#pragma once

// Placing a new file in a folder without ever replacing one that is there: a clash takes the next
// free name of "name.ext", "name 2.ext", "name 3.ext" …

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::services {

/// The `number`-th candidate for `fileName`: the name itself for 1, else " <number>" before the
/// extension (the part from the last dot; a leading dot starts no extension).
std::string numberedFileName(std::string_view fileName, std::int64_t number);

struct PlacedFile {
  std::optional<std::filesystem::path> path; ///< where the file was made; none on failure
  std::string error;                         ///< why it could not be made
};

/// Tries the numbered names of `fileName` in `folder` in turn. `create` must make the file at the
/// given path only when nothing is there, answering `std::errc::file_exists` when something is
/// (the next name is then tried) or any other error to give up.
[[nodiscard]] PlacedFile
placeWithoutReplacing(const std::filesystem::path& folder, std::string_view fileName,
                      const std::function<std::error_code(const std::filesystem::path&)>& create);

} // namespace platform::services
