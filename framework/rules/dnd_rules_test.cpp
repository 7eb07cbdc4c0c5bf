/*
 * Pins the glossary's 141 entries: positions, keys, display names, sorting, lookup, keywords and
 * text layout. Some tests walk every rule to enforce a general property, others check chosen
 * entries against literal values. Since keys and texts come from generated includes, these checks
 * are what notices a changed order or layout after regeneration.
 */
#include "framework/rules/dnd_rules.h"

#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quorin {
namespace {

using Rule = DnDRules;

// Counts occurrences that do not overlap. The piece must not be empty, since the search position
// advances by its length.
std::size_t countOf(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  // Resuming after the whole piece means three line breaks in a row contain "\r\n\r\n" once, not
  // twice.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

TEST(DnDRulesTest, CountsAndPositionsOfTheGroups) {
  const auto& cases = Rule::allCases();
  ASSERT_EQ(cases.size(), 141u);
  EXPECT_EQ(Rule::constants::all(), cases);
  // Chosen positions stand in for the full list: an entry inserted before time would move it from
  // 56 to 57 and fail here. Neighbours such as 55 and 56 also fix where one group ends and the
  // next begins.
  const struct {
    std::size_t position;
    Rule rule;
  } anchors[] = {
      {0, Rule::levelUp},
      {8, Rule::multiclassingSpellcaster},
      {9, Rule::inspiration},
      {12, Rule::currencyExchangeRates},
      {19, Rule::weaponProperties},
      {32, Rule::silveredWeapons},
      {33, Rule::lifestyleExpenses},
      {37, Rule::abilityScoresAndModifiers},
      {55, Rule::savingThrows},
      {56, Rule::time},
      {75, Rule::interactingWithObjects},
      {76, Rule::shortRest},
      {83, Rule::training},
      {84, Rule::surprise},
      {115, Rule::underwaterCombat},
      {116, Rule::spellRitual},
      {123, Rule::spellcastingConcentration},
      {124, Rule::attunement},
      {127, Rule::conditions},
      {139, Rule::stunned},
      {140, Rule::planesOfExistance},
  };
  for (const auto& anchor : anchors) {
    // The position is printed on failure, so the first one reported shows roughly where the order
    // shifted.
    EXPECT_EQ(cases[anchor.position], anchor.rule) << anchor.position;
  }
}

TEST(DnDRulesTest, RawValuesAreTheExactKeys) {
  std::set<std::string> keys;
  for (Rule rule : Rule::allCases()) {
    EXPECT_EQ(Rule::fromRawValue(rule.rawValue()), rule) << rule.rawValue();
    // The set drops duplicates, so a final size of 141 proves that no two rules share a key.
    keys.insert(rule.rawValue());
  }
  EXPECT_EQ(keys.size(), 141u);
  // Display names, other letter case and trailing blanks are all rejected. The keys with unusual
  // spelling must be found as they stand, while their dictionary spellings must not.
  const struct {
    const char* raw;
    std::optional<Rule> expected;
  } cases[] = {
      {"levelUp", Rule::levelUp},
      {"Level Up", std::nullopt},
      {"levelup", std::nullopt},
      {"levelUp ", std::nullopt},
      {"encumberance", Rule::encumberance},
      {"encumbrance", std::nullopt},
      {"practicingAProfesssion", Rule::practicingAProfesssion},
      {"planesOfExistance", Rule::planesOfExistance},
      {"planesOfExistence", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Rule::fromRawValue(entry.raw), entry.expected) << entry.raw;
  }
}

TEST(DnDRulesTest, DisplayNamesFollowTheKeys) {
  // Covers a capital starting each new word, a one-letter word inside a key ("Stabilizing A
  // Creature"), keys without an inner capital ("Hitpoints") and the one name that contains a
  // slash.
  const struct {
    Rule rule;
    const char* proper;
  } cases[] = {
      {Rule::levelUp, "Level Up"},
      {Rule::stabilizingACreature, "Stabilizing A Creature"},
      {Rule::twoHanded, "Two Handed"},
      {Rule::hitpoints, "Hitpoints"},
      {Rule::temporaryHitpoints, "Temporary Hitpoints"},
      {Rule::advantageDisadvantage, "Advantage/Disadvantage"},
      {Rule::encumberance, "Encumberance"},
      {Rule::practicingAProfesssion, "Practicing A Professsion"},
      {Rule::planesOfExistance, "Planes Of Existance"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Rule(entry.rule).proper(), entry.proper);
  }
}

TEST(DnDRulesTest, NamesAreSortedByPlainOrder) {
  const auto names = Rule::actions().names();
  // Fatal, because the iterator arithmetic below needs at least five names.
  ASSERT_EQ(names.size(), 141u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), platform::foundation::NfcLess()));
  // With no duplicate names, each name has one position, which positionOf relies on.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 141u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"Ability Checks", "Ability Scores And Modifiers", "Actions In Combat",
                                      "Advantage/Disadvantage", "Ammunition"}));
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"Water", "Weapon Properties", "Wisdom"}));
  // Returns the distance from the start; a name that is not in the list gives names.size().
  const auto positionOf = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  // A name sorts directly before a longer one that begins with it, so these two must be adjacent.
  EXPECT_EQ(positionOf("Food") + 1, positionOf("Food Drink Lodging"));
  EXPECT_LT(positionOf("Food Drink Lodging"), positionOf("Food Water"));
  // A blank has a lower code point than any letter, so "Hit Dice" precedes "Hitpoints" although D
  // would come before p anyway only by letter case.
  EXPECT_LT(positionOf("Hit Dice"), positionOf("Hitpoints"));
  EXPECT_LT(positionOf("Spell Slots"), positionOf("Spellcasting Components"));
  // Same first word, so the second decides: R comes before S.
  EXPECT_LT(positionOf("Spell Ritual"), positionOf("Spell Slots"));
}

