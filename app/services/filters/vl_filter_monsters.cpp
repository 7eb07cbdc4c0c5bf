/*
 * Loads, saves and applies the monster filter. Loading finds or creates the stored record, keeps
 * it in `saved`, turns its flags into options and hands the filtered, sorted monsters to the
 * callback. The flag tables tie stored getters and setters to option values by position, and
 * saving, reading back and labelling share that order. Filtering first reduces a monster, built-in
 * or home-made, to the same plain facts, so the tests need not know where it came from. Until a
 * record is loaded, `saved` is null: saving does nothing and filtering passes the whole list
 * through.
 */
#include "app/services/filters/vl_filter_monsters.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/vl_filter_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/records/monsters/dnd_monster_records.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDAlignment;
using quorin::DnDMonsterRaces;
using quorin::DnDSizes;
using CR = VLCDFilterMonsterChallengeRating;
using Race = VLCDFilterMonsterRace;
using SizeFilter = VLCDFilterSize;
using Alignment = CustomPAlignment;

// The 34 listed ratings; "> 30" (`greater`) is a flag of its own.
constexpr std::array<StoredFlag<CR>, 34> ratingTable{{
    {&CR::zero, &CR::setZero},
    {&CR::eighth, &CR::setEighth},
    {&CR::quarter, &CR::setQuarter},
    {&CR::half, &CR::setHalf},
    {&CR::one, &CR::setOne},
    {&CR::two, &CR::setTwo},
    {&CR::three, &CR::setThree},
    {&CR::four, &CR::setFour},
    {&CR::five, &CR::setFive},
    {&CR::six, &CR::setSix},
    {&CR::seven, &CR::setSeven},
    {&CR::eight, &CR::setEight},
    {&CR::nine, &CR::setNine},
    {&CR::ten, &CR::setTen},
    {&CR::eleven, &CR::setEleven},
    {&CR::twelve, &CR::setTwelve},
    {&CR::thirteen, &CR::setThirteen},
    {&CR::fourteen, &CR::setFourteen},
    {&CR::fifteen, &CR::setFifteen},
    {&CR::sixteen, &CR::setSixteen},
    {&CR::seventeen, &CR::setSeventeen},
    {&CR::eighteen, &CR::setEighteen},
    {&CR::nineteen, &CR::setNineteen},
    {&CR::twenty, &CR::setTwenty},
    {&CR::twentyOne, &CR::setTwentyOne},
    {&CR::twentyTwo, &CR::setTwentyTwo},
    {&CR::twentyThree, &CR::setTwentyThree},
    {&CR::twentyFour, &CR::setTwentyFour},
    {&CR::twentyFive, &CR::setTwentyFive},
    {&CR::twentySix, &CR::setTwentySix},
    {&CR::twentySeven, &CR::setTwentySeven},
    {&CR::twentyEight, &CR::setTwentyEight},
    {&CR::twentyNine, &CR::setTwentyNine},
    {&CR::thirty, &CR::setThirty},
}};

// Turns a position in `ratingTable` into its rating: 0 to 3 are the fractions, and from 4 on the
// rating is the position less 3, so 4 gives 1 and 33 gives 30. A change to the table's order must
// be matched here.
double ratingAt(std::size_t position) {
  static constexpr std::array<double, 4> fractions{0, 0.125, 0.25, 0.5};
  return position < fractions.size() ? fractions[position] : static_cast<double>(position - 3);
}

// Keeps the stored flag and the race it stands for in one row, so reordering the table cannot
// separate them.
struct RaceOption {
  StoredFlag<Race> flag;
  DnDMonsterRaces race;
};

