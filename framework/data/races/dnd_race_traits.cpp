// The rules data of the built-in races: body, ages, bonuses, skills, languages, tags, colours and
// the random age, height and weight of a new character.

#include "framework/data/races/dnd_races.h"

#include "framework/data/languages/dnd_languages.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/color.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorin {

namespace {

using platform::foundation::RandomSource;

// Picks the branch of randomHeight that draws a race's height. A new rule needs its own case
// there, since a value no case handles falls through to exactly `baseHeight` feet and 0 inches.
enum class HeightRule : std::uint8_t {
  /// Thirteen equally likely heights from `base` feet 0 inches to `base` + 1 feet 0 inches.
  baseAndAFoot,
  /// Any height from 5 feet 0 inches to 6 feet 11 inches.
  fiveOrSixFeet,
  /// 2 feet 7 inches to 3 feet 5 inches, with 3 feet coming up twice as often.
  halfling,
};

// One race's row. The table below fills rows by position, and many neighbouring fields share the
// type int64, so two swapped numbers still compile; keep the order of the fields and the rows in
// step.
struct RaceTraits {
  DnDSizes size;
  std::int64_t speed;
  std::int64_t lowAge;
  std::int64_t highAge;
  // Strength first, charisma last: the dragonborn's {2, 0, 0, 0, 0, 1} is +2 strength and +1
  // charisma. The abilityBonus tags repeat these facts by hand, so a changed bonus needs its tags
  // changed too.
  std::array<std::int64_t, 6> statBonuses;
  std::vector<DnDSkills> freeSkills;
  std::vector<DnDLanguages> freeLanguages;
  std::vector<DnDTags> tags;
  HeightRule heightRule;
  // In feet. The fiveOrSixFeet and halfling rules have their feet written into randomHeight, so
  // changing this number moves only the heights of baseAndAFoot races.
  std::int64_t baseHeight;
  std::int64_t baseWeight;
  // This and `heaviest` are signed offsets from `baseWeight`, not weights: the elf's 140 with -20
  // and 30 gives the bounds 120 and 170.
  std::int64_t lightest;
  std::int64_t heaviest;
};

using L = DnDLanguages;
using T = DnDTags;

// Indexed by DnDRaces::Case; built on first use.
const std::vector<RaceTraits>& traitsTable() {
  // The rows own vectors, so they are built at run time. A function-local static does this once,
  // even when several threads make the first call, and the references handed out stay valid until
  // the program ends.
  static const std::vector<RaceTraits> table{
      {DnDSizes::medium,
       30,
       15,
       80,
       {2, 0, 0, 0, 0, 1},
       {},
       {L::common, L::draconic},
       {T::abilityBonusStrength, T::abilityBonusCharisma},
       HeightRule::baseAndAFoot,
       6,
       250,
       -30,
       30},
      {DnDSizes::medium,
       25,
       50,
       350,
       {0, 0, 2, 0, 0, 0},
       {},
       {L::common, L::dwarvish},
       {T::abilityBonusConstitution, T::darkvision},
       HeightRule::baseAndAFoot,
       4,
       150,
       -30,
       30},
      {DnDSizes::medium,
       30,
       100,
       750,
       {0, 2, 0, 0, 0, 0},
       {DnDSkills::perception},
       {L::common, L::elvish},
       {T::abilityBonusDexterity, T::darkvision},
       HeightRule::baseAndAFoot,
       5,
       140,
       -20,
       30},
      {DnDSizes::small,
       25,
       40,
       500,
       {0, 0, 0, 2, 0, 0},
       {},
       {L::common, L::gnomish},
       {T::abilityBonusIntelligence, T::darkvision},
       HeightRule::baseAndAFoot,
       3,
       40,
       -10,
       10},
      {DnDSizes::medium,
       30,
       20,
       180,
       {0, 0, 0, 0, 0, 2},
       {},
       {L::common, L::elvish},
       {T::abilityBonusCharisma, T::abilityBonusAny, T::darkvision},
       HeightRule::baseAndAFoot,
       5,
       150,
       -20,
       50},
      {DnDSizes::medium,
       30,
       14,
       75,
       {2, 0, 1, 0, 0, 0},
       {DnDSkills::intimidation},
       {L::common, L::orc},
       {T::abilityBonusStrength, T::abilityBonusConstitution, T::darkvision},
       HeightRule::fiveOrSixFeet,
       5,
       200,
       -30,
       30},
      {DnDSizes::small,
       25,
       20,
       150,
       {0, 2, 0, 0, 0, 0},
       {},
       {L::common, L::halfling},
       {T::abilityBonusDexterity},
       HeightRule::halfling,
       3,
       40,
       -10,
       10},
      {DnDSizes::medium,
       30,
       18,
       90,
       {1, 1, 1, 1, 1, 1},
       {},
       {L::common},
       {T::abilityBonusAny},
       HeightRule::baseAndAFoot,
       5,
       150,
       -20,
       50},
      {DnDSizes::medium,
       30,
       18,
       110,
       {0, 0, 0, 1, 0, 2},
       {},
       {L::common, L::infernal},
       {T::abilityBonusIntelligence, T::abilityBonusCharisma, T::darkvision},
       HeightRule::baseAndAFoot,
       5,
       150,
       -20,
       50},
  };
  return table;
}

constexpr std::string_view kDescriptions[] = {
#include "framework/data/races/dnd_race_descriptions.inc"
};
// Works only while tiefling is the last case: its value 8 plus 1 demands nine texts. A race
// declared after it must take its place here. The check covers the count, not the order of the
// texts.
static_assert(std::size(kDescriptions) == static_cast<std::size_t>(DnDRaces::tiefling) + 1, "one per race");

// The index is not range-checked, so the case needs a row at its own position in the table.
// Returning a reference spares the accessors a copy of the whole row.
const RaceTraits& traitsOf(DnDRaces race) {
  return traitsTable()[static_cast<std::size_t>(race.value())];
}

} // namespace

