/*
 * Checks how UVLObject::from turns the different payloads a caller may hold into content objects,
 * and how exportSummary lists a batch. The first test goes through the accepted forms and then the
 * refused ones, which must give nullptr. The second feeds objects made by from() and make() into
 * the summary and compares the full text, line endings included.
 */
#include "app/universal/object/uvl_object_export.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/feats/uvl_feat.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace velmora {
namespace {

using testing::ScopedStore;

// With no source type the spell gets no source entity at all, which is the case the summary shows
// as "No Source".
CustomPSpell* storeSpell(ScopedStore& store, const std::string& name,
                         const std::optional<std::string>& sourceType) {
  auto* spell = store.context().insert<CustomPSpell>();
  EXPECT_TRUE(spell->setName(name).ok());
  if (sourceType) {
    auto* source = store.context().insert<VLCDSource>();
    EXPECT_TRUE(source->setSourceType(*sourceType).ok());
    EXPECT_TRUE(spell->setSource(source).ok());
  }
  return spell;
}

TEST(UVLObjectExportTest, ObjectsComeFromWrappersEntitiesEquipmentAndFeats) {
  ScopedStore store;
  CustomPSpell* spell = storeSpell(store, "Spark", std::nullopt);
  // The entity itself is valid and only its type is unreadable, so the nullptr expected for it
  // further down comes from the conversion.
  auto* unconvertible = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(unconvertible->setType("not a feature type").ok());
  auto* feature = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(feature->setName("Tough Hide").ok());
  EXPECT_TRUE(feature->setType("noLevelFeature").ok());

  UVLEquipment armor;
  armor.type = quorin::DnDEquipmentType::armor;
  armor.armor = UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr};
  // The request says weapon while the equipment says armor, and the equipment's own type must win.
  const UVLObjectPtr fromEquipment = UVLObject::from(UVLType::weapon, armor);
  ASSERT_NE(fromEquipment, nullptr);
  EXPECT_EQ(fromEquipment->type, UVLType::armor);

  // Comparing the pointers shows that the object is passed through and not rebuilt, even though
  // the kinds differ.
  const UVLObjectPtr monster = std::make_shared<UVLObject>(UVLType::monster);
  EXPECT_EQ(UVLObject::from(UVLType::spell, monster), monster);

  const UVLObjectPtr homeMade = UVLObject::from(UVLType::spell, spell);
  ASSERT_NE(homeMade, nullptr);
  EXPECT_TRUE(homeMade->isCustom());
  EXPECT_EQ(homeMade->name(), "Spark");

  const UVLObjectPtr wrapped =
      UVLObject::from(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->name(), "Fireball");

  const UVLObjectPtr feat =
      UVLObject::from(UVLType::feature, UVLFeat{false, quorin::DnDFeats::grappler, nullptr});
  ASSERT_NE(feat, nullptr);
  // A feat has no object kind of its own here: it travels as a feature whose container has the
  // type feat.
  EXPECT_EQ(feat->feature->type, quorin::DnDFeatureType::feat);
  EXPECT_EQ(feat->feature->feat, quorin::DnDFeats::grappler);

  const UVLObjectPtr converted = UVLObject::from(UVLType::feature, feature);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->name(), "Tough Hide");

  EXPECT_EQ(UVLObject::from(UVLType::feature, unconvertible), nullptr);
  // The entity is a spell, so it matches neither the race wrapper nor the race entity.
  EXPECT_EQ(UVLObject::from(UVLType::race, spell), nullptr);
  EXPECT_EQ(UVLObject::from(UVLType::spell, std::any{}), nullptr);
  EXPECT_EQ(UVLObject::from(UVLType::rollTable, spell), nullptr);
  // The payload is a finished object that was accepted under the spell kind above. The refusal
  // shows that the kind is checked first.
  EXPECT_EQ(UVLObject::from(UVLType::compendiumGroup, monster), nullptr);
}

TEST(UVLObjectExportTest, SummaryListsKindsInKindOrderWithSourceCodes) {
  ScopedStore store;
  EXPECT_EQ(exportSummary({}), "None");

  auto wizard = std::make_shared<UVLClass>();
  wizard->classSTD = quorin::DnDClasses::wizard;
  // The class is placed between the two spells on purpose: the summary must pull it to the front,
  // and number the spells 1 and 2 in the order they have here.
  const UVLObjectList objects{
      UVLObject::from(UVLType::spell, storeSpell(store, "Spark", "homebrew")),
      UVLObject::make(wizard),
      UVLObject::from(UVLType::spell, storeSpell(store, "Glow", std::nullopt)),
  };
  EXPECT_EQ(exportSummary(objects), "1 Class\r\n1. Wizard (D&D)\r\n\r\n"
                                    "2 Spell\r\n1. Spark (HB)\r\n2. Glow (No Source)");
}

} // namespace
} // namespace velmora