// By display name, as the alert lists them; "Other" (`other`) is a flag of its own.
const std::array<RaceOption, 24> raceTable{{
    {{&Race::aarakocra, &Race::setAarakocra}, DnDMonsterRaces::aarakocra},
    {{&Race::aberration, &Race::setAberration}, DnDMonsterRaces::aberration},
    {{&Race::beast, &Race::setBeast}, DnDMonsterRaces::beast},
    {{&Race::celestial, &Race::setCelestial}, DnDMonsterRaces::celestial},
    {{&Race::construct, &Race::setConstruct}, DnDMonsterRaces::construct},
    {{&Race::demon, &Race::setDemon}, DnDMonsterRaces::fiendDemon},
    {{&Race::devil, &Race::setDevil}, DnDMonsterRaces::fiendDevil},
    {{&Race::dragon, &Race::setDragon}, DnDMonsterRaces::dragon},
    {{&Race::dwarf, &Race::setDwarf}, DnDMonsterRaces::dwarf},
    {{&Race::elemental, &Race::setElemental}, DnDMonsterRaces::elemental},
    {{&Race::elf, &Race::setElf}, DnDMonsterRaces::elf},
    {{&Race::fey, &Race::setFey}, DnDMonsterRaces::fey},
    {{&Race::fiend, &Race::setFiend}, DnDMonsterRaces::fiend},
    {{&Race::giant, &Race::setGiant}, DnDMonsterRaces::giant},
    {{&Race::goblinoid, &Race::setGoblinoid}, DnDMonsterRaces::goblinoid},
    {{&Race::humanoid, &Race::setHumanoid}, DnDMonsterRaces::humanoid},
    {{&Race::monstrosity, &Race::setMonstrosity}, DnDMonsterRaces::monstrosity},
    {{&Race::ooze, &Race::setOoze}, DnDMonsterRaces::ooze},
    {{&Race::plant, &Race::setPlant}, DnDMonsterRaces::plant},
    {{&Race::swarmOfTinyAberations, &Race::setSwarmOfTinyAberations}, DnDMonsterRaces::swarmOfTinyAberations},
    {{&Race::swarmOfTinyBeasts, &Race::setSwarmOfTinyBeasts}, DnDMonsterRaces::swarmOfTinyBeasts},
    {{&Race::swarmOfTinyMonstrosities, &Race::setSwarmOfTinyMonstrosities},
     DnDMonsterRaces::swarmOfTinyMonstrosities},
    {{&Race::swarmOfTinyPlants, &Race::setSwarmOfTinyPlants}, DnDMonsterRaces::swarmOfTinyPlants},
    {{&Race::undead, &Race::setUndead}, DnDMonsterRaces::undead},
}};

// Extracts the flags in table order for the helpers that take plain flag arrays, so a position
// they report is also an index into `raceTable`.
std::array<StoredFlag<Race>, 24> raceFlags() {
  std::array<StoredFlag<Race>, 24> flags{};
  std::ranges::transform(raceTable, flags.begin(), &RaceOption::flag);
  return flags;
}

// Runs parallel to `sizeCases`: a position chosen here is looked up there, so both need the same
// order. Position 2, for example, is medium in both.
constexpr std::array<StoredFlag<SizeFilter>, 6> sizeTable{{
    {&SizeFilter::tiny, &SizeFilter::setTiny},
    {&SizeFilter::small, &SizeFilter::setSmall},
    {&SizeFilter::medium, &SizeFilter::setMedium},
    {&SizeFilter::large, &SizeFilter::setLarge},
    {&SizeFilter::huge, &SizeFilter::setHuge},
    {&SizeFilter::gargantuan, &SizeFilter::setGargantuan},
}};
constexpr std::array<DnDSizes::Case, 6> sizeCases{DnDSizes::tiny,  DnDSizes::small, DnDSizes::medium,
                                                  DnDSizes::large, DnDSizes::huge,  DnDSizes::gargantuan};

constexpr std::array<StoredFlag<Alignment>, 9> alignmentTable{{
    {&Alignment::lawfulGood, &Alignment::setLawfulGood},
    {&Alignment::neutralGood, &Alignment::setNeutralGood},
    {&Alignment::chaoticGood, &Alignment::setChaoticGood},
    {&Alignment::lawfulNeutral, &Alignment::setLawfulNeutral},
    {&Alignment::trueNeutral, &Alignment::setTrueNeutral},
    {&Alignment::chaoticNeutral, &Alignment::setChaoticNeutral},
    {&Alignment::lawfulEvil, &Alignment::setLawfulEvil},
    {&Alignment::neutralEvil, &Alignment::setNeutralEvil},
    {&Alignment::chaoticEvil, &Alignment::setChaoticEvil},
}};
// Must keep the order of `alignmentTable`, since positions found there index this array. Position
// 4 pairs the flag `trueNeutral` with the case `neutralNeutral`; the names differ but the entry is
// the same.
constexpr std::array<DnDAlignment::Case, 9> alignmentCases{
    DnDAlignment::lawfulGood,    DnDAlignment::neutralGood,    DnDAlignment::chaoticGood,
    DnDAlignment::lawfulNeutral, DnDAlignment::neutralNeutral, DnDAlignment::chaoticNeutral,
    DnDAlignment::lawfulEvil,    DnDAlignment::neutralEvil,    DnDAlignment::chaoticEvil};

