/*
 * Checks the texts, readable blocks, search words and tags of the features. Most tests sweep all
 * cases and then compare a total or a list, so that a skipped or added feature shows up. One
 * helper splits the features into those with a text of their own and those that borrow from a
 * magic item, and the two groups are tested by different rules. The remaining tests pin short
 * excerpts and exact results for chosen features.
 */
#include "framework/data/classes/dnd_features.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"
#include "framework/rules/dnd_tags.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

using Words = std::vector<std::string>;

// The item properties that show their magic item's text instead of one of their own.
bool takesItemText(DnDFeatures feature) {
  // Works on the position in the enum: one unbroken range of cases, plus a single case named
  // separately. Moving or inserting cases at the edges of that range changes which features count
  // as borrowing.
  const auto position = static_cast<int>(feature.value());
  return (position >= DnDFeatures::bowlOfCommandingWaterElementalsProperties &&
          position <= DnDFeatures::wandOfWebProperties) ||
         feature == DnDFeatures::armorOfInvulnerabilityProperties;
}

// Requires each carriage return to be followed by a line feed and each line feed to be preceded by
// a carriage return. "a\r\nb" passes, while "a\nb" and a text ending in a lone "\r" fail. Empty
// text passes.
bool breaksLinesWithCrLfOnly(const std::string& text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The end of the text is tested first, so that the next character is read only if there is
    // one.
    if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) return false;
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) return false;
  }
  return true;
}

TEST(DnDFeatureTextsTest, EveryFeatureHasItsOwnTextExceptItemProperties) {
  std::size_t own = 0, fromItem = 0;
  // Groups features under their exact text, so a text used twice ends up with two names.
  std::map<std::string, std::vector<std::string>> featuresByText;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    SCOPED_TRACE(feature.rawValue());
    if (takesItemText(feature)) {
      ++fromItem;
      continue;
    }
    ++own;
    const std::string text = feature.description();
    EXPECT_GE(platform::foundation::characterCount(text), 31u);
    EXPECT_TRUE(breaksLinesWithCrLfOnly(text));
    EXPECT_EQ(text.find_first_of("*#<>|"), std::string::npos) << "markup left in the text";
    // Trimming must change nothing, which rules out white space at either end.
    EXPECT_EQ(platform::foundation::trimmingWhitespaceAndNewlines(text), text);
    featuresByText[text].push_back(feature.rawValue());
  }
  // The two totals add up to 358 cases. A new feature makes one of them fail until the count is
  // updated.
  EXPECT_EQ(own, 299u);
  EXPECT_EQ(fromItem, 59u);
  std::set<std::vector<std::string>> shared;
  for (const auto& [text, features] : featuresByText) {
    if (features.size() > 1) shared.insert(features);
  }
  // The only texts that may be shared. Names inside a group stand in the order of allCases, which
  // is why the stone giant's belt comes before the frost giant's; the groups themselves are sorted
  // by the set.
  EXPECT_EQ(shared, (std::set<std::vector<std::string>>{
                        {"dwarvenDarkvision", "gnomishDarkvision"},
                        {"brave", "steelWill"},
                        {"potionOfFrostGiantStrengthProperties", "potionOfStoneGiantStrengthProperties"},
                        {"beltOfStoneGiantStrengthProperties", "beltOfFrostGiantStrengthProperties"}}));
}

// Reads the item's text independently of the feature. Unlike the code under test, which returns an
// empty string, std::get throws if the equipment is not a magic item, so a wrong item cannot pass
// unnoticed.
std::string magicItemTextOf(DnDEquipment item) {
  const VLEquipment record = item.object();
  const auto& magicItem =
      std::get<std::shared_ptr<VLMagicItem>>(static_cast<const VLEquipment::Record&>(record));
  return magicItem->itemDescription;
}

TEST(DnDFeatureTextsTest, ItemPropertiesShowTheirMagicItemsText) {
  std::size_t checked = 0;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    if (!takesItemText(feature)) continue;
    SCOPED_TRACE(feature.rawValue());
    std::string itemRaw = feature.rawValue();
    // Cuts the last ten characters, the length of "Properties", to turn the feature's raw name
    // into that of its item.
    itemRaw.erase(itemRaw.size() - std::string("Properties").size());
    // The one name that does not follow the pattern: cutting leaves "pipesOfTheSewer", but the
    // item is in the plural.
    if (feature == DnDFeatures::pipesOfTheSewerProperties) itemRaw = "pipesOfTheSewers";
    const std::optional<DnDEquipment> item = DnDEquipment::fromRawValue(itemRaw);
    // Stops the test before the empty optional would be dereferenced.
    ASSERT_TRUE(item.has_value());
    const std::string text = feature.description();
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, magicItemTextOf(*item));
    EXPECT_TRUE(breaksLinesWithCrLfOnly(text));
    // Also shows that these features have no level, since nothing stands between the name and the
    // line break.
    EXPECT_EQ(feature.readable(), feature.proper() + "\r\n" + text);
    ++checked;
  }
  // Confirms that the loop really reached all the borrowing features.
  EXPECT_EQ(checked, 59u);
}

