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

struct DamageTypeRow {
  std::string_view rawValue;
  std::string_view proper;
  /// Present exactly for the official damage types.
  std::optional<std::string_view> description;
  /// Offered to spells: every kind but `none` and `charges`.
  bool spellDamage;
  /// The palette colour; only healing of the kinds that are not damage has one.
  std::optional<DuDIvozar::Case> color;
};

// Indexed by DnDDamageTypes::Case.
constexpr std::array<DamageTypeRow, 20> kRows{{
    {"fire", "Fire", "Natural fire/flames and fire magic", true, DuDIvozar::barbarianCrimson},
    {"acid", "Acid", "Corrosive substance, magical or alchemical", true, DuDIvozar::transmutationBlueGreen},
    {"cold", "Cold", "Extreme low temperature and cold magic", true, DuDIvozar::gnomeBabyBlue},
    {"poison", "Poison", "Venomous stings, spores, substances and gases", true, DuDIvozar::halfOrcGreen},
    {"lightning", "Lightning", "Natural Lightning/Electricity and electric magic", true,
     DuDIvozar::monkYellow},
    {"bludgeoning", "Bludgeoning", "Blunt force attacks (Hammer, Falling, etc.)", true,
     DuDIvozar::dragonbornRed},
    {"force", "Force", "Pure magical destructive energy", true, DuDIvozar::divinationBlue},
    {"physical", "Physical", "Bludgeoning, slashing, piercing", true, DuDIvozar::dragonbornRed},
    {"piercing", "Piercing", "Puncturing and impaling attacks", true, DuDIvozar::dragonbornRed},
    {"thunder", "Thunder", "Concussive burst of sound or shock wave", true, DuDIvozar::monkYellow},
    {"necrotic", "Necrotic", "Unholy and corrupted magic", true, DuDIvozar::necromancyBlack},
    {"radiant", "Radiant", "Holy and Divine magic", true, DuDIvozar::monkYellow},
    {"psychic", "Psychic", "Mental attacks and psionic magic", true, DuDIvozar::wizardBluePurple},
    {"slashing", "Slashing", "Slicing/Cutting attacks (Swords, Axes, Claws)", true, DuDIvozar::dragonbornRed},
    {"additional", "Additional", std::nullopt, true, std::nullopt},
    {"hitpoints", "Hitpoints", std::nullopt, true, std::nullopt},
    {"elemental", "Elemental", std::nullopt, true, std::nullopt},
    {"healing", "Healing", std::nullopt, true, DuDIvozar::druidGreen},
    {"none", "None", std::nullopt, false, std::nullopt},
    {"charges", "Charges", std::nullopt, false, std::nullopt},
}};

static_assert(kRows.size() == DnDDamageTypes::charges + 1, "one row per damage type");

// Its own order, not the declaration order.
constexpr std::array<DnDDamageTypes::Case, 5> kNonTraditional{
    DnDDamageTypes::none, DnDDamageTypes::additional, DnDDamageTypes::hitpoints, DnDDamageTypes::charges,
    DnDDamageTypes::elemental};

const DamageTypeRow& rowOf(DnDDamageTypes type) {
  return kRows[static_cast<std::size_t>(type.value())];
}

std::vector<DnDDamageTypes> sortedByDisplayName(std::vector<DnDDamageTypes> types) {
  std::stable_sort(types.begin(), types.end(), [](DnDDamageTypes lhs, DnDDamageTypes rhs) {
    return platform::foundation::nfcCompare(rowOf(lhs).proper, rowOf(rhs).proper) < 0;
  });
  return types;
}

template <typename Keep>
std::vector<DnDDamageTypes> casesWhere(Keep keep) {
  std::vector<DnDDamageTypes> kept;
  for (DnDDamageTypes type : DnDDamageTypes::allCases()) {
    if (keep(rowOf(type))) kept.push_back(type);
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

std::string DnDDamageTypes::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDDamageTypes> DnDDamageTypes::fromRawValue(std::string_view raw) {
  for (DnDDamageTypes type : allCases()) {
    if (rowOf(type).rawValue == raw) return type;
  }
  return std::nullopt;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::allCases() {
  static const std::vector<DnDDamageTypes> cases = [] {
    std::vector<DnDDamageTypes> built;
    for (std::size_t position = 0; position < kRows.size(); ++position) {
      built.push_back(static_cast<Case>(position));
    }
    return built;
  }();
  return cases;
}

std::string DnDDamageTypes::proper() const {
  return std::string(rowOf(*this).proper);
}

std::optional<std::string> DnDDamageTypes::description() const {
  const auto& description = rowOf(*this).description;
  if (!description) return std::nullopt;
  return std::string(*description);
}

std::optional<platform::graphics::Color> DnDDamageTypes::color() const {
  const auto& color = rowOf(*this).color;
  if (!color) return std::nullopt;
  return DuDIvozar(*color).color();
}

std::optional<std::int64_t> DnDDamageTypes::index() const {
  const auto& all = constants::all();
  const auto found = std::find(all.begin(), all.end(), *this);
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
  static const std::vector<DnDDamageTypes> list = sortedByDisplayName(allCases());
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::officialDamageTypes() {
  static const std::vector<DnDDamageTypes> list =
      casesWhere([](const DamageTypeRow& row) { return row.description.has_value(); });
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::officialSpellDamageTypes() {
  static const std::vector<DnDDamageTypes> list =
      sortedByDisplayName(casesWhere([](const DamageTypeRow& row) { return row.spellDamage; }));
  return list;
}

const std::vector<DnDDamageTypes>& DnDDamageTypes::constants::nonTraditionalDamageTypes() {
  static const std::vector<DnDDamageTypes> list(kNonTraditional.begin(), kNonTraditional.end());
  return list;
}

} // namespace quorin