template <class Value>
bool filterMonstersContains(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

// What the tests read of one monster, gathered once per pass without writing to the store.
struct MonsterFacts {
  // Stays 0 when no record is found, so such a monster is tested and sorted as rating 0.
  double challengeRating = 0;
  // None counts as "Other" in the race test.
  std::optional<DnDMonsterRaces> race;
  // None passes the size test whatever sizes are chosen.
  std::optional<DnDSizes> size;
  // A home-made monster may have several, and one match is enough; an empty list passes the
  // alignment test.
  std::vector<DnDAlignment> alignments;
  std::optional<quorin::DnDSourceType> origin;
};

MonsterFacts filterMonstersStoredFacts(const UVLMonster& monster) {
  MonsterFacts facts;
  CustomPMonster* entity = liveEntity(monster.customMonster);
  // The origin is settled before the early return, so a home-made monster whose record is gone
  // still carries one. Its other facts keep their defaults: rating 0 and no race, size or
  // alignment.
  facts.origin = filterOrigin(true, entity != nullptr, entity ? entity->source() : nullptr);
  if (entity == nullptr) return facts;
  facts.challengeRating = entity->challengeRating();
  facts.race = DnDMonsterRaces::actions{}.getMonsterRaceFrom(entity->race());
  // A size record takes precedence over the single `size` value. If the record exists with nothing
  // chosen, the size stays empty and the single value is not consulted.
  if (const SizeFilter* sizes = liveEntity(entity->sizes())) {
    const auto chosen = chosenPositions<SizeFilter>(sizes, sizeTable);
    // Only one size is kept, the first position reported: if positions 1 and 3 come back in that
    // order, the monster counts as small.
    if (!chosen.empty()) facts.size = sizeCases[chosen.front()];
  } else {
    facts.size = DnDSizes::actions{}.getSizeFrom(entity->size());
  }
  // The same precedence as for sizes, but here each chosen alignment is kept. The single value is
  // read only when there is no alignment record, and is left out if it cannot be converted.
  if (const Alignment* alignments = liveEntity(entity->alignments())) {
    for (const std::size_t position : chosenPositions<Alignment>(alignments, alignmentTable))
      facts.alignments.emplace_back(alignmentCases[position]);
  } else if (auto single = DnDAlignment::actions{}.getAlignmentFrom(entity->alignment())) {
    facts.alignments.push_back(*single);
  }
  return facts;
}

// Picks the source of the facts: the stored record for a home-made monster, the record row for a
// built-in one. A built-in entry without a monster keeps only its canon origin.
MonsterFacts filterMonstersFactsOf(const UVLMonster& monster) {
  if (monster.isCustom) return filterMonstersStoredFacts(monster);
  MonsterFacts facts;
  facts.origin = quorin::DnDSourceType::canon;
  if (!monster.monster) return facts;
  const quorin::MonsterRecordRow& row = quorin::monsterRecordRow(*monster.monster);
  facts.challengeRating = row.challengeRating;
  facts.race = row.race;
  facts.size = row.size;
  facts.alignments = {row.alignment};
  return facts;
}

// Which blocks narrow the list: a block with nothing or everything chosen does not.
struct RestrictingBlocks {
  bool letter, origin, size, alignment, race, rating;

  // The totals are the full option counts, including the separate flags: 24 races plus "Other"
  // make 25, and 34 ratings plus "> 30" make 35. Choosing the 24 races without "Other" is 24 of
  // 25, so the block still narrows and drops monsters without a race. A new option needs its total
  // raised here and in isActive.
  explicit RestrictingBlocks(const MonsterFilterOptions& options)
      : letter(isPartlyChosen(options.alphabet.size(), 36)),
        origin(isPartlyChosen(options.sources.size(), 4)), size(isPartlyChosen(options.sizes.size(), 6)),
        alignment(isPartlyChosen(options.alignments.size(), 9)),
        race(isPartlyChosen(options.races.size() + (options.other ? 1 : 0), 25)),
        rating(isPartlyChosen(options.challengeRatings.size() + (options.greaterThanThirty ? 1 : 0), 35)) {}
};

// A monster must pass each narrowing block, while within a block one matching choice is enough.
// With sizes small and large and the race elf chosen, a large elf passes and a large giant does
// not.
bool filterMonstersPasses(const MonsterFilterOptions& options, const RestrictingBlocks& blocks,
                          const std::string& name, const MonsterFacts& facts) {
  if (blocks.letter && !passesLetter(name, options.alphabet)) return false;
  if (blocks.origin && !passesOrigin(facts.origin, options.sources)) return false;
  if (blocks.alignment && !facts.alignments.empty() &&
      std::ranges::none_of(facts.alignments,
                           [&](DnDAlignment a) { return filterMonstersContains(options.alignments, a); }))
    return false;
  if (blocks.size && facts.size && !filterMonstersContains(options.sizes, *facts.size)) return false;
  if (blocks.rating) {
    // Ratings above 30 depend on the flag alone; exactly 30 is still looked up in the list. The
    // lookup compares doubles for equality, which works for the listed values because 0.125, 0.25,
    // 0.5 and whole numbers of this size are exact in binary. A rating between the listed ones,
    // such as 0.3, fails whenever this block narrows.
    const bool ratingPasses = facts.challengeRating > 30
                                  ? options.greaterThanThirty
                                  : filterMonstersContains(options.challengeRatings, facts.challengeRating);
    if (!ratingPasses) return false;
  }
  // A known race must be among the chosen ones, even when "Other" is chosen; "Other" admits only
  // monsters with no race.
  if (blocks.race && !(facts.race ? filterMonstersContains(options.races, *facts.race) : options.other))
    return false;
  return true;
}

// Holds the sort keys beside the monster, so the name is normalised once per monster and not again
// in each comparison.
struct FilterMonstersSortEntry {
  double challengeRating;
  std::string name;
  std::shared_ptr<UVLMonster> monster;
};

// Labels keep the order of the options, so a label's index is also its position in the matching
// flag table.
template <class Option, std::size_t Count, class Label>
std::vector<std::string> labelsOf(const std::array<Option, Count>& options, Label label) {
  std::vector<std::string> labels;
  for (const Option& option : options)
    labels.push_back(label(option));
  return labels;
}

} // namespace

