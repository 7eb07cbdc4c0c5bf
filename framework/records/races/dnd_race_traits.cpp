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

// Picks the branch of randomHeight, which gives feet and inches as a pair. Only baseAndAFoot reads
// a row's baseHeight; the other two rules carry their own feet, so changing baseHeight in their
// rows leaves their draws as they are.
enum class HeightRule : std::uint8_t {
  /// Thirteen equally likely heights from `base` feet 0 inches to `base` + 1 feet 0 inches.
  baseAndAFoot,
  /// Any height from 5 feet 0 inches to 6 feet 11 inches.
  fiveOrSixFeet,
  /// 2 feet 7 inches to 3 feet 5 inches, with 3 feet coming up twice as often.
  halfling,
};

// One row of fixed data per race. The accessors below copy values out of it, so callers never hold
// a part of the table.
struct RaceTraits {
  DnDSizes size;
  std::int64_t speed;
  std::int64_t lowAge;
  std::int64_t highAge;
  // In the order strength, dexterity, constitution, intelligence, wisdom, charisma. The
  // dragonborn's {2, 0, 0, 0, 0, 1} is +2 strength and +1 charisma, and the ability bonus tags in
  // the same row have to agree with it.
  std::array<std::int64_t, 6> statBonuses;
  std::vector<DnDSkills> freeSkills;
  std::vector<DnDLanguages> freeLanguages;
  std::vector<DnDTags> tags;
  HeightRule heightRule;
  // Whole feet; the inches come from the random draw.
  std::int64_t baseHeight;
  std::int64_t baseWeight;
  // Offsets added to baseWeight, not weights themselves, which is why lightest is negative. It
  // must not exceed heaviest, as the two are the ends of a random range.
  std::int64_t lightest;
  std::int64_t heaviest;
};

using L = DnDLanguages;
using Tag = DnDTags;

// Indexed by DnDRaces::Case; built on first use.
const std::vector<RaceTraits>& raceTraitsTable() {
  // The rows carry no race name, so their position alone ties them to a race: dragonborn, dwarf,
  // elf, gnome, half-elf, half-orc, halfling, human, tiefling. A row put in the wrong place would
  // give every race after it the data of another.
  static const std::vector<RaceTraits> table{
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 15,
       .highAge = 80,
       .statBonuses = {2, 0, 0, 0, 0, 1},
       .freeSkills = {},
       .freeLanguages = {L::common, L::draconic},
       .tags = {Tag::abilityBonusStrength, Tag::abilityBonusCharisma},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 6,
       .baseWeight = 250,
       .lightest = -30,
       .heaviest = 30},
      {.size = DnDSizes::medium,
       .speed = 25,
       .lowAge = 50,
       .highAge = 350,
       .statBonuses = {0, 0, 2, 0, 0, 0},
       .freeSkills = {},
       .freeLanguages = {L::common, L::dwarvish},
       .tags = {Tag::abilityBonusConstitution, Tag::darkvision},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 4,
       .baseWeight = 150,
       .lightest = -30,
       .heaviest = 30},
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 100,
       .highAge = 750,
       .statBonuses = {0, 2, 0, 0, 0, 0},
       .freeSkills = {DnDSkills::perception},
       .freeLanguages = {L::common, L::elvish},
       .tags = {Tag::abilityBonusDexterity, Tag::darkvision},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 5,
       .baseWeight = 140,
       .lightest = -20,
       .heaviest = 30},
      {.size = DnDSizes::small,
       .speed = 25,
       .lowAge = 40,
       .highAge = 500,
       .statBonuses = {0, 0, 0, 2, 0, 0},
       .freeSkills = {},
       .freeLanguages = {L::common, L::gnomish},
       .tags = {Tag::abilityBonusIntelligence, Tag::darkvision},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 3,
       .baseWeight = 40,
       .lightest = -10,
       .heaviest = 10},
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 20,
       .highAge = 180,
       .statBonuses = {0, 0, 0, 0, 0, 2},
       .freeSkills = {},
       .freeLanguages = {L::common, L::elvish},
       .tags = {Tag::abilityBonusCharisma, Tag::abilityBonusAny, Tag::darkvision},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 5,
       .baseWeight = 150,
       .lightest = -20,
       .heaviest = 50},
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 14,
       .highAge = 75,
       .statBonuses = {2, 0, 1, 0, 0, 0},
       .freeSkills = {DnDSkills::intimidation},
       .freeLanguages = {L::common, L::orc},
       .tags = {Tag::abilityBonusStrength, Tag::abilityBonusConstitution, Tag::darkvision},
       .heightRule = HeightRule::fiveOrSixFeet,
       .baseHeight = 5,
       .baseWeight = 200,
       .lightest = -30,
       .heaviest = 30},
      {.size = DnDSizes::small,
       .speed = 25,
       .lowAge = 20,
       .highAge = 150,
       .statBonuses = {0, 2, 0, 0, 0, 0},
       .freeSkills = {},
       .freeLanguages = {L::common, L::halfling},
       .tags = {Tag::abilityBonusDexterity},
       .heightRule = HeightRule::halfling,
       .baseHeight = 3,
       .baseWeight = 40,
       .lightest = -10,
       .heaviest = 10},
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 18,
       .highAge = 90,
       .statBonuses = {1, 1, 1, 1, 1, 1},
       .freeSkills = {},
       .freeLanguages = {L::common},
       .tags = {Tag::abilityBonusAny},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 5,
       .baseWeight = 150,
       .lightest = -20,
       .heaviest = 50},
      {.size = DnDSizes::medium,
       .speed = 30,
       .lowAge = 18,
       .highAge = 110,
       .statBonuses = {0, 0, 0, 1, 0, 2},
       .freeSkills = {},
       .freeLanguages = {L::common, L::infernal},
       .tags = {Tag::abilityBonusIntelligence, Tag::abilityBonusCharisma, Tag::darkvision},
       .heightRule = HeightRule::baseAndAFoot,
       .baseHeight = 5,
       .baseWeight = 150,
       .lightest = -20,
       .heaviest = 50},

  };
  return table;
}