TEST(DnDFeatureTextsTest, GrantsAndResistancesAreOneSentence) {
  std::vector<DnDFeatures> singleSentences;
  // Walks the enum by position, both ends included, so it depends on the choice cases lying next
  // to each other.
  for (int position = DnDFeatures::chooseDeity; position <= DnDFeatures::chooseOneFeat; ++position)
    singleSentences.push_back(static_cast<DnDFeatures::Case>(position));
  // Pairs each resistance with the damage word its text must contain.
  const std::map<DnDFeatures::Case, std::string> resisted{
      {DnDFeatures::acidDamageResistance, "acid"},
      {DnDFeatures::lightningDamageResistance, "lightning"},
      {DnDFeatures::fireDamageResistance, "fire"},
      {DnDFeatures::poisonDamageResistance, "poison"},
      {DnDFeatures::coldDamageResistance, "cold"},
      {DnDFeatures::necroticDamageResistance, "necrotic"},
      {DnDFeatures::psychicDamageResistance, "psychic"},
      {DnDFeatures::radiantDamageResistance, "radiant"},
      {DnDFeatures::thunderDamageResistance, "thunder"}};
  for (const auto& [feature, damage] : resisted) {
    singleSentences.push_back(feature);
    EXPECT_NE(DnDFeatures(feature).description().find("resistance to " + damage + " damage"),
              std::string::npos);
  }
  // Fourteen choices from the range and nine resistances. A case added between the two ends of the
  // range would change this number.
  ASSERT_EQ(singleSentences.size(), 23u);
  for (DnDFeatures feature : singleSentences) {
    const std::string text = feature.description();
    SCOPED_TRACE(feature.rawValue());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.back(), '.');
    // Together with the final full stop and the absence of line feeds, this shows a single
    // sentence: a full stop followed by a space would mean that a second one begins.
    EXPECT_EQ(text.find(". "), std::string::npos);
  }
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(DnDFeatures(DnDFeatures::chooseTwoLanguages).description().rfind("Choose two languages", 0), 0u);
}

TEST(DnDFeatureTextsTest, TextsComeFromTheirRules) {
  // A fragment that must occur somewhere in the feature's description. Line breaks inside a
  // fragment also pin the layout, such as the blank line before a bullet.
  struct Excerpt {
    DnDFeatures feature;
    const char* words;
  };
  const Excerpt excerpts[] = {
      {DnDFeatures::rage, "you can enter a rage as a bonus action"},
      {DnDFeatures::rage, "\r\n\r\n• You have advantage on Strength checks"},
      {DnDFeatures::darkvision, "You can see in dim light within 60 feet of you"},
      {DnDFeatures::tieflingDarkvision, "Thanks to your infernal heritage"},
      {DnDFeatures::shelterOfTheFaithful, "As an acolyte, you command the respect"},
      {DnDFeatures::wizardSpellbook, "you have a spellbook containing six"},
      {DnDFeatures::humanLanguages, "Common and one extra language"},
      {DnDFeatures::fireBreathWeaponCone, "15 ft. cone"},
      {DnDFeatures::fireBreathWeaponLine, "5 by 30 ft. line"},
      {DnDFeatures::luckBladeWish, "cast the wish spell"},
      {DnDFeatures::potionOfHillGiantStrengthProperties, "changes to 21"},
      {DnDFeatures::beltOfStormGiantStrengthProperties, "changes to 29"},
      {DnDFeatures::wandOfWonderProperties, "\r\n01-05: You cast slow."},
      {DnDFeatures::twinned, "target a second creature"},
      {DnDFeatures::steelWill, "frightened"},
  };
  for (const Excerpt& excerpt : excerpts)
    EXPECT_NE(excerpt.feature.description().find(excerpt.words), std::string::npos)
        << excerpt.feature.rawValue() << " lacks \"" << excerpt.words << "\"";
}

