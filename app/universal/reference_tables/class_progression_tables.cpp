// The twelve class progressions: a level section (level, proficiency bonus, features) and, for the
// classes with one, a class section of counts and spell slots. Each class is one row of data; the
// columns that follow a rule (proficiency, ordinals, spell slots) are made by that rule.

#include "app/universal/reference_tables/reference_table_builders.h"
#include "app/universal/reference_tables/table_cells.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora::reference_tables {

namespace {

using T = VLTableSize;
using Rows = std::vector<quorin::VLRow>;
using Features = std::array<const char*, 20>;
/// The text of one column at a character level 1 to 20.
using ColumnText = std::function<std::string(std::int64_t level)>;

// A value that holds from its level until the next step.
struct Step {
  std::int64_t fromLevel;
  const char* text;
};

ColumnText steps(std::vector<Step> list) {
  return [list = std::move(list)](std::int64_t level) {
    std::string text = "-";
    for (const Step& step : list) {
      if (step.fromLevel <= level) text = step.text;
    }
    return text;
  };
}

ColumnText levelDigits() {
  return [](std::int64_t level) { return std::to_string(level); };
}

ColumnText levelOrdinal() {
  return [](std::int64_t level) { return ordinal(level); };
}

/// "-" before `fromLevel`, then the digits of `count(level)`.
ColumnText countFrom(std::int64_t fromLevel, std::function<std::int64_t(std::int64_t)> count) {
  return [fromLevel, count = std::move(count)](std::int64_t level) {
    return level < fromLevel ? std::string("-") : std::to_string(count(level));
  };
}

// Slots of spell levels 1 to 9 of a full caster, and 1 to 5 of a half caster.
const std::array<std::vector<Step>, 9>& fullCasterSlots() {
  static const std::array<std::vector<Step>, 9> slots{{
      {{1, "2"}, {2, "3"}, {3, "4"}},
      {{3, "2"}, {4, "3"}},
      {{5, "2"}, {6, "3"}},
      {{7, "1"}, {8, "2"}, {9, "3"}},
      {{9, "1"}, {10, "2"}, {18, "3"}},
      {{11, "1"}, {19, "2"}},
      {{13, "1"}, {20, "2"}},
      {{15, "1"}},
      {{17, "1"}},
  }};
  return slots;
}

const std::array<std::vector<Step>, 5>& halfCasterSlots() {
  static const std::array<std::vector<Step>, 5> slots{{
      {{2, "2"}, {3, "3"}, {5, "4"}},
      {{5, "2"}, {7, "3"}},
      {{9, "2"}, {11, "3"}},
      {{13, "1"}, {15, "2"}, {17, "3"}},
      {{17, "1"}, {19, "2"}},
  }};
  return slots;
}

struct Column {
  std::string title;
  VLTableSize width;
  ColumnText text;
};

template <std::size_t N>
std::vector<Column> slotColumns(const std::array<std::vector<Step>, N>& slots, VLTableSize width) {
  std::vector<Column> columns;
  for (std::size_t spellLevel = 1; spellLevel <= N; ++spellLevel) {
    columns.push_back({ordinal(static_cast<std::int64_t>(spellLevel)), width, steps(slots[spellLevel - 1])});
  }
  return columns;
}

std::vector<Column> joined(std::vector<Column> first, const std::vector<Column>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

struct ClassTable {
  DnDDMScreenTableTiles::Case table;
  /// The level section's columns; the features come last.
  std::vector<Column> levelColumns;
  Features features;
  /// No title for a class without a class section.
  std::optional<std::string> sectionTitle;
  std::vector<Column> sectionColumns;
};

std::vector<Column> sharedLevelColumns() {
  return {{"Level", T::VL2, levelDigits()}, {"Prof. Bonus", T::VL3, proficiencyText}};
}

constexpr const char* kASI = "Ability Score Improvement";

const std::vector<ClassTable>& classTables() {
  static const std::vector<ClassTable> tables{
      {DnDDMScreenTableTiles::barbarianClass,
       sharedLevelColumns(),
       {"Rage, Unarmored Defense",
        "Reckless Attack, Danger Sense",
        "Primal Path",
        kASI,
        "Extra Attack, Fast Movement",
        "Path feature",
        "Feral Instinct",
        kASI,
        "Brutal Critical",
        "Path feature",
        "Relentless Rage",
        kASI,
        "Brutal Critical",
        "Path feature",
        "Persistent Rage",
        kASI,
        "Brutal Critical",
        "Indomitable Might",
        kASI,
        "Primal Champion"},
       "Barbarian Rage",
       {{"Level", T::VL2, levelDigits()},
        {"Rages", T::VL5, steps({{1, "2"}, {3, "3"}, {6, "4"}, {12, "5"}, {17, "6"}, {20, "Unlimited"}})},
        {"Rage Damage", T::VL5, steps({{1, "+2"}, {9, "+3"}, {16, "+4"}})}}},
      {DnDDMScreenTableTiles::bardClass,
       sharedLevelColumns(),
       {"Spellcasting, Bardic Inspiration (d6)",
        "Jack of All Trades, Song of Rest (d6)",
        "Bard College, Expertise",
        kASI,
        "Bardic Inspiration (d8), Font of Inspiration",
        "Countercharm, Bard College feature",
        "-",
        kASI,
        "Song of Rest (d8)",
        "Bardic Inspiration (d10), Expertise, Magical Secrets",
        "-",
        kASI,
        "Song of Rest (d10)",
        "Magical Secrets, Bard College feature",
        "Bardic Inspiration (d12)",
        kASI,
        "Song of Rest (d12)",
        "Magical Secrets",
        kASI,
        "Superior Inspiration"},
       "Bard Spells",
       joined({{"LVL", T::VL1, levelDigits()},
               {"C.", T::VL1, steps({{1, "2"}, {4, "3"}, {10, "4"}})},
               {"S.", T::VL1,
                steps({{1, "4"},
                       {2, "5"},
                       {3, "6"},
                       {4, "7"},
                       {5, "8"},
                       {6, "9"},
                       {7, "10"},
                       {8, "11"},
                       {9, "12"},
                       {10, "14"},
                       {11, "15"},
                       {13, "16"},
                       {14, "18"},
                       {15, "19"},
                       {17, "20"},
                       {18, "22"}})}},
              slotColumns(fullCasterSlots(), T::VL1))},
      {DnDDMScreenTableTiles::clericClass,
       sharedLevelColumns(),
       {"Spellcasting, Divine Domain",
        "Channel Divinity (1/rest), Divine Domain feature",
        "-",
        kASI,
        "Destroy Undead (CR 1/2)",
        "Channel Divinity (2/rest), Divine Domain feature",
        "-",
        "Ability Score Improvement, Destroy Undead (CR 1), Divine Domain feature",
        "-",
        "Divine Intervention",
        "Destroy Undead (CR 2)",
        kASI,
        "-",
        "Destroy Undead (CR 3)",
        "-",
        kASI,
        "Destroy Undead (CR 4), Divine Domain feature",
        "Channel Divinity (3/rest)",
        kASI,
        "Divine Intervention Improvement"},
       "Cleric Spells",
       joined({{"LVL", T::VL1, levelDigits()}, {"Cp.", T::VL2, steps({{1, "3"}, {4, "4"}, {10, "5"}})}},
              slotColumns(fullCasterSlots(), T::VL1))},
      {DnDDMScreenTableTiles::druidClass,
       sharedLevelColumns(),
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
        kASI,
        "-",
        "Druid Circle feature",
        "-",
        kASI,
        "-",
        "Timeless Body, Beast Spells",
        kASI,
        "Archdruid"},
       "Druid Spells",
       joined({{"LVL", T::VL1, levelDigits()}, {"Cntrps", T::VL2, steps({{1, "2"}, {4, "3"}, {10, "4"}})}},
              slotColumns(fullCasterSlots(), T::VL1))},
      {DnDDMScreenTableTiles::fighterClass,
       sharedLevelColumns(),
       {"Fighting Style, Second Wind",
        "Action Surge (1x)",
        "Martial Archetype",
        kASI,
        "Extra Attack (x1)",
        kASI,
        "Martial Archetype feature",
        kASI,
        "Indomitable (x1)",
        "Martial Archetype feature",
        "Extra Attack (x2)",
        kASI,
        "Indomitable (x2)",
        kASI,
        "Martial Archetype feature",
        kASI,
        "Action Surge (x2), Indomitable (x3)",
        "Martial Archetype Improvement",
        kASI,
        "Extra Attack (x3)"},
       std::nullopt,
       {}},
      {DnDDMScreenTableTiles::monkClass,
       sharedLevelColumns(),
       {"Unarmored Defense, Martial Arts",
        "Ki, Unarmored Movement",
        "Monastic Tradition, Deflect Missiles",
        "Ability Score Improvement, Slow Fall",
        "Extra Attack, Stunning Strike",
        "Ki-Empowered Strikes, Monastic Tradition feature",
        "Evasion, Stillness of Mind",
        kASI,
        "Unarmored Movement improvement",
        "Purity of Body",
        "Monastic Tradition feature",
        kASI,
        "Tongue of the Sun and Moon",
        "Diamond Soul",
        "Timeless Body",
        kASI,
        "Monastic Tradition feature",
        "Empty Body",
        kASI,
        "Perfect Self"},
       "Monk Abilities",
       {{"Level", T::VL2, levelOrdinal()},
        {"Martial Arts", T::VL3, steps({{1, "1d4"}, {5, "1d6"}, {11, "1d8"}, {17, "1d10"}})},
        {"Ki Points", T::VL3, countFrom(2, [](std::int64_t level) { return level; })},
        {"Unarmored Movement", T::VL4,
         steps({{2, "+10 ft."}, {6, "+15 ft."}, {10, "+20 ft."}, {14, "+25 ft."}, {18, "+30 ft."}})}}},
      {DnDDMScreenTableTiles::paladinClass,
       sharedLevelColumns(),
       {"Divine Sense, Lay on Hands",
        "Fighting Style, Spellcasting, Divine Smite",
        "Divine Health, Sacred Oath",
        kASI,
        "Extra Attack",
        "Aura of Protection",
        "Sacred Oath feature",
        kASI,
        "-",
        "Aura of Courage",
        "Improved Divine Smite",
        kASI,
        "-",
        "Cleansing Touch",
        "Sacred Oath feature",
        kASI,
        "-",
        "Aura improvements",
        kASI,
        "Sacred Oath feature"},
       "Paladin Spells",
       joined({{"Level", T::VL2, levelDigits()}}, slotColumns(halfCasterSlots(), T::VL2))},
      {DnDDMScreenTableTiles::rangerClass,
       sharedLevelColumns(),
       {"Favored Enemy, Natural Explorer",
        "Fighting Style, Spellcasting",
        "Ranger Archetype, Primeval Awareness",
        kASI,
        "Extra Attack",
        "Favored Enemy Improvements, Natural Explorer Improvements",
        "Ranger Archetype feature",
        "Ability Score Improvement, Land's Stride",
        "-",
        "Natural Explorer improvement, Hide in Plain Sight",
        "Ranger Archetype feature",
        kASI,
        "-",
        "Favored enemy improvement, Vanish",
        "Ranger Archetype feature",
        kASI,
        "-",
        "Feral Senses",
        kASI,
        "Foe Slayer"},
       "Ranger Spells",
       joined({{"Level", T::VL3, levelOrdinal()},
               {"Spells Known", T::VL4, countFrom(2, [](std::int64_t level) { return (level + 3) / 2; })}},
              slotColumns(halfCasterSlots(), T::VL1))},
      {DnDDMScreenTableTiles::rogueClass,
       {{"Level", T::VL2, levelDigits()},
        {"Prof. Bonus", T::VL2, proficiencyText},
        {"Sneak Attack", T::VL2, [](std::int64_t level) { return std::to_string((level + 1) / 2) + "d6"; }}},
       {"Expertise, Sneak Attack, Thieves' Cant",
        "Cunning Action",
        "Roguish Archetype",
        kASI,
        "Uncanny Dodge",
        "Expertise",
        "Evasion",
        kASI,
        "Roguish Archetype feature",
        kASI,
        "Reliable Talent",
        kASI,
        "Roguish Archetype feature",
        "Blindsense",
        "Slippery Mind",
        kASI,
        "Roguish Archetype feature",
        "Elusive",
        kASI,
        "Stroke of Luck"},
       std::nullopt,
       {}},
      {DnDDMScreenTableTiles::sorcererClass,
       sharedLevelColumns(),
       {"Spellcasting, Sorcerous Origin",
        "Font of Magic",
        "Metamagic",
        kASI,
        "-",
        "Sorcerous Origin feature",
        "-",
        kASI,
        "-",
        "Metamagic",
        "-",
        kASI,
        "-",
        "Sorcerous Origin feature",
        "-",
        kASI,
        "Metamagic",
        "Sorcerous Origin feature",
        kASI,
        "Sorcerous Restoration"},
       "Sorcerer Spells",
       joined({{"LVL", T::VL1, levelDigits()},
               {"C.", T::VL1, steps({{1, "4"}, {4, "5"}, {10, "6"}})},
               {"Sp.", T::VL1,
                countFrom(1,
                          [](std::int64_t level) {
                            return level <= 11 ? level + 1
                                               : std::min<std::int64_t>(15, 12 + (level - 11) / 2);
                          })}},
              slotColumns(fullCasterSlots(), T::VL1))},
      {DnDDMScreenTableTiles::warlockClass,
       sharedLevelColumns(),
       {"Otherworldly Patron, Pact Magic",
        "Eldritch Invocations",
        "Pact Boon",
        kASI,
        "-",
        "Otherworldly Patron feature",
        "-",
        kASI,
        "-",
        "Otherworldly Patron feature",
        "Mystic Arcanum (6th level)",
        kASI,
        "Mystic Arcanum (7th level)",
        "Otherworldly Patron feature",
        "Mystic Arcanum (8th level)",
        kASI,
        "Mystic Arcanum (9th level)",
        "-",
        kASI,
        "Eldritch Master"},
       "Warlock Spells",
       {{"Level", T::VL2, levelDigits()},
        {"Cantrips", T::VL2, steps({{1, "2"}, {4, "3"}, {10, "4"}})},
        {"Spells", T::VL2,
         countFrom(1, [](std::int64_t level) { return level <= 9 ? level + 1 : 10 + (level - 9) / 2; })},
        {"Slots", T::VL2, steps({{1, "1"}, {2, "2"}, {11, "3"}, {17, "4"}})},
        {"Slot Level", T::VL2,
         [](std::int64_t level) { return ordinal(std::min<std::int64_t>(5, (level + 1) / 2)); }},
        {"Invocations", T::VL2,
         steps({{2, "2"}, {5, "3"}, {7, "4"}, {9, "5"}, {12, "6"}, {15, "7"}, {18, "8"}})}}},
      {DnDDMScreenTableTiles::wizardClass,
       sharedLevelColumns(),
       {"Spellcasting, Arcane Recovery",
        "Arcane Tradition",
        "-",
        kASI,
        "-",
        "Arcane Tradition feature",
        "-",
        kASI,
        "-",
        "Arcane Tradition feature",
        "-",
        kASI,
        "",
        "Arcane Tradition feature",
        "-",
        kASI,
        "-",
        "Spell Mastery",
        kASI,
        "Signature Spells"},
       "Wizard Spells",
       joined({{"LVL", T::VL1, levelDigits()}, {"C.", T::VL2, steps({{1, "3"}, {4, "4"}, {10, "5"}})}},
              slotColumns(fullCasterSlots(), T::VL1))},
  };
  return tables;
}

quorin::VLRow sectionRow(const std::vector<Column>& columns, std::int64_t level) {
  std::vector<std::string> texts;
  std::vector<VLTableSize> widths;
  for (const Column& column : columns) {
    texts.push_back(column.text(level));
    widths.push_back(column.width);
  }
  return row(texts, widths);
}

quorin::VLRow headerRow(const std::vector<Column>& columns) {
  std::vector<std::string> titles;
  std::vector<VLTableSize> widths;
  for (const Column& column : columns) {
    titles.push_back(column.title);
    widths.push_back(column.width);
  }
  return row(titles, widths, true);
}

} // namespace