// The included file supplies the string literals, in the same race order as the table above.
constexpr std::string_view kRaceDescriptions[] = {
#include "framework/data/races/dnd_race_descriptions.inc"
};
// Cases count from zero, so the last one plus one is the number of races. A missing or extra
// description stops the build, but two swapped ones do not. A race added after tiefling has to
// take its place here.
static_assert(std::size(kRaceDescriptions) == static_cast<std::size_t>(DnDRaces::tiefling) + 1,
              "one per race");

// The case value is used directly as the index, without a range check, so each case needs its row.
// The reference stays valid because the table is a static that is never changed.
const RaceTraits& raceTraitsOf(DnDRaces race) {
  return raceTraitsTable()[static_cast<std::size_t>(race.value())];
}

} // namespace

DnDSizes DnDRaces::size() const {
  return raceTraitsOf(*this).size;
}

// Holds a value for each race, whereas DnDSubraces::speed is empty for each subrace.
std::optional<std::int64_t> DnDRaces::speed() const {
  return raceTraitsOf(*this).speed;
}

std::int64_t DnDRaces::lowAge() const {
  return raceTraitsOf(*this).lowAge;
}

std::int64_t DnDRaces::highAge() const {
  return raceTraitsOf(*this).highAge;
}

// Copies the fixed array into a vector, so the result has six entries even where most are zero.
std::vector<std::int64_t> DnDRaces::freeStatBonuses() const {
  const auto& bonuses = raceTraitsOf(*this).statBonuses;
  return std::vector<std::int64_t>(bonuses.begin(), bonuses.end());
}

// Races other than the half-elf get an empty list. The half-elf gets a list of one, built anew on
// each call, so two calls give different pointers and the result cannot be compared by pointer.
std::vector<std::shared_ptr<VLSEAbilityScore>> DnDRaces::distributePointObjects() const {
  if (value() != halfElf) return {};
  // Charisma already has the half-elf's fixed bonus, so it is not offered.
  return {VLSEAbilityScore::distributePoints(1,
                                             {DnDStats::strength, DnDStats::dexterity, DnDStats::constitution,
                                              DnDStats::intelligence, DnDStats::wisdom},
                                             2, std::nullopt)};
}

std::vector<DnDSkills> DnDRaces::freeSkills() const {
  return raceTraitsOf(*this).freeSkills;
}