// Covers both forms of the heading, with and without a level, on exact examples. The sweep after
// them checks only that each block starts with the name and ends with the description.
TEST(DnDFeatureTextsTest, ReadableBlocks) {
  const DnDFeatures rage = DnDFeatures::rage;
  EXPECT_EQ(rage.readable(), "Rage - Level 1\r\n" + rage.description());
  const DnDFeatures darkvision = DnDFeatures::darkvision;
  EXPECT_EQ(darkvision.readable(), "Darkvision\r\n" + darkvision.description());
  const DnDFeatures arcanum = DnDFeatures::mysticArcanum9th;
  EXPECT_EQ(arcanum.readable(), "Mystic Arcanum (9th) - Level 17\r\n" + arcanum.description());
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const std::string block = feature.readable();
    SCOPED_TRACE(feature.rawValue());
    EXPECT_EQ(block.rfind(feature.proper(), 0), 0u);
    // Cuts off as many characters from the end as the description has and compares them.
    EXPECT_EQ(block.substr(block.size() - feature.description().size()), feature.description());
  }
}

// Features appear in the order given, and one that is passed twice is printed twice.
TEST(DnDFeatureTextsTest, ReadableStringOfSeveralFeatures) {
  const DnDFeatures::actions actions;
  const DnDFeatures rage = DnDFeatures::rage, trance = DnDFeatures::trance;
  EXPECT_EQ(actions.getReadableStringFor({}), "");
  EXPECT_EQ(actions.getReadableStringFor({rage}), rage.readable());
  EXPECT_EQ(actions.getReadableStringFor({rage, trance}), rage.readable() + "\r\n\r\n" + trance.readable());
  EXPECT_EQ(actions.getReadableStringFor({trance, rage, trance}),
            trance.readable() + "\r\n\r\n" + rage.readable() + "\r\n\r\n" + trance.readable());
}

TEST(DnDFeatureTextsTest, Keywords) {
  struct Keyworded {
    DnDFeatures feature;
    Words expected;
  };
  // Names of several words are split at spaces and put in lower case, keeping brackets,
  // apostrophes and hyphens. Names of one word, such as "Rage" and "Multi-attack", keep their
  // capitals.
  const Keyworded cases[] = {
      {DnDFeatures::dangerSense, {"danger", "sense"}},
      {DnDFeatures::fireBreathWeaponCone, {"fire", "breath", "weapon", "(cone)"}},
      {DnDFeatures::huntersPrey, {"hunter's", "prey"}},
      {DnDFeatures::rage, {"Rage"}},
      {DnDFeatures::multiattack, {"Multi-attack"}},
      {DnDFeatures::infernalLegacyThaumaturgy, {"infernal", "legacy", "(thaumaturgy)"}},
      {DnDFeatures::pactOfTheBlade, {"pact", "of", "the", "blade"}},
      {DnDFeatures::mysticArcanum6th, {"mystic", "arcanum", "(6th)"}},
      {DnDFeatures::kiEmpoweredStrikes, {"ki-empowered", "strikes"}},
  };
  for (const Keyworded& keyworded : cases)
    EXPECT_EQ(keyworded.feature.keywords(), keyworded.expected) << keyworded.feature.rawValue();
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const Words words = feature.keywords();
    SCOPED_TRACE(feature.rawValue());
    ASSERT_FALSE(words.empty());
    // A one-word name comes back unchanged, so the lower-case comparison below does not apply to
    // it.
    if (words.size() == 1 && words.front() == feature.proper()) continue;
    std::string joined;
    for (const std::string& word : words)
      joined += (joined.empty() ? "" : " ") + word;
    // Joining the words with single spaces must give back the whole name in lower case, which
    // proves that no word was lost, repeated or moved.
    EXPECT_EQ(joined, platform::foundation::lowercased(feature.proper()));
  }
}

TEST(DnDFeatureTextsTest, OnlyTheDarkvisionTraitsCarryATag) {
  std::vector<std::string> tagged;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const std::vector<DnDTags> tags = feature.tags();
    if (tags.empty()) continue;
    // Exactly one tag, so an extra one on a darkvision trait fails too.
    EXPECT_EQ(tags, std::vector<DnDTags>{DnDTags::darkvision}) << feature.rawValue();
    tagged.push_back(feature.rawValue());
  }
  // The names are gathered in the order of allCases, so this list must follow the enum.
  EXPECT_EQ(tagged, (Words{"dwarvenDarkvision", "elvenDarkvision", "gnomishDarkvision", "halfElfDarkvision",
                           "halfOrcDarkvision", "tieflingDarkvision", "darkvision"}));
  EXPECT_TRUE(DnDFeatures(DnDFeatures::trance).tags().empty());
}

} // namespace
} // namespace quorin
