/*
 * Backs the equipment catalogue with constant rows, one per case, and answers questions about
 * kinds, names and fixed lists from them. Two readers take text: one matches a whole name, trying
 * known misspellings first, the other scans prose for names. Kinds are decided by a case's
 * position alone, so the order of the cases carries meaning, and searches that walk the catalogue
 * return their results in that order. The fixed lists are built from the case arrays on first use
 * and then shared by reference.
 */
#include "framework/data/equipment/dnd_equipment.h"

#include "framework/data/catalogue_table.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

using E = DnDEquipment;

struct EquipmentRow {
  std::string_view rawValue;
  /// Empty when the display name is the readable raw value.
  std::string_view fixedProper;
};

// Indexed by DnDEquipment::Case.
constexpr auto kEquipmentRows = std::to_array<EquipmentRow>({
#include "framework/data/equipment/dnd_equipment_rows.inc"
});
// Compares counts only: the last case stands at 658, so 659 rows are needed. A missing or extra
// row stops the build, but two swapped rows would still compile and give each case the other's
// names.
static_assert(kEquipmentRows.size() == static_cast<std::size_t>(E::shieldPlusThree) + 1, "one row per case");

// Misspellings that older records and typed lists still carry, already in matching form.
struct Misspelling {
  std::string_view text;
  E::Case item;
};
// Each misspelling is entered with and without blanks because the loose form keeps inner blanks,
// and the comparison is plain equality.
constexpr std::array<Misspelling, 4> kMisspellings{{
    {"clockofprotection", E::cloakOfProtection},
    {"clock of protection", E::cloakOfProtection},
    {"boost of speed", E::bootsOfSpeed},
    {"boostofspeed", E::bootsOfSpeed},
}};

template <std::size_t Count>
std::vector<DnDEquipment> equipmentListOf(const std::array<E::Case, Count>& items) {
  return std::vector<DnDEquipment>(items.begin(), items.end());
}

template <std::size_t Count>
std::vector<DnDEquipment> listByName(const std::array<E::Case, Count>& items) {
  std::vector<DnDEquipment> sorted = equipmentListOf(items);
  // Orders by display name, not raw value; entries with equal names would keep their array order.
  std::stable_sort(sorted.begin(), sorted.end(), [](DnDEquipment lhs, DnDEquipment rhs) {
    return platform::foundation::nfcCompare(lhs.proper(), rhs.proper()) < 0;
  });
  return sorted;
}

// The stated size has to match the entries. Too small a number fails to compile, but too large a
// one fills the rest with zero, which is the first case of the catalogue (padded), without an
// error. The same goes for the other arrays with a written size.
constexpr std::array<E::Case, 29> kArtisansTools{
    E::alchemistsSupplies,
    E::bagpipes,
    E::brewersSupplies,
    E::calligraphersSupplies,
    E::carpentersTools,
    E::cartographersTools,
    E::cobblersTools,
    E::cooksUtensils,
    E::disguiseKit,
    E::drum,
    E::dulcimer,
    E::flute,
    E::forgeryKit,
    E::glassblowersTools,
    E::horn,
    E::jewelersTools,
    E::leatherworkersTools,
    E::lute,
    E::lyre,
    E::masonsTools,
    E::paintersSupplies,
    E::panFlute,
    E::pottersTools,
    E::shawm,
    E::smithsTools,
    E::tinkersTools,
    E::viol,
    E::weaversTools,
    E::woodcarversTools,
};

// Repeats the 29 entries of kArtisansTools and adds eight, which makes 37. The two arrays are not
// linked, so a new artisan's tool has to be entered in both.
constexpr std::array<E::Case, 37> kTools{
    E::alchemistsSupplies,
    E::bagpipes,
    E::brewersSupplies,
    E::calligraphersSupplies,
    E::carpentersTools,
    E::cartographersTools,
    E::cobblersTools,
    E::cooksUtensils,
    E::diceSet,
    E::disguiseKit,
    E::dragonchessSet,
    E::drum,
    E::dulcimer,
    E::flute,
    E::forgeryKit,
    E::glassblowersTools,
    E::herbalismKit,
    E::horn,
    E::jewelersTools,
    E::leatherworkersTools,
    E::lute,
    E::lyre,
    E::masonsTools,
    E::navigatorsTools,
    E::paintersSupplies,
    E::panFlute,
    E::playingCardSet,
    E::poisonersKit,
    E::pottersTools,
    E::shawm,
    E::smithsTools,
    E::thievesTools,
    E::threeDragonAnteSet,
    E::tinkersTools,
    E::viol,
    E::weaversTools,
    E::woodcarversTools,
};

