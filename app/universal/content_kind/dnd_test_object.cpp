/*
 * Holds the expected content of four test classes and compares a ContentSummary with it. Both
 * public comparers go through compare, which gathers one line per mismatch from its helpers and
 * carries on after a failure, so that one run reports as much as it can; no lines means a pass. A
 * case's value picks its fixture, so rows and fixtures must stay in the same order. The feature
 * check is a function of its own that takes plain values, so it also works without a
 * DnDTestObject.
 */
#include "app/universal/content_kind/dnd_test_object.h"

#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

struct TestObjectRow {
  std::string_view rawValue;
  std::string_view fixedProper;
};

// A row's position is the case value that fixture() uses as an index, so a new row needs a new
// fixture at the same position. The fixture array takes its size from this table: one fixture too
// many does not compile, but one too few does, and leaves an empty fixture at the end.
constexpr auto kTestObjectRows = std::to_array<TestObjectRow>({
    {"artificer", ""},
    {"bloodHunter", ""},
    {"mystic", ""},
    {"rangerRevised", "Ranger, Revised"},
});

// One fixture per case, in case order.
const std::array<DnDTestObject::Fixture, kTestObjectRows.size()>& fixtures() {
  // Entries are built on the first call, as they hold strings and vectors. Features are listed by
  // level and then by name, and they and the sub-items are compared by position, so their order
  // matters; the order of spell names does not. In each fixture featureCount equals the number of
  // expectedFeatures, and both are checked, so change them together. An unset
  // expectedSpellListNames means that the list is not checked, not that it must be empty: the last
  // fixture expects a spell table but names no spells.
  static const std::array<DnDTestObject::Fixture, kTestObjectRows.size()> all{{
      {.featureCount = 11,
       .expectedFeatures = {{1, "Artificer Tool Proficiency"},
                            {1, "Magical Tinkering"},
                            {2, "Infuse Item"},
                            {3, "The Right Tool for the Job"},
                            {6, "Artificer Tool Expertise"},
                            {7, "Flash of Genius"},
                            {10, "Magic Item Adept"},
                            {11, "Spell-Storing Item"},
                            {14, "Magic Item Savant"},
                            {18, "Magic Item Master"},
                            {20, "Soul of Artifice"}},
       .subItemNames = {"Alchemist", "Archivist", "Armorer", "Artillerist", "Battle Smith"},
       .expectsSpellTable = true,
       .expectedSpellListNames = std::vector<std::string>{"Arcane Weapon",
                                                          "Flame Stride",
                                                          "Acid Splash",
                                                          "Booming Blade",
                                                          "Create Bonfire",
                                                          "Dancing Lights",
                                                          "Fire Bolt",
                                                          "Frostbite",
                                                          "Green-Flame Blade",
                                                          "Guidance",
                                                          "Light",
                                                          "Lightning Lure",
                                                          "Mage Hand",
                                                          "Magic Stone",
                                                          "Mending",
                                                          "Message",
                                                          "Poison Spray",
                                                          "Prestidigitation",
                                                          "Ray of Frost",
                                                          "Resistance",
                                                          "Shocking Grasp",
                                                          "Spare The Dying",
                                                          "Sword Burst",
                                                          "Thorn Whip",
                                                          "Thunderclap",
                                                          "Absorb Elements",
                                                          "Alarm",
                                                          "Catapult",
                                                          "Cure Wounds",
                                                          "Detect Magic",
                                                          "Disguise Self",
                                                          "Expeditious Retreat",
                                                          "Faerie Fire",
                                                          "False Life",
                                                          "Feather Fall",
                                                          "Grease",
                                                          "Identify",
                                                          "Jump",
                                                          "Longstrider",
                                                          "Purify Food and Drink",
                                                          "Sanctuary",
                                                          "Snare",
                                                          "Tasha’s Caustic Brew",
                                                          "Aid",
                                                          "Alter Self",
                                                          "Arcane Lock",
                                                          "Blur",
                                                          "Continual Flame",
                                                          "Darkvision",
                                                          "Enhance Ability",
                                                          "Enlarge/Reduce",
                                                          "Heat Metal",
                                                          "Invisibility",
                                                          "Kinetic Jaunt",
                                                          "Lesser Restoration",
                                                          "Levitate",
                                                          "Magic Mouth",
                                                          "Magic Weapon",
                                                          "Protection From Poison",
                                                          "Pyrotechnics",
                                                          "Rope Trick",
                                                          "See Invisibility",
                                                          "Skywrite",
                                                          "Spider Climb",
                                                          "Vortex Warp",
                                                          "Web",
                                                          "Ashardalon’s Stride",
                                                          "Blink",
                                                          "Catnap",
                                                          "Create Food and Water",
                                                          "Dispel Magic",
                                                          "Elemental Weapon",
                                                          "Flame Arrows",
                                                          "Fly",
                                                          "Glyph of Warding",
                                                          "Haste",
                                                          "Intellect Fortress",
                                                          "Protection from Energy",
                                                          "Revivify",
                                                          "Tiny Servant",
                                                          "Water Breathing",
                                                          "Water Walk",
                                                          "Arcane Eye",
                                                          "Elemental Bane",
                                                          "Fabricate",
                                                          "Faithful Hound",
                                                          "Freedom of Movement",
                                                          "Leomund's Secret Chest",
                                                          "Mordenkainen's Faithful Hound",
                                                          "Mordenkainen's Private Sanctum",
                                                          "Otiluke's Resilient Sphere",
                                                          "Private Sanctum",
                                                          "Resilient Sphere",
                                                          "Secret Chest",
                                                          "Stone Shape",
                                                          "Stoneskin",
                                                          "Summon Construct",
                                                          "Animate Objects",
                                                          "Arcane Hand",
                                                          "Bigby's Hand",
                                                          "Creation",
                                                          "Greater Restoration",
                                                          "Skill Empowerment",
                                                          "Transmute Rock",
                                                          "Wall of Stone"},
       .specialEffectTotal = 18,
       .spellOptionsCount = 0,
       .expandedSpellCount = 0},
      {.featureCount = 11,
       .expectedFeatures = {{1, "Blood Maledict"},
                            {1, "Hunter\u2019s Bane"},
                            {2, "Blood Hunter Fighting Styles"},
                            {2, "Crimson Rite"},
                            {5, "Level 5 Extra Attack"},
                            {6, "Brand of Castigation"},
                            {9, "Grim Psychometry"},
                            {10, "Dark Augmentation"},
                            {13, "Brand of Tethering"},
                            {14, "Hardened Soul"},
                            {20, "Sanguine Master"}},
       .subItemNames = {"Ghostslayer", "Lycan", "Mutant", "Profane Soul"},
       .expectsSpellTable = false,
       .expectedSpellListNames = std::nullopt,
       .specialEffectTotal = 28,
       .spellOptionsCount = 0,
       .expandedSpellCount = 0},
      {.featureCount = 14,
       .expectedFeatures = {{1, "Mystic Order"},
                            {1, "Psi Limit"},
                            {1, "Psi Points"},
                            {1, "Psionic Ability"},
                            {1, "Psionic Disciplines"},
                            {1, "Psionic Talents"},
                            {1, "Psychic Focus"},
                            {2, "Mystical Recovery"},
                            {2, "Telepathy"},
                            {4, "Strength of Mind"},
                            {8, "Potent Psionics"},
                            {10, "Consumptive Power"},
                            {11, "Psionic Mastery"},
                            {20, "Psionic Body"}},
       .subItemNames = {"Avatar", "Awakened", "Immortal", "Nomad", "Soul Knife", "Wu Jen"},
       .expectsSpellTable = false,
       .expectedSpellListNames = std::nullopt,
       .specialEffectTotal = 13,
       .spellOptionsCount = 0,
       .expandedSpellCount = 0},
      {.featureCount = 12,
       .expectedFeatures = {{1, "Favored Enemy (RR)"},
                            {1, "Natural Explorer (RR)"},
                            {2, "Fighting Style (RR)"},
                            {2, "RR Spellcasting"},
                            {3, "Primeval Awareness (RR)"},
                            {3, "Ranger Conclave"},
                            {6, "Greater Favored Enemy"},
                            {8, "Fleet of Foot (RR)"},
                            {10, "Hide in Plain Sight (RR)"},
                            {14, "Vanish (RR)"},
                            {18, "Feral Senses (RR)"},
                            {20, "Foe Slayer (RR)"}},
       .subItemNames = {"Beast Conclave", "Deep Stalker Conclave", "Hunter Conclave"},
       .expectsSpellTable = true,
       .expectedSpellListNames = std::nullopt,
       .specialEffectTotal = 1,
       .spellOptionsCount = 0,
       .expandedSpellCount = 0},
  }};
  // The array lives until the program ends, so callers may hold references to single fixtures, as
  // compare does.
  return all;
}

