#pragma once

// Where each deliverable's shipped files lie (its images, fonts and start-up batch), by the
// identifier of its bundle. A bundle (platform/ui) keeps its folder here, so that a model finds the
// program's shipped files without reaching a view type. Main thread only.

#include <filesystem>
#include <string_view>

namespace platform::services {

class ResourceFolders {
public:
  /// The program's own identifier, that of its main bundle.
  static constexpr std::string_view mainIdentifier = "VelmoraDM";

  /// The folder of `identifier`; empty when none was given.
  static const std::filesystem::path& of(std::string_view identifier);
  /// The program's own folder.
  static const std::filesystem::path& main() { return of(mainIdentifier); }
  /// Gives `identifier` the folder `folder`, in place of any it had.
  static void set(std::string_view identifier, std::filesystem::path folder);
};

} // namespace platform::services
