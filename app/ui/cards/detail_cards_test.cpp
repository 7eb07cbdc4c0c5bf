/*
 * Builds cards with makeCardAlert, reads them back as a ShownLayout and compares what is visible.
 * In its lines, nullopt stands for a hidden line and an empty string for a visible blank one;
 * bottom holds rightOne, rightTwo and rightThree in that order. Each test opens its own
 * ScopedStore and inserts the home-made records it needs there. The last test skips the card and
 * fills a single layout twice.
 */
#include "app/ui/cards/detail_cards.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/uvl_subrace.h"
#include "framework/ui/cards/quorin_card_vert_view.h"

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

// A deity whose record is gone falls back everywhere; a built-in one shows canon and no stored
// information even though its domains and symbol are known.
TEST(DetailCardsTest, DeitiesBuiltInHomeMadeAndGone) {
  ScopedStore store;
  // The pointer is kept after the delete on purpose: the card has to find out through liveEntity
  // that the record is gone and must not read fields from it.
  auto* gone = store.context().insert<CustomPDeity>();
  ASSERT_TRUE(store.context().deleteObject(gone).ok());
  const auto lostCard = makeCardAlert(UVLDeity{true, std::nullopt, gone});
  const ShownLayout lost = testing::shownCard(*lostCard->view);
  EXPECT_EQ(lost.name, "error - custom deity");
  EXPECT_EQ(lost.badge, "D");
  EXPECT_FALSE(lost.originIconShown);
  // Alignment, domains and pantheon are all absent, which hides the first three lines; the deity
  // card hides the other three for every deity.
  EXPECT_EQ(lost.lines, std::vector<ShownLine>(6, std::nullopt));
  EXPECT_EQ(lost.bottom, (std::vector<std::string>{"No additional information.", "", ""}));
  // Read from the badge and not from the card's accent, so this checks the colour that fillHeader
  // passes on.
  EXPECT_EQ(rgbText(*lostCard->view->vert()->topView()->bubble->backgroundColor()), "119,5,3");

  const ShownLayout zeus =
      testing::shownCard(*makeCardAlert(UVLDeity{false, quorin::DnDDeity::zeus, nullptr})->view);
  EXPECT_EQ(zeus.name, "Zeus");
  EXPECT_TRUE(zeus.originIconShown);
  EXPECT_EQ(zeus.bottom[0], "No additional information.");
  // An rfind from position 0 that returns 0 is a prefix check: the caption is fixed here, the
  // symbol's wording is not.
  EXPECT_EQ(zeus.bottom[1].rfind("Symbol : ", 0), 0u);
  // Must be an ASSERT, since the next line dereferences the optional and a hidden line would leave
  // nothing to read.
  ASSERT_TRUE(zeus.lines[1]);
  EXPECT_EQ(zeus.lines[1]->rfind("Domains : ", 0), 0u);
  // The blank line in front of "Tags: " separates it from the source text, so finding it shows
  // that both parts were written.
  EXPECT_NE(zeus.bottom[2].find("\r\n\r\nTags: "), std::string::npos);

  auto* hearth = store.context().insert<CustomPDeity>();
  ASSERT_TRUE(hearth->setName("Hearth Mother").ok());
  ASSERT_TRUE(hearth->setDomains("Life#####Light").ok());
  ASSERT_TRUE(hearth->setPantheon("Homestead").ok());
  // Two spaces are a value that is set but blank, which must lead to the same sentence as no
  // information at all.
  ASSERT_TRUE(hearth->setAdditionalInfo("  ").ok());
  ASSERT_TRUE(hearth->setColor(3).ok());
  const auto hearthCard = makeCardAlert(UVLDeity{true, std::nullopt, hearth});
  const ShownLayout home = testing::shownCard(*hearthCard->view);
  EXPECT_EQ(home.lines[1], "Domains : Life, Light");
  EXPECT_EQ(home.lines[2], "Pantheon : Homestead");
  EXPECT_EQ(home.bottom[0], "No additional information.");
  EXPECT_EQ(home.bottom[1], "");
  // Compared with the object's own colour, because deityCardColor hands the choice to the object
  // once the record is live.
  EXPECT_EQ(rgbText(*hearthCard->view->color),
            rgbText(UVLDeity{true, std::nullopt, hearth}.asObject()->color()));
}

