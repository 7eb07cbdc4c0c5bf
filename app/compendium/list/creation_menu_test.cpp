// The create menu's rows and segues, and the kind remembered as created last.

#include "app/compendium/list/creation_menu.h"

#include "app/universal/settings/settings_key.h"
#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace velmora {
namespace {

// Writes the setting directly, so that texts no choice would store, such as "Dragon", can be tried
// too.
void storeLast(const std::optional<std::string>& text) {
  saveStringSetting(text, SettingsKey(SettingsKey::CCDLastCreationType).key());
}

TEST(CreationMenu, EveryKindAndFeatureVariantHasOneRowAndItsOwnSegue) {
  const std::vector<CreationChoice>& choices = creationChoices();
  // Asserted, not just expected, because the fixed indexes below (15 and 21) need the rows to
  // exist.
  ASSERT_EQ(choices.size(), 27U);
  EXPECT_EQ(choices.front().title, "👤 Class");
  EXPECT_EQ(choices[21].title, "🎲 Roll Table");
  EXPECT_EQ(choices.back().title, "🗺 Compendium Group");
  std::set<std::string> segues;
  // `insert` reports false for a segue already in the set, so two rows sharing one fail with the
  // title of the second.
  for (const CreationChoice& choice : choices)
    EXPECT_TRUE(segues.insert(choice.segue.rawValue()).second) << choice.title;
  // Asked of every kind directly, without the menu: a segue shared by two kinds would leave the
  // set smaller than the list of kinds.
  std::set<std::string> kindSegues;
  for (const UVLType kind : UVLType::allCases())
    kindSegues.insert(creatorSegue(kind).rawValue());
  EXPECT_EQ(kindSegues.size(), UVLType::allCases().size());
  EXPECT_EQ(creatorSegue(UVLType::pdfLocation), DnDSegue(DnDSegue::toCreatePDFLocationFromCreator));
  EXPECT_EQ(choices[15].segue, DnDSegue(DnDSegue::toCreatePactBoonFromCreator));
  EXPECT_EQ(choices[15].kind, UVLType::feature);
}

TEST(CreationMenu, TheKindCreatedLastIsReadFromItsStoredName) {
  platform::foundation::ScopedUserDefaults defaults;
  // `title` and `segue` are both given or both none, since the loop checks only `title` before it
  // reads the two.
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::string> title; // none: nothing remembered
    std::optional<DnDSegue> segue;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},
      {"Spell", "Last: 🔥 Spell", DnDSegue::toCreateSpellFromCreator},
      {"Roll table", "Last: 🎲 Roll table", DnDSegue::toCreateRollTableFromCreator},
      {"Metamagic Augment", "Last: 🔥 Metamagic Augment", DnDSegue::toCreateMetamagicAugmentFromCreator},
      {"Fighting Style", "Last: ⚔️ Fighting Style", DnDSegue::toCreateFightingStyleFromCreator},
      {"Dragon", std::nullopt, std::nullopt},
      {"feat", std::nullopt, std::nullopt}, // the variants are matched exactly
  };
  for (const Case& c : cases) {
    // Each case overwrites the text of the one before, so nothing carries over between them.
    storeLast(c.stored);
    const std::optional<CreationChoice> last = lastCreationKind();
    // Stops the test on a mismatch, as a choice found where none was expected would lead to
    // reading an empty `title`.
    ASSERT_EQ(last.has_value(), c.title.has_value()) << c.stored.value_or("none");
    if (!last) continue;
    EXPECT_EQ(lastCreationTitle(*last), *c.title);
    EXPECT_EQ(last->segue, *c.segue);
  }
}

// Takes all 27 rows through storing and reading back, which shows that no variant's name is
// mistaken for a kind's.
TEST(CreationMenu, RememberingAChoiceStoresTheVariantOrTheKindsName) {
  platform::foundation::ScopedUserDefaults defaults;
  for (const CreationChoice& choice : creationChoices()) {
    rememberCreation(choice);
    const std::optional<CreationChoice> last = lastCreationKind();
    ASSERT_TRUE(last.has_value()) << choice.title;
    // Titles are left out of the comparison because the roll table's differs after the round trip:
    // "Roll Table" in the menu, "Roll table" when read back.
    EXPECT_EQ(last->segue, choice.segue) << choice.title;
    EXPECT_EQ(last->variant, choice.variant) << choice.title;
  }
}

} // namespace
} // namespace velmora