using Lines = std::vector<std::string>;

// The copy into a string is needed because the parameter is only a view. matching passes both of
// its sides through here, so the two are always folded in the same way.
std::string testObjectLowered(std::string_view text) {
  return platform::foundation::lowercased(std::string(text));
}

// Spells the flag out in words, where std::to_string would print 1 or 0.
std::string boolText(bool value) {
  return value ? "true" : "false";
}

// Expected and actual have the same type, so swapping them would compile and turn the message
// around. With the label "Expanded Spells Count Mismatch", expected 0 and actual 2, the line reads
// "Expanded Spells Count Mismatch : test 0 vs actual 2", with the cross mark before it and the
// name in brackets after it.
std::string numberMismatch(const std::string& label, std::int64_t expected, std::int64_t actual,
                           const std::string& name) {
  return "❌ " + label + " : test " + std::to_string(expected) + " vs actual " + std::to_string(actual) +
         " (" + name + ")";
}

// Levels must be equal, but names are compared after list punctuation is stripped from both, so a
// difference in just those characters is no mismatch. Strip both sides or neither: a fixture name
// that holds such characters would otherwise never match.
bool sameFeature(const std::pair<std::int64_t, std::string>& actual,
                 const std::pair<std::int64_t, std::string>& expected) {
  return actual.first == expected.first &&
         quorin::strippingListPunctuation(actual.second) == quorin::strippingListPunctuation(expected.second);
}