std::vector<quorin::VLRow> classRows(DnDDMScreenTableTiles table) {
  const auto& tables = classTables();
  const auto found = std::find_if(tables.begin(), tables.end(), [&](const ClassTable& candidate) {
    return candidate.table == table.value();
  });
  assert(found != tables.end() && "a progression for every class table");
  // The features take what the level columns leave of the row.
  std::vector<Column> levelColumns = found->levelColumns;
  double used = 0;
  for (const Column& column : levelColumns)
    used += column.width.rawValue();
  const auto featuresWidth = VLTableSize::actions{}.getTableSizeFrom(12 - used);
  assert(featuresWidth && "the level columns leave a valid width");
  const Features& features = found->features;
  levelColumns.push_back({"Features", *featuresWidth,
                          [&features](std::int64_t level) { return std::string(features[level - 1]); }});

  Rows rows{headerRow(levelColumns)};
  for (std::int64_t level = 1; level <= 20; ++level)
    rows.push_back(sectionRow(levelColumns, level));
  if (!found->sectionTitle) return rows;
  rows.push_back(spacerRow());
  rows.push_back(spacerRow());
  rows.push_back(fullWidthRow(*found->sectionTitle, true));
  rows.push_back(headerRow(found->sectionColumns));
  for (std::int64_t level = 1; level <= 20; ++level)
    rows.push_back(sectionRow(found->sectionColumns, level));
  return rows;
}

} // namespace velmora::reference_tables