// The number of picks from selectSkills. Both test for the half-elf and have to change together,
// or a race would have picks with no list or a list with no picks.
std::int64_t DnDRaces::numSkills() const {
  return value() == halfElf ? 2 : 0;
}

std::vector<DnDSkills> DnDRaces::selectSkills() const {
  if (value() != halfElf) return {};
  return DnDSkills::constants::all();
}

std::vector<DnDLanguages> DnDRaces::freeLanguages() const {
  return raceTraitsOf(*this).freeLanguages;
}

std::vector<DnDTags> DnDRaces::tags() const {
  return raceTraitsOf(*this).tags;
}

// Null for each race, so callers must check the pointer before they use it.
std::shared_ptr<VLSource> DnDRaces::source() const {
  return nullptr;
}

std::string DnDRaces::raceDescription() const {
  return std::string(kRaceDescriptions[static_cast<std::size_t>(value())]);
}

// The race's raw value is the key into the palette, so renaming a raw value can change the colour.
// A race that the palette does not know is drawn black.
platform::graphics::Color DnDRaces::color() const {
  return DuDIvozar::actions()
      .getColorFrom(rawValue())
      .value_or(platform::graphics::Color::fromRgb255(0, 0, 0));
}

// Goes from race to colour to index, so the black fallback of color is looked up too. A result of
// 0 can also mean that the colour was not found.
std::int64_t DnDRaces::colorIndex() const {
  return DuDIvozar::actions().indexFrom(color()).value_or(0);
}

// Both ends can come up: an elf is 100 to 750 years old, inclusive.
std::int64_t DnDRaces::randomAge(RandomSource& random) const {
  return random.uniformInRange(lowAge(), highAge());
}

std::int64_t DnDRaces::randomAge() const {
  return randomAge(RandomSource::standard());
}

// Each rule keeps the inches between 0 and 11. The caller's random source is advanced once, or
// twice for fiveOrSixFeet, so a change in the number of draws shifts all later results of a seeded
// source.
std::pair<std::int64_t, std::int64_t> DnDRaces::randomHeight(RandomSource& random) const {
  const RaceTraits& traits = raceTraitsOf(*this);
  switch (traits.heightRule) {
  case HeightRule::baseAndAFoot: {
    // Draws 0 to 12. For a dwarf with base 4, a draw of 7 gives 4 feet 7 inches, while 12 has to
    // carry over to 5 feet 0 inches instead of 4 feet 12.
    const auto inches = static_cast<std::int64_t>(random.uniform(13));
    if (inches == 12) return {traits.baseHeight + 1, 0};
    return {traits.baseHeight, inches};
  }
  // Feet and inches are drawn separately, 2 times 12 ways, which makes 24 equally likely heights.
  case HeightRule::fiveOrSixFeet: {
    const auto feet = 5 + static_cast<std::int64_t>(random.uniform(2));
    return {feet, static_cast<std::int64_t>(random.uniform(12))};
  }
  // Twelve draws cover eleven heights: 0 to 5 are the inches above 3 feet, 7 to 11 are the inches
  // above 2 feet, and 6 is folded into 3 feet 0 inches. That leaves 2 feet 6 inches out and gives
  // 3 feet two chances in twelve.
  case HeightRule::halfling: {
    const auto draw = static_cast<std::int64_t>(random.uniform(12));
    if (draw < 6) return {3, draw};
    if (draw == 6) return {3, 0};
    return {2, draw};
  }
  }
  // Reached only if heightRule holds none of the three named values; it keeps a return on every
  // path.
  return {traits.baseHeight, 0};
}

std::pair<std::int64_t, std::int64_t> DnDRaces::randomHeight() const {
  return randomHeight(RandomSource::standard());
}

// The offset range includes both ends, so an elf weighs from 140 - 20 = 120 to 140 + 30 = 170.
std::int64_t DnDRaces::randomWeight(RandomSource& random) const {
  const RaceTraits& traits = raceTraitsOf(*this);
  return traits.baseWeight + random.uniformInRange(traits.lightest, traits.heaviest);
}

std::int64_t DnDRaces::randomWeight() const {
  return randomWeight(RandomSource::standard());
}

} // namespace quorin
