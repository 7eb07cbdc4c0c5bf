/*
 * Checks CustomFeatureReviewCard::from on features written to a scoped store. One test walks a
 * table of kinds and compares texts and colour; the other follows the badge through a feature
 * without a source, one with a source, and that same one after its kind stops being readable.
 */
#include "app/content-file/custom_feature_review_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/stored/stored_source.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/models/vl_source.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace velmora;
using quorin::DnDFeatureType;
using quorin::DnDSourceType;
using Badge = CustomFeatureReviewCard::Badge;

TEST(CustomFeatureReviewCard, TextsAndColourFollowTheStoredKind) {
  velmora::testing::ScopedStore store;
  platform::foundation::LogCapture log; // features of unknown kinds cannot be read, and say so
  // Repeats the fallback colour of the card's code, so a change there has to be made here too.
  const auto orange = platform::graphics::Color::fromRgb255(241, 90, 37);
  // The first three fields are stored in the feature; the last three are what its card must show.
  struct Case {
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::int64_t level;
    std::string title;
    std::string sublabel2;
    platform::graphics::Color color;
  };
  // Only the levelled kind shows its level, 5 giving "Level 5 Feature"; the feat stored with level
  // 4 is just "Feat". A missing name changes the title alone. The last two rows, a type no feature
  // has and no type at all, keep their names but get the error label and the orange.
  const Case cases[] = {
      {"Second Wind", "leveledFeature", 5, "Second Wind", "Level 5 Feature",
       DnDFeatureType(DnDFeatureType::leveledFeature).color()},
      {"Darkvision", "noLevelFeature", 0, "Darkvision", "No Level",
       DnDFeatureType(DnDFeatureType::noLevelFeature).color()},
      {"Alert", "feat", 4, "Alert", "Feat", DnDFeatureType(DnDFeatureType::feat).color()},
      {"Archery", "fightingStyle", 1, "Archery", "Fighting Style",
       DnDFeatureType(DnDFeatureType::fightingStyle).color()},
      {"Twin", "metamagicAugment", 3, "Twin", "Metamagic Augment",
       DnDFeatureType(DnDFeatureType::metamagicAugment).color()},
      {"Blade", "pactBoon", 3, "Blade", "Pact Boon", DnDFeatureType(DnDFeatureType::pactBoon).color()},
      {std::nullopt, "feat", 1, "error", "Feat", DnDFeatureType(DnDFeatureType::feat).color()},
      {"Odd", "spell", 2, "Odd", "error", orange},
      {"Untyped", std::nullopt, 2, "Untyped", "error", orange},
  };
  for (const Case& c : cases) {
    // Names the row's type in a failure message, since the same checks run for each row.
    SCOPED_TRACE(c.type.value_or("no type"));
    auto* feature = store.context().insert<CustomPFeature>();
    if (c.name) {
      EXPECT_TRUE(feature->setName(*c.name).ok());
    }
    if (c.type) {
      EXPECT_TRUE(feature->setType(*c.type).ok());
    }
    EXPECT_TRUE(feature->setLevel(static_cast<std::int16_t>(c.level)).ok());
    const CustomFeatureReviewCard card = CustomFeatureReviewCard::from(*feature);
    EXPECT_EQ(card.title, c.title);
    EXPECT_EQ(card.sublabel1, "Custom");
    EXPECT_EQ(card.sublabel2, c.sublabel2);
    EXPECT_TRUE(card.color == c.color);
  }
}

TEST(CustomFeatureReviewCard, TheBadgeShowsTheSourceOnlyOfAReadableFeature) {
  velmora::testing::ScopedStore store;
  platform::foundation::LogCapture log;
  auto* withoutSource = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(withoutSource->setName("Plain").ok());
  EXPECT_TRUE(withoutSource->setType("feat").ok());
  const auto plain = CustomFeatureReviewCard::from(*withoutSource);
  // Hidden, not leftAsItIs: the feature could be read and simply has no source.
  EXPECT_EQ(plain.badge, Badge::hidden);
  EXPECT_FALSE(plain.source);

  auto* homebrew = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(homebrew->setName("Brewed").ok());
  EXPECT_TRUE(homebrew->setType("feat").ok());
  // Only the source type is filled in, which is enough for the badge.
  EXPECT_TRUE(homebrew
                  ->setSource(createCDSource(quorin::VLSource(std::nullopt, std::nullopt, std::nullopt,
                                                              std::nullopt, DnDSourceType::homebrew)))
                  .ok());
  const auto brewed = CustomFeatureReviewCard::from(*homebrew);
  EXPECT_EQ(brewed.badge, Badge::shown);
  EXPECT_EQ(brewed.source, DnDSourceType::homebrew);

  // The homebrew source is still stored, yet the badge is not shown: the conversion fails on the
  // unknown kind, and the card returns before it looks at a source.
  EXPECT_TRUE(homebrew->setType("nonsense").ok());
  EXPECT_EQ(CustomFeatureReviewCard::from(*homebrew).badge, Badge::leftAsItIs);
}

} // namespace
