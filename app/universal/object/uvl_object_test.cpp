#include "app/universal/object/uvl_object.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/look/du_di_vozar.h"
#include "framework/models/vl_source.h"
#include "framework/models/vl_spell_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;
using testing::ScopedStore;

std::string rgb(const Color& color) {
  return std::to_string(color.red255()) + "," + std::to_string(color.green255()) + "," +
         std::to_string(color.blue255());
}

// A stored entity of the kind, named, with a homebrew source.
template <class Entity>
Entity* storeNamed(ScopedStore& store, const std::string& name) {
  auto* entity = store.context().insert<Entity>();
  entity->setName(name);
  auto* source = store.context().insert<VLCDSource>();
  source->setSourceType("homebrew");
  entity->setSource(source);
  return entity;
}

// Wrappers made field by field: the reference wrappers carry more fields than these two.
template <class Wrapper, class Case>
Wrapper builtInWrapper(Case builtIn) {
  Wrapper wrapper{};
  if constexpr (requires { wrapper.classSTD = builtIn; })
    wrapper.classSTD = builtIn;
  else if constexpr (requires { wrapper.race = builtIn; })
    wrapper.race = builtIn;
  else if constexpr (requires { wrapper.background = builtIn; })
    wrapper.background = builtIn;
  else if constexpr (requires { wrapper.subclass = builtIn; })
    wrapper.subclass = builtIn;
  else if constexpr (requires { wrapper.subrace = builtIn; })
    wrapper.subrace = builtIn;
  else if constexpr (requires { wrapper.selectionGroup = builtIn; })
    wrapper.selectionGroup = builtIn;
  else
    wrapper.monster = builtIn;
  return wrapper;
}

template <class Wrapper, class Entity>
Wrapper homeMadeWrapper(Entity* entity) {
  Wrapper wrapper{};
  wrapper.isCustom = true;
  if constexpr (requires { wrapper.customClass = entity; })
    wrapper.customClass = entity;
  else if constexpr (requires { wrapper.customRace = entity; })
    wrapper.customRace = entity;
  else if constexpr (requires { wrapper.customBackground = entity; })
    wrapper.customBackground = entity;
  else if constexpr (requires { wrapper.customSubclass = entity; })
    wrapper.customSubclass = entity;
  else if constexpr (requires { wrapper.customSubrace = entity; })
    wrapper.customSubrace = entity;
  else if constexpr (requires { wrapper.customSelectionGroup = entity; })
    wrapper.customSelectionGroup = entity;
  else
    wrapper.customMonster = entity;
  return wrapper;
}

template <auto Field, class Wrapper>
UVLObjectPtr objectWith(UVLType kind, Wrapper wrapper) {
  auto object = std::make_shared<UVLObject>(kind);
  if constexpr (requires { (*object).*Field = std::make_shared<Wrapper>(wrapper); })
    (*object).*Field = std::make_shared<Wrapper>(std::move(wrapper));
  else
    (*object).*Field = std::move(wrapper);
  return object;
}

// How one kind is made: built in, and home-made over a given stored entity (null for none).
struct KindFixture {
  UVLType kind;
  std::function<UVLObjectPtr()> builtIn;
  std::function<platform::store::ManagedObject*(ScopedStore&, const std::string&)> storeEntity;
  std::function<UVLObjectPtr(platform::store::ManagedObject*)> homeMade;
  /// The name of a home-made object whose entity is missing or deleted.
  std::string missingEntityName;
  /// The colour without a payload.
  std::string absentColor;
  /// The badge without a payload.
  std::string absentBadge;
};

template <class Entity>
std::function<platform::store::ManagedObject*(ScopedStore&, const std::string&)> storing() {
  return [](ScopedStore& store, const std::string& name) { return storeNamed<Entity>(store, name); };
}

template <class Entity>
Entity* as(platform::store::ManagedObject* entity) {
  return static_cast<Entity*>(entity);
}