// The list is built on the first call and then shared, so the returned reference stays valid for
// later callers.
const std::vector<std::string>& monsterRaceOptions() {
  static const std::vector<std::string> options = [] {
    std::vector<std::string> names =
        labelsOf(raceTable, [](const RaceOption& option) { return option.race.proper(); });
    // Added last, at index 24, which is where save reads the "Other" choice.
    names.emplace_back("Other");
    return names;
  }();
  return options;
}

// Built from `sizeCases`, so the label order follows the order in which size flags are written and
// read.
const std::vector<std::string>& monsterSizeOptions() {
  static const std::vector<std::string> options =
      labelsOf(sizeCases, [](DnDSizes::Case size) { return DnDSizes(size).proper(); });
  return options;
}

const std::vector<std::string>& monsterAlignmentOptions() {
  static const std::vector<std::string> options =
      labelsOf(alignmentCases, [](DnDAlignment::Case alignment) { return DnDAlignment(alignment).proper(); });
  return options;
}

// An empty builder is skipped. With no record loaded the builder is still called, but receives no
// options.
void VLFilterMonsters::showFilterAlert(const MonsterFilterAlertBuilder& builder) const {
  if (builder) builder(displayOptions());
}

// Loads the stored record into `saved`, then filters the full monster list with it. If no manager
// can be obtained, `saved` is left as it was: on a first load that means no options, and the
// callback still gets the unfiltered list.
void VLFilterMonsters::getMainFilterManager(const UVLObjectListHandler& completion) {
  if (VLCDFilterManager* manager = mainFilterManagerForLoad()) {
    VLCDFilterMonsters* stored = liveEntity(manager->monsters());
    // The null test on `stored` must come first, as the later operands dereference it.
    const bool complete = stored != nullptr && stored->alphabetical() && stored->challengeRating() &&
                          stored->size() && stored->alignment() && stored->race();
    // A record lacking one of these blocks is replaced, not patched: it is deleted and the
    // deletion saved before a default record is inserted. The choices it still held are lost and
    // the defaults apply.
    if (stored != nullptr && !complete) {
      platform::foundation::checkSucceeded(
          CoreDataStack::persistentContainer().viewContext().deleteObject(stored),
          "an incomplete monster filter");
      CoreDataStack::saveContext();
    }
    saved = complete ? stored : createStoredFilter(*manager);
  }
  applyFilter(filterOptions(), allMonsters(), completion);
}