// Compares by position, so the summary must deliver its names in the order of the fixture. Two
// swapped names give two lines, one for each position.
void compareSubItems(const DnDTestObject::Fixture& fixture, const std::string& display,
                     const ContentSummary& summary, Lines& lines) {
  // A summary without sub-item names is treated as an empty list. Every fixture names at least
  // three sub-items, so this ends in the array mismatch below.
  const std::vector<std::string> names = summary.subNames.value_or(std::vector<std::string>{});
  // Stops after one line when the lengths differ. Positions would no longer correspond, and the
  // loop below relies on equal lengths to stay inside the fixture's list.
  if (names.size() != fixture.subItemNames.size()) {
    lines.push_back("❌ Subchildren array mismatch : " + display);
    return;
  }
  // Used only in the message; the comparison itself rests on the names.
  const std::int64_t count = summary.subCount.value_or(0);
  for (std::size_t position = 0; position < names.size(); ++position)
    if (names[position] != fixture.subItemNames[position])
      lines.push_back("❌ Subclass incorrect : " + names[position] + " (" + std::to_string(count) + ")");
}

/// The names of `from` that `in` lacks, in the order of `from`.
std::vector<std::string> absent(const std::vector<std::string>& from, const std::vector<std::string>& in) {
  // Tests membership and not how often a name occurs: from {Blur, Blur, Fly} and in {Blur} the
  // result is {Fly}. Each name is searched for from the start of the other list, which is cheap
  // enough for the hundred or so names of a fixture.
  std::vector<std::string> missing;
  for (const std::string& name : from)
    if (std::find(in.begin(), in.end(), name) == in.end()) missing.push_back(name);
  return missing;
}

// Names and count are checked independently, so a summary that lacks both gets two lines. The
// names may come in any order, unlike features and sub-items.
void compareSpellList(const std::vector<std::string>& expected, const std::string& display,
                      const ContentSummary& summary, Lines& lines) {
  // Converted to the signed type of the summary's count, so that the comparison below does not mix
  // signed and unsigned values.
  const auto expectedCount = static_cast<std::int64_t>(expected.size());
  if (!summary.customSpellListNames) {
    lines.push_back("❌ Custom Spell List Names empty for object: test " + std::to_string(expectedCount) +
                    " (" + display + ")");
  } else {
    const std::vector<std::string>& actual = *summary.customSpellListNames;
    // The longer list decides the direction of the search, and the message says which side lacks
    // the names. With {Aid, Blur} expected and {Aid, Blur, Web} found, the line ends in "Missing
    // from test: Web". Lists of equal length are searched for expected names that the object
    // lacks.
    const bool objectHoldsMore = expected.size() < actual.size();
    const std::vector<std::string> missing =
        objectHoldsMore ? absent(actual, expected) : absent(expected, actual);
    if (!missing.empty())
      lines.push_back("❌ Custom Spell List Names Mismatch (" + display +
                      (objectHoldsMore ? ")\r\nMissing from test: " : ")\r\nMissing from object: ") +
                      quorin::joinedText(missing, ", "));
  }
  // The unset case has to be tested first, because the branch after it reads the value.
  if (!summary.customSpellListCount)
    lines.push_back("❌ Custom Spell List Nil Count : test " + std::to_string(expectedCount) + " (" + display +
                    ")");
  else if (*summary.customSpellListCount != expectedCount)
    lines.push_back(numberMismatch("Custom Spell List Count Mismatch", expectedCount,
                                   *summary.customSpellListCount, display));
}

void compareSpellcasting(const DnDTestObject::Fixture& fixture, const std::string& display,
                         const ContentSummary& summary, Lines& lines) {
  // Works in both directions: a table that is missing and a table that was not expected are each
  // reported.
  if (fixture.expectsSpellTable != summary.hasSpellTable)
    lines.push_back("❌ Spell Table Mismatch : test " + boolText(fixture.expectsSpellTable) + " vs actual " +
                    boolText(summary.hasSpellTable) + " (" + display + ")");
  // Only the artificer fixture names its spells. For the other three the list check is skipped,
  // even if the summary carries a custom list.
  if (fixture.expectedSpellListNames)
    compareSpellList(*fixture.expectedSpellListNames, display, summary, lines);
  if (summary.spellOptionsCount != fixture.spellOptionsCount)
    lines.push_back(numberMismatch("Spell Options Count Mismatch", fixture.spellOptionsCount,
                                   summary.spellOptionsCount, display));
}

