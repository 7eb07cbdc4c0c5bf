/*
 * Finds installed fonts by their compact names and measures text with them. A lookup tries the
 * shared list of found faces first and walks Qt's font database only on a miss, adding what it
 * finds. Whichever way a font is made, it passes through the one constructor, which sets the pixel
 * size, so the size a QFont arrives with does not matter. Registering a font file empties the
 * list, and later lookups search the database again.
 */
#include "platform/graphics/font.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace platform::graphics {
namespace {

struct WeightRow {
  FontWeight weight;
  QFont::Weight qtWeight;
  const char* face;
};
// Pairs each weight with Qt's value and the face name that a system font reports for it.
constexpr std::array<WeightRow, 5> kWeights{{
    {FontWeight::light, QFont::Light, "Light"},
    {FontWeight::regular, QFont::Normal, "Regular"},
    {FontWeight::medium, QFont::Medium, "Medium"},
    {FontWeight::semibold, QFont::DemiBold, "SemiBold"},
    {FontWeight::bold, QFont::Bold, "Bold"},
}};

QString withoutSpaces(QString text) {
  return text.remove(QLatin1Char(' '));
}

// The family has to match in case as well, unlike the style below; the first match wins. The name
// returned is the one with its spaces, which Qt needs for further queries.
std::optional<QString> installedFamily(const QString& compactName) {
  for (const QString& family : QFontDatabase::families()) {
    if (withoutSpaces(family) == compactName) return family;
  }
  return std::nullopt;
}

std::optional<QString> installedStyle(const QString& family, const QString& compactFace) {
  for (const QString& style : QFontDatabase::styles(family)) {
    // Case is ignored here, so "SemiBold" also finds a style spelled "Semibold" or "Semi Bold".
    if (withoutSpaces(style).compare(compactFace, Qt::CaseInsensitive) == 0) return style;
  }
  return std::nullopt;
}

/// The faces found by name so far: finding one walks every installed family, and screens ask for
/// the same few faces over and over. Registering a font file starts the list over.
class FoundFaces {
public:
  struct Face {
    QFont font;
    std::string style;
  };
  static FoundFaces& shared() {
    static FoundFaces faces;
    return faces;
  }
  // Gives back a copy made under the lock, so a later `clear` or `add` cannot pull the face away
  // from the caller.
  std::optional<Face> find(std::string_view name) {
    const std::lock_guard lock(mutex_);
    const auto found = faces_.find(name);
    if (found == faces_.end()) return std::nullopt;
    return found->second;
  }
  void add(std::string_view name, Face face) {
    const std::lock_guard lock(mutex_);
    faces_.insert_or_assign(std::string(name), std::move(face));
  }
  void clear() {
    const std::lock_guard lock(mutex_);
    faces_.clear();
  }

private:
  std::mutex mutex_;
  // The transparent std::less<> lets `find` take a string_view without building a string first.
  std::map<std::string, Face, std::less<>> faces_;
};

// Qt measures fonts in whole pixels when sized by pixels; points would scale with the screen's
// DPI. Rounding keeps one point equal to one logical pixel.
void applySize(QFont& font, double pointSize) {
  // 12.5 becomes 13 pixels and 0.3 becomes 1: Qt does not accept a pixel size of 0 or less.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize))));
}

std::optional<FoundFaces::Face> installedFace(std::string_view name) {
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // Splits at the last dash, so a family name that itself holds a dash stays whole as long as a
  // face follows it.
  const qsizetype dash = text.lastIndexOf(QLatin1Char('-'));
  const QString familyPart = dash < 0 ? text : text.left(dash);
  const QString facePart = dash < 0 ? QStringLiteral("Regular") : text.mid(dash + 1);
  const auto family = installedFamily(familyPart);
  if (!family) return std::nullopt;
  const auto style = installedStyle(*family, facePart);
  if (!style) return std::nullopt;
  // The 12 is only a placeholder, replaced when the Font is constructed. Only successes are added
  // to the list, so a name that is not installed is searched for again on each call.
  FoundFaces::Face face{QFontDatabase::font(*family, *style, 12), style->toStdString()};
  FoundFaces::shared().add(name, face);
  return face;
}

} // namespace

// `pointSize_` keeps the size as asked for, while the QFont gets the rounded one; `withSize`
// therefore starts from no earlier rounding.
Font::Font(QFont font, std::string face, double pointSize)
    : font_(std::move(font)), face_(std::move(face)), pointSize_(pointSize) {
  applySize(font_, pointSize_);
}

std::optional<Font> Font::named(std::string_view name, double pointSize) {
  // The lock is not held between looking and adding. Two threads that miss together both search,
  // and the later result replaces the earlier.
  auto face = FoundFaces::shared().find(name);
  if (!face) face = installedFace(name);
  if (!face) return std::nullopt;
  return Font(face->font, face->style, pointSize);
}

Font Font::system(double pointSize, FontWeight weight) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  for (const WeightRow& row : kWeights) {
    if (row.weight != weight) continue;
    font.setWeight(row.qtWeight);
    // The face name is that of the weight asked for, whether or not the system family has such a
    // face.
    return Font(font, row.face, pointSize);
  }
  return Font(font, "Regular", pointSize);
}

std::vector<std::string> Font::registerFile(const std::filesystem::path& file) {
  FoundFaces::shared().clear();
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
  std::vector<std::string> families;
  if (id < 0) return families;
  for (const QString& family : QFontDatabase::applicationFontFamilies(id))
    families.push_back(family.toStdString());
  return families;
}

std::string Font::fontName() const {
  return (withoutSpaces(font_.family()) + QLatin1Char('-') + withoutSpaces(QString::fromStdString(face_)))
      .toStdString();
}

std::string Font::familyName() const {
  return font_.family().toStdString();
}

std::string Font::faceName() const {
  return face_;
}

Font Font::withSize(double pointSize) const {
  return Font(font_, face_, pointSize);
}

double Font::lineHeight() const {
  return QFontMetricsF(font_).lineSpacing();
}

double Font::widthOf(std::string_view text) const {
  return QFontMetricsF(font_).horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace platform::graphics