const std::vector<KindFixture>& kindFixtures() {
  static const std::vector<KindFixture> fixtures{
      {UVLType::classObject,
       [] {
         return objectWith<&UVLObject::uvlClass>(UVLType::classObject,
                                                 builtInWrapper<UVLClass>(quorin::DnDClasses::wizard));
       },
       storing<CustomPClass>(),
       [](auto* entity) {
         return objectWith<&UVLObject::uvlClass>(UVLType::classObject,
                                                 homeMadeWrapper<UVLClass>(as<CustomPClass>(entity)));
       },
       "error", "241,90,37", "C"},
      {UVLType::race,
       [] {
         return objectWith<&UVLObject::race>(UVLType::race, builtInWrapper<UVLRace>(quorin::DnDRaces::elf));
       },
       storing<CustomPRace>(),
       [](auto* entity) {
         return objectWith<&UVLObject::race>(UVLType::race,
                                             homeMadeWrapper<UVLRace>(as<CustomPRace>(entity)));
       },
       "error", "241,90,37", "R"},
      {UVLType::background,
       [] {
         return objectWith<&UVLObject::background>(
             UVLType::background, builtInWrapper<UVLBackground>(quorin::DnDBackgrounds::acolyte));
       },
       storing<CustomPBackground>(),
       [](auto* entity) {
         return objectWith<&UVLObject::background>(
             UVLType::background, homeMadeWrapper<UVLBackground>(as<CustomPBackground>(entity)));
       },
       "error", "51,119,204", "B"},
      {UVLType::weapon,
       [] {
         return objectWith<&UVLObject::weapon>(UVLType::weapon,
                                               UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr});
       },
       storing<CustomPWeapon>(),
       [](auto* entity) {
         return objectWith<&UVLObject::weapon>(UVLType::weapon,
                                               UVLWeapon{true, std::nullopt, as<CustomPWeapon>(entity)});
       },
       "", "213,82,55", "W"},
      {UVLType::armor,
       [] {
         return objectWith<&UVLObject::armor>(UVLType::armor,
                                              UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr});
       },
       storing<CustomPArmor>(),
       [](auto* entity) {
         return objectWith<&UVLObject::armor>(UVLType::armor,
                                              UVLArmor{true, std::nullopt, as<CustomPArmor>(entity)});
       },
       "", "53,115,195", "A"},
      {UVLType::item,
       [] {
         return objectWith<&UVLObject::item>(UVLType::item,
                                             UVLItem{false, quorin::DnDEquipment::backpack, nullptr});
       },
       storing<CustomPItem>(),
       [](auto* entity) {
         return objectWith<&UVLObject::item>(UVLType::item,
                                             UVLItem{true, std::nullopt, as<CustomPItem>(entity)});
       },
       "", "107,152,63", "I"},
      {UVLType::spell,
       [] {
         return objectWith<&UVLObject::spell>(UVLType::spell,
                                              UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
       },
       storing<CustomPSpell>(),
       [](auto* entity) {
         return objectWith<&UVLObject::spell>(UVLType::spell,
                                              UVLSpell{true, std::nullopt, as<CustomPSpell>(entity)});
       },
       "error", "241,90,37", "S"},
      {UVLType::feature, [] { return UVLObject::make(convert(quorin::DnDFeatures::actionSurge)); },
       storing<CustomPFeature>(),
       [](auto* entity) {
         return UVLObject::make(std::make_shared<UVLFeatureContainer>(
             quorin::DnDFeatureType::feat, true, as<CustomPFeature>(entity), std::nullopt, std::nullopt));
       },
       "", "98,221,168", "F"},
      {UVLType::subclass,
       [] {
         return objectWith<&UVLObject::subclass>(
             UVLType::subclass, builtInWrapper<UVLSubclass>(quorin::DnDSubclasses::champion));
       },
       storing<CustomPSubclass>(),
       [](auto* entity) {
         return objectWith<&UVLObject::subclass>(UVLType::subclass,
                                                 homeMadeWrapper<UVLSubclass>(as<CustomPSubclass>(entity)));
       },
       "error", "241,90,37", "SC"},
      {UVLType::subrace,
       [] {
         return objectWith<&UVLObject::subrace>(UVLType::subrace,
                                                builtInWrapper<UVLSubrace>(quorin::DnDSubraces::hillDwarf));
       },
       storing<CustomPSubrace>(),
       [](auto* entity) {
         return objectWith<&UVLObject::subrace>(UVLType::subrace,
                                                homeMadeWrapper<UVLSubrace>(as<CustomPSubrace>(entity)));
       },
       "error", "241,90,37", "SR"},
      {UVLType::selectionGroup,
       [] {
         return objectWith<&UVLObject::selectionGroup>(
             UVLType::selectionGroup,
             builtInWrapper<UVLSelectionGroup>(quorin::DnDSelectionGroup::rangerFightingStyles));
       },
       storing<CustomPSelectionGroup>(),
       [](auto* entity) {
         return objectWith<&UVLObject::selectionGroup>(
             UVLType::selectionGroup, homeMadeWrapper<UVLSelectionGroup>(as<CustomPSelectionGroup>(entity)));
       },
       "custom selection group - error", "53,65,71", "SG"},
      {UVLType::magicItem,
       [] {
         return objectWith<&UVLObject::magicItem>(
             UVLType::magicItem, UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr});
       },
       storing<CustomPMagicItem>(),
       [](auto* entity) {
         return objectWith<&UVLObject::magicItem>(
             UVLType::magicItem, UVLMagicItem{true, std::nullopt, as<CustomPMagicItem>(entity)});
       },
       "", "108,194,243", "MI"},
      {UVLType::eldritchInvocation,
       [] {
         return objectWith<&UVLObject::invocation>(
             UVLType::eldritchInvocation,
             UVLEldritchInvocation{false, quorin::DnDEldritchInvocations::agonizingBlast, nullptr});
       },
       storing<CustomPEldritchInvocation>(),
       [](auto* entity) {
         return objectWith<&UVLObject::invocation>(
             UVLType::eldritchInvocation,
             UVLEldritchInvocation{true, std::nullopt, as<CustomPEldritchInvocation>(entity)});
       },
       "error", "112,45,158", "E"},
      {UVLType::monster,
       [] {
         return objectWith<&UVLObject::monster>(UVLType::monster,
                                                builtInWrapper<UVLMonster>(quorin::DnDMonster::goblin));
       },
       storing<CustomPMonster>(),
       [](auto* entity) {
         return objectWith<&UVLObject::monster>(UVLType::monster,
                                                homeMadeWrapper<UVLMonster>(as<CustomPMonster>(entity)));
       },
       "error", "118,156,71", "M"},
      {UVLType::language,
       [] {
         return objectWith<&UVLObject::language>(UVLType::language,
                                                 UVLLanguage{false, quorin::DnDLanguages::elvish, nullptr});
       },
       storing<CustomPLanguage>(),
       [](auto* entity) {
         return objectWith<&UVLObject::language>(
             UVLType::language, UVLLanguage{true, std::nullopt, as<CustomPLanguage>(entity)});
       },
       "error - custom language", "244,163,58", "L"},
      {UVLType::deity,
       [] {
         return objectWith<&UVLObject::deity>(UVLType::deity,
                                              UVLDeity{false, quorin::DnDDeity::zeus, nullptr});
       },
       storing<CustomPDeity>(),
       [](auto* entity) {
         return objectWith<&UVLObject::deity>(UVLType::deity,
                                              UVLDeity{true, std::nullopt, as<CustomPDeity>(entity)});
       },
       "error - custom deity", "119,5,3", "D"},
  };
  return fixtures;
}

