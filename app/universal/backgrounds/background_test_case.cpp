/*
 * Holds a fixed table of expected backgrounds and reports how actual content departs from it.
 * `named` folds a name and searches the table; the caller then passes a summary, equipment lines
 * or coins to the three comparisons, which are independent of each other and may run in any order.
 * They return text rather than raising errors: `compare` gives a flag with a message, while the
 * other two give a list of lines that is empty when nothing differs.
 */
#include "app/universal/backgrounds/background_test_case.h"

#include "app/universal/content_kind/dnd_test_object.h"

#include "framework/support/text_helpers.h"
#include "framework/support/text_lists.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <numeric>

namespace velmora {

namespace {

// Punctuation and hyphens do not tell names apart: "Celebrity-Adventurer's Scion" is "Celebrity
// Adventurers Scion".
std::string testCaseMatchingName(const std::string& name) {
  using namespace platform::foundation;
  // Stripping leaves hyphens in place so that the next step can turn them into spaces:
  // "knight-of-the-order" becomes "knight of the order". Trimming has to follow the replacement,
  // because a hyphen at either end becomes a space too. NFC makes composed and decomposed accents
  // compare equal.
  std::string words = quorin::strippingPunctuation(name);
  std::ranges::replace(words, '-', ' ');
  return nfc(trimmingWhitespaceAndNewlines(lowercased(words)));
}

const std::vector<BackgroundTestCase>& testCases() {
  // An "or" belongs to a single equipment entry: Acolyte has six entries, and the first names
  // three holy symbols. The coins repeat the money entry, so "15 gp" is the 15 in the fourth
  // place.
  static const std::vector<BackgroundTestCase> cases{
      {.displayName = "Acolyte",
       .features = {{0, "Choose Two Languages"}, {0, "Shelter of the Faithful"}},
       .spellOptionsCount = 0,
       .specialEffectOptionsCount = 0,
       .expandedSpellsCount = 0,
       .coins = {0, 0, 0, 15, 0},
       .startingEquipment = {"Holy Symbol Emblem or Holy Symbol Amulet or Holy Symbol Reliquary",
                             "Prayer book or Prayer wheel", "5 sticks of incense", "Vestments",
                             "Common Clothes", "15 gp"}},
      {.displayName = "Anthropologist",
       .features = {{0, "Adept Linguist"}, {0, "Cultural Chameleon"}},
       .spellOptionsCount = 0,
       .specialEffectOptionsCount = 0,
       .expandedSpellsCount = 0,
       .coins = {0, 0, 0, 10, 0},
       .startingEquipment = {"Leather-bound diary", "Bottle of ink", "Ink pen", "Traveler's clothes",
                             "(1) Trinket of special significance", "10 gold pieces"}},
      {.displayName = "Azorius Functionary",
       .features = {{0, "Azorius Guild Spells"}, {0, "Choose Two Languages"}, {0, "Legal Authority"}},
       .spellOptionsCount = 1,
       .specialEffectOptionsCount = 2,
       .expandedSpellsCount = 12,
       .coins = {0, 0, 0, 10, 0},
       .startingEquipment = {"An Azorius insignia", "a scroll containing the text of a law important to you",
                             "a ink bottle containing blue ink", "an ink pen", "a set of fine clothes",
                             "a belt pouch containing 10 gold pieces (Azorius-minted 1-zino coins)"}},
      {.displayName = "Knight of the Order",
       .features = {{0, "Knightly Orders of Faer\u00FBn"}, {0, "Knightly Regard"}},
       .spellOptionsCount = 0,
       .specialEffectOptionsCount = 0,
       .expandedSpellsCount = 0,
       .coins = {0, 0, 0, 10, 0},
       .startingEquipment = {"Traveler's clothes", "a signet or banner or seal representing your rank",
                             "10 gold pieces"}},
  };
  return cases;
}

std::string mismatch(const std::string& label, std::int64_t expected, std::int64_t actual,
                     const std::string& name) {
  return "❌ " + label + " : test " + std::to_string(expected) + " vs actual " + std::to_string(actual) +
         " (" + name + ")";
}

std::string testCaseListText(const std::vector<std::int64_t>& numbers) {
  std::vector<std::string> texts;
  for (std::int64_t number : numbers)
    texts.push_back(std::to_string(number));
  return "[" + quorin::joinedText(texts, ", ") + "]";
}

std::int64_t sum(const std::vector<std::int64_t>& numbers) {
  // The 64-bit zero sets the type of the running total; a plain 0 would add up in int.
  return std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0});
}

} // namespace

