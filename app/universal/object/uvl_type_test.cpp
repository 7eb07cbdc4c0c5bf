/*
 * Checks the kinds from several sides: their number and order, the texts of single kinds, reading
 * a kind back from text, the matching import types and the codes of an object list. The tests
 * share no state. Loops over allCases take in a newly added kind by themselves, while the fixed
 * count of 23 has to be raised by hand.
 */
#include "app/universal/content_kind/uvl_type.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/tags/uvl_tag.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(UVLTypeTest, KindsKeepTheirOrderRawValuesAndCodes) {
  // Has to stop the test on failure, because index 22 is read below and a shorter list would put
  // it out of range.
  ASSERT_EQ(UVLType::allCases().size(), 23u);
  EXPECT_EQ(UVLType(UVLType::classObject).rawValue(), "classObject");
  EXPECT_EQ(UVLType::allCases()[22], UVLType::compendiumGroup);
  EXPECT_EQ(UVLType(UVLType::rollTable).proper(), "Roll table");
  EXPECT_EQ(UVLType(UVLType::subclass).shortCode(), "SC");
  EXPECT_EQ(UVLType(UVLType::weapon).icon(), "\u2694\uFE0F");
  // The raw value lookup does not take display names; getTypeFrom, tested next, accepts "Class" as
  // well.
  EXPECT_EQ(UVLType::fromRawValue("Class"), std::nullopt);
  EXPECT_TRUE(UVLType(UVLType::deity).isContentKind());
  EXPECT_FALSE(UVLType(UVLType::dropdownGlossary).isContentKind());
}

// Tile keys match in their exact case, while display and raw names match in any case. Nothing is
// trimmed, so a leading or trailing blank gives no kind, just as missing or empty text does.
TEST(UVLTypeTest, ReadsKindsFromTileKeysDisplayNamesAndRawValues) {
  const struct {
    std::optional<std::string> text;
    std::optional<UVLType> kind;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {"classObject", UVLType::classObject},
      {"Class", UVLType::classObject},
      {"classobject", UVLType::classObject},
      {"Feature/Feat", UVLType::feature},
      {"fEATURE/fEAT", UVLType::feature},
      {"FEATURE", UVLType::feature},
      {"Roll Table", UVLType::rollTable},
      {"rolltable", UVLType::rollTable},
      {"magic item", UVLType::magicItem},
      {"magicitem", UVLType::magicItem},
      {"tableTile", UVLType::informationTable},
      {"TableTile", std::nullopt}, // tile keys are exact
      {"dropdownTile", UVLType::dropdownGlossary},
      {"rollTableTile", UVLType::rollTable},
      {"imageTile", UVLType::scrollableImage},
      {"simpleTile", UVLType::simpleText},
      {" spell", std::nullopt},
      {"deity ", std::nullopt},
      {"", std::nullopt},
      {"Compendium Group", UVLType::compendiumGroup},
  };
  for (const auto& [text, kind] : cases)
    EXPECT_EQ(UVLType::getTypeFrom(text), kind) << text.value_or("<none>");
}

// Holds only while no two kinds share a name: with a shared one, getTypeFrom would give the same
// kind for both and one of them would fail here.
TEST(UVLTypeTest, EveryKindReadsBackFromItsOwnNames) {
  for (const UVLType kind : UVLType::allCases()) {
    EXPECT_EQ(UVLType::getTypeFrom(kind.rawValue()), kind);
    EXPECT_EQ(UVLType::getTypeFrom(kind.proper()), kind);
  }
}

TEST(UVLTypeTest, FileKindsFollowTheKindsNotTheirOrder) {
  EXPECT_EQ(UVLType(UVLType::compendiumGroup).importType(), std::nullopt);
  EXPECT_EQ(UVLType(UVLType::pdfLocation).importType(), std::nullopt);
  EXPECT_EQ(UVLType(UVLType::monster).importType(), DnDImportType::customMonster);
  EXPECT_EQ(UVLType(UVLType::subclass).importType(), DnDImportType::customSubclass);
  EXPECT_EQ(UVLType(UVLType::subrace).importType(), DnDImportType::customSubrace);
  EXPECT_EQ(UVLType(UVLType::rollTable).importType(), DnDImportType::rollTableDMS);
  // Of the 23 kinds, the two checked first, compendiumGroup and pdfLocation, have no import type,
  // which leaves 21.
  std::size_t written = 0;
  for (const UVLType kind : UVLType::allCases())
    written += kind.importType().has_value();
  EXPECT_EQ(written, 21u);
  // With 26 import types and 21 kinds that have one, at least five import types belong to no kind.
  ASSERT_EQ(DnDImportType::allCases().size(), 26u);
  EXPECT_EQ(DnDImportType(DnDImportType::customDeity).rawValue(), "customDeity");
}

TEST(UVLTypeTest, TypeCodesFollowTheListOrder) {
  EXPECT_TRUE(UVLType::typeCodes({}).empty());
  const UVLObjectList objects{std::make_shared<UVLObject>(UVLType::subclass),
                              std::make_shared<UVLObject>(UVLType::deity),
                              std::make_shared<UVLObject>(UVLType::rollTable)};
  EXPECT_EQ(UVLType::typeCodes(objects), (std::vector<std::string>{"SC", "D", "RT"}));
}

TEST(UVLTypeTest, AnObjectStartsWithOnlyItsKind) {
  const auto object = std::make_shared<UVLObject>(UVLType::spell);
  EXPECT_EQ(object->type, UVLType::spell);
  // The type alone does not prove that content is there: an object of kind spell starts without a
  // spell.
  EXPECT_FALSE(object->spell.has_value());
  EXPECT_EQ(object->uvlClass, nullptr);
  EXPECT_FALSE(object->cacheSubtitle.has_value());
}

} // namespace
} // namespace velmora
