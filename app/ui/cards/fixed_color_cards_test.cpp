/*
 * Builds wrappers of the four fixed-colour kinds, makes a card of each and compares what
 * testing::shownCard reports: header, six lines, three bottom texts and origin icon. The first
 * test runs home-made invocations through combinations of level and rest flags; the second checks
 * the fixed looks and what remains when a record was deleted or holds nothing. Home-made records
 * are inserted into the test's ScopedStore, which must therefore outlive the wrappers pointing at
 * them.
 */
#include "app/ui/cards/fixed_color_cards.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/invocations/uvl_eldritch_invocation.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/selection_groups/uvl_selection_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::rgbText;
using testing::ScopedStore;
using testing::ShownLayout;
using testing::ShownLine;

// One empty entry per left slot. Whole vectors are compared with it, so a single visible line,
// even one without text, makes the comparison fail.
const std::vector<ShownLine> kAllHidden(6, std::nullopt);

// Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. Neither
// the Eldritch Blast flag nor a pact is set, which is why slots two and three are hidden in each
// row of the table.
CustomPEldritchInvocation* storedInvocation(ScopedStore& store, std::int16_t level, bool shortRest,
                                            bool longRest) {
  auto* stored = store.context().insert<CustomPEldritchInvocation>();
  EXPECT_TRUE(stored->setName("Whisper").ok());
  EXPECT_TRUE(stored->setLevel(level).ok());
  EXPECT_TRUE(stored->setShortRest(shortRest).ok());
  EXPECT_TRUE(stored->setLongRest(longRest).ok());
  EXPECT_TRUE(stored->setContent("You hear the dead.").ok());
  return stored;
}

// Home-made invocations show only the lines their facts call for: a level of -1 none, 0 a level
// line; the rest line follows the two flags.
TEST(FixedColorCardsTest, InvocationLinesFollowTheirFacts) {
  ScopedStore store;
  // The levels -1, 0 and 5 separate "no level" from a level of zero and an ordinary one. The flags
  // cover all four combinations, and a short rest alone reads the same as both together.
  const struct {
    std::int16_t level;
    bool shortRest;
    bool longRest;
    std::vector<ShownLine> lines;
  } cases[] = {
      {-1, false, false, kAllHidden},
      {0,
       false,
       true,
       {"Prerequisite Level : 0", std::nullopt, std::nullopt, "Resets on a long rest", std::nullopt,
        std::nullopt}},
      {5,
       true,
       true,
       {"Prerequisite Level : 5", std::nullopt, std::nullopt, "Resets on a short or long rest", std::nullopt,
        std::nullopt}},
      {-1,
       true,
       false,
       {std::nullopt, std::nullopt, std::nullopt, "Resets on a short or long rest", std::nullopt,
        std::nullopt}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.level);
    const auto card = makeCardAlert(UVLEldritchInvocation{
        true, std::nullopt, storedInvocation(store, one.level, one.shortRest, one.longRest)});
    const ShownLayout shown = testing::shownCard(*card->view);
    EXPECT_EQ(shown.name, "Whisper");
    EXPECT_EQ(shown.subtitle, "eldritch invocation");
    EXPECT_EQ(shown.badge, "EI");
    EXPECT_EQ(shown.lines, one.lines);
    EXPECT_EQ(shown.bottom[0], "You hear the dead.");
    EXPECT_EQ(rgbText(*card->view->color), "112,45,158");
  }
  // The built-in record covers the Eldritch Blast line in slot two, which the stored invocations
  // above leave hidden, and the origin icon.
  const auto blast =
      makeCardAlert(UVLEldritchInvocation{false, quorin::DnDEldritchInvocations::agonizingBlast, nullptr});
  const ShownLayout agonizing = testing::shownCard(*blast->view);
  EXPECT_EQ(agonizing.lines[1], "Requires Eldritch Blast");
  EXPECT_TRUE(agonizing.originIconShown);
}

// Each kind's fixed look, and the fallbacks of records that are gone.
TEST(FixedColorCardsTest, FixedLooksAndMissingRecords) {
  ScopedStore store;
  UVLBackground acolyte;
  acolyte.background = quorin::DnDBackgrounds::acolyte;
  const auto background = makeCardAlert(acolyte);
  const ShownLayout acolyteShown = testing::shownCard(*background->view);
  EXPECT_EQ(acolyteShown.subtitle, "standard background");
  EXPECT_EQ(acolyteShown.badge, "B");
  // Card and badge colours differ slightly for backgrounds, so each is compared with its own
  // value.
  EXPECT_EQ(rgbText(*background->view->color), "53,115,195");
  EXPECT_EQ(rgbText(*background->view->vert()->topView()->bubble->backgroundColor()), "51,119,204");
  EXPECT_EQ(acolyteShown.lines[0]->rfind("Skill Proficiencies : ", 0), 0u);
  // Empty text, not an empty optional: a background's sixth line is visible and blank.
  EXPECT_EQ(acolyteShown.lines[5], "");

  // Only the name is set. The missing skills must show as "None" and must not hide the line.
  UVLBackground homeMade;
  homeMade.isCustom = true;
  homeMade.customBackground = store.context().insert<CustomPBackground>();
  ASSERT_TRUE(homeMade.customBackground->setName("Lamplighter").ok());
  const ShownLayout lamplighter = testing::shownCard(*makeCardAlert(homeMade)->view);
  EXPECT_EQ(lamplighter.subtitle, "custom background");
  EXPECT_EQ(lamplighter.lines[0], "Skill Proficiencies : None");

  const ShownLayout elvish =
      testing::shownCard(*makeCardAlert(UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr})->view);
  EXPECT_EQ(elvish.name, "Elvish");
  // Languages have neither body nor middle text, so the footer is the only bottom label with
  // content.
  EXPECT_EQ(elvish.bottom[0], "");
  EXPECT_EQ(elvish.bottom[1], "");
  EXPECT_FALSE(elvish.bottom[2].empty());
  EXPECT_TRUE(elvish.originIconShown);

  // The wrapper keeps the pointer of an object that was just deleted. The card must fall back to
  // an error name, no origin icon and an empty footer.
  auto* gone = store.context().insert<CustomPLanguage>();
  ASSERT_TRUE(store.context().deleteObject(gone).ok());
  const ShownLayout lost = testing::shownCard(*makeCardAlert(UVLLanguage{true, std::nullopt, gone})->view);
  EXPECT_EQ(lost.name, "error - custom language");
  EXPECT_FALSE(lost.originIconShown);
  EXPECT_EQ(lost.bottom[2], "");

  UVLSelectionGroup styles;
  styles.selectionGroup = quorin::DnDSelectionGroup::rangerFightingStyles;
  const auto groupCard = makeCardAlert(styles);
  const ShownLayout group = testing::shownCard(*groupCard->view);
  EXPECT_EQ(group.badge, "SG");
  // The expected count comes from the group itself, so the test holds when the built-in list
  // changes.
  EXPECT_EQ(group.lines[0], std::to_string(styles.items().size()) + " item(s)");
  EXPECT_EQ(rgbText(*groupCard->view->color), "53,65,71");
  // A stored group without items gives a count of zero, which hides the first line along with the
  // other five.
  UVLSelectionGroup empty;
  empty.isCustom = true;
  empty.customSelectionGroup = store.context().insert<CustomPSelectionGroup>();
  EXPECT_EQ(testing::shownCard(*makeCardAlert(empty)->view).lines, kAllHidden);
}

} // namespace
} // namespace velmora
