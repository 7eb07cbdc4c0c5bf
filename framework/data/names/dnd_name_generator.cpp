/*
 * Draws names by race and gender from built-in word lists, and also hands those lists out as
 * vectors of strings. getNameFor looks a race up in a key table and calls the matching getter
 * through a member pointer; getRandomName draws the race first and then does the same from its own
 * tables. The draws go through the one source behind random_, so their number and order decide
 * which value each step receives. Adding, dropping or swapping a draw therefore changes the names
 * that a repeatable source yields.
 */
#include "framework/data/names/dnd_name_generator.h"

#include "platform/foundation/random_source.h"

#include <array>
#include <span>
#include <string_view>

namespace quorin {

namespace {

using platform::foundation::RandomSource;

#include "framework/data/names/dnd_name_lists.inc"

using List = std::span<const std::string_view>;

// The male and female lists of one race. It holds views, so the arrays behind them must outlive
// it.
struct GenderedList {
  List male;
  List female;

  // Tests for male alone; any other value takes the female list.
  List of(DnDGender gender) const { return gender == DnDGender::male ? male : female; }
};

// In these pairs the male list comes first. Both members have the same type, so a swapped pair
// would still compile.
constexpr GenderedList kDwarf{kDwarfMale, kDwarfFemale};
constexpr GenderedList kDragonborn{kDragonbornMale, kDragonbornFemale};
constexpr GenderedList kElf{kElfMale, kElfFemale};
constexpr GenderedList kGnome{kGnomeMale, kGnomeFemale};
constexpr GenderedList kHalfling{kHalflingMale, kHalflingFemale};
constexpr GenderedList kHalfElf{kHalfElfMale, kHalfElfFemale};
constexpr GenderedList kHalfOrc{kHalfOrcMale, kHalfOrcFemale};
constexpr GenderedList kHuman{kHumanMale, kHumanFemale};
constexpr GenderedList kTiefling{kTieflingMale, kTieflingFemale};
constexpr GenderedList kAasimar{kAasimarMale, kAasimarFemale};
constexpr GenderedList kFirbolg{kFirbolgMale, kFirbolgFemale};
constexpr GenderedList kGoliath{kGoliathMale, kGoliathFemale};
constexpr GenderedList kTriton{kTritonMale, kTritonFemale};
constexpr GenderedList kTortle{kTortleMale, kTortleFemale};
constexpr GenderedList kGith{kGithMale, kGithFemale};
constexpr GenderedList kHobgoblin{kHobgoblinMale, kHobgoblinFemale};
constexpr GenderedList kGoblin{kGoblinMale, kGoblinFemale};
constexpr GenderedList kOrc{kOrcMale, kOrcFemale};
constexpr GenderedList kCentaur{kCentaurMale, kCentaurFemale};
constexpr GenderedList kMinotaur{kMinotaurMale, kMinotaurFemale};
constexpr GenderedList kShifter{kShifterMale, kShifterFemale};
// Loxodon and vedalken names are put together from two halves, each with its own pair of lists.
constexpr GenderedList kLoxodonFirst{kLoxodonFirstMale, kLoxodonFirstFemale};
constexpr GenderedList kLoxodonEnding{kLoxodonEndingMale, kLoxodonEndingFemale};
constexpr GenderedList kVedalkenFirst{kVedalkenFirstMale, kVedalkenFirstFemale};
constexpr GenderedList kVedalkenEnding{kVedalkenEndingMale, kVedalkenEndingFemale};

// Positions 31 and 32 of the warforged list (counted from 1) hold a number drawn anew.
constexpr std::size_t kUnitNumberPosition = 30;
// The tail of the list starts right after this position, at 32.
constexpr std::size_t kBareNumberPosition = 31;
// The two extra places are the numbered entries, which stand in neither array.
constexpr std::size_t kWarforgedCount = kWarforgedWords.size() + 2 + kWarforgedTail.size();
// Fixes the total, not the split. The positions above need exactly 30 words in front, which leaves
// 4 for the tail: 30 + 2 + 4 = 36. Moving a word from one array to the other means moving the
// positions too.
static_assert(kWarforgedCount == 36);

// Maps a genasi kind to its names, for both the drawing and the listing methods.
List genasiList(DnDGenasiType type) {
  switch (type.value()) {
  case DnDGenasiType::water:
    return kGenasiWater;
  case DnDGenasiType::fire:
    return kGenasiFire;
  case DnDGenasiType::earth:
    return kGenasiEarth;
  case DnDGenasiType::air:
    return kGenasiAir;
  }
  // Reached when the value is none of the four cases; it gives the water names rather than no list
  // at all.
  return kGenasiWater;
}

// Makes owned strings from the views, so a caller may change the result without touching the
// lists.
std::vector<std::string> copied(List list) {
  return std::vector<std::string>(list.begin(), list.end());
}

// Takes one draw and uses it as an index. The list must not be empty, since there would be no
// element to return.
std::string pickName(List list, RandomSource& random) {
  return std::string(list[random.uniform(list.size())]);
}

// Picks the list by gender, then makes a single draw from it.
std::string draw(GenderedList lists, DnDGender gender, RandomSource& random) {
  return pickName(lists.of(gender), random);
}

DnDGender randomGender(RandomSource& random) {
  // Bit 17 of the raw bits decides: 131072 (2^17) has it set and gives female, 131071 has it clear
  // and gives male.
  return (random.nextBits() >> 17) & 1 ? DnDGender::female : DnDGender::male;
}

using Getter = std::string (DnDNameGenerator::*)(DnDGender) const;
using PlainGetter = std::string (DnDNameGenerator::*)() const;

// Ties a race to the way its name is made. At most one of gendered, plain and genasi is set; the
// row with none of them is the simic hybrid, which getNameFor handles last. hasGender is kept
// separately because that row has no getter and still depends on gender.
struct RaceKey {
  std::string_view key;
  bool hasGender;
  Getter gendered;
  PlainGetter plain;
  std::optional<DnDGenasiType> genasi;
};

// The race keys in the order in which they are compared.
const std::array<RaceKey, 40> kRaceKeys{{
    {"Aarakocra", false, nullptr, &DnDNameGenerator::getAarakocraName, std::nullopt},
    {"Water Genasi", false, nullptr, nullptr, DnDGenasiType::water},
    {"Fire Genasi", false, nullptr, nullptr, DnDGenasiType::fire},
    {"Earth Genasi", false, nullptr, nullptr, DnDGenasiType::earth},
    {"Air Genasi", false, nullptr, nullptr, DnDGenasiType::air},
    {"Kenku", false, nullptr, &DnDNameGenerator::getKenkuName, std::nullopt},
    {"Tabaxi", false, nullptr, &DnDNameGenerator::getTabaxiName, std::nullopt},
    {"Lizardfolk", false, nullptr, &DnDNameGenerator::getLizardfolkName, std::nullopt},
    {"Yuan-Ti Pureblood", false, nullptr, &DnDNameGenerator::getYuanTiName, std::nullopt},
    {"Bugbear", false, nullptr, &DnDNameGenerator::getBugbearName, std::nullopt},
    {"Kobold", false, nullptr, &DnDNameGenerator::getKoboldName, std::nullopt},
    {"Warforged", false, nullptr, &DnDNameGenerator::getWarforgedName, std::nullopt},
    {"Kalashtar", false, nullptr, &DnDNameGenerator::getKalashtarName, std::nullopt},
    {"Changeling", false, nullptr, &DnDNameGenerator::getChangelingName, std::nullopt},
    {"Viashino", false, nullptr, &DnDNameGenerator::getViashinoName, std::nullopt},
    {"Dwarf", true, &DnDNameGenerator::getDwarfName, nullptr, std::nullopt},
    {"Dragonborn", true, &DnDNameGenerator::getDragonbornName, nullptr, std::nullopt},
    {"Elf", true, &DnDNameGenerator::getElfName, nullptr, std::nullopt},
    {"Gnome", true, &DnDNameGenerator::getGnomeName, nullptr, std::nullopt},
    {"Halfling", true, &DnDNameGenerator::getHalflingName, nullptr, std::nullopt},
    {"Half-Elf", true, &DnDNameGenerator::getHalfElfName, nullptr, std::nullopt},
    {"Half-Orc", true, &DnDNameGenerator::getHalfOrcName, nullptr, std::nullopt},
    {"Human", true, &DnDNameGenerator::getHumanName, nullptr, std::nullopt},
    {"Human Variant", true, &DnDNameGenerator::getHumanName, nullptr, std::nullopt},
    {"Tiefling", true, &DnDNameGenerator::getTieflingName, nullptr, std::nullopt},
    {"Aasimar", true, &DnDNameGenerator::getAasimarName, nullptr, std::nullopt},
    {"Firbolg", true, &DnDNameGenerator::getFirbolgName, nullptr, std::nullopt},
    {"Goliath", true, &DnDNameGenerator::getGoliathName, nullptr, std::nullopt},
    {"Triton", true, &DnDNameGenerator::getTritonName, nullptr, std::nullopt},
    {"Tortle", true, &DnDNameGenerator::getTortleName, nullptr, std::nullopt},
    {"Gith", true, &DnDNameGenerator::getGithName, nullptr, std::nullopt},
    {"Hobgoblin", true, &DnDNameGenerator::getHobgoblinName, nullptr, std::nullopt},
    {"Goblin", true, &DnDNameGenerator::getGoblinName, nullptr, std::nullopt},
    {"Orc", true, &DnDNameGenerator::getOrcName, nullptr, std::nullopt},
    {"Centaur", true, &DnDNameGenerator::getCentaurName, nullptr, std::nullopt},
    {"Minotaur", true, &DnDNameGenerator::getMinotaurName, nullptr, std::nullopt},
    {"Shifter", true, &DnDNameGenerator::getShifterName, nullptr, std::nullopt},
    {"Loxodon", true, &DnDNameGenerator::getLoxodonName, nullptr, std::nullopt},
    {"Vedalken", true, &DnDNameGenerator::getVedalkenName, nullptr, std::nullopt},
    {"Simic Hybrid", true, nullptr, nullptr, std::nullopt},
}};

// Compares exactly, so "human" does not find "Human". The pointer leads into the static table and
// stays valid; null means an unknown race.
const RaceKey* keyFor(const std::string& race) {
  for (const RaceKey& key : kRaceKeys) {
    if (key.key == race) return &key;
  }
  return nullptr;
}

// The races that `getRandomName` draws among, in draw order.
constexpr std::array<PlainGetter, 12> kRandomPlainRaces{
    &DnDNameGenerator::getAarakocraName,  nullptr, // the genasi, whose kind is drawn first
    &DnDNameGenerator::getKenkuName,      &DnDNameGenerator::getTabaxiName,
    &DnDNameGenerator::getLizardfolkName, &DnDNameGenerator::getYuanTiName,
    &DnDNameGenerator::getBugbearName,    &DnDNameGenerator::getKoboldName,
    &DnDNameGenerator::getWarforgedName,  &DnDNameGenerator::getKalashtarName,
    &DnDNameGenerator::getChangelingName, &DnDNameGenerator::getViashinoName,
};
// Not the order of the key table, where air stands last. The drawn number is an index into this
// array, so reordering it changes the outcome of a given draw.
constexpr std::array<DnDGenasiType::Case, 4> kRandomGenasiOrder{DnDGenasiType::water, DnDGenasiType::air,
                                                                DnDGenasiType::fire, DnDGenasiType::earth};
// "Human Variant" has no slot of its own here, as it shares the human getter and would double the
// chance of human names. Keep the size equal to the number of entries: slots left over would be
// null and be taken for the simic hybrid.
constexpr std::array<Getter, 24> kRandomGenderedRaces{
    &DnDNameGenerator::getDwarfName,
    &DnDNameGenerator::getDragonbornName,
    &DnDNameGenerator::getElfName,
    &DnDNameGenerator::getGnomeName,
    &DnDNameGenerator::getHalflingName,
    &DnDNameGenerator::getHalfElfName,
    &DnDNameGenerator::getHalfOrcName,
    &DnDNameGenerator::getHumanName,
    &DnDNameGenerator::getTieflingName,
    &DnDNameGenerator::getAasimarName,
    &DnDNameGenerator::getFirbolgName,
    &DnDNameGenerator::getGoliathName,
    &DnDNameGenerator::getTritonName,
    &DnDNameGenerator::getTortleName,
    &DnDNameGenerator::getGithName,
    &DnDNameGenerator::getHobgoblinName,
    &DnDNameGenerator::getGoblinName,
    &DnDNameGenerator::getOrcName,
    &DnDNameGenerator::getCentaurName,
    &DnDNameGenerator::getMinotaurName,
    &DnDNameGenerator::getShifterName,
    &DnDNameGenerator::getLoxodonName,
    nullptr, // the simic hybrid, which borrows another race's names
    &DnDNameGenerator::getVedalkenName,
};

} // namespace

// Uses the standard source, which other users of RandomSource::standard() share.
DnDNameGenerator::DnDNameGenerator() : random_(&RandomSource::standard()) {}

// Keeps the address only, so the source must outlive this generator and its copies.
DnDNameGenerator::DnDNameGenerator(RandomSource& random) : random_(&random) {}

// Draws a group first and a race within it second. The group without gender has one outcome of
// three for its 12 races, and the gendered group has two for its 24. With even draws each race
// thus comes up once in 36: 1/3 * 1/12 equals 2/3 * 1/24.
std::string DnDNameGenerator::getRandomName() const {
  const std::uint64_t outcome = random_->uniform(3);
  if (outcome == 0) {
    const std::uint64_t race = random_->uniform(kRandomPlainRaces.size());
    // The null slot is the genasi, which take one more draw for the kind; with even draws each
    // kind has a quarter of that race's share.
    if (const PlainGetter getter = kRandomPlainRaces[race]) return (this->*getter)();
    return getGenasiName(kRandomGenasiOrder[random_->uniform(kRandomGenasiOrder.size())]);
  }
  // Outcomes 1 and 2 fix the gender, so no separate gender draw is needed.
  const DnDGender gender = outcome == 1 ? DnDGender::male : DnDGender::female;
  const std::uint64_t race = random_->uniform(kRandomGenderedRaces.size());
  if (const Getter getter = kRandomGenderedRaces[race]) return (this->*getter)(gender);
  // The dereference relies on this text matching a row of kRaceKeys exactly; if one spelling
  // changes, the other has to follow.
  return *getNameFor("Simic Hybrid", gender);
}

// Makes a name for a race given by its key text, or nothing when the key is unknown. A missing
// gender is drawn at random; races without gendered lists ignore it.
std::optional<std::string> DnDNameGenerator::getNameFor(const std::string& race,
                                                        std::optional<DnDGender> gender) const {
  // Happens before the lookup, so a call without a gender uses up a draw even when the race is
  // unknown or has no gendered names. Moving it below the lookup would shift the draws that
  // follow.
  const DnDGender chosen = gender ? *gender : randomGender(*random_);
  const RaceKey* key = keyFor(race);
  if (!key) return std::nullopt;
  // Tested before the getters, since both pointers are null in the genasi rows.
  if (key->genasi) return getGenasiName(*key->genasi);
  if (key->plain) return (this->*(key->plain))();
  if (key->gendered) return (this->*(key->gendered))(chosen);
  // The simic hybrid: a human, elf or vedalken name.
  switch (random_->uniform(3)) {
  // The gender chosen above is passed on, so a borrowed name still fits it.
  case 0:
    return getHumanName(chosen);
  case 1:
    return getElfName(chosen);
  // Stands for outcome 2, and as the default it also gives the function a return on every path.
  default:
    return getVedalkenName(chosen);
  }
}

// Three answers: true for "Elf", false for "Kobold", and nothing for a race that is not in the
// table, which callers should not read as false.
std::optional<bool> DnDNameGenerator::hasMaleFemaleGeneratorFor(const std::string& race) const {
  const RaceKey* key = keyFor(race);
  if (!key) return std::nullopt;
  return key->hasGender;
}

std::string DnDNameGenerator::getAarakocraName() const {
  return pickName(kAarakocra, *random_);
}

// Needs the kind from the caller; the key table and getRandomName supply it on the other ways in.
std::string DnDNameGenerator::getGenasiName(DnDGenasiType type) const {
  return pickName(genasiList(type), *random_);
}

std::string DnDNameGenerator::getKenkuName() const {
  return pickName(kKenku, *random_);
}

std::string DnDNameGenerator::getTabaxiName() const {
  return pickName(kTabaxi, *random_);
}

std::string DnDNameGenerator::getLizardfolkName() const {
  return pickName(kLizardfolk, *random_);
}

std::string DnDNameGenerator::getYuanTiName() const {
  return pickName(kYuanTi, *random_);
}

std::string DnDNameGenerator::getBugbearName() const {
  // The first part is stored before the second is drawn. In a single expression the two operands
  // of + could be evaluated in either order, and the draws could swap. The other names with
  // several parts do the same.
  const std::string first = pickName(kBugbearFirst, *random_);
  return first + " " + pickName(kBugbearLast, *random_);
}

std::string DnDNameGenerator::getKoboldName() const {
  return pickName(kKobold, *random_);
}

std::string DnDNameGenerator::getWarforgedName() const {
  // Drawn before the position and even if no number is used, so each call takes the same two steps
  // from the source.
  const std::string number = std::to_string(random_->uniformInRange(1, 100));
  const std::size_t position = random_->uniform(kWarforgedCount);
  // Positions 0 to 29 are plain words, given 30 words in the array.
  if (position < kWarforgedWords.size()) return std::string(kWarforgedWords[position]);
  // With the number 42 this position gives "Unit 42" and the next one gives "42".
  if (position == kUnitNumberPosition) return "Unit " + number;
  if (position == kBareNumberPosition) return number;
  // Skips the words and both numbered places: position 32 becomes tail index 0 and position 35
  // becomes index 3. A position below 32 must have returned already, or the unsigned subtraction
  // would wrap around.
  return std::string(kWarforgedTail[position - kBareNumberPosition - 1]);
}

std::string DnDNameGenerator::getKalashtarName() const {
  return pickName(kKalashtar, *random_);
}

std::string DnDNameGenerator::getChangelingName() const {
  return pickName(kChangeling, *random_);
}

std::string DnDNameGenerator::getViashinoName() const {
  return pickName(kViashino, *random_);
}

std::string DnDNameGenerator::getDwarfName(DnDGender gender) const {
  return draw(kDwarf, gender, *random_);
}

std::string DnDNameGenerator::getDragonbornName(DnDGender gender) const {
  const std::string first = draw(kDragonborn, gender, *random_);
  // Clan names form one list for both genders, so gender affects the first part alone.
  return first + " " + pickName(kDragonbornClan, *random_);
}

// Also supplies names for the simic hybrid.
std::string DnDNameGenerator::getElfName(DnDGender gender) const {
  return draw(kElf, gender, *random_);
}

std::string DnDNameGenerator::getGnomeName(DnDGender gender) const {
  return draw(kGnome, gender, *random_);
}

std::string DnDNameGenerator::getHalflingName(DnDGender gender) const {
  return draw(kHalfling, gender, *random_);
}

std::string DnDNameGenerator::getHalfElfName(DnDGender gender) const {
  return draw(kHalfElf, gender, *random_);
}

std::string DnDNameGenerator::getHalfOrcName(DnDGender gender) const {
  return draw(kHalfOrc, gender, *random_);
}

// Serves "Human" and "Human Variant" alike, and is one of the three sources for the simic hybrid.
std::string DnDNameGenerator::getHumanName(DnDGender gender) const {
  const std::string first = draw(kHuman, gender, *random_);
  return first + " " + pickName(kHumanLast, *random_);
}

std::string DnDNameGenerator::getTieflingName(DnDGender gender) const {
  return draw(kTiefling, gender, *random_);
}

std::string DnDNameGenerator::getAasimarName(DnDGender gender) const {
  return draw(kAasimar, gender, *random_);
}

std::string DnDNameGenerator::getFirbolgName(DnDGender gender) const {
  return draw(kFirbolg, gender, *random_);
}

// Takes three draws, in the order in which the parts are read; the middle and last parts do not
// depend on gender.
std::string DnDNameGenerator::getGoliathName(DnDGender gender) const {
  const std::string first = draw(kGoliath, gender, *random_);
  const std::string middle = pickName(kGoliathMiddle, *random_);
  return first + " " + middle + " " + pickName(kGoliathLast, *random_);
}

std::string DnDNameGenerator::getTritonName(DnDGender gender) const {
  const std::string first = draw(kTriton, gender, *random_);
  return first + " " + pickName(kTritonLast, *random_);
}

std::string DnDNameGenerator::getTortleName(DnDGender gender) const {
  return draw(kTortle, gender, *random_);
}

std::string DnDNameGenerator::getGithName(DnDGender gender) const {
  return draw(kGith, gender, *random_);
}

std::string DnDNameGenerator::getHobgoblinName(DnDGender gender) const {
  return draw(kHobgoblin, gender, *random_);
}

std::string DnDNameGenerator::getGoblinName(DnDGender gender) const {
  return draw(kGoblin, gender, *random_);
}

std::string DnDNameGenerator::getOrcName(DnDGender gender) const {
  // Two draws, the gendered first name and then a last name from a shared list.
  const std::string first = draw(kOrc, gender, *random_);
  return first + " " + pickName(kOrcLast, *random_);
}

std::string DnDNameGenerator::getCentaurName(DnDGender gender) const {
  const std::string first = draw(kCentaur, gender, *random_);
  const std::string middle = pickName(kCentaurMiddle, *random_);
  // The comma follows the first name only, giving the form "first, middle last".
  return first + ", " + middle + " " + pickName(kCentaurLast, *random_);
}

std::string DnDNameGenerator::getMinotaurName(DnDGender gender) const {
  const std::string first = draw(kMinotaur, gender, *random_);
  return first + " " + pickName(kMinotaurLast, *random_);
}

std::string DnDNameGenerator::getShifterName(DnDGender gender) const {
  return draw(kShifter, gender, *random_);
}

// Joins the two halves without a space, so they read as one word. Both halves come from lists of
// the same gender.
std::string DnDNameGenerator::getLoxodonName(DnDGender gender) const {
  const std::string first = draw(kLoxodonFirst, gender, *random_);
  return first + draw(kLoxodonEnding, gender, *random_);
}

std::string DnDNameGenerator::getVedalkenName(DnDGender gender) const {
  const std::string first = draw(kVedalkenFirst, gender, *random_);
  // Joined without a space, as for the loxodon. The halves are drawn independently, so any
  // beginning can meet any ending of that gender.
  return first + draw(kVedalkenEnding, gender, *random_);
}

// This and the listing methods below return fresh copies in list order and make no draw, so
// calling them does not disturb the names drawn later.
std::vector<std::string> DnDNameGenerator::allAarakocraNames() const {
  return copied(kAarakocra);
}

std::vector<std::string> DnDNameGenerator::allKenkuNames() const {
  return copied(kKenku);
}

std::vector<std::string> DnDNameGenerator::allTabaxiNames() const {
  return copied(kTabaxi);
}

std::vector<std::string> DnDNameGenerator::allLizardfolkNames() const {
  return copied(kLizardfolk);
}

std::vector<std::string> DnDNameGenerator::allYuanTiNames() const {
  return copied(kYuanTi);
}

std::vector<std::string> DnDNameGenerator::allKoboldNames() const {
  return copied(kKobold);
}

std::vector<std::string> DnDNameGenerator::allKalashtarNames() const {
  return copied(kKalashtar);
}

std::vector<std::string> DnDNameGenerator::allChangelingNames() const {
  return copied(kChangeling);
}

std::vector<std::string> DnDNameGenerator::allViashinoNames() const {
  return copied(kViashino);
}

// Rebuilds the full list of 36 in the order of the drawing positions.
std::vector<std::string> DnDNameGenerator::allWarforgedNames() const {
  std::vector<std::string> names = copied(kWarforgedWords);
  // These two placeholders stand where getWarforgedName puts a drawn number, at indexes 30 and 31.
  // They must be added between the words and the tail to keep the two methods in step.
  names.push_back("Unit #Any Number#");
  names.push_back("#Any Number#");
  names.insert(names.end(), kWarforgedTail.begin(), kWarforgedTail.end());
  return names;
}

std::vector<std::string> DnDNameGenerator::allGenasiNames(DnDGenasiType type) const {
  return copied(genasiList(type));
}

// Gives the first parts alone; getBugbearName joins one of them to an entry of the last-name list.
std::vector<std::string> DnDNameGenerator::allBugbearFirstNames() const {
  return copied(kBugbearFirst);
}

std::vector<std::string> DnDNameGenerator::allBugbearLastNames() const {
  return copied(kBugbearLast);
}

std::vector<std::string> DnDNameGenerator::allDwarfNames(DnDGender gender) const {
  return copied(kDwarf.of(gender));
}

std::vector<std::string> DnDNameGenerator::allElfNames(DnDGender gender) const {
  return copied(kElf.of(gender));
}

std::vector<std::string> DnDNameGenerator::allGnomeNames(DnDGender gender) const {
  return copied(kGnome.of(gender));
}

std::vector<std::string> DnDNameGenerator::allHalflingNames(DnDGender gender) const {
  return copied(kHalfling.of(gender));
}

std::vector<std::string> DnDNameGenerator::allHalfElfNames(DnDGender gender) const {
  return copied(kHalfElf.of(gender));
}

std::vector<std::string> DnDNameGenerator::allHalfOrcNames(DnDGender gender) const {
  return copied(kHalfOrc.of(gender));
}

// Whole names, as the tiefling getter draws from this list and adds nothing to it.
std::vector<std::string> DnDNameGenerator::allTieflingNames(DnDGender gender) const {
  return copied(kTiefling.of(gender));
}

std::vector<std::string> DnDNameGenerator::allAasimarNames(DnDGender gender) const {
  return copied(kAasimar.of(gender));
}

std::vector<std::string> DnDNameGenerator::allFirbolgNames(DnDGender gender) const {
  return copied(kFirbolg.of(gender));
}

std::vector<std::string> DnDNameGenerator::allGithNames(DnDGender gender) const {
  return copied(kGith.of(gender));
}

std::vector<std::string> DnDNameGenerator::allHobgoblinNames(DnDGender gender) const {
  return copied(kHobgoblin.of(gender));
}

std::vector<std::string> DnDNameGenerator::allGoblinNames(DnDGender gender) const {
  return copied(kGoblin.of(gender));
}

std::vector<std::string> DnDNameGenerator::allTortleNames(DnDGender gender) const {
  return copied(kTortle.of(gender));
}

std::vector<std::string> DnDNameGenerator::allShifterNames(DnDGender gender) const {
  return copied(kShifter.of(gender));
}

// Here and in the other first-name methods, an entry is only the gendered opening of a name; the
// getter adds the remaining parts.
std::vector<std::string> DnDNameGenerator::allDragonbornFirstNames(DnDGender gender) const {
  return copied(kDragonborn.of(gender));
}

std::vector<std::string> DnDNameGenerator::allHumanFirstNames(DnDGender gender) const {
  return copied(kHuman.of(gender));
}

std::vector<std::string> DnDNameGenerator::allTritonFirstNames(DnDGender gender) const {
  return copied(kTriton.of(gender));
}

std::vector<std::string> DnDNameGenerator::allOrcFirstNames(DnDGender gender) const {
  return copied(kOrc.of(gender));
}

std::vector<std::string> DnDNameGenerator::allMinotaurFirstNames(DnDGender gender) const {
  return copied(kMinotaur.of(gender));
}

std::vector<std::string> DnDNameGenerator::allCentaurFirstNames(DnDGender gender) const {
  return copied(kCentaur.of(gender));
}

std::vector<std::string> DnDNameGenerator::allGoliathFirstNames(DnDGender gender) const {
  return copied(kGoliath.of(gender));
}

// Returns the clan list, from which getDragonbornName takes the second part.
std::vector<std::string> DnDNameGenerator::allDragonbornLastNames() const {
  return copied(kDragonbornClan);
}

std::vector<std::string> DnDNameGenerator::allHumanLastNames() const {
  return copied(kHumanLast);
}

std::vector<std::string> DnDNameGenerator::allTritonLastNames() const {
  return copied(kTritonLast);
}

std::vector<std::string> DnDNameGenerator::allOrcLastNames() const {
  return copied(kOrcLast);
}

std::vector<std::string> DnDNameGenerator::allMinotaurLastNames() const {
  return copied(kMinotaurLast);
}

// Lists the whole set like its neighbours, although its name begins as those of the drawing
// methods do; it makes no draw.
std::vector<std::string> DnDNameGenerator::getCentaurLastNames() const {
  return copied(kCentaurLast);
}

std::vector<std::string> DnDNameGenerator::allGoliathLastNames() const {
  return copied(kGoliathLast);
}

std::vector<std::string> DnDNameGenerator::alllCentaurMiddleNames() const {
  return copied(kCentaurMiddle);
}

// The middle parts are shared by both genders, so no gender is asked for.
std::vector<std::string> DnDNameGenerator::allGoliathMiddleNames() const {
  return copied(kGoliathMiddle);
}

// The flag picks the half and the gender then picks the list: true gives beginnings, false gives
// endings. Neither is a whole name, which takes one entry of each.
std::vector<std::string> DnDNameGenerator::allLoxodonNames(DnDGender gender, bool isFirst) const {
  return copied((isFirst ? kLoxodonFirst : kLoxodonEnding).of(gender));
}

// Works as for the loxodon, with the vedalken halves.
std::vector<std::string> DnDNameGenerator::allVeldalkenNames(DnDGender gender, bool isFirst) const {
  return copied((isFirst ? kVedalkenFirst : kVedalkenEnding).of(gender));
}

} // namespace quorin
