/*
 * Registers font files with Qt and turns face names into fonts. Registration walks a folder, hands
 * each font file to Qt in name order and gives every family found a substitute for symbols; the
 * bundled folder goes through this once per process. Look-ups made after that find the registered
 * faces, and a name that is not installed becomes the system font in a weight read from the name's
 * ending. Fonts loaded ahead are held in a list that lasts as long as the process.
 */
#include "platform/ui/font_library.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <QFont>
#include <QGuiApplication>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

namespace platform::ui {
namespace {

constexpr std::array<std::string_view, 2> kFontExtensions{".ttf", ".otf"};

struct WeightRow {
  std::string_view face;
  graphics::FontWeight weight;
};
// Compared with the whole ending, case included, so "Black" or "SemiBoldItalic" matches no row.
constexpr std::array<WeightRow, 5> kWeightByFace{{
    {"Light", graphics::FontWeight::light},
    {"Regular", graphics::FontWeight::regular},
    {"Medium", graphics::FontWeight::medium},
    {"SemiBold", graphics::FontWeight::semibold},
    {"Bold", graphics::FontWeight::bold},
}};

// Letters of every height: measuring them also has Qt set up the face's text shaping.
constexpr std::string_view kLoadingSample = "Agy";

// Never torn down, as a font must not outlive the application object.
std::vector<graphics::Font>& fontsLoadedAhead() {
  static auto* loaded = new std::vector<graphics::Font>;
  return *loaded;
}

// The extension carries its dot and is compared exactly as written, so a licence text in the same
// folder is passed over.
bool isFontFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return std::any_of(kFontExtensions.begin(), kFontExtensions.end(),
                     [&](std::string_view known) { return extension == known; });
}

graphics::FontWeight weightOfFace(std::string_view name) {
  // Takes what follows the last dash: "NoSuchFamily-SemiBold" gives "SemiBold" and so semibold. A
  // name without a dash gives an empty ending, which no row has, and ends as regular.
  const std::size_t dash = name.rfind('-');
  const std::string_view face = dash == std::string_view::npos ? std::string_view() : name.substr(dash + 1);
  for (const WeightRow& row : kWeightByFace)
    if (row.face == face) return row.weight;
  return graphics::FontWeight::regular;
}

} // namespace

std::filesystem::path FontLibrary::bundledFontsDirectory() {
  return foundation::resourceDirectory() / "fonts";
}

std::vector<std::string> FontLibrary::registerFonts(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overloads report a missing folder through `error` where the plain ones would
  // throw; an increment that fails ends the loop the same way.
  for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error))
    if (entry->is_regular_file() && isFontFile(entry->path())) files.push_back(entry->path());
  if (error) {
    foundation::log("No fonts folder at " + directory.string() + ": " + error.message());
    return {};
  }
  // Directory order is unspecified; sorting makes the order of registration and of the returned
  // families the same on each run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> families;
  for (const std::filesystem::path& file : files) {
    const std::vector<std::string> found = graphics::Font::registerFile(file);
    if (found.empty()) foundation::log("Font not readable: " + file.string());
    for (const std::string& family : found) {
      // Several files can hold faces of one family; it is listed and given its substitute only at
      // its first appearance.
      if (std::find(families.begin(), families.end(), family) != families.end()) continue;
      families.push_back(family);
      QFont::insertSubstitution(QString::fromStdString(family),
                                QString::fromUtf8(kSymbolFamily.data(), std::ssize(kSymbolFamily)));
    }
  }
  return families;
}

void FontLibrary::registerBundledFonts() {
  static bool registered = false;
  // A call made before the application object exists leaves the flag unset, so a later call still
  // registers. Once past this point the flag is set first, and a folder that failed is not tried
  // again.
  if (registered || !QGuiApplication::instance()) return; // fonts need the application object
  registered = true;
  registerFonts(bundledFontsDirectory());
}

graphics::Font FontLibrary::font(std::string_view name, double pointSize) {
  if (auto installed = graphics::Font::named(name, pointSize)) return *installed;
  return graphics::Font::system(pointSize, weightOfFace(name));
}

void FontLibrary::loadAndKeep(const graphics::Font& font) {
  (void)font.widthOf(kLoadingSample);
  std::vector<graphics::Font>& kept = fontsLoadedAhead();
  // A process that launches again (tests, benchmarks) asks for the same faces again.
  const bool keptAlready = std::any_of(
      kept.begin(), kept.end(), [&](const graphics::Font& other) { return other.qFont() == font.qFont(); });
  // Fonts are compared as QFont, size included, so one face at two sizes takes two entries.
  if (!keptAlready) kept.push_back(font);
}

} // namespace platform::ui
