/*
 * Gives each faction its display name, emblem and position, and reads a faction from text. Names
 * and icon names come from a table in enum order, while index(), names() and factionFromString()
 * walk constants::all(), so positions and names share that order. Emblems are looked up in the
 * program's image folder on each call to icon().
 */
#include "framework/data/factions/dnd_factions.h"

#include "platform/foundation/file_paths.h"

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/image.h"

#include <array>
#include <filesystem>

namespace quorin {

namespace {

using platform::foundation::lowercased;

struct FactionRow {
  std::string_view rawValue;
  std::string_view displayName;
  /// Empty for no emblem.
  std::string_view iconName;
};

// Indexed by DnDFactions::Case.
constexpr auto kFactionRows = std::to_array<FactionRow>({
#define DND_FACTIONS_CASE(name, ...) {__VA_ARGS__},
#include "framework/data/factions/dnd_factions.def"
});

/// The program's own images, where the faction emblems live.
std::filesystem::path programImageFolder() {
  return platform::foundation::resourceDirectory() / "app" / "images";
}

} // namespace

const DnDFactions::Index& DnDFactions::caseIndex() {
  static const Index index(kFactionRows);
  return index;
}

std::string DnDFactions::proper() const {
  return displayName();
}

platform::graphics::Image DnDFactions::icon() const {
  const std::string_view name = caseRow(kFactionRows, *this).iconName;
  // A faction without an emblem returns before any lookup. A named emblem that cannot be had also
  // ends as an empty image, through value_or, so callers need no separate failure case.
  if (name.empty()) return platform::graphics::Image();
  return platform::graphics::Image::named(name, programImageFolder()).value_or(platform::graphics::Image());
}

std::int64_t DnDFactions::index() const {
  const auto& all = constants::all();
  for (std::size_t position = 0; position < all.size(); ++position) {
    if (all[position].rawValue() == rawValue()) return static_cast<std::int64_t>(position);
  }
  // Reached only when no entry has this raw value. The result 0 is also the first faction's
  // position, so the log line is what tells the two apart.
  platform::foundation::log("not found");
  return 0;
}

std::vector<std::string> DnDFactions::actions::names() const {
  std::vector<std::string> names;
  for (const DnDFactions& faction : constants::all())
    names.push_back(faction.proper());
  return names;
}

std::optional<DnDFactions> DnDFactions::actions::factionFromString(const std::string& string) const {
  const std::string wanted = lowercased(string);
  for (const DnDFactions& faction : constants::all()) {
    // Both texts of one faction are tried before the next faction, so the earliest entry wins
    // whichever text matched.
    if (lowercased(faction.proper()) == wanted || lowercased(faction.rawValue()) == wanted) return faction;
  }
  // Other unmatched text gives no value instead of noFaction, so a caller can tell an unknown name
  // from a blank one.
  if (string.empty()) return noFaction;
  return std::nullopt;
}

const std::vector<DnDFactions>& DnDFactions::constants::all() {
  return allCases();
}

} // namespace quorin
