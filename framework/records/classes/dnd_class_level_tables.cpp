// The level tables of the built-in classes: what each level brings, with the proficiency bonus,
// and for ten classes a second block with their spells or their own resources. The numbers come
// from the class level rows; the feature texts are the table's own.

#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/class_level_row.h"
#include "framework/models/vl_row.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace quorin {

namespace {

using Features = std::array<std::string_view, 20>;

// Used where the improvement is the whole cell; cells that combine it with other features spell
// the words out.
constexpr std::string_view kImprovement = "Ability Score Improvement";

// What each level brings, levels 1 to 20; indexed by DnDClasses::Case.
constexpr auto kFeatures = std::to_array<Features>({
    // barbarian
    {"Rage, Unarmored Defense",
     "Reckless Attack, Danger Sense",
     "Primal Path",
     kImprovement,
     "Extra Attack, Fast Movement",
     "Path feature",
     "Feral Instinct",
     kImprovement,
     "Brutal Critical",
     "Path feature",
     "Relentless Rage",
     kImprovement,
     "Brutal Critical",
     "Path feature",
     "Persistent Rage",
     kImprovement,
     "Brutal Critical",
     "Indomitable Might",
     kImprovement,
     "Primal Champion"},
    // bard
    {"Spellcasting, Bardic Inspiration (d6)",
     "Jack of All Trades, Song of Rest (d6)",
     "Bard College, Expertise",
     kImprovement,
     "Bardic Inspiration (d8), Font of Inspiration",
     "Countercharm, Bard College feature",
     "-",
     kImprovement,
     "Song of Rest (d8)",
     "Bardic Inspiration (d10), Expertise, Magical Secrets",
     "-",
     kImprovement,
     "Song of Rest (d10)",
     "Magical Secrets, Bard College feature",
     "Bardic Inspiration (d12)",
     kImprovement,
     "Song of Rest (d12)",
     "Magical Secrets",
     kImprovement,
     "Superior Inspiration"},
    // druid
    {"Spellcasting, Druidic",
     "Wild Shape, Druid Circle",
     "-",
     "Wild Shape Improvement, Ability Score Improvement",
     "-",
     "Druid Circle feature",
     "-",
     "Wild Shape Improvement, Ability Score Improvement",
     "-",
     "Druid Circle feature",
     "-",
     kImprovement,
     "-",
     "Druid Circle feature",
     "-",
     kImprovement,
     "-",
     "Timeless Body, Beast Spells",
     kImprovement,
     "Archdruid"},
    // cleric
    {"Spellcasting, Divine Domain",
     "Channel Divinity (1/rest), Divine Domain feature",
     "-",
     kImprovement,
     "Destroy Undead (CR 1/2)",
     "Channel Divinity (2/rest), Divine Domain feature",
     "-",
     "Ability Score Improvement, Destroy Undead (CR 1), Divine Domain feature",
     "-",
     "Divine Intervention",
     "Destroy Undead (CR 2)",
     kImprovement,
     "-",
     "Destroy Undead (CR 3)",
     "-",
     kImprovement,
     "Destroy Undead (CR 4), Divine Domain feature",
     "Channel Divinity (3/rest)",
     kImprovement,
     "Divine Intervention Improvement"},
    // paladin
    {"Divine Sense, Lay on Hands",
     "Fighting Style, Spellcasting, Divine Smite",
     "Divine Health, Sacred Oath",
     kImprovement,
     "Extra Attack",
     "Aura of Protection",
     "Sacred Oath feature",
     kImprovement,
     "-",
     "Aura of Courage",
     "Improved Divine Smite",
     kImprovement,
     "-",
     "Cleansing Touch",
     "Sacred Oath feature",
     kImprovement,
     "-",
     "Aura improvements",
     kImprovement,
     "Sacred Oath feature"},
    // rogue
    {"Expertise, Sneak Attack, Thieves' Cant",
     "Cunning Action",
     "Roguish Archetype",
     kImprovement,
     "Uncanny Dodge",
     "Expertise",
     "Evasion",
     kImprovement,
     "Roguish Archetype feature",
     kImprovement,
     "Reliable Talent",
     kImprovement,
     "Roguish Archetype feature",
     "Blindsense",
     "Slippery Mind",
     kImprovement,
     "Roguish Archetype feature",
     "Elusive",
     kImprovement,
     "Stroke of Luck"},
    // ranger
    {"Favored Enemy, Natural Explorer",
     "Fighting Style, Spellcasting",
     "Ranger Archetype, Primeval Awareness",
     kImprovement,
     "Extra Attack",
     "Favored Enemy Improvements, Natural Explorer Improvements",
     "Ranger Archetype feature",
     "Ability Score Improvement, Land's Stride",
     "-",
     "Natural Explorer improvement, Hide in Plain Sight",
     "Ranger Archetype feature",
     kImprovement,
     "-",
     "Favored enemy improvement, Vanish",
     "Ranger Archetype feature",
     kImprovement,
     "-",
     "Feral Senses",
     kImprovement,
     "Foe Slayer"},
    // warlock
    {"Otherworldly Patron, Pact Magic",
     "Eldritch Invocations",
     "Pact Boon",
     kImprovement,
     "-",
     "Otherworldly Patron feature",
     "-",
     kImprovement,
     "-",
     "Otherworldly Patron feature",
     "Mystic Arcanum (6th level)",
     kImprovement,
     "Mystic Arcanum (7th level)",
     "Otherworldly Patron feature",
     "Mystic Arcanum (8th level)",
     kImprovement,
     "Mystic Arcanum (9th level)",
     "-",
     kImprovement,
     "Eldritch Master"},
    // wizard
    {"Spellcasting, Arcane Recovery",
     "Arcane Tradition",
     "-",
     kImprovement,
     "-",
     "Arcane Tradition feature",
     "-",
     kImprovement,
     "-",
     "Arcane Tradition feature",
     "-",
     kImprovement,
     "",
     "Arcane Tradition feature",
     "-",
     kImprovement,
     "-",
     "Spell Mastery",
     kImprovement,
     "Signature Spells"},
    // sorcerer
    {"Spellcasting, Sorcerous Origin",
     "Font of Magic",
     "Metamagic",
     kImprovement,
     "-",
     "Sorcerous Origin feature",
     "-",
     kImprovement,
     "-",
     "Metamagic",
     "-",
     kImprovement,
     "-",
     "Sorcerous Origin feature",
     "-",
     kImprovement,
     "Metamagic",
     "Sorcerous Origin feature",
     kImprovement,
     "Sorcerous Restoration"},
    // fighter
    {"Fighting Style, Second Wind",
     "Action Surge (1x)",
     "Martial Archetype",
     kImprovement,
     "Extra Attack (x1)",
     kImprovement,
     "Martial Archetype feature",
     kImprovement,
     "Indomitable (x1)",
     "Martial Archetype feature",
     "Extra Attack (x2)",
     kImprovement,
     "Indomitable (x2)",
     kImprovement,
     "Martial Archetype feature",
     kImprovement,
     "Action Surge (x2), Indomitable (x3)",
     "Martial Archetype Improvement",
     kImprovement,
     "Extra Attack (x3)"},
    // monk
    {"Unarmored Defense, Martial Arts",
     "Ki, Unarmored Movement",
     "Monastic Tradition, Deflect Missiles",
     "Ability Score Improvement, Slow Fall",
     "Extra Attack, Stunning Strike",
     "Ki-Empowered Strikes, Monastic Tradition feature",
     "Evasion, Stillness of Mind",
     kImprovement,
     "Unarmored Movement improvement",
     "Purity of Body",
     "Monastic Tradition feature",
     kImprovement,
     "Tongue of the Sun and Moon",
     "Diamond Soul",
     "Timeless Body",
     kImprovement,
     "Monastic Tradition feature",
     "Empty Body",
     kImprovement,
     "Perfect Self"},
});
// Ties the table length to monk as the last case. Only the number of rows is checked, so their
// order has to be kept by hand. A row with fewer than 20 texts would still compile and end in
// empty cells.
static_assert(kFeatures.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

// Covers the numbers 1 to 20, the range of levels in these tables; 11, 12 and 13 rightly take "th"
// through the default branch.
std::string ordinal(std::int64_t number) {
  switch (number) {
  case 1:
    return "1st";
  case 2:
    return "2nd";
  case 3:
    return "3rd";
  default:
    return std::to_string(number) + "th";
  }
}

// A zero means that the class has nothing of the kind at this level, which the table shows as a
// dash.
std::string countOrDash(std::int64_t count) {
  return count == 0 ? "-" : std::to_string(count);
}

// A missing count and a count of 0 look the same in the table: both become "-".
std::string optionalCount(const std::optional<std::int64_t>& count) {
  return countOrDash(count.value_or(0));
}

// The one spell level at which a pact caster has slots (0 before it has any).
std::int64_t pactSlotLevel(const ClassLevelRow& row) {
  // Takes the first non-zero entry, so slots of 0, 0, 2 give index 2 and level 3. This suits only
  // rows that have slots at a single level; with several it would report the lowest.
  for (std::size_t index = 0; index < row.slots.size(); ++index) {
    if (row.slots[index] != 0) return static_cast<std::int64_t>(index) + 1;
  }
  return 0;
}

using CellText = std::string (*)(const ClassLevelRow&);

// Describes one column: its heading, its width and how to get its cell from a level row. Header
// and body are both built from the same list, so they cannot differ in number or width of columns.
struct LevelColumn {
  std::string_view title;
  VLTableSize size = VLTableSize::VL1;
  // Left null for the features column, whose text comes from kFeatures and not from the level row.
  CellText text = nullptr;
};

// The slot level is a template argument so that each column gets a plain function that fits
// CellText, which has no room for a second parameter. It counts from 1, as the headings do.
template <std::size_t SlotLevel>
std::string slotCount(const ClassLevelRow& row) {
  // Slots are stored from index 0, so level 1 reads slots[0] and level 9 reads slots[8].
  return countOrDash(row.slots[SlotLevel - 1]);
}

std::string levelNumber(const ClassLevelRow& row) {
  return std::to_string(row.level);
}

// Gives "3rd" where levelNumber gives "3"; the ranger and monk blocks use this form.
std::string levelOrdinal(const ClassLevelRow& row) {
  return ordinal(row.level);
}

std::string cantrips(const ClassLevelRow& row) {
  return optionalCount(row.cantrips);
}

std::string known(const ClassLevelRow& row) {
  return optionalCount(row.known);
}

// Values from kUnlimitedRages upward stand for no limit and must not be printed as a number.
std::string rages(const ClassLevelRow& row) {
  return row.rages >= ClassLevelRow::kUnlimitedRages ? "Unlimited" : std::to_string(row.rages);
}

// The sign is added by hand because std::to_string writes none for positive numbers.
std::string rageDamage(const ClassLevelRow& row) {
  return "+" + std::to_string(row.rageDamage);
}

// The row holds just the number of faces, so 4 reads "1d4".
std::string martialArts(const ClassLevelRow& row) {
  return "1d" + std::to_string(row.martialArtsDie);
}

std::string kiPoints(const ClassLevelRow& row) {
  return countOrDash(row.kiPoints);
}

// No bonus gives a dash; 10 gives "+10 ft."
std::string unarmoredMovement(const ClassLevelRow& row) {
  return row.unarmoredMovement == 0 ? "-" : "+" + std::to_string(row.unarmoredMovement) + " ft.";
}

// Shows how many slots there are at the one level that pactSlotLevel finds; pactSlotLevelText
// shows which level that is.
std::string pactSlots(const ClassLevelRow& row) {
  const std::int64_t slotLevel = pactSlotLevel(row);
  // The test for 0 has to come first: without slots the index would be -1, which wraps to a huge
  // value when cast.
  return slotLevel == 0 ? "-" : countOrDash(row.slots[static_cast<std::size_t>(slotLevel - 1)]);
}

std::string pactSlotLevelText(const ClassLevelRow& row) {
  return ordinal(pactSlotLevel(row));
}

std::string invocations(const ClassLevelRow& row) {
  return countOrDash(row.invocations);
}

std::string proficiencyBonus(const ClassLevelRow& row) {
  return "+" + std::to_string(row.proficiencyBonus);
}

// The row holds the number of dice, and 3 of them read "3d6".
std::string sneakAttack(const ClassLevelRow& row) {
  return std::to_string(row.sneakAttackDice) + "d6";
}

// Shared by the bard, druid, cleric, wizard and sorcerer. Nine columns of VL1 leave a width of
// three for the columns in front, as the numbers in the sizes of each block add up to 12.
constexpr std::array<LevelColumn, 9> kFullCasterSlots{{
    {"1st", VLTableSize::VL1, slotCount<1>},
    {"2nd", VLTableSize::VL1, slotCount<2>},
    {"3rd", VLTableSize::VL1, slotCount<3>},
    {"4th", VLTableSize::VL1, slotCount<4>},
    {"5th", VLTableSize::VL1, slotCount<5>},
    {"6th", VLTableSize::VL1, slotCount<6>},
    {"7th", VLTableSize::VL1, slotCount<7>},
    {"8th", VLTableSize::VL1, slotCount<8>},
    {"9th", VLTableSize::VL1, slotCount<9>},
}};

// The width is a parameter because the space left differs: the paladin has 2 + 5 x 2 = 12 with
// VL2, the ranger 3 + 4 + 5 x 1 = 12 with VL1.
constexpr std::array<LevelColumn, 5> halfCasterSlots(VLTableSize size) {
  return {{{"1st", size, slotCount<1>},
           {"2nd", size, slotCount<2>},
           {"3rd", size, slotCount<3>},
           {"4th", size, slotCount<4>},
           {"5th", size, slotCount<5>}}};
}

// Columns in front of a block of slot columns.
template <std::size_t Leading, std::size_t Slots>
constexpr std::array<LevelColumn, Leading + Slots>
joinedColumns(const std::array<LevelColumn, Leading>& leading, const std::array<LevelColumn, Slots>& slots) {
  // The array starts with default columns, and the two loops then overwrite each of them. For the
  // bard, the leading columns take indexes 0 to 2 and the slots 3 to 11.
  std::array<LevelColumn, Leading + Slots> columns{};
  for (std::size_t index = 0; index < Leading; ++index)
    columns[index] = leading[index];
  // The offset by Leading keeps the slot columns behind the leading ones.
  for (std::size_t index = 0; index < Slots; ++index)
    columns[Leading + index] = slots[index];
  return columns;
}

// Used for the first block of every class but the rogue. The widths 2, 3 and 7 make up the full
// 12.
constexpr std::array<LevelColumn, 3> kFeatureColumns{{
    {"Level", VLTableSize::VL2, levelNumber},
    {"Prof. Bonus", VLTableSize::VL3, proficiencyBonus},
    {"Features", VLTableSize::VL7, nullptr},
}};
// The extra column takes its width of 2 from its neighbours: the bonus shrinks from 3 to 2 and the
// features from 7 to 6.
constexpr std::array<LevelColumn, 4> kRogueFeatureColumns{{
    {"Level", VLTableSize::VL2, levelNumber},
    {"Prof. Bonus", VLTableSize::VL2, proficiencyBonus},
    {"Sneak Attack", VLTableSize::VL2, sneakAttack},
    {"Features", VLTableSize::VL6, nullptr},
}};

constexpr std::array<LevelColumn, 3> kBarbarianColumns{{
    {"Level", VLTableSize::VL2, levelNumber},
    {"Rages", VLTableSize::VL5, rages},
    {"Rage Damage", VLTableSize::VL5, rageDamage},
}};
// Three leading columns of VL1 and nine slot columns fill the 12 exactly, so another column would
// need one of them to go.
constexpr auto kBardColumns =
    joinedColumns(std::array<LevelColumn, 3>{{{"LVL", VLTableSize::VL1, levelNumber},
                                              {"C.", VLTableSize::VL1, cantrips},
                                              {"S.", VLTableSize::VL1, known}}},
                  kFullCasterSlots);
// The druid has no column for known spells, so the cantrips can take VL2.
constexpr auto kDruidColumns =
    joinedColumns(std::array<LevelColumn, 2>{{{"LVL", VLTableSize::VL1, levelNumber},
                                              {"Cntrps", VLTableSize::VL2, cantrips}}},
                  kFullCasterSlots);
constexpr auto kClericColumns = joinedColumns(
    std::array<LevelColumn, 2>{{{"LVL", VLTableSize::VL1, levelNumber}, {"Cp.", VLTableSize::VL2, cantrips}}},
    kFullCasterSlots);
// Takes no cantrips column, which leaves room for slot columns twice as wide as the ranger's.
constexpr auto kPaladinColumns =
    joinedColumns(std::array<LevelColumn, 1>{{{"Level", VLTableSize::VL2, levelNumber}}},
                  halfCasterSlots(VLTableSize::VL2));
constexpr auto kRangerColumns =
    joinedColumns(std::array<LevelColumn, 2>{{{"Level", VLTableSize::VL3, levelOrdinal},
                                              {"Spells Known", VLTableSize::VL4, known}}},
                  halfCasterSlots(VLTableSize::VL1));
// Pact slots share one spell level, so two columns, number and level, replace a column per slot
// level. Six columns of VL2 give 12.
constexpr std::array<LevelColumn, 6> kWarlockColumns{{
    {"Level", VLTableSize::VL2, levelNumber},
    {"Cantrips", VLTableSize::VL2, cantrips},
    {"Spells", VLTableSize::VL2, known},
    {"Slots", VLTableSize::VL2, pactSlots},
    {"Slot Level", VLTableSize::VL2, pactSlotLevelText},
    {"Invocations", VLTableSize::VL2, invocations},
}};
constexpr auto kWizardColumns = joinedColumns(
    std::array<LevelColumn, 2>{{{"LVL", VLTableSize::VL1, levelNumber}, {"C.", VLTableSize::VL2, cantrips}}},
    kFullCasterSlots);
constexpr auto kSorcererColumns =
    joinedColumns(std::array<LevelColumn, 3>{{{"LVL", VLTableSize::VL1, levelNumber},
                                              {"C.", VLTableSize::VL1, cantrips},
                                              {"Sp.", VLTableSize::VL1, known}}},
                  kFullCasterSlots);
// The widths 2, 3, 3 and 4 add up to 12.
constexpr std::array<LevelColumn, 4> kMonkColumns{{
    {"Level", VLTableSize::VL2, levelOrdinal},
    {"Martial Arts", VLTableSize::VL3, martialArts},
    {"Ki Points", VLTableSize::VL3, kiPoints},
    {"Unarmored Movement", VLTableSize::VL4, unarmoredMovement},
}};

// Title and columns of the block below the features. The span only refers to its columns, so they
// must outlive it; the arrays above do, being constants at namespace scope.
struct SecondBlock {
  std::string_view title;
  // Empty for a class without a second block, which classTableRows tests for.
  std::span<const LevelColumn> columns;
};

// Indexed by DnDClasses::Case; the fighter and the rogue have no second block.
constexpr auto kSecondBlocks = std::to_array<SecondBlock>({
    {"Barbarian Rage", kBarbarianColumns},
    {"Bard Spells", kBardColumns},
    {"Druid Spells", kDruidColumns},
    {"Cleric Spells", kClericColumns},
    {"Paladin Spells", kPaladinColumns},
    {"", {}},
    {"Ranger Spells", kRangerColumns},
    {"Warlock Spells", kWarlockColumns},
    {"Wizard Spells", kWizardColumns},
    {"Sorcerer Spells", kSorcererColumns},
    {"", {}},
    {"Monk Abilities", kMonkColumns},
});
// Guards the length alone: two swapped rows would compile and give a class the wrong block.
static_assert(kSecondBlocks.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

// Makes one cell per column from the titles. The true passed to VLRow marks the row as a heading;
// levelRow passes false.
VLRow headerRow(std::span<const LevelColumn> columns) {
  std::vector<std::shared_ptr<VLEntry>> cells;
  for (const LevelColumn& column : columns)
    cells.push_back(std::make_shared<VLEntry>(std::string(column.title), column.size));
  return VLRow(std::move(cells), true);
}

// A column without a text function is the features column.
VLRow levelRow(std::span<const LevelColumn> columns, const ClassLevelRow& row, std::string_view features) {
  // The cells keep the order of the columns, which lines them up with the header row.
  std::vector<std::shared_ptr<VLEntry>> cells;
  for (const LevelColumn& column : columns) {
    // The null test has to come before the call, since the features column has no function to
    // call.
    std::string text = column.text ? column.text(row) : std::string(features);
    cells.push_back(std::make_shared<VLEntry>(std::move(text), column.size));
  }
  return VLRow(std::move(cells), false);
}

// Adds 21 rows to the end of rows, one header and one for each of the 20 levels, and leaves
// earlier rows alone.
void appendBlock(std::vector<VLRow>& rows, DnDClasses item, std::span<const LevelColumn> columns,
                 const Features& features) {
  rows.push_back(headerRow(columns));
  for (std::int64_t level = 1; level <= 20; ++level) {
    // Levels count from 1 and the features from 0, so level 20 reads index 19. The result of
    // ClassLevelRow::of is dereferenced without a test, so it must yield a row for every class at
    // levels 1 to 20.
    rows.push_back(
        levelRow(columns, *ClassLevelRow::of(item, level), features[static_cast<std::size_t>(level - 1)]));
  }
}

} // namespace

// Builds the whole table anew on each call. The fighter and the rogue get 21 rows; the others get
// 45, made up of 21 for the features, 2 empty rows, 1 title and 21 for the second block.
std::vector<VLRow> DnDClasses::classTableRows() const {
  // One index serves kFeatures and kSecondBlocks, so both tables must follow the order of the
  // cases.
  const auto index = static_cast<std::size_t>(value());
  const Features& features = kFeatures[index];
  std::vector<VLRow> rows;
  // The two column arrays differ in length and therefore in type; turning one into a span lets the
  // conditional convert the other.
  appendBlock(rows, *this,
              *this == rogue ? std::span<const LevelColumn>(kRogueFeatureColumns) : kFeatureColumns,
              features);
  const SecondBlock& second = kSecondBlocks[index];
  // Leaves before the spacing and title are added, so a class without a second block does not end
  // in empty rows.
  if (second.columns.empty()) return rows;
  // Two default rows separate the blocks.
  rows.emplace_back();
  rows.emplace_back();
  // The title is a single cell over the full width of 12, marked as a heading like the header row
  // that follows it.
  rows.emplace_back(std::vector<std::shared_ptr<VLEntry>>{std::make_shared<VLEntry>(std::string(second.title),
                                                                                    VLTableSize::VL12)},
                    true);
  // The features are passed because appendBlock needs them, but no second block has a column
  // without a text function, so they are not shown again.
  appendBlock(rows, *this, second.columns, features);
  return rows;
}

} // namespace quorin