// Shared body of the two public comparers. The fixture reference points into the static array and
// does not depend on the by-value object parameter.
FixtureResult compare(DnDTestObject object, const ContentSummary& summary, bool withSubItems) {
  const DnDTestObject::Fixture& fixture = object.fixture();
  const std::string& display = object.displayName();
  Lines lines;
  // This assigns where the helpers below append, so it has to stay first; moved further down, it
  // would discard the lines gathered before it.
  lines = fixtureFeatureMismatches(fixture.featureCount, fixture.expectedFeatures, summary, display);
  // Optional because every fixture lists sub-items: a summary that does not carry them would
  // otherwise always fail with an array mismatch.
  if (withSubItems) compareSubItems(fixture, display, summary, lines);
  compareSpellcasting(fixture, display, summary, lines);
  // This line and the next carry the summary's own name, while the helpers are given the fixture's
  // display name. When the two names differ, the text in brackets shows which one was used.
  if (summary.specialEffectOptionsCount != fixture.specialEffectTotal)
    lines.push_back(numberMismatch("Special Effect Options Count Mismatch", fixture.specialEffectTotal,
                                   summary.specialEffectOptionsCount, summary.name));
  if (summary.expandedSpellsCount != fixture.expandedSpellCount)
    lines.push_back(numberMismatch("Expanded Spells Count Mismatch", fixture.expandedSpellCount,
                                   summary.expandedSpellsCount, summary.name));
  // The verdict depends on nothing but this list. A new check must push a line for each failure,
  // or the result will still be a pass.
  if (lines.empty()) return {true, "✅ " + summary.name + " Pass"};
  return {false, "❌ " + summary.name + " Errors\r\n" + quorin::joinedText(lines, "\r\n")};
}

} // namespace

// Returns an empty list when all features match. The count and the list are checked apart: a wrong
// count adds its line and the check goes on, while a list of another length ends it. If 14
// features are expected and the summary has a count of 13 and 13 entries, the result is two lines
// and no feature names.
std::vector<std::string>
fixtureFeatureMismatches(std::int64_t expectedCount,
                         const std::vector<std::pair<std::int64_t, std::string>>& expected,
                         const ContentSummary& summary, const std::string& display) {
  Lines lines;
  if (summary.featureCount != expectedCount) lines.push_back("❌ Feature count incorrect : " + display);
  // This check also keeps the loop below inside both lists, as it walks them with one index.
  if (summary.features.size() != expected.size()) {
    lines.push_back("❌ Feature array mismatch : " + display);
    return lines;
  }
  // Compared by position, so one wrong place can cause several lines: if one feature is dropped
  // and another is added further on, the lengths agree but the entries between them shift, and
  // each shifted entry is reported. The message names the feature that was found, not the one
  // expected.
  for (std::size_t position = 0; position < summary.features.size(); ++position)
    if (!sameFeature(summary.features[position], expected[position]))
      lines.push_back("❌ Feature incorrect : " + summary.features[position].second + " (" + display + ")");
  return lines;
}

// Built once from the rows, on the first call. The index and the fixtures both follow the order of
// kTestObjectRows.
const DnDTestObject::Index& DnDTestObject::caseIndex() {
  static const Index index(kTestObjectRows);
  return index;
}

// The case value is used as the index without translation, which relies on there being exactly one
// fixture slot per row.
const DnDTestObject::Fixture& DnDTestObject::fixture() const {
  return fixtures()[value_];
}

// Compares with the display name and not the raw value, ignoring letter case. No name and an
// unknown name both give an empty result, so a caller cannot tell them apart. If several names
// were equal, the first in case order would win.
std::optional<DnDTestObject> DnDTestObject::matching(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const std::string wanted = testObjectLowered(*name);
  for (const DnDTestObject object : allCases())
    if (testObjectLowered(object.displayName()) == wanted) return object;
  return std::nullopt;
}

// Meant for a summary that carries its sub-item names; without them the result is a failure even
// if everything else agrees.
FixtureResult compareWithFixtureIncludingSubItems(DnDTestObject fixture, const ContentSummary& summary) {
  return compare(fixture, summary, true);
}

// Ignores subNames and subCount whatever they hold; all other checks are the same as in the
// variant above.
FixtureResult compareWithFixture(DnDTestObject fixture, const ContentSummary& summary) {
  return compare(fixture, summary, false);
}

} // namespace velmora
