#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/look/du_di_vozar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using velmora::testing::ScopedStore;

CustomPClass* storedClass(ScopedStore& store, std::optional<std::string> name, std::int64_t colorIndex = 0) {
  auto* stored = store.context().insert<CustomPClass>();
  (void)stored->setName(std::move(name));
  (void)stored->setColorIndex(colorIndex);
  return stored;
}

CustomPClass* deletedClass(ScopedStore& store) {
  auto* stored = storedClass(store, "Gone", 4);
  EXPECT_TRUE(store.context().save().ok());
  EXPECT_TRUE(store.context().deleteObject(stored).ok());
  return stored;
}

const platform::graphics::Color kLightGrey = platform::graphics::Color::fromRgb255(240, 240, 240);

TEST(UVLClass, NameAndColourComeFromTheSourceTheFlagSelects) {
  ScopedStore store;
  CustomPClass* witch = storedClass(store, "Witch", 5);
  struct Case {
    const char* label;
    UVLClass uvlClass;
    std::string name;
    platform::graphics::Color color;
  };
  const std::vector<Case> cases{
      {"built-in",
       {false, DnDClasses::barbarian, nullptr, {}},
       "Barbarian",
       DnDClasses(DnDClasses::barbarian).color()},
      {"home-made", {true, std::nullopt, witch, {}}, "Witch", quorin::DuDIvozar::actions().colorFrom(5)},
      {"built-in flag ignores the entity",
       {false, DnDClasses::wizard, witch, {}},
       "Wizard",
       DnDClasses(DnDClasses::wizard).color()},
      {"home-made flag ignores the case", {true, DnDClasses::wizard, nullptr, {}}, "error", kLightGrey},
      {"home-made without a name",
       {true, std::nullopt, storedClass(store, std::nullopt, 5), {}},
       "error",
       quorin::DuDIvozar::actions().colorFrom(5)},
      {"deleted entity", {true, std::nullopt, deletedClass(store), {}}, "error", kLightGrey},
      {"neither kind", {false, std::nullopt, nullptr, {}}, "error", kLightGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.uvlClass.name(), c.name);
    EXPECT_EQ(c.uvlClass.color(), c.color);
  }
}

TEST(UVLClass, NamesThatDifferInBlanksAndCaseAreEqualAndHashAlike) {
  ScopedStore store;
  const UVLClass padded{true, std::nullopt, storedClass(store, "  Wizard\n"), {}};
  const UVLClass builtIn{false, DnDClasses::wizard, nullptr, {}};
  const UVLClass lower{true, std::nullopt, storedClass(store, "wizard"), {}};
  const UVLClass other{false, DnDClasses::warlock, nullptr, {}};
  EXPECT_EQ(padded, builtIn);
  EXPECT_EQ(lower, padded);
  EXPECT_EQ(std::hash<UVLClass>{}(padded), std::hash<UVLClass>{}(builtIn));
  EXPECT_EQ(std::hash<UVLClass>{}(lower), std::hash<UVLClass>{}(builtIn));
  EXPECT_FALSE(padded == other);
}

TEST(UVLClass, SpellTableComesFromTheStoreOrTheRules) {
  ScopedStore store;
  EXPECT_NE(UVLClass({false, DnDClasses::wizard, nullptr, {}}).spellTable(), nullptr);
  EXPECT_EQ(UVLClass({false, DnDClasses::barbarian, nullptr, {}}).spellTable(), nullptr);
  EXPECT_EQ(UVLClass({false, std::nullopt, nullptr, {}}).spellTable(), nullptr);

  quorin::VLSpellTable model;
  model.castingAbility = quorin::DnDStats::charisma;
  model.isHalfCaster = true;
  CustomPClass* caster = storedClass(store, "Hexblade");
  ASSERT_TRUE(caster->setSpellTable(customSpellTable(model, false)).ok());
  const auto table = UVLClass({true, std::nullopt, caster, {}}).spellTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->castingAbility, quorin::DnDStats::charisma);
  EXPECT_TRUE(table->isHalfCaster);

  EXPECT_EQ(UVLClass({true, std::nullopt, storedClass(store, "Fighter II"), {}}).spellTable(), nullptr);
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(caster).ok());
  EXPECT_EQ(UVLClass({true, std::nullopt, caster, {}}).spellTable(), nullptr);
}

TEST(UVLClass, AsObjectCarriesTheClass) {
  const UVLClass bard{false, DnDClasses::bard, nullptr, {}};
  const auto object = bard.asObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->type, UVLType::classObject);
  ASSERT_NE(object->uvlClass, nullptr);
  EXPECT_EQ(object->uvlClass->classSTD, DnDClasses::bard);
  EXPECT_EQ(object->subclass, nullptr);
}

} // namespace
