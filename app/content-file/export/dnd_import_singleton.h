#pragma once

// What an export and an import leave for the step after them: the base name an encoder chose for the
// next exported file, and the bytes of the file last taken in. One instance, main thread only.

#include <optional>
#include <string>

namespace velmora {

struct DnDImportSingleton {
  /// The content of the file the open-in handler or the character import took in last.
  std::optional<std::string> data;
  /// The base name of the next content file written without a name of its own; set by each
  /// encoder, never cleared.
  std::optional<std::string> name;

  static DnDImportSingleton& shared();
};

} // namespace velmora
