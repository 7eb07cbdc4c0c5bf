/*
 * Compares the readable texts of features character by character, line breaks included, and checks
 * which stored spells and sub-features a home-made feature reports. Home-made containers come from
 * the fixture's homeMade, which stores a record and converts it, while built-in ones come from
 * convert or the constructor. The three text methods treat level, heading and effects differently,
 * so the same small feature is put through them with varying flags.
 */
#include "app/universal/features/uvl_feature_container.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/testing/stored_features.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/models/vl_feat.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using quorin::DnDFeatures;
using quorin::DnDFeatureType;
using velmora::testing::insertFeature;

class FeatureTexts : public ::testing::Test {
protected:
  // Name and level are fixed, so expected headings read "Storm - Level 3". The level is stored
  // even for kinds that have none: when no level line shows, the kind is the reason and not a
  // missing number.
  std::shared_ptr<UVLFeatureContainer> homeMade(const std::string& type, const std::string& description) {
    CustomPFeature* stored = insertFeature("Storm", type, 3);
    EXPECT_TRUE(stored->setFeatureDescription(description).ok());
    return convert(stored);
  }

  velmora::testing::ScopedStore store;
};

TEST_F(FeatureTexts, BuiltInFeaturesAnswerTheirOwnTextWhateverTheFlags) {
  const auto rage = convert(DnDFeatures::rage);
  const std::string text = DnDFeatures(DnDFeatures::rage).description();
  // The two rounds pass (false, true) and (true, false), so both flags are seen on and off.
  for (bool flag : {false, true}) {
    EXPECT_EQ(rage->description(flag, !flag), text);
    EXPECT_EQ(rage->formattedDescription(flag, !flag), text);
  }
  EXPECT_EQ(rage->descriptionSections(false, false, false, true), text);
  // This method does honour its flags for a built-in feature and sets a heading above the text,
  // unlike the two methods checked in the loop.
  EXPECT_EQ(rage->descriptionSections(true, true, false, true), "Rage - Level 1\r\n" + text);
}

TEST_F(FeatureTexts, HomeMadeDescriptions) {
  struct Case {
    const char* label;
    std::string type;
    std::string description;
    // Each row carries its own call, so one table can cover three methods with different flags.
    std::function<std::string(const UVLFeatureContainer&)> text;
    std::string expected;
  };
  const std::string boldS = quorin::DnDFontTag::boldS;
  const std::string boldE = quorin::DnDFontTag::boldE;
  // Rows with blank text show the difference between the methods: description() puts in a
  // placeholder, also for text made only of white space such as " \r\n", while the other two leave
  // an empty text empty.
  const std::vector<Case> cases{
      {"blank, with level", "leveledFeature", " \r\n",
       [](const auto& c) { return c.description(true, false); }, "Level 3\r\n❌ None"},
      {"blank, without level", "leveledFeature", "", [](const auto& c) { return c.description(false, true); },
       "❌ None"},
      {"no-level kind shows no level", "noLevelFeature", "Calm.",
       [](const auto& c) { return c.description(true, true); }, "Calm."},
      {"heading in bold", "leveledFeature", "Calm.",
       [](const auto& c) { return c.descriptionSections(true, true, true, false); },
       boldS + "Storm - Level 3" + boldE + "\r\nCalm."},
      {"plain heading", "leveledFeature", "Calm.",
       [](const auto& c) { return c.descriptionSections(true, true, false, true); },
       "Storm - Level 3\r\nCalm."},
      {"level without name", "leveledFeature", "Calm.",
       [](const auto& c) { return c.descriptionSections(false, true, false, true); }, "Level 3\r\nCalm."},
      {"no heading", "leveledFeature", "Calm.",
       [](const auto& c) { return c.descriptionSections(false, false, true, false); }, "Calm."},
      {"no heading, no text", "leveledFeature", "",
       [](const auto& c) { return c.descriptionSections(false, false, false, false); }, ""},
      {"a feat ignores every flag", "feat", "Calm.",
       [](const auto& c) { return c.descriptionSections(true, true, true, false); }, ""},
      {"formatted with level", "leveledFeature", "Calm.",
       [](const auto& c) { return c.formattedDescription(true, true); }, "Level : 3\r\n\r\nCalm."},
      {"formatted without level line for no-level", "noLevelFeature", "Calm.",
       [](const auto& c) { return c.formattedDescription(true, false); }, "Calm."},
      {"formatted, empty text", "noLevelFeature", "",
       [](const auto& c) { return c.formattedDescription(true, true); }, ""},
  };
  // Every row gets its own stored feature, so no row sees another's description.
  for (const Case& c : cases)
    EXPECT_EQ(c.text(*homeMade(c.type, c.description)), c.expected) << c.label;

  // The stored feat in the table gave an empty text; with a built-in payload the same flags give
  // the benefits, again without a heading.
  const UVLFeatureContainer grappler(DnDFeatureType::feat, false, nullptr, std::nullopt,
                                     quorin::DnDFeats::grappler);
  EXPECT_EQ(grappler.descriptionSections(true, true, true, false),
            quorin::DnDFeats(quorin::DnDFeats::grappler).object().benefits());
}

