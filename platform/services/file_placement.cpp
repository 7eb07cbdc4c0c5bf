/*
 * Builds numbered candidate names and hands each to the caller's `create` until one succeeds, an
 * error other than a clash comes back, or the numbers run out.
 */
#include "platform/services/file_placement.h"

namespace platform::services {
namespace {

// A folder holding this many copies of one name is not a case worth looping further for.
constexpr std::int64_t kMaximumNumber = 10'000;

} // namespace

std::string numberedFileName(std::string_view fileName, std::int64_t number) {
  if (number <= 1) return std::string(fileName);
  const std::size_t dot = fileName.rfind('.');
  const bool hasExtension = dot != std::string_view::npos && dot > 0;
  // Without an extension the stem is the whole name, and the tail appended after the number is
  // empty.
  const std::size_t stemEnd = hasExtension ? dot : fileName.size();
  std::string name(fileName.substr(0, stemEnd));
  name += " " + std::to_string(number);
  name += fileName.substr(stemEnd);
  return name;
}

PlacedFile placeWithoutReplacing(const std::filesystem::path& folder, std::string_view fileName,
                                 const std::function<std::error_code(const std::filesystem::path&)>& create) {
  for (std::int64_t number = 1; number <= kMaximumNumber; ++number) {
    // Nothing here looks whether the candidate exists: keeping old files rests on `create`
    // answering file_exists.
    const std::filesystem::path candidate = folder / numberedFileName(fileName, number);
    const std::error_code error = create(candidate);
    if (!error) return {candidate, {}};
    if (error != std::errc::file_exists) return {std::nullopt, error.message()};
  }
  return {std::nullopt, "no free name left for " + std::string(fileName)};
}

} // namespace platform::services