// Every wrapper over a missing payload, a built-in case, a stored entity, a deleted entity and no
// entity at all: names, badges, colours, flags and sources never fail and follow the kind's rules.
TEST(UVLObjectTest, EveryKindAnswersForEachStateOfItsSource) {
  ScopedStore store;
  for (const KindFixture& fixture : kindFixtures()) {
    SCOPED_TRACE(fixture.kind.rawValue());
    const auto absent = std::make_shared<UVLObject>(fixture.kind);
    EXPECT_EQ(absent->name(), "error " + fixture.kind.proper());
    EXPECT_EQ(absent->badgeText(), fixture.absentBadge);
    EXPECT_EQ(rgb(absent->color()), fixture.absentColor);
    EXPECT_FALSE(absent->isCustom());
    EXPECT_TRUE(absent->tags().empty());
    EXPECT_EQ(absent->source(), nullptr);
    EXPECT_EQ(absent->sourceType(), std::nullopt);

    const UVLObjectPtr builtIn = fixture.builtIn();
    EXPECT_FALSE(builtIn->isCustom());
    EXPECT_FALSE(builtIn->name().empty());
    EXPECT_NE(builtIn->name().rfind("error", 0), 0u) << builtIn->name();
    EXPECT_EQ(builtIn->sourceType(), quorin::DnDSourceType::canon);
    const std::vector<UVLTag> builtInTags = builtIn->tags();
    EXPECT_NE(std::find(builtInTags.begin(), builtInTags.end(),
                        UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr}),
              builtInTags.end());

    platform::store::ManagedObject* entity = fixture.storeEntity(store, "Home " + fixture.kind.rawValue());
    const UVLObjectPtr homeMade = fixture.homeMade(entity);
    EXPECT_TRUE(homeMade->isCustom());
    EXPECT_EQ(homeMade->name(), "Home " + fixture.kind.rawValue());
    ASSERT_NE(homeMade->source(), nullptr);
    EXPECT_EQ(homeMade->sourceType(), quorin::DnDSourceType::homebrew);
    EXPECT_EQ(homeMade->source()->sourceType, quorin::DnDSourceType::homebrew);
    if (fixture.absentBadge != "S" && fixture.absentBadge != "M") {
      EXPECT_EQ(homeMade->badgeText(), fixture.absentBadge);
    }

    ASSERT_TRUE(store.context().deleteObject(entity));
    for (const UVLObjectPtr& missing : {homeMade, fixture.homeMade(nullptr)}) {
      EXPECT_TRUE(missing->isCustom());
      if (fixture.kind != UVLType::feature && fixture.kind != UVLType::magicItem) {
        EXPECT_EQ(missing->name(), fixture.missingEntityName);
      }
      EXPECT_EQ(missing->source(), nullptr);
      EXPECT_EQ(missing->sourceType(), std::nullopt);
      missing->color();
      missing->badgeText();
      missing->tags();
    }
  }
}