DnDSizes DnDRaces::size() const {
  return traitsOf(*this).size;
}

std::optional<std::int64_t> DnDRaces::speed() const {
  return traitsOf(*this).speed;
}

std::int64_t DnDRaces::lowAge() const {
  return traitsOf(*this).lowAge;
}

std::int64_t DnDRaces::highAge() const {
  return traitsOf(*this).highAge;
}

// Copies the fixed array into a vector that has six entries for every race, zeros included, so a
// caller can index it by ability without checking the length.
std::vector<std::int64_t> DnDRaces::freeStatBonuses() const {
  const auto& bonuses = traitsOf(*this).statBonuses;
  return std::vector<std::int64_t>(bonuses.begin(), bonuses.end());
}

std::vector<std::shared_ptr<VLSEAbilityScore>> DnDRaces::distributePointObjects() const {
  // The human carries the abilityBonusAny tag as well but gets nothing here, because its row
  // already adds 1 to all six abilities.
  if (value() != halfElf) return {};
  // Charisma already has the half-elf's fixed bonus, so it is not offered.
  return {VLSEAbilityScore::distributePoints(1,
                                             {DnDStats::strength, DnDStats::dexterity, DnDStats::constitution,
                                              DnDStats::intelligence, DnDStats::wisdom},
                                             2, std::nullopt)};
}

std::vector<DnDSkills> DnDRaces::freeSkills() const {
  return traitsOf(*this).freeSkills;
}

// Goes together with selectSkills: both test for the half-elf, so a race that gains a choice of
// skills must be added to both, or it would have a count without a list or a list without a count.
std::int64_t DnDRaces::numSkills() const {
  return value() == halfElf ? 2 : 0;
}

std::vector<DnDSkills> DnDRaces::selectSkills() const {
  if (value() != halfElf) return {};
  return DnDSkills::constants::all();
}

std::vector<DnDLanguages> DnDRaces::freeLanguages() const {
  return traitsOf(*this).freeLanguages;
}

std::vector<DnDTags> DnDRaces::tags() const {
  return traitsOf(*this).tags;
}

std::shared_ptr<VLSource> DnDRaces::source() const {
  return nullptr;
}

std::string DnDRaces::raceDescription() const {
  return std::string(kDescriptions[static_cast<std::size_t>(value())]);
}

// The palette is searched by raw value, such as "halfElf", not by display name, so renaming a raw
// value also changes which palette entry is found.
platform::graphics::Color DnDRaces::color() const {
  return DuDIvozar::actions()
      .getColorFrom(rawValue())
      .value_or(platform::graphics::Color::fromRgb255(0, 0, 0));
}

// Searches by the colour itself rather than by name. A race the palette doesn't name is therefore
// looked up as black, and a result of 0 can mean the first entry as well as no match.
std::int64_t DnDRaces::colorIndex() const {
  return DuDIvozar::actions().indexFrom(color()).value_or(0);
}

// Needs lowAge to be no greater than highAge in the row; for the halfling the bounds are 20 and
// 150.
std::int64_t DnDRaces::randomAge(RandomSource& random) const {
  return random.uniformInRange(lowAge(), highAge());
}

std::int64_t DnDRaces::randomAge() const {
  return randomAge(RandomSource::standard());
}

std::pair<std::int64_t, std::int64_t> DnDRaces::randomHeight(RandomSource& random) const {
  const RaceTraits& traits = traitsOf(*this);
  switch (traits.heightRule) {
  case HeightRule::baseAndAFoot: {
    const auto inches = static_cast<std::int64_t>(random.uniform(13));
    // The thirteenth outcome is a full extra foot and has to be carried over, so that inches stay
    // below 12: a dwarf with base 4 gets 5 feet 0 inches, not 4 feet 12 inches.
    if (inches == 12) return {traits.baseHeight + 1, 0};
    return {traits.baseHeight, inches};
  }
  case HeightRule::fiveOrSixFeet: {
    // Feet and inches are separate draws, taken in this order. Swapping them would give other
    // heights for the same sequence of random numbers.
    const auto feet = 5 + static_cast<std::int64_t>(random.uniform(2));
    return {feet, static_cast<std::int64_t>(random.uniform(12))};
  }
  case HeightRule::halfling: {
    // Twelve outcomes share one draw: 0 to 5 are 3 feet plus that many inches, 6 is 3 feet again,
    // and 7 to 11 are 2 feet plus that many inches. So 3 feet 0 inches has two chances in twelve.
    const auto draw = static_cast<std::int64_t>(random.uniform(12));
    if (draw < 6) return {3, draw};
    if (draw == 6) return {3, 0};
    return {2, draw};
  }
  }
  // Each case above returns, so this is reached only when `heightRule` holds none of the named
  // values.
  return {traits.baseHeight, 0};
}

std::pair<std::int64_t, std::int64_t> DnDRaces::randomHeight() const {
  return randomHeight(RandomSource::standard());
}

// Weight is drawn on its own and takes no account of a height drawn earlier, so a short character
// can come out heavy.
std::int64_t DnDRaces::randomWeight(RandomSource& random) const {
  const RaceTraits& traits = traitsOf(*this);
  return traits.baseWeight + random.uniformInRange(traits.lightest, traits.heaviest);
}

std::int64_t DnDRaces::randomWeight() const {
  return randomWeight(RandomSource::standard());
}

} // namespace quorin
