/*
 * Checks what an object answers about itself apart from its subtitle: name, badge, colour, tags,
 * source, identity, equipment view and spell table. One broad test takes every kind from
 * kindFixtures() through the states its content can be in, and the others cover rules that belong
 * to single kinds. Objects read their entity when asked, so several tests make an object first,
 * then delete the entity and ask the same object again.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/data/spells/dnd_spells.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_source.h"
#include "framework/models/vl_spell_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using testing::ScopedStore;
using namespace testing;

// Writes a colour as its three channels from 0 to 255, such as "119,5,3", so that a failed
// comparison prints readable numbers. Opacity is not part of the text and so is not compared.
std::string objectRgb(const Color& color) {
  return std::to_string(color.red255()) + "," + std::to_string(color.green255()) + "," +
         std::to_string(color.blue255());
}

// Every wrapper over a missing payload, a built-in case, a stored entity, a deleted entity and no
// entity at all: names, badges, colours, flags and sources never fail and follow the kind's rules.
TEST(UVLObjectTest, EveryKindAnswersForEachStateOfItsSource) {
  ScopedStore store;
  for (const KindFixture& fixture : kindFixtures()) {
    SCOPED_TRACE(fixture.kind.rawValue());
    // The object has a kind but no payload at all. This differs from a home-made wrapper without
    // an entity further down: here isCustom() is false, there it is true.
    const auto absent = std::make_shared<UVLObject>(fixture.kind);
    EXPECT_EQ(absent->name(), "error " + fixture.kind.proper());
    EXPECT_EQ(absent->badgeText(), fixture.absentBadge);
    EXPECT_EQ(objectRgb(absent->color()), fixture.absentColor);
    EXPECT_FALSE(absent->isCustom());
    EXPECT_TRUE(absent->tags().empty());
    EXPECT_EQ(absent->source(), nullptr);
    EXPECT_EQ(absent->sourceType(), std::nullopt);

    const UVLObjectPtr builtIn = fixture.builtIn();
    EXPECT_FALSE(builtIn->isCustom());
    EXPECT_FALSE(builtIn->name().empty());
    // With a start position of 0, rfind() looks at the beginning of the name alone, so a result
    // other than 0 means the name does not start with "error".
    EXPECT_NE(builtIn->name().rfind("error", 0), 0u) << builtIn->name();
    EXPECT_EQ(builtIn->sourceType(), quorin::DnDSourceType::canon);
    const std::vector<UVLTag> builtInTags = builtIn->tags();
    // Each built-in object must carry this tag, whatever its kind, whereas an object without a
    // payload has no tags.
    EXPECT_NE(std::find(builtInTags.begin(), builtInTags.end(),
                        UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr}),
              builtInTags.end());

    // The entity comes back as a plain ManagedObject, so it has to be handed to homeMade() of the
    // same fixture, which expects an entity of that kind.
    platform::store::ManagedObject* entity = fixture.storeEntity(store, "Home " + fixture.kind.rawValue());
    const UVLObjectPtr homeMade = fixture.homeMade(entity);
    EXPECT_TRUE(homeMade->isCustom());
    EXPECT_EQ(homeMade->name(), "Home " + fixture.kind.rawValue());
    // The source is dereferenced two lines below, so a missing one must end the test here.
    ASSERT_NE(homeMade->source(), nullptr);
    EXPECT_EQ(homeMade->sourceType(), quorin::DnDSourceType::homebrew);
    EXPECT_EQ(homeMade->source()->sourceType, quorin::DnDSourceType::homebrew);
    // A badge may come from the content instead of the kind, as a spell's does when it shows the
    // level. Kinds whose letter is S or M are therefore left out of this comparison.
    if (fixture.absentBadge != "S" && fixture.absentBadge != "M") {
      EXPECT_EQ(homeMade->badgeText(), fixture.absentBadge);
    }

    ASSERT_TRUE(store.context().deleteObject(entity));
    // The first object was made while the entity was alive and now holds a deleted one; the second
    // never had one. Both must stay home-made and answer alike, without a source.
    for (const UVLObjectPtr& missing : {homeMade, fixture.homeMade(nullptr)}) {
      EXPECT_TRUE(missing->isCustom());
      if (fixture.kind != UVLType::feature && fixture.kind != UVLType::magicItem) {
        EXPECT_EQ(missing->name(), fixture.missingEntityName);
      }
      EXPECT_EQ(missing->source(), nullptr);
      EXPECT_EQ(missing->sourceType(), std::nullopt);
      // The results are dropped on purpose: these three calls just have to return when the entity
      // is missing.
      missing->color();
      missing->badgeText();
      missing->tags();
    }
  }
}

TEST(UVLObjectTest, SpellBadgesShowTheLevelOrACantrip) {
  ScopedStore store;
  // No level is set on this spell, and the table expects "C" for it, the same badge as for a
  // built-in cantrip.
  auto* cantrip = storeNamed<CustomPSpell>(store, "Spark");
  auto* third = storeNamed<CustomPSpell>(store, "Blaze");
  EXPECT_TRUE(third->setLevel(3).ok());
  const struct {
    // A level above the cantrips shows as its number. A wrapper with neither a built-in spell nor
    // an entity gives an empty badge, so missing content is not mistaken for a cantrip.
    UVLSpell spell;
    std::string badge;
  } cases[] = {
      {UVLSpell{false, quorin::DnDSpells::fireball, nullptr}, "3"},
      {UVLSpell{false, quorin::DnDSpells::fireBolt, nullptr}, "C"},
      {UVLSpell{false, std::nullopt, nullptr}, ""},
      {UVLSpell{true, std::nullopt, cantrip}, "C"},
      {UVLSpell{true, std::nullopt, third}, "3"},
      {UVLSpell{true, std::nullopt, nullptr}, ""},
  };
  for (const auto& [spell, badge] : cases)
    EXPECT_EQ(objectOf<&UVLObject::spell>(UVLType::spell, spell)->badgeText(), badge);
}

// A built-in spell's row takes the colour of the spell's school, one school apart from another.
TEST(UVLObjectTest, BuiltInSpellsTakeTheirSchoolsColours) {
  using quorin::DnDSpells;
  using quorin::DuDIvozar;
  const std::vector<std::pair<DnDSpells, DuDIvozar>> cases{
      {DnDSpells::fireball, DuDIvozar::evocationMaroon},
      {DnDSpells::shield, DuDIvozar::abjurationOrange},
      {DnDSpells::charmPerson, DuDIvozar::enchantmentYellow},
      {DnDSpells::mageHand, DuDIvozar::conjurationGreen},
      {DnDSpells::detectMagic, DuDIvozar::divinationBlue},
      {DnDSpells::invisibility, DuDIvozar::illusionPurple},
  };
  for (const auto& [spell, school] : cases) {
    SCOPED_TRACE(spell.rawValue());
    const UVLObjectPtr row = objectOf<&UVLObject::spell>(UVLType::spell, UVLSpell{false, spell, nullptr});
    // Both sides go through the palette, so a changed shade does not break the test, while a spell
    // given another school's colour does.
    EXPECT_EQ(objectRgb(row->color()), objectRgb(school.color()));
  }
}

TEST(UVLObjectTest, DeitiesAndTilesTakeTheirOwnColours) {
  ScopedStore store;
  auto* deity = storeNamed<CustomPDeity>(store, "Ana");
  // The entity stores a number, which colorFrom() turns into a palette colour; the same number
  // must lead to the same colour here.
  EXPECT_TRUE(deity->setColor(4).ok());
  const auto homeMade = objectOf<&UVLObject::deity>(UVLType::deity, UVLDeity{true, std::nullopt, deity});
  EXPECT_EQ(objectRgb(homeMade->color()), objectRgb(quorin::DuDIvozar::actions{}.colorFrom(4)));
  const auto builtIn =
      objectOf<&UVLObject::deity>(UVLType::deity, UVLDeity{false, quorin::DnDDeity::zeus, nullptr});
  EXPECT_EQ(objectRgb(builtIn->color()), "119,5,3");
  // The object was made before the deletion. Its colour falls back to "119,5,3", the one a
  // built-in deity has, so the colour is looked up at each call and not kept.
  ASSERT_TRUE(store.context().deleteObject(deity));
  EXPECT_EQ(objectRgb(homeMade->color()), "119,5,3");

  auto* table = store.context().insert<CDMSRollTable>();
  EXPECT_TRUE(table->setName("Weather").ok());
  EXPECT_TRUE(table->setColorIndex(6).ok());
  auto tile = std::make_shared<UVLObject>(UVLType::rollTable);
  // A tile carries its entity in the dmScreen payload. Unlike the kinds in the fixtures, a
  // home-made tile has neither tags nor a source, although isCustom() is true.
  tile->dmScreen = UVLDMScreenOption{.isCustom = true, .customRollTable = table};
  EXPECT_EQ(tile->name(), "Weather");
  EXPECT_EQ(tile->badgeText(), "RT");
  EXPECT_TRUE(tile->isCustom());
  EXPECT_EQ(objectRgb(tile->color()), objectRgb(quorin::DuDIvozar::actions{}.colorFrom(6)));
  EXPECT_TRUE(tile->tags().empty());
  EXPECT_EQ(tile->source(), nullptr);
  EXPECT_EQ(tile->sourceType(), std::nullopt);
  // Without a payload the tile falls back to the colour of its kind, and its name starts with
  // "error" as for the other kinds.
  const auto noTile = std::make_shared<UVLObject>(UVLType::rollTable);
  EXPECT_EQ(noTile->name(), "error Roll table");
  EXPECT_EQ(objectRgb(noTile->color()), "175,104,192");
}

TEST(UVLObjectTest, SourcesOfBuiltInContentFollowTheKind) {
  const UVLObjectPtr weapon = objectOf<&UVLObject::weapon>(
      UVLType::weapon, UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr});
  ASSERT_NE(weapon->source(), nullptr);
  EXPECT_EQ(weapon->source()->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(weapon->source()->sourceType, quorin::DnDSourceType::canon);

  // A built-in subrace gives no source but is still canon. Callers must therefore not take a null
  // source() to mean that sourceType() is unknown.
  const UVLObjectPtr subrace = objectOf<&UVLObject::subrace>(
      UVLType::subrace, builtInWrapper<UVLSubrace>(quorin::DnDSubraces::hillDwarf));
  EXPECT_EQ(subrace->source(), nullptr);
  EXPECT_EQ(subrace->sourceType(), quorin::DnDSourceType::canon);

  const UVLObjectPtr spell =
      objectOf<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  ASSERT_NE(spell->source(), nullptr);
  EXPECT_EQ(spell->sourceType(), quorin::DnDSourceType::canon);
}

// Equality looks at the name and the kind alone. A home-made object therefore equals a built-in
// one of the same name, and they would count as one in a set.
TEST(UVLObjectTest, IdentityIsTheTrimmedLowerCasedNameAndTheKind) {
  ScopedStore store;
  const auto spellNamed = [&](const std::string& name) {
    return objectOf<&UVLObject::spell>(UVLType::spell,
                                       UVLSpell{true, std::nullopt, storeNamed<CustomPSpell>(store, name)});
  };
  const UVLObjectPtr padded = spellNamed(" Fireball");
  const UVLObjectPtr lower = spellNamed("fireball");
  const UVLObjectPtr builtIn =
      objectOf<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  // The name is the same as that of the spells and the kind is different, so this object shows
  // that the kind is part of the identity.
  auto feature = std::make_shared<UVLObject>(UVLType::feature);
  feature->feature = std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::feat, true,
                                                           storeNamed<CustomPFeature>(store, "Fireball"),
                                                           std::nullopt, std::nullopt);

  EXPECT_EQ(*padded, *lower);
  EXPECT_EQ(*padded, *builtIn);
  EXPECT_FALSE(*padded == *feature);
  // The key is the trimmed, lower-cased name, an underscore and the raw value of the kind.
  EXPECT_EQ(lower->identityKey(), "fireball_spell");
  // Objects that compare equal must have equal hashes, or unordered containers would keep
  // duplicates. Padding and case must therefore be removed before hashing too.
  const std::hash<UVLObject> hash;
  EXPECT_EQ(hash(*padded), hash(*lower));
}

TEST(UVLObjectTest, ABuiltInDeityIsADeityObjectAndNothingElse) {
  const auto& deities = quorin::DnDDeity::allCases();
  // Two deities are indexed below, one to build the object and one to differ from it.
  ASSERT_GE(deities.size(), 2u);
  const UVLObjectPtr first = UVLObject::make(deities[0]);
  EXPECT_EQ(first->type, UVLType::deity);
  ASSERT_TRUE(first->deity);
  EXPECT_FALSE(first->deity->isCustom);
  EXPECT_EQ(first->deity->deity, deities[0]);
  EXPECT_EQ(first->deity->customDeity, nullptr);
  // Making an object from a deity must fill no other payload, since code that tests for a payload
  // would otherwise take it for another kind.
  EXPECT_FALSE(first->uvlClass || first->race || first->feature || first->spell || first->language ||
               first->monster || first->selectionGroup);
  const UVLDeity wrapper{false, deities[0], nullptr};
  EXPECT_EQ(first->name(), wrapper.asObject()->name());
  // The objects are dereferenced so that their content is compared; the pointers themselves
  // differ.
  EXPECT_EQ(*first, *UVLObject::make(deities[0]));
  EXPECT_FALSE(*first == *UVLObject::make(deities[1]));
}

TEST(UVLObjectTest, EquipmentViewsAndObjectsFromEquipment) {
  const UVLObjectPtr magic = objectOf<&UVLObject::magicItem>(
      UVLType::magicItem, UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr});
  ASSERT_TRUE(magic->equipment());
  EXPECT_EQ(magic->equipment()->type, quorin::DnDEquipmentType::magicItem);
  EXPECT_TRUE(magic->equipment()->magicItem);
  EXPECT_FALSE(magic->equipment()->weapon);
  // The equipment view needs both an equipment kind and its payload. A magic item without a
  // payload has none, and neither does a spell that has one.
  EXPECT_FALSE(std::make_shared<UVLObject>(UVLType::magicItem)->equipment());
  EXPECT_FALSE(
      objectOf<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr})
          ->equipment());

  // Two payloads are filled on purpose. The type decides that the object becomes armour and takes
  // the armour's name, even though a weapon is carried along.
  UVLEquipment armor;
  armor.type = quorin::DnDEquipmentType::armor;
  armor.armor = UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr};
  armor.weapon = UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr};
  const UVLObjectPtr object = UVLObject::make(armor);
  EXPECT_EQ(object->type, UVLType::armor);
  EXPECT_EQ(object->name(), objectOf<&UVLObject::armor>(UVLType::armor, *armor.armor)->name());
  EXPECT_TRUE(object->weapon); // objects from equipment carry all four payloads
  EXPECT_FALSE(object->cacheSubtitle);
}

// A table is expected for a built-in class with spells and for a home-made subclass that stores
// one. A class without a payload, a built-in subclass and a monster give null.
TEST(UVLObjectTest, SpellTablesOfClassesAndHomeMadeSubclassesOnly) {
  ScopedStore store;
  EXPECT_NE(objectOf<&UVLObject::uvlClass>(UVLType::classObject,
                                           builtInWrapper<UVLClass>(quorin::DnDClasses::wizard))
                ->spellTable(),
            nullptr);
  EXPECT_EQ(std::make_shared<UVLObject>(UVLType::classObject)->spellTable(), nullptr);
  EXPECT_EQ(objectOf<&UVLObject::subclass>(UVLType::subclass,
                                           builtInWrapper<UVLSubclass>(quorin::DnDSubclasses::champion))
                ->spellTable(),
            nullptr);
  auto* subclass = storeNamed<CustomPSubclass>(store, "Spellblade");
  // The stored table is made from the wizard's built-in one, so the subclass has real content to
  // return.
  EXPECT_TRUE(subclass
                  ->setSpellTable(
                      customSpellTable(*quorin::DnDClasses(quorin::DnDClasses::wizard).spellTable(), false))
                  .ok());
  EXPECT_NE(
      objectOf<&UVLObject::subclass>(UVLType::subclass, homeMadeWrapper<UVLSubclass>(subclass))->spellTable(),
      nullptr);
  EXPECT_EQ(
      objectOf<&UVLObject::monster>(UVLType::monster, builtInWrapper<UVLMonster>(quorin::DnDMonster::goblin))
          ->spellTable(),
      nullptr);
}

TEST(UVLObjectTest, NamesInListOrderOrPlainTextOrder) {
  ScopedStore store;
  UVLObjectList objects;
  // The mixed case is what tells the two orders apart. Plain text order compares character codes,
  // where B is 66, Z is 90 and a is 97, so "aarakocra" comes last. With false the names stay in
  // the order of the list.
  for (const std::string name : {"Zombie", "aarakocra", "Bandit"})
    objects.push_back(objectOf<&UVLObject::monster>(
        UVLType::monster, homeMadeWrapper<UVLMonster>(storeNamed<CustomPMonster>(store, name))));
  EXPECT_EQ(UVLObject::names(objects, false), (std::vector<std::string>{"Zombie", "aarakocra", "Bandit"}));
  EXPECT_EQ(UVLObject::names(objects, true), (std::vector<std::string>{"Bandit", "Zombie", "aarakocra"}));
}

} // namespace
} // namespace velmora