TEST(DnDRulesTest, GetRuleFromMatchesKeyOrNameIgnoringCaseOnly) {
  // Texts without blanks match through the key, texts with blanks through the display name.
  // "advantagedisadvantage" can match only the key, as the name has a slash. Hyphens and outer
  // blanks are kept and therefore prevent a match.
  const struct {
    std::optional<std::string> text;
    std::optional<Rule> expected;
  } cases[] = {
      {"levelup", Rule::levelUp},
      {"LEVELUP", Rule::levelUp},
      {"level up", Rule::levelUp},
      {"Level Up", Rule::levelUp},
      {"level-up", std::nullopt},
      {" Level Up", std::nullopt},
      {"Level Ups", std::nullopt},
      {"twohanded", Rule::twoHanded},
      {"two handed", Rule::twoHanded},
      {"TWO HANDED", Rule::twoHanded},
      {"Two Handed", Rule::twoHanded},
      {"two-handed", std::nullopt},
      {"Two Handed ", std::nullopt},
      {"ADVANTAGE/DISADVANTAGE", Rule::advantageDisadvantage},
      {"advantage/disadvantage", Rule::advantageDisadvantage},
      {"advantagedisadvantage", Rule::advantageDisadvantage},
      {"planes of existance", Rule::planesOfExistance},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Rule::actions().getRuleFrom(entry.text), entry.expected) << entry.text.value_or("(none)");
  }
}

TEST(DnDRulesTest, KeywordsAreTheWordsOfTheName) {
  // Only names with blanks are split and lower-cased. A single word keeps its capital, and a slash
  // does not separate words.
  const struct {
    Rule rule;
    std::vector<std::string> keywords;
  } cases[] = {
      {Rule::levelUp, {"level", "up"}},
      {Rule::deathSavingThrows, {"death", "saving", "throws"}},
      {Rule::practicingAProfesssion, {"practicing", "a", "professsion"}},
      {Rule::strength, {"Strength"}},
      {Rule::blinded, {"Blinded"}},
      {Rule::advantageDisadvantage, {"Advantage/Disadvantage"}},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Rule(entry.rule).keywords(), entry.keywords) << Rule(entry.rule).rawValue();
  }
}