// Writes the alert's choices into the loaded record in three stages: decide which blocks to write,
// check that their records exist, then set the flags and save once. Without a loaded record it
// only logs.
void VLFilterMonsters::save(const MonsterFilterChoices& choices) {
  if (saved == nullptr) {
    platform::foundation::log("no monster filter set");
    return;
  }
  // A list shorter than its block's full option count leaves that block unchanged, so an empty
  // list means "keep" and not "clear". These minimum sizes also make the fixed indexes 34 and 24
  // below valid.
  const bool writeSources = choices.sources.size() >= 4;
  const bool writeAlphabet = choices.alphabet.size() >= 36;
  const bool writeRatings = choices.challengeRatings.size() >= 35;
  const bool writeSizes = choices.sizes.size() >= 6;
  const bool writeRaces = choices.races.size() >= 25;
  const bool writeAlignments = choices.alignments.size() >= 9;
  // Every record is checked before the first flag is written, so a refused save leaves nothing
  // half-written for a later save to store.
  const std::array<std::pair<bool, const char*>, 6> missing{{
      {writeSources && saved->sources() == nullptr, "no source filter exists"},
      {writeAlphabet && saved->alphabetical() == nullptr, "no alpha filter exists"},
      {writeRatings && saved->challengeRating() == nullptr, "no challenge rating filter exists"},
      {writeSizes && saved->size() == nullptr, "no size filter exists"},
      {writeRaces && saved->race() == nullptr, "no race filter exists"},
      {writeAlignments && saved->alignment() == nullptr, "no alignment filter exists"},
  }};
  // The first missing record ends the save, including for blocks whose records do exist. A block
  // that is not being written does not count as missing.
  for (const auto& [isMissing, line] : missing) {
    if (isMissing) {
      platform::foundation::log(line);
      return;
    }
  }
  if (writeSources) writeFlags(*saved->sources(), sourceFlags(), choices.sources);
  if (writeAlphabet) {
    writeFlags(*saved->alphabetical(), alphabetFlags(), choices.alphabet);
    platform::foundation::checkSucceeded(saved->alphabetical()->setForward(choices.alphabeticalForward),
                                         "a sort");
  }
  if (writeRatings) {
    CR& ratings = *saved->challengeRating();
    writeFlags<CR>(ratings, ratingTable, choices.challengeRatings);
    // The table covers positions 0 to 33; the 35th choice, index 34, is the separate "> 30" flag.
    platform::foundation::checkSucceeded(ratings.setGreater(choices.challengeRatings[34]), "a filter flag");
    platform::foundation::checkSucceeded(ratings.setForward(choices.challengeRatingForward), "a sort");
  }
  if (writeSizes) writeFlags<SizeFilter>(*saved->size(), sizeTable, choices.sizes);
  if (writeRaces) {
    writeFlags<Race>(*saved->race(), raceFlags(), choices.races);
    // Index 24 follows the 24 table races and is the "Other" choice.
    platform::foundation::checkSucceeded(saved->race()->setOther(choices.races[24]), "a filter flag");
  }
  if (writeAlignments) writeFlags<Alignment>(*saved->alignment(), alignmentTable, choices.alignments);
  CoreDataStack::saveContext();
}

// No value means that no record is loaded, which differs from a loaded record with nothing chosen.
std::optional<SelectedSources> VLFilterMonsters::selectedSources() const {
  if (saved == nullptr) return std::nullopt;
  return selectedSourcesOf(saved->sources());
}