// All ten also stand in kArtisansTools and kTools, so a new instrument belongs in three arrays.
constexpr std::array<E::Case, 10> kInstruments{
    E::bagpipes, E::drum, E::dulcimer, E::flute, E::horn, E::lute, E::lyre, E::panFlute, E::shawm, E::viol,
};

// The first fifteen entries equal kClericWarlockWeapons, followed by four more. Weapon lists are
// not sorted later, so callers see the order written here.
constexpr std::array<E::Case, 19> kBardWeapons{
    E::club,          E::dagger,        E::greatclub,    E::handaxe,    E::javelin,
    E::lightHammer,   E::mace,          E::quarterstaff, E::sickle,     E::spear,
    E::unarmedStrike, E::lightCrossbow, E::dart,         E::shortbow,   E::sling,
    E::handCrossbow,  E::longsword,     E::rapier,       E::shortsword,
};
constexpr std::array<E::Case, 15> kClericWarlockWeapons{
    E::club,          E::dagger,        E::greatclub,    E::handaxe,  E::javelin,
    E::lightHammer,   E::mace,          E::quarterstaff, E::sickle,   E::spear,
    E::unarmedStrike, E::lightCrossbow, E::dart,         E::shortbow, E::sling,
};
constexpr std::array<E::Case, 16> kMonkWeapons{
    E::club, E::dagger,       E::greatclub, E::handaxe,    E::javelin,       E::lightHammer,
    E::mace, E::quarterstaff, E::sickle,    E::spear,      E::unarmedStrike, E::lightCrossbow,
    E::dart, E::shortbow,     E::sling,     E::shortsword,
};
constexpr std::array<E::Case, 19> kRogueWeapons{
    E::club,          E::dagger,        E::greatclub,    E::handaxe,    E::javelin,
    E::lightHammer,   E::mace,          E::quarterstaff, E::sickle,     E::spear,
    E::unarmedStrike, E::lightCrossbow, E::dart,         E::shortbow,   E::sling,
    E::handCrossbow,  E::longsword,     E::rapier,       E::shortsword,
};

// Unlike the bard, monk and rogue arrays, this one does not extend the fifteen cleric and warlock
// entries: it lacks the unarmed strike, among others, and has the scimitar.
constexpr std::array<E::Case, 10> kDruidWeapons{
    E::club,         E::dagger,   E::dart,   E::javelin, E::mace,
    E::quarterstaff, E::scimitar, E::sickle, E::sling,   E::spear,
};
// The wizard and the sorcerer share one list.
constexpr std::array<E::Case, 5> kArcaneCasterWeapons{E::dagger, E::dart, E::sling, E::quarterstaff,
                                                      E::lightCrossbow};

} // namespace

// Built on the first call; the rows are constexpr, so they are ready even when that call comes
// during static initialisation elsewhere.
const DnDEquipment::Index& DnDEquipment::caseIndex() {
  static const Index index(kEquipmentRows);
  return index;
}

std::string DnDEquipment::proper() const {
  return displayName();
}

// Misspellings are tried before the catalogue. "Clock Of Protection" becomes "clock of
// protection", equals the second entry of kMisspellings and gives cloakOfProtection without a
// catalogue search. An absent text gives none at once.
std::optional<DnDEquipment>
DnDEquipment::actions::getEquipmentFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string prepared = preparedForMatch(*string, MatchRule::loose);
  for (const Misspelling& misspelling : kMisspellings) {
    if (prepared == misspelling.text) return DnDEquipment(misspelling.item);
  }
  // Gets the original text together with the rule, not `prepared`, which serves the misspellings
  // only.
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::loose, [](DnDEquipment item) { return item.proper(); },
      [](DnDEquipment item) { return item.rawValue(); });
}

// Needs each kind to be one unbroken block, in this order, because every test relies on the ones
// before it. The net at 50 is not below club (13) but is below landVehicles (51), so it is a
// weapon. A new case must go inside the block of its kind, and a new first case of a later block
// needs its boundary changed here.
DnDEquipmentType DnDEquipment::type() const {
  if (value_ < E::club) return DnDEquipmentType::armor;
  if (value_ < E::landVehicles) return DnDEquipmentType::weapon;
  if (value_ < E::adamantineArmor) return DnDEquipmentType::item;
  return DnDEquipmentType::magicItem;
}