TEST(DnDRulesTest, ContentLayout) {
  for (Rule rule : Rule::allCases()) {
    const std::string text = rule.content();
    ASSERT_FALSE(text.empty()) << rule.rawValue();
    // Trimming must change nothing, so no text may begin or end with whitespace or a line break.
    EXPECT_EQ(platform::foundation::trimmingWhitespaceAndNewlines(text), text) << rule.rawValue();
    // Three breaks in a row would be two blank lines; one blank line is the most allowed between
    // paragraphs.
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos) << rule.rawValue();
    // Each "\r\n" contains one "\n", so equal counts mean that no "\n" stands alone. The next
    // check does the same for "\r".
    EXPECT_EQ(countOf(text, "\n"), countOf(text, "\r\n")) << rule.rawValue();
    EXPECT_EQ(countOf(text, "\r"), countOf(text, "\r\n")) << rule.rawValue();
    EXPECT_EQ(text.find_first_of("*#"), std::string::npos) << rule.rawValue();
  }
}

TEST(DnDRulesTest, ContentExamples) {
  EXPECT_EQ(Rule(Rule::jumping).content(), "Your Strength determines how far you can jump.");
  // The sentence is plain ASCII, so its 46 characters are also 46 bytes.
  EXPECT_EQ(platform::foundation::characterCount(Rule(Rule::jumping).content()), 46u);

  const std::string exhaustion = Rule(Rule::exhaustion).content();
  // The double breaks at both ends make the six levels a block of their own, while single breaks
  // separate the levels inside it.
  EXPECT_NE(exhaustion.find("\r\n\r\nLevel 1 - Disadvantage on Ability Checks\r\nLevel 2 - Speed Halved\r\n"
                            "Level 3 - Disadvantage on Attack Rolls and Saving Throws\r\n"
                            "Level 4 - Hit Point Maximum Halved\r\nLevel 5 - Speed Reduced to 0\r\n"
                            "Level 6 - Death\r\n\r\n"),
            std::string::npos);

  const std::string components = Rule(Rule::spellcastingComponents).content();
  for (const char* heading :
       {"\r\n\r\nVerbal (V)\r\n", "\r\n\r\nSomatic (S)\r\n", "\r\n\r\nMaterial (M)\r\n"}) {
    // Each heading must follow a blank line and be separated from its text by a single break.
    EXPECT_NE(components.find(heading), std::string::npos) << heading;
  }
  EXPECT_NE(Rule(Rule::recuperating).content().find(":\r\n- End one effect"), std::string::npos);
  EXPECT_NE(Rule(Rule::makingAnAttack).content().find("\r\n2. Determine modifiers."), std::string::npos);
  EXPECT_NE(
      Rule(Rule::passiveChecks).content().find("\r\n10 + all modifiers that normally apply to the check"),
      std::string::npos);

  // Typographic apostrophes and quotation marks, never the plain ones.
  EXPECT_NE(Rule(Rule::heavy).content().find("weapon\u2019s"), std::string::npos);
  for (Rule rule : Rule::allCases()) {
    // find_first_of looks for either character, so one plain apostrophe or quotation mark anywhere
    // fails the rule.
    EXPECT_EQ(rule.content().find_first_of("'\""), std::string::npos) << rule.rawValue();
  }

  const std::string planes = Rule(Rule::planesOfExistance).content();
  // Lower bounds tolerate small wording changes but still catch a text that was cut short.
  EXPECT_GT(platform::foundation::characterCount(planes), 9000u);
  EXPECT_GT(countOf(planes, "\r\n\r\n"), 15u);
}

} // namespace
} // namespace quorin