// A feat has no level line; features show their level and the kind's badge; subraces and
// subclasses name their parents or "error" without one.
TEST(DetailCardsTest, FeaturesSubracesAndSubclasses) {
  ScopedStore store;
  auto* feat = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(feat->setName("Keen Eye").ok());
  const ShownLayout keen =
      testing::shownCard(*makeCardAlert(UVLFeatureContainer(quorin::DnDFeatureType::feat, true, feat,
                                                            std::nullopt, std::nullopt))
                              ->view);
  EXPECT_EQ(keen.subtitle, "feat");
  EXPECT_EQ(keen.badge, "FT");
  // The first line is hidden for want of a level and the next four because features never use
  // them; the sixth is visible but blank.
  EXPECT_EQ(keen.lines, (std::vector<ShownLine>{std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                std::nullopt, ""}));

  const auto surge = convert(quorin::DnDFeatures::actionSurge);
  const ShownLayout surgeShown = testing::shownCard(*makeCardAlert(*surge)->view);
  EXPECT_EQ(surgeShown.subtitle, "leveled");
  EXPECT_EQ(surgeShown.badge, "LF");
  // If the level were missing, the expected text would become "Level : -1" while the card hid the
  // line, so the check fails instead of passing by accident.
  EXPECT_EQ(surgeShown.lines[0], "Level : " + std::to_string(surge->level().value_or(-1)));

  UVLSubrace hill;
  hill.subrace = quorin::DnDSubraces::hillDwarf;
  const ShownLayout hillShown = testing::shownCard(*makeCardAlert(hill)->view);
  EXPECT_EQ(hillShown.subtitle, "standard subrace");
  EXPECT_EQ(hillShown.lines[0], "Race : Dwarf");
  EXPECT_EQ(hillShown.bottom[2].find("\r\n\r\n"), std::string::npos)
      << "a built-in subrace has no source line";

  UVLSubrace orphan;
  orphan.isCustom = true;
  orphan.customSubrace = store.context().insert<CustomPSubrace>();
  const ShownLayout orphanShown = testing::shownCard(*makeCardAlert(orphan)->view);
  EXPECT_EQ(orphanShown.subtitle, "custom subrace");
  EXPECT_EQ(orphanShown.lines[0], "Race : error");
  EXPECT_EQ(orphanShown.lines[1], "Bonuses : None");
  EXPECT_EQ(orphanShown.lines[2], std::nullopt);
  EXPECT_EQ(orphanShown.lines[3], std::nullopt);

  UVLSubclass champion;
  champion.subclass = quorin::DnDSubclasses::champion;
  const ShownLayout championShown = testing::shownCard(*makeCardAlert(champion)->view);
  EXPECT_EQ(championShown.lines[0], "Class : Fighter");
  EXPECT_TRUE(championShown.originIconShown);
  UVLSubclass lost;
  lost.isCustom = true;
  // Again a record without a parent class; the line stays and shows "error".
  lost.customSubclass = store.context().insert<CustomPSubclass>();
  EXPECT_EQ(testing::shownCard(*makeCardAlert(lost)->view).lines[0], "Class : error");
}

// Filling one layout again with other content leaves nothing of the first behind.
TEST(DetailCardsTest, RefillingALayoutLeavesNoStaleLine) {
  ScopedStore store;
  quorin::QuorinCardVertView layout;
  // The deity goes first because it fills slots that the feat leaves unused, such as domains and
  // symbol, and hides leftSix, which the feat shows as blank.
  fillDeityCard(UVLDeity{false, quorin::DnDDeity::zeus, nullptr}, layout);
  auto* feat = store.context().insert<CustomPFeature>();
  ASSERT_TRUE(feat->setName("Keen Eye").ok());
  const UVLFeatureContainer keen(quorin::DnDFeatureType::feat, true, feat, std::nullopt, std::nullopt);
  fillFeatureCard(keen, layout);
  quorin::QuorinCardVertView fresh;
  fillFeatureCard(keen, fresh);
  // Comparing with a layout filled once catches leftovers in any line the snapshot covers, without
  // spelling out the expected texts.
  EXPECT_EQ(testing::shownLayout(layout), testing::shownLayout(fresh));
}

} // namespace
} // namespace velmora