std::optional<SelectedAlphabet> VLFilterMonsters::selectedAlphabet() const {
  if (saved == nullptr) return std::nullopt;
  return selectedAlphabetOf(saved->alphabetical());
}

// Reads the chosen ratings both as numbers for filtering and as labels for display. No value comes
// back when either the filter or its rating record is absent.
std::optional<SelectedChallengeRatings> VLFilterMonsters::selectedChallengeRatings() const {
  const CR* ratings = saved ? saved->challengeRating() : nullptr;
  if (ratings == nullptr) return std::nullopt;
  SelectedChallengeRatings selected;
  for (const std::size_t position : chosenPositions<CR>(ratings, ratingTable)) {
    selected.ratings.push_back(ratingAt(position));
    selected.labels.push_back(quorin::DnDMonster::actions{}.challengeRatingStringFrom(ratingAt(position)));
  }
  selected.greater = ratings->greater();
  // "> 30" has no single number, so it adds a label but no entry in `ratings`. With 1, 2 and ">
  // 30" chosen there are three labels and two ratings, and `greater` tells filtering about the
  // third.
  if (selected.greater) selected.labels.push_back(filterChallengeRatings().back());
  selected.forward = ratings->forward();
  return selected;
}

std::optional<SelectedMonsterRaces> VLFilterMonsters::selectedRaces() const {
  const Race* races = saved ? saved->race() : nullptr;
  if (races == nullptr) return std::nullopt;
  SelectedMonsterRaces selected;
  // The positions come from the array built by raceFlags, which follows `raceTable`, so they can
  // index that table directly.
  for (const std::size_t position : chosenPositions<Race>(races, raceFlags())) {
    selected.names.push_back(raceTable[position].race.proper());
    selected.races.push_back(raceTable[position].race);
  }
  selected.other = races->other();
  // "Other" adds a name but no race, so `names` can be one longer than `races`; the two must not
  // be walked in step past the end of `races`.
  if (selected.other) selected.names.emplace_back("Other");
  return selected;
}

// Each chosen position yields a name and a size together, so the two lists match index for index.
std::optional<SelectedSizes> VLFilterMonsters::selectedSizes() const {
  const SizeFilter* sizes = saved ? saved->size() : nullptr;
  if (sizes == nullptr) return std::nullopt;
  SelectedSizes selected;
  for (const std::size_t position : chosenPositions<SizeFilter>(sizes, sizeTable)) {
    const DnDSizes size = sizeCases[position];
    selected.names.push_back(size.proper());
    selected.sizes.push_back(size);
  }
  return selected;
}

// Translates stored flags through `alignmentCases`; as with sizes, names and values are added in
// pairs and share their indexes.
std::optional<SelectedAlignments> VLFilterMonsters::selectedAlignments() const {
  const Alignment* alignments = saved ? saved->alignment() : nullptr;
  if (alignments == nullptr) return std::nullopt;
  SelectedAlignments selected;
  for (const std::size_t position : chosenPositions<Alignment>(alignments, alignmentTable)) {
    const DnDAlignment alignment = alignmentCases[position];
    selected.names.push_back(alignment.proper());
    selected.alignments.push_back(alignment);
  }
  return selected;
}

// Collects the labels shown to the user. A block whose record is absent keeps the default value of
// its fields, while an unloaded filter gives no options at all.
std::optional<MonsterFilterDisplayOptions> VLFilterMonsters::displayOptions() const {
  if (saved == nullptr) return std::nullopt;
  MonsterFilterDisplayOptions display;
  if (auto alphabet = selectedAlphabet()) {
    display.alphabeticalForward = alphabet->forward;
    display.alphabet = alphabet->characters;
  }
  if (auto ratings = selectedChallengeRatings()) {
    display.challengeRatingForward = ratings->forward;
    display.challengeRatings = ratings->labels;
  }
  if (auto races = selectedRaces()) display.races = races->names;
  if (auto sizes = selectedSizes()) display.sizes = sizes->names;
  if (auto alignments = selectedAlignments()) display.alignments = alignments->names;
  display.sources = selectedSourcesOf(saved->sources()).labels;
  return display;
}