std::vector<DnDTags> DnDEquipment::tags() const {
  return {};
}

std::vector<DnDEquipment> DnDEquipment::actions::getAllEquipmentWith(DnDEquipmentType type) const {
  // The vector type must be spelled out: with bare braces, overload resolution would pick this
  // one-kind overload again and recurse without end.
  return getAllEquipmentWith(std::vector<DnDEquipmentType>{type});
}

std::vector<DnDEquipment>
DnDEquipment::actions::getAllEquipmentWith(const std::vector<DnDEquipmentType>& types) const {
  std::vector<DnDEquipment> items;
  // The catalogue drives the loop and the kinds are merely searched, so the order of `types` has
  // no effect, a repeated kind adds nothing, and an empty `types` gives an empty list.
  for (DnDEquipment item : allCases()) {
    if (std::find(types.begin(), types.end(), item.type()) != types.end()) items.push_back(item);
  }
  return items;
}

namespace {

// The coin-named trade goods and leather armour would match far too many texts.
constexpr std::array<E::Case, 5> kNeverFoundInFluff{E::gold, E::platinum, E::silver, E::copper, E::leather};

// Expects both arguments in lower case. The end of the name is not checked: "two backpacks"
// contains " backpack" and matches, whereas "backpacks and more" has no blank before the name and
// does not.
bool namedIn(const std::string& text, const std::string& name) {
  return text == name || text.find(" " + name) != std::string::npos;
}

} // namespace

std::vector<DnDEquipment> DnDEquipment::actions::getEquipmentFromFluff(const std::string& fluff) const {
  const std::string text = platform::foundation::lowercased(fluff);
  std::vector<DnDEquipment> found;
  for (DnDEquipment item : allCases()) {
    if (std::find(kNeverFoundInFluff.begin(), kNeverFoundInFluff.end(), item.value()) !=
        kNeverFoundInFluff.end())
      continue;
    if (!namedIn(text, platform::foundation::lowercased(item.proper())) &&
        !namedIn(text, platform::foundation::lowercased(item.rawValue())))
      continue;
    // "silk rope" names the rope, not the cloth.
    if (item == E::silk && std::find(found.begin(), found.end(), DnDEquipment(E::silkRope)) != found.end())
      continue;
    // The silk test above looks into `found`, so it depends on silkRope coming before silk in the
    // catalogue and being recorded by then.
    found.push_back(item);
  }
  if (found.empty()) platform::foundation::log("FAILED getEquipmentFrom(fluff:) : " + fluff);
  return found;
}

std::optional<DnDEquipment> equipment(std::string_view string) {
  return DnDEquipment::actions().getEquipmentFrom(std::string(string));
}

void add(std::vector<DnDEquipment>& list, const std::vector<DnDEquipment>& array) {
  list.insert(list.end(), array.begin(), array.end());
}

// Sorted once, on the first call; later calls return a reference to the same vector. The other
// list accessors keep their vectors in the same way.
const std::vector<DnDEquipment>& DnDEquipment::constants::artisansTools() {
  static const std::vector<DnDEquipment> list = listByName(kArtisansTools);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::tools() {
  static const std::vector<DnDEquipment> list = listByName(kTools);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::gamingSets() {
  static const std::vector<DnDEquipment> list = equipmentListOf(
      std::array<E::Case, 4>{E::diceSet, E::playingCardSet, E::threeDragonAnteSet, E::dragonchessSet});
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::swords() {
  static const std::vector<DnDEquipment> list =
      equipmentListOf(std::array<E::Case, 3>{E::longsword, E::shortsword, E::greatsword});
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::instruments() {
  static const std::vector<DnDEquipment> list = listByName(kInstruments);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::bardWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kBardWeapons);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::clericWarlockWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kClericWarlockWeapons);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::druidWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kDruidWeapons);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::wizardWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kArcaneCasterWeapons);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::monkWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kMonkWeapons);
  return list;
}

const std::vector<DnDEquipment>& DnDEquipment::constants::rogueWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kRogueWeapons);
  return list;
}

// Uses the wizard's array but keeps its own vector, so the two lists have equal contents and are
// separate objects.
const std::vector<DnDEquipment>& DnDEquipment::constants::sorcererWeapons() {
  static const std::vector<DnDEquipment> list = equipmentListOf(kArcaneCasterWeapons);
  return list;
}

} // namespace quorin