std::optional<BackgroundTestCase> BackgroundTestCase::named(const std::string& name) {
  // Both sides are folded the same way. Blank input finds nothing, since no row has a blank name.
  // The caller gets a copy of the row, so changing it leaves the table alone.
  const std::string wanted = testCaseMatchingName(name);
  for (const BackgroundTestCase& testCase : testCases())
    if (testCaseMatchingName(testCase.displayName) == wanted) return testCase;
  return std::nullopt;
}

// Collects the differences instead of stopping at the first, so one run shows them together. The
// summary's name heads the message and ends the special effect and expanded spell lines; the spell
// table and spell option lines end with the fixture's name. The tests compare these texts
// literally.
std::pair<bool, std::string> BackgroundTestCase::compare(const ContentSummary& summary) const {
  const std::string& name = summary.name;
  std::vector<std::string> lines =
      fixtureFeatureMismatches(static_cast<std::int64_t>(features.size()), features, summary, displayName);
  // A fixture has no field for a spell table, so having one is itself a difference.
  if (summary.hasSpellTable)
    lines.push_back("❌ Spell Table Mismatch : test false vs actual true (" + displayName + ")");
  if (summary.spellOptionsCount != spellOptionsCount)
    lines.push_back(
        mismatch("Spell Options Count Mismatch", spellOptionsCount, summary.spellOptionsCount, displayName));
  if (summary.specialEffectOptionsCount != specialEffectOptionsCount)
    lines.push_back(mismatch("Special Effect Options Count Mismatch", specialEffectOptionsCount,
                             summary.specialEffectOptionsCount, name));
  if (summary.expandedSpellsCount != expandedSpellsCount)
    lines.push_back(
        mismatch("Expanded Spells Count Mismatch", expandedSpellsCount, summary.expandedSpellsCount, name));
  if (lines.empty()) return {true, "✅ " + name + " Pass"};
  return {false, "❌ " + name + " Errors\r\n" + quorin::joinedText(lines, "\r\n")};
}

std::vector<std::string> BackgroundTestCase::equipmentMismatches(std::vector<std::string> actual) const {
  // Unequal counts end the comparison with one line. Past this point both lists have the same
  // length, which the shared index below needs.
  if (actual.size() != startingEquipment.size())
    return {"starting eq count mismatch: test " + std::to_string(startingEquipment.size()) + " vs actual " +
            std::to_string(actual.size())};
  std::vector<std::string> expected = startingEquipment;
  // Both lists are copies, so sorting changes neither the caller's list nor the fixture. Entries
  // are then paired by position: expected A, M, Z against actual M, Y, Z gives two lines, A vs M
  // and M vs Y.
  std::ranges::sort(actual, platform::foundation::NfcLess{});
  std::ranges::sort(expected, platform::foundation::NfcLess{});
  std::vector<std::string> lines;
  for (std::size_t position = 0; position < actual.size(); ++position)
    if (actual[position] != expected[position])
      lines.push_back("starting eq content mismatch: test " + expected[position] + " vs actual " +
                      actual[position]);
  return lines;
}

std::vector<std::string> BackgroundTestCase::coinMismatches(const std::vector<std::int64_t>& actual) const {
  std::vector<std::string> lines;
  // Compares the length as well as each place, so an empty list differs from five zeros.
  if (actual != coins)
    lines.push_back("starting gold mismatch: test " + testCaseListText(coins) + " vs actual " +
                    testCaseListText(actual));
  // Comes in addition to the line above: 15 expected gold against five zeros gives both lines.
  if (sum(actual) == 0 && sum(coins) != 0) lines.push_back("⚠️ no starting gold " + displayName);
  return lines;
}

} // namespace velmora