// The counterpart of displayOptions for filtering: it takes typed values instead of labels. "> 30"
// and "Other" therefore travel as separate flags, which RestrictingBlocks adds back into its
// counts.
std::optional<MonsterFilterOptions> VLFilterMonsters::filterOptions() const {
  if (saved == nullptr) return std::nullopt;
  MonsterFilterOptions options;
  if (auto alphabet = selectedAlphabet()) {
    options.alphabeticalForward = alphabet->forward;
    options.alphabet = alphabet->characters;
  }
  if (auto ratings = selectedChallengeRatings()) {
    options.challengeRatingForward = ratings->forward;
    options.challengeRatings = ratings->ratings;
    options.greaterThanThirty = ratings->greater;
  }
  if (auto races = selectedRaces()) {
    options.races = races->races;
    options.other = races->other;
  }
  if (auto sizes = selectedSizes()) options.sizes = sizes->sizes;
  if (auto alignments = selectedAlignments()) options.alignments = alignments->alignments;
  options.sources = selectedSourcesOf(saved->sources()).types;
  return options;
}

// Active means that at least one block narrows the list. Display labels are counted because they
// already include "> 30" and "Other", which gives the totals 35 and 25. Sort directions are not
// considered, so a reversed order alone does not make the filter active.
bool VLFilterMonsters::isActive() const {
  const auto display = displayOptions();
  if (!display) return false;
  return isPartlyChosen(display->alphabet.size(), 36) ||
         isPartlyChosen(display->challengeRatings.size(), 35) || isPartlyChosen(display->races.size(), 25) ||
         isPartlyChosen(display->sizes.size(), 6) || isPartlyChosen(display->alignments.size(), 9) ||
         isPartlyChosen(display->sources.size(), 4);
}

// Saves at once, so a newly created default record does not wait for the user's first save to be
// stored.
VLCDFilterMonsters* VLFilterMonsters::createStoredFilter(VLCDFilterManager& manager) {
  VLCDFilterMonsters* filter = insertDefaultMonsterFilter(manager);
  CoreDataStack::saveContext();
  return filter;
}

void VLFilterMonsters::applyFilter(const std::optional<MonsterFilterOptions>& options,
                                   const UVLMonsterList& monsters, const UVLObjectListHandler& completion) {
  UVLObjectList objects;
  objects.reserve(monsters.size());
  // Without options the monsters are passed on in their given order, neither filtered nor sorted.
  if (!options) {
    for (const auto& monster : monsters)
      objects.push_back(monster->asObject());
    completion(objects);
    return;
  }
  // Worked out once for the whole pass, since it depends on the options and not on the monster.
  const RestrictingBlocks blocks(*options);
  std::vector<FilterMonstersSortEntry> kept;
  for (const auto& monster : monsters) {
    const MonsterFacts facts = filterMonstersFactsOf(*monster);
    std::string name = monster->name();
    // The letter test sees the name as given, while the sort key is NFC-normalised, so an accented
    // letter stored as one character or as letter plus combining mark compares equal.
    if (filterMonstersPasses(*options, blocks, name, facts))
      kept.push_back({facts.challengeRating, platform::foundation::nfc(name), monster});
  }
  // Sorts by rating, then by name, each in its own direction. The sort is stable, so monsters
  // equal in both keep their input order.
  std::ranges::stable_sort(
      kept, [&options](const FilterMonstersSortEntry& lhs, const FilterMonstersSortEntry& rhs) {
        // Comparing the direction flag with the "less than" result reverses the order when the
        // flag is false. For ratings 2 and 5, forward gives true == true, so 2 comes first;
        // backward gives false == true, so 5 does.
        if (lhs.challengeRating != rhs.challengeRating)
          return options->challengeRatingForward == (lhs.challengeRating < rhs.challengeRating);
        // Equal names must return false before the direction is applied. In backward order the
        // line below would give false == false, placing each of two equal entries before the
        // other, which breaks the strict weak ordering the sort requires.
        if (lhs.name == rhs.name) return false;
        return options->alphabeticalForward == (lhs.name < rhs.name);
      });
  for (const FilterMonstersSortEntry& entry : kept)
    objects.push_back(entry.monster->asObject());
  // Called exactly once on either path, before this method returns, and with an empty list when no
  // monster passes.
  completion(objects);
}

} // namespace velmora
