/*
 * Answers every question about a kind of content from one constant table, whose rows are generated
 * from the shared .def list. A kind's numeric value is its row position, so the accessors are
 * plain lookups. Reading a kind back from text tries the tile keys first and then the lower-cased
 * names.
 */
#include "app/universal/content_kind/uvl_type.h"

#include "platform/foundation/text.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

struct UVLTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view icon;
  std::string_view shortCode;
  std::string_view fileKind;
  platform::graphics::Color color;
};

// The enum in the header expands the same list, which keeps rows and cases in step. The colour
// entry must bring its own parentheses, as it becomes the argument list of fromRgb255.
constexpr auto kTypeRows = std::to_array<UVLTypeRow>({
#define UVL_TYPE_CASE(name, raw, display, icon, code, fileKind, creator, firstCreation, colour, toggle)      \
  {raw, display, icon, code, fileKind, platform::graphics::Color::fromRgb255 colour},
#include "app/universal/content_kind/uvl_type.def"
#undef UVL_TYPE_CASE
});

const UVLTypeRow& typeRowOf(UVLType kind) {
  return kTypeRows[static_cast<std::size_t>(kind.value())];
}

// The tile-type keys that stored DM-screen options carry; PDF locations and compendium groups
// have none.
constexpr std::array<std::pair<std::string_view, UVLType::Case>, 5> kTileKeys{{
    {"dropdownTile", UVLType::dropdownGlossary},
    {"rollTableTile", UVLType::rollTable},
    {"tableTile", UVLType::informationTable},
    {"imageTile", UVLType::scrollableImage},
    {"simpleTile", UVLType::simpleText},
}};

// Display name and raw value of every kind, lower-cased once.
struct LowercasedNames {
  std::string displayName;
  std::string rawValue;
};

const std::vector<LowercasedNames>& lowercasedNames() {
  // Filled on the first call in the order of allCases(), which getTypeFrom relies on to turn a
  // position back into a kind.
  static const std::vector<LowercasedNames> names = [] {
    std::vector<LowercasedNames> result;
    for (const UVLType kind : UVLType::allCases())
      result.push_back({platform::foundation::lowercased(kind.proper()),
                        platform::foundation::lowercased(kind.rawValue())});
    return result;
  }();
  return names;
}

} // namespace

const UVLType::Index& UVLType::caseIndex() {
  static const Index index(kTypeRows);
  return index;
}

std::string UVLType::proper() const {
  return displayName();
}

std::string UVLType::icon() const {
  return std::string(typeRowOf(*this).icon);
}

std::string UVLType::shortCode() const {
  return std::string(typeRowOf(*this).shortCode);
}

bool UVLType::isContentKind() const {
  // Depends on declaration order: deity, value 15, must stay the last rules kind, and tiles must
  // follow it.
  return value() <= deity;
}

platform::graphics::Color UVLType::color() const {
  return typeRowOf(*this).color;
}

std::optional<DnDImportType> UVLType::importType() const {
  return DnDImportType::fromRawValue(typeRowOf(*this).fileKind);
}

std::optional<UVLType> UVLType::getTypeFrom(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // Tile keys are compared before lower-casing, so "tableTile" gives informationTable here, while
  // "TABLETILE" goes on to the names.
  for (const auto& [key, kind] : kTileKeys) {
    if (*text == key) return kind;
  }
  const std::string lowered = platform::foundation::lowercased(*text);
  const std::vector<LowercasedNames>& names = lowercasedNames();
  for (std::size_t position = 0; position < names.size(); ++position) {
    // Both names of one kind are tried before the next kind, so an earlier kind wins if two share
    // a text.
    if (names[position].displayName == lowered || names[position].rawValue == lowered)
      return allCases()[position];
  }
  return std::nullopt;
}

} // namespace velmora
