#pragma once

// The program's own fonts: the faces in the resource folder's "fonts" folder (the Montserrat
// family, under the SIL Open Font Licence), registered once at launch, and the look-up that screens
// use, which falls back to the desktop's font of the same weight when a face is missing. The faces
// hold letters only: symbols and emoji in the texts come from the colour emoji font that
// scripts/setup-deps installs, which every bundled family names as its fallback.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/font.h"

namespace platform::ui {

class FontLibrary {
public:
  /// The family that draws the symbols and emoji the bundled faces lack.
  static constexpr std::string_view kSymbolFamily = "Noto Color Emoji";

  /// "fonts" in the program's resource folder: the one the VELMORA_RESOURCE_DIR environment
  /// variable names when set, else the one fixed at build time.
  static std::filesystem::path bundledFontsDirectory();

  /// Registers every font file (.ttf, .otf) in `directory`, in name order, each family with the
  /// symbol family as its fallback; gives the families they hold. A missing folder or an unreadable file is
  /// logged and skipped. Needs Qt's application object.
  static std::vector<std::string> registerFonts(const std::filesystem::path& directory);
  /// Registers the bundled fonts the first time it is called with Qt's application object alive;
  /// later calls do nothing.
  static void registerBundledFonts();

  /// The face called `name` ("Montserrat-SemiBold") at `pointSize`; when it is not installed, the
  /// desktop's font in the weight the face name ends with (regular for any other ending).
  static graphics::Font font(std::string_view name, double pointSize);

  /// Has Qt set `font` up now and keeps it so for the run: Qt finds, opens and sets up a face at a
  /// size the first time text is measured in it, which would otherwise fall on the gesture that
  /// first shows such text.
  static void loadAndKeep(const graphics::Font& font);
};

} // namespace platform::ui