TEST(UVLObjectTest, SpellBadgesShowTheLevelOrACantrip) {
  ScopedStore store;
  auto* cantrip = storeNamed<CustomPSpell>(store, "Spark");
  auto* third = storeNamed<CustomPSpell>(store, "Blaze");
  third->setLevel(3);
  const struct {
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
    EXPECT_EQ(objectWith<&UVLObject::spell>(UVLType::spell, spell)->badgeText(), badge);
}

TEST(UVLObjectTest, DeitiesAndTilesTakeTheirOwnColours) {
  ScopedStore store;
  auto* deity = storeNamed<CustomPDeity>(store, "Ana");
  deity->setColor(4);
  const auto homeMade = objectWith<&UVLObject::deity>(UVLType::deity, UVLDeity{true, std::nullopt, deity});
  EXPECT_EQ(rgb(homeMade->color()), rgb(quorin::DuDIvozar::actions{}.colorFrom(4)));
  const auto builtIn =
      objectWith<&UVLObject::deity>(UVLType::deity, UVLDeity{false, quorin::DnDDeity::zeus, nullptr});
  EXPECT_EQ(rgb(builtIn->color()), "119,5,3");
  ASSERT_TRUE(store.context().deleteObject(deity));
  EXPECT_EQ(rgb(homeMade->color()), "119,5,3");

  auto* table = store.context().insert<CDMSRollTable>();
  table->setName("Weather");
  table->setColorIndex(6);
  auto tile = std::make_shared<UVLObject>(UVLType::rollTable);
  tile->dmScreen = UVLDMScreenOption{.isCustom = true, .customRollTable = table};
  EXPECT_EQ(tile->name(), "Weather");
  EXPECT_EQ(tile->badgeText(), "RT");
  EXPECT_TRUE(tile->isCustom());
  EXPECT_EQ(rgb(tile->color()), rgb(quorin::DuDIvozar::actions{}.colorFrom(6)));
  EXPECT_TRUE(tile->tags().empty());
  EXPECT_EQ(tile->source(), nullptr);
  EXPECT_EQ(tile->sourceType(), std::nullopt);
  const auto noTile = std::make_shared<UVLObject>(UVLType::rollTable);
  EXPECT_EQ(noTile->name(), "error Roll table");
  EXPECT_EQ(rgb(noTile->color()), "175,104,192");
}

TEST(UVLObjectTest, SourcesOfBuiltInContentFollowTheKind) {
  const UVLObjectPtr weapon = objectWith<&UVLObject::weapon>(
      UVLType::weapon, UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr});
  ASSERT_NE(weapon->source(), nullptr);
  EXPECT_EQ(weapon->source()->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(weapon->source()->sourceType, quorin::DnDSourceType::canon);

  const UVLObjectPtr subrace = objectWith<&UVLObject::subrace>(
      UVLType::subrace, builtInWrapper<UVLSubrace>(quorin::DnDSubraces::hillDwarf));
  EXPECT_EQ(subrace->source(), nullptr);
  EXPECT_EQ(subrace->sourceType(), quorin::DnDSourceType::canon);

  const UVLObjectPtr spell =
      objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  ASSERT_NE(spell->source(), nullptr);
  EXPECT_EQ(spell->sourceType(), quorin::DnDSourceType::canon);
}

TEST(UVLObjectTest, IdentityIsTheTrimmedLowerCasedNameAndTheKind) {
  ScopedStore store;
  const auto spellNamed = [&](const std::string& name) {
    return objectWith<&UVLObject::spell>(UVLType::spell,
                                         UVLSpell{true, std::nullopt, storeNamed<CustomPSpell>(store, name)});
  };
  const UVLObjectPtr padded = spellNamed(" Fireball");
  const UVLObjectPtr lower = spellNamed("fireball");
  const UVLObjectPtr builtIn =
      objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr});
  auto feature = std::make_shared<UVLObject>(UVLType::feature);
  feature->feature = std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::feat, true,
                                                           storeNamed<CustomPFeature>(store, "Fireball"),
                                                           std::nullopt, std::nullopt);

  EXPECT_EQ(*padded, *lower);
  EXPECT_EQ(*padded, *builtIn);
  EXPECT_FALSE(*padded == *feature);
  EXPECT_EQ(lower->identityKey(), "fireball_spell");
  const std::hash<UVLObject> hash;
  EXPECT_EQ(hash(*padded), hash(*lower));
}

