#pragma once

// Where the program keeps its files. VELMORA_DATA_DIR overrides the data folder (tests, portable
// installs); otherwise it is $XDG_DATA_HOME/VelmoraDM or ~/.local/share/VelmoraDM.
// VELMORA_RESOURCE_DIR overrides the resource folder (fonts, images); otherwise it is the
// checkout's resources/ folder, fixed when the program is built.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::foundation {

/// The program's data folder, created on first use.
std::filesystem::path dataDirectory();
/// The documents folder inside the data folder, created on first use.
std::filesystem::path documentsDirectory();
/// The folder of the program's fonts and images.
std::filesystem::path resourceDirectory();

/// A name that is one plain path component: "/", "\\", NUL and control characters removed, and
/// a name of only dots ("..", ".") refused. Gives none when nothing usable is left.
std::optional<std::string> safeFileName(std::string_view name);

} // namespace platform::foundation
