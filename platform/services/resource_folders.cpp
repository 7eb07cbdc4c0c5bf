/*
 * Keeps a table from identifier to folder for the whole program, created on first use and without
 * a lock of its own.
 */
#include "platform/services/resource_folders.h"

#include <map>
#include <string>
#include <utility>

namespace platform::services {
namespace {

std::map<std::string, std::filesystem::path, std::less<>>& folders() {
  // `std::less<>` allows a lookup by `string_view` without building a string.
  static std::map<std::string, std::filesystem::path, std::less<>> byIdentifier;
  return byIdentifier;
}

} // namespace

const std::filesystem::path& ResourceFolders::of(std::string_view identifier) {
  // Static because a reference to it is returned.
  static const std::filesystem::path none;
  auto found = folders().find(identifier);
  return found == folders().end() ? none : found->second;
}

void ResourceFolders::set(std::string_view identifier, std::filesystem::path folder) {
  folders().insert_or_assign(std::string(identifier), std::move(folder));
}

} // namespace platform::services