TEST_F(FeatureTexts, EffectSectionsFollowTheDescriptionWhenAsked) {
  const auto feature = homeMade("noLevelFeature", "Calm.");
  // No effects record is linked yet, so asking for effects must not leave a stray "Special
  // Effects" title behind.
  EXPECT_EQ(feature->description(false, true), "Calm.") << "no sections, nothing added";
  auto* effects = store.context().insert<CustomPEffects>();
  EXPECT_TRUE(feature->customFeature->setEffects(effects).ok());
  // One switched-on property is enough to produce exactly one section, titled "Toggle".
  EXPECT_TRUE(effects->setToggleable(true).ok());
  const auto sections = feature->specialEffectSections();
  ASSERT_TRUE(sections);
  // Stops the test unless there is exactly this one title. The text beside it is taken from the
  // container and not spelled out, so the expectations below depend on the layout alone.
  ASSERT_EQ(sections->first, std::vector<std::string>{"Toggle"});
  const std::string toggle = sections->second.front();

  // Only description() writes the common "Special Effects" title. The other two append each
  // section directly, bold in descriptionSections() when `plain` is false and without bold in
  // formattedDescription().
  EXPECT_EQ(feature->description(false, true), "Calm.\r\n\r\nSpecial Effects\r\nToggle\r\n" + toggle);
  EXPECT_EQ(feature->description(false, false), "Calm.");
  EXPECT_EQ(feature->descriptionSections(true, false, true, false),
            quorin::DnDFontTag::boldS + "Storm" + quorin::DnDFontTag::boldE + "\r\nCalm.\r\n\r\n" +
                quorin::DnDFontTag::boldS + "Toggle" + quorin::DnDFontTag::boldE + "\r\n" + toggle);
  EXPECT_EQ(feature->formattedDescription(false, true), "Calm.\r\n\r\nToggle\r\n" + toggle);
}

TEST_F(FeatureTexts, StoredSpellsOfSpellEffects) {
  EXPECT_EQ(convert(DnDFeatures::rage)->customSpellsOfEffects(), std::nullopt);
  const auto feature = homeMade("noLevelFeature", "");
  auto builtInOnly = std::make_shared<VLSESpells>(true);
  // The spell is listed under customSpells but its isCustom flag is false, so it must be passed
  // over.
  builtInOnly->customSpells = {UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr}};
  feature->spellEffects = {builtInOnly};
  EXPECT_EQ(feature->customSpellsOfEffects(), std::nullopt) << "absent, not empty";

  auto* storedSpell = store.context().insert<CustomPSpell>();
  auto named = std::make_shared<VLSESpells>(true);
  // The second spell is flagged as custom but has no record behind it, so it must be skipped and
  // not returned as a null pointer.
  named->customSpells = {UVLSpell{true, std::nullopt, storedSpell}, UVLSpell{true, std::nullopt, nullptr}};
  // The same effect stands in the list twice, with a built-in one between. The stored spell is
  // then expected twice, because duplicates are kept.
  feature->spellEffects = {named, builtInOnly, named};
  EXPECT_EQ(feature->customSpellsOfEffects(), (std::vector<CustomPSpell*>{storedSpell, storedSpell}));
}

TEST_F(FeatureTexts, SubFeaturesAreTheHomeMadeOnesItGrants) {
  EXPECT_EQ(convert(DnDFeatures::rage)->customSubFeatures(), std::nullopt);
  const auto feature = homeMade("leveledFeature", "");
  EXPECT_EQ(feature->customSubFeatures(), std::nullopt);
  const auto granted = convert(insertFeature("Spark", "noLevelFeature"));
  // Of these three effects one grants a built-in feature, one a stored feature and one nothing.
  // Only the second may be reported, and the null one must not be dereferenced.
  feature->freeFeatureEffects = {std::make_shared<VLSEFeatures>(1, convert(DnDFeatures::rage), std::nullopt),
                                 std::make_shared<VLSEFeatures>(2, granted, std::nullopt),
                                 std::make_shared<VLSEFeatures>(3, nullptr, std::nullopt)};
  // The lists compare shared pointers, so the result has to hold the very object that was granted,
  // not another container for the same record.
  EXPECT_EQ(feature->customSubFeatures(), UVLFeatureContainerList{granted});
}

} // namespace