TEST(UVLObjectTest, EquipmentViewsAndObjectsFromEquipment) {
  const UVLObjectPtr magic = objectWith<&UVLObject::magicItem>(
      UVLType::magicItem, UVLMagicItem{false, quorin::DnDEquipment::bagOfHolding, nullptr});
  ASSERT_TRUE(magic->equipment());
  EXPECT_EQ(magic->equipment()->type, quorin::DnDEquipmentType::magicItem);
  EXPECT_TRUE(magic->equipment()->magicItem);
  EXPECT_FALSE(magic->equipment()->weapon);
  EXPECT_FALSE(std::make_shared<UVLObject>(UVLType::magicItem)->equipment());
  EXPECT_FALSE(
      objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{false, quorin::DnDSpells::fireball, nullptr})
          ->equipment());

  UVLEquipment armor;
  armor.type = quorin::DnDEquipmentType::armor;
  armor.armor = UVLArmor{false, quorin::DnDEquipment::chainMail, nullptr};
  armor.weapon = UVLWeapon{false, quorin::DnDEquipment::longsword, nullptr};
  const UVLObjectPtr object = UVLObject::make(armor);
  EXPECT_EQ(object->type, UVLType::armor);
  EXPECT_EQ(object->name(), objectWith<&UVLObject::armor>(UVLType::armor, *armor.armor)->name());
  EXPECT_TRUE(object->weapon); // objects from equipment carry all four payloads
  EXPECT_FALSE(object->cacheSubtitle);
}

TEST(UVLObjectTest, SpellTablesOfClassesAndHomeMadeSubclassesOnly) {
  ScopedStore store;
  EXPECT_NE(objectWith<&UVLObject::uvlClass>(UVLType::classObject,
                                             builtInWrapper<UVLClass>(quorin::DnDClasses::wizard))
                ->spellTable(),
            nullptr);
  EXPECT_EQ(std::make_shared<UVLObject>(UVLType::classObject)->spellTable(), nullptr);
  EXPECT_EQ(objectWith<&UVLObject::subclass>(UVLType::subclass,
                                             builtInWrapper<UVLSubclass>(quorin::DnDSubclasses::champion))
                ->spellTable(),
            nullptr);
  auto* subclass = storeNamed<CustomPSubclass>(store, "Spellblade");
  subclass->setSpellTable(
      customSpellTable(*quorin::DnDClasses(quorin::DnDClasses::wizard).spellTable(), false));
  EXPECT_NE(objectWith<&UVLObject::subclass>(UVLType::subclass, homeMadeWrapper<UVLSubclass>(subclass))
                ->spellTable(),
            nullptr);
  EXPECT_EQ(objectWith<&UVLObject::monster>(UVLType::monster,
                                            builtInWrapper<UVLMonster>(quorin::DnDMonster::goblin))
                ->spellTable(),
            nullptr);
}

TEST(UVLObjectTest, NamesInListOrderOrPlainTextOrder) {
  ScopedStore store;
  UVLObjectList objects;
  for (const std::string name : {"Zombie", "aarakocra", "Bandit"})
    objects.push_back(objectWith<&UVLObject::monster>(
        UVLType::monster, homeMadeWrapper<UVLMonster>(storeNamed<CustomPMonster>(store, name))));
  EXPECT_EQ(UVLObject::names(objects, false), (std::vector<std::string>{"Zombie", "aarakocra", "Bandit"}));
  EXPECT_EQ(UVLObject::names(objects, true), (std::vector<std::string>{"Bandit", "Zombie", "aarakocra"}));
}

} // namespace
} // namespace velmora
