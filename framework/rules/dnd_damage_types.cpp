/*
 * Answers questions about damage kinds from one constant table with a row per case. Member
 * functions pick their row by case value, while the lists are filtered or sorted on first use,
 * kept in function-local statics and handed out by reference. The display-name order of
 * constants::all() is what index(), names() and getDamageTypeFrom() work on, so a change to a
 * display name can move positions.
 */
#include "framework/rules/dnd_damage_types.h"

#include "framework/look/du_di_vozar.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

// The .def file fills the fields by position, so their order here has to match the order of the
// arguments there.
struct DamageTypeRow {
  std::string_view rawValue;
  std::string_view displayName;
  /// Present exactly for the official damage types.
  std::optional<std::string_view> description;
  /// Offered to spells: every kind but `none` and `charges`.
  bool spellDamage;
  /// The palette colour; only healing of the kinds that are not damage has one.
  std::optional<DuDIvozar::Case> color;
};

// Indexed by DnDDamageTypes::Case.
constexpr auto kDamageTypeRows = std::to_array<DamageTypeRow>({
#define DND_DAMAGE_TYPES_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_damage_types.def"
});

// Its own order, not the declaration order.
constexpr std::array<DnDDamageTypes::Case, 5> kNonTraditional{
    DnDDamageTypes::none, DnDDamageTypes::additional, DnDDamageTypes::hitpoints, DnDDamageTypes::charges,
    DnDDamageTypes::elemental};

// Takes the list by value, so constants::all() sorts a copy and allCases() keeps declaration
// order. Fire, declared first, ends up at position 6.
std::vector<DnDDamageTypes> damageTypesByName(std::vector<DnDDamageTypes> types) {
  std::stable_sort(types.begin(), types.end(), [](DnDDamageTypes lhs, DnDDamageTypes rhs) {
    return platform::foundation::nfcCompare(caseRow(kDamageTypeRows, lhs).displayName,
                                            caseRow(kDamageTypeRows, rhs).displayName) < 0;
  });
  return types;
}

// Hands the predicate the whole row and walks allCases(), so the result stays in declaration order
// unless the caller sorts it.
template <typename Keep>
std::vector<DnDDamageTypes> damageTypesWhere(Keep keep) {
  std::vector<DnDDamageTypes> kept;
  for (DnDDamageTypes type : DnDDamageTypes::allCases()) {
    if (keep(caseRow(kDamageTypeRows, type))) kept.push_back(type);
  }
  return kept;
}

std::vector<std::string> displayNames(const std::vector<DnDDamageTypes>& types) {
  std::vector<std::string> names;
  names.reserve(types.size());
  for (DnDDamageTypes type : types)
    names.push_back(type.proper());
  return names;
}

} // namespace

const DnDDamageTypes::Index& DnDDamageTypes::caseIndex() {
  // Built from the table on the first call and shared afterwards.
  static const Index index(kDamageTypeRows);
  return index;
}

std::string DnDDamageTypes::proper() const {
  return displayName();
}

std::optional<std::string> DnDDamageTypes::description() const {
  const auto& description = caseRow(kDamageTypeRows, *this).description;
  if (!description) return std::nullopt;
  return std::string(*description);
}

std::optional<platform::graphics::Color> DnDDamageTypes::color() const {
  const auto& color = caseRow(kDamageTypeRows, *this).color;
  if (!color) return std::nullopt;
  // The row names a palette entry; the colour itself is asked from that entry on each call.
  return DuDIvozar(*color).color();
}

// Adding a kind shifts the position of each kind whose name sorts after it.
std::optional<std::int64_t> DnDDamageTypes::index() const {
  const auto& all = constants::all();
  const auto found = std::find(all.begin(), all.end(), *this);
  // all() holds every declared case, so this is reached only by a value outside the enum.
  if (found == all.end()) return std::nullopt;
  return static_cast<std::int64_t>(found - all.begin());
}

std::vector<std::string> DnDDamageTypes::actions::names() const {
  return displayNames(constants::all());
}

std::vector<std::string> DnDDamageTypes::actions::officialNames() const {
  return displayNames(constants::officialDamageTypes());
}

std::vector<std::string> DnDDamageTypes::actions::officialDescriptions() const {
  std::vector<std::string> descriptions;
  // value() cannot throw here, because the official list is selected by the presence of that same
  // description.
  for (DnDDamageTypes type : constants::officialDamageTypes())
    descriptions.push_back(type.description().value());
  return descriptions;
}

std::optional<DnDDamageTypes>
DnDDamageTypes::actions::getDamageTypeFrom(const std::optional<std::string>& text) const {
  return firstMatch(constants::all(), text, MatchRule::caseInsensitive,
                    [](DnDDamageTypes type) { return type.proper(); });
}

std::string DnDDamageTypes::actions::getReadableFrom(const std::vector<DnDDamageTypes>& array) const {
  return joinedText(displayNames(array), ", ");
}

std::vector<DnDDamageTypes> DnDDamageTypes::actions::remove(DnDDamageTypes damageType,
                                                            const std::vector<DnDDamageTypes>& from) const {
  std::vector<DnDDamageTypes> kept;
  for (DnDDamageTypes type : from) {
    if (type != damageType) kept.push_back(type);
  }
  return kept;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::all() {
  static const std::vector<DnDDamageTypes> list = damageTypesByName(allCases());
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::officialDamageTypes() {
  static const std::vector<DnDDamageTypes> list =
      damageTypesWhere([](const DamageTypeRow& row) { return row.description.has_value(); });
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::officialSpellDamageTypes() {
  // Filtered first and then sorted, since damageTypesWhere() returns declaration order;
  // officialDamageTypes() leaves that order as it is.
  static const std::vector<DnDDamageTypes> list =
      damageTypesByName(damageTypesWhere([](const DamageTypeRow& row) { return row.spellDamage; }));
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::nonTraditionalDamageTypes() {
  static const std::vector<DnDDamageTypes> list(kNonTraditional.begin(), kNonTraditional.end());
  return list;
}

} // namespace quorin
