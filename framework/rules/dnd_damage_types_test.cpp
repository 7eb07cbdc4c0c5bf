/*
 * Compares the damage kinds with hand-written lists and ties the derived lists to one another by
 * loops over allCases(). Three orders matter: declaration order for allCases() and the official
 * lists, display-name order for constants::all(), names(), index() and the spell list, and a fixed
 * order of its own for the non-traditional kinds. A new kind therefore has to be entered in
 * several expectations here, at the place each order gives it.
 */
#include "framework/rules/dnd_damage_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorin {
namespace {

using Type = DnDDamageTypes;
using Types = std::vector<DnDDamageTypes>;

bool containsType(const Types& list, DnDDamageTypes type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

TEST(DnDDamageTypesTest, AllCasesKeepDeclarationOrder) {
  // officialDamageTypes() and its two parallel text lists inherit this order, so moving an
  // official case in the enum also moves its name and description there.
  const Types expected{Type::fire,        Type::acid,      Type::cold,     Type::poison,   Type::lightning,
                       Type::bludgeoning, Type::force,     Type::physical, Type::piercing, Type::thunder,
                       Type::necrotic,    Type::radiant,   Type::psychic,  Type::slashing, Type::additional,
                       Type::hitpoints,   Type::elemental, Type::healing,  Type::none,     Type::charges};
  EXPECT_EQ(Type::allCases(), expected);
}

TEST(DnDDamageTypesTest, RawValuesRoundTripExactly) {
  for (DnDDamageTypes type : Type::allCases()) {
    EXPECT_EQ(Type::fromRawValue(type.rawValue()), type) << type.rawValue();
  }
  EXPECT_EQ(Type::fromRawValue("fire"), Type::fire);
  // Exact match only: the capital letter that getDamageTypeFrom() accepts is refused here, as is a
  // leading blank.
  EXPECT_EQ(Type::fromRawValue("Fire"), std::nullopt);
  EXPECT_EQ(Type::fromRawValue(" fire"), std::nullopt);
  EXPECT_EQ(Type::fromRawValue(""), std::nullopt);
}

TEST(DnDDamageTypesTest, DisplayNameIsCapitalisedRawValue) {
  EXPECT_EQ(Type(Type::hitpoints).proper(), "Hitpoints");
  EXPECT_EQ(Type(Type::none).proper(), "None");
  for (DnDDamageTypes type : Type::allCases()) {
    std::string raw = type.rawValue();
    // Shifts an ASCII lower-case letter to its capital: 'f' is 102, and 102 - 97 + 65 gives 70,
    // 'F'. It needs a raw value that starts with a to z.
    raw[0] = static_cast<char>(raw[0] - 'a' + 'A');
    EXPECT_EQ(type.proper(), raw);
  }
}

TEST(DnDDamageTypesTest, AllIsInDisplayNameOrderAndGivesIndex) {
  const std::vector<std::string> expected{"Acid",      "Additional", "Bludgeoning", "Charges",  "Cold",
                                          "Elemental", "Fire",       "Force",       "Healing",  "Hitpoints",
                                          "Lightning", "Necrotic",   "None",        "Physical", "Piercing",
                                          "Poison",    "Psychic",    "Radiant",     "Slashing", "Thunder"};
  EXPECT_EQ(Type::actions().names(), expected);
  // Stops the test before fixed positions are read from the list.
  ASSERT_EQ(Type::constants::all().size(), 20u);
  EXPECT_EQ(Type::constants::all().front(), Type::acid);
  EXPECT_EQ(Type::constants::all()[3], Type::charges);
  EXPECT_EQ(Type::constants::all().back(), Type::thunder);

  struct IndexCase {
    DnDDamageTypes type;
    std::int64_t index;
  };
  // Fire is declared first but has index 6, behind Acid, Additional, Bludgeoning, Charges, Cold
  // and Elemental. None is case 18, counted from 0, and has index 12.
  const std::vector<IndexCase> cases{{Type::fire, 6},       {Type::acid, 0},      {Type::thunder, 19},
                                     {Type::additional, 1}, {Type::none, 12},     {Type::charges, 3},
                                     {Type::physical, 13},  {Type::hitpoints, 9}, {Type::healing, 8}};
  for (const auto& c : cases)
    EXPECT_EQ(c.type.index(), c.index) << c.type.rawValue();
  for (DnDDamageTypes type : Type::allCases()) {
    ASSERT_TRUE(type.index().has_value());
    // Following the index back must reach the same kind, so no two kinds can share a place.
    EXPECT_EQ(Type::constants::all()[static_cast<std::size_t>(*type.index())], type);
  }
}

TEST(DnDDamageTypesTest, OfficialTypesHaveDescriptionsInDeclarationOrder) {
  const Types& official = Type::constants::officialDamageTypes();
  ASSERT_EQ(official.size(), 14u);
  EXPECT_TRUE(containsType(official, Type::physical));
  EXPECT_FALSE(containsType(official, Type::healing));
  EXPECT_FALSE(containsType(official, Type::none));
  // Slashing is the last official case as declared; in display-name order Thunder would stand
  // here.
  EXPECT_EQ(official.back(), Type::slashing);

  const auto names = Type::actions().officialNames();
  const auto descriptions = Type::actions().officialDescriptions();
  // Both counts must hold before the loop below uses positions of official in the two text lists.
  ASSERT_EQ(names.size(), 14u);
  ASSERT_EQ(descriptions.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"Fire", "Acid", "Cold"}));
  EXPECT_EQ(descriptions.front(), "Natural fire/flames and fire magic");
  EXPECT_EQ(descriptions.back(), "Slicing/Cutting attacks (Swords, Axes, Claws)");
  for (std::size_t position = 0; position < official.size(); ++position) {
    EXPECT_EQ(names[position], official[position].proper());
    // A string is compared with an optional, so a missing description fails the check and does not
    // throw.
    EXPECT_EQ(descriptions[position], official[position].description());
  }
}

TEST(DnDDamageTypesTest, DescriptionOnlyForOfficialTypes) {
  EXPECT_EQ(Type(Type::physical).description(), "Bludgeoning, slashing, piercing");
  EXPECT_EQ(Type(Type::lightning).description(), "Natural Lightning/Electricity and electric magic");
  for (DnDDamageTypes type : Type::allCases()) {
    // Works both ways: an official kind without text fails, and so does a text on a kind outside
    // the list.
    EXPECT_EQ(type.description().has_value(), containsType(Type::constants::officialDamageTypes(), type))
        << type.rawValue();
  }
  EXPECT_EQ(Type(Type::healing).description(), std::nullopt);
  EXPECT_EQ(Type(Type::none).description(), std::nullopt);
}

TEST(DnDDamageTypesTest, SpellAndNonTraditionalLists) {
  const Types& spell = Type::constants::officialSpellDamageTypes();
  // Eighteen of the 20 kinds, sorted by name, so Acid leads although fire is declared first.
  const Types expectedSpell{
      Type::acid,     Type::additional, Type::bludgeoning, Type::cold,      Type::elemental, Type::fire,
      Type::force,    Type::healing,    Type::hitpoints,   Type::lightning, Type::necrotic,  Type::physical,
      Type::piercing, Type::poison,     Type::psychic,     Type::radiant,   Type::slashing,  Type::thunder};
  EXPECT_EQ(spell, expectedSpell);
  EXPECT_FALSE(containsType(spell, Type::none));
  EXPECT_FALSE(containsType(spell, Type::charges));

  // Healing is not in this list although it has no description either, so the list is not simply
  // the complement of the official one.
  EXPECT_EQ(Type::constants::nonTraditionalDamageTypes(),
            (Types{Type::none, Type::additional, Type::hitpoints, Type::charges, Type::elemental}));
}

TEST(DnDDamageTypesTest, ParserIgnoresOnlyLetterCase) {
  struct ParseCase {
    std::optional<std::string> text;
    std::optional<DnDDamageTypes> expected;
  };
  // The text has to match in full: "fir" is too short, "fires" too long, and the inner blank of
  // "hit points" is enough to miss Hitpoints.
  const std::vector<ParseCase> cases{
      {"FIRE", Type::fire},           {"Fire", Type::fire},
      {"fire", Type::fire},           {"hitpoints", Type::hitpoints},
      {"HitPoints", Type::hitpoints}, {"NONE", Type::none},
      {"thunder", Type::thunder},     {"hit points", std::nullopt},
      {" fire", std::nullopt},        {"fire ", std::nullopt},
      {"fire damage", std::nullopt},  {"fires", std::nullopt},
      {"fir", std::nullopt},          {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Type::actions().getDamageTypeFrom(c.text), c.expected) << c.text.value_or("<no text>");
  }
}

TEST(DnDDamageTypesTest, ReadableLineJoinsDisplayNamesInListOrder) {
  // Sorting would put Cold first and dropping duplicates would lose the second Fire, so one input
  // covers both.
  EXPECT_EQ(Type::actions().getReadableFrom({Type::fire, Type::cold, Type::fire}), "Fire, Cold, Fire");
  EXPECT_EQ(Type::actions().getReadableFrom({Type::hitpoints}), "Hitpoints");
  EXPECT_EQ(Type::actions().getReadableFrom({}), "");
}

TEST(DnDDamageTypesTest, RemoveDropsEveryOccurrenceAndKeepsOrder) {
  const Types list{Type::fire, Type::cold, Type::fire};
  EXPECT_EQ(Type::actions().remove(Type::fire, list), (Types{Type::cold}));
  EXPECT_EQ(Type::actions().remove(Type::acid, list), list);
  EXPECT_EQ(Type::actions().remove(Type::acid, {}), Types{});
  // Cold is removed at both places while the repeated acid stays, so the result is filtered and
  // not made unique.
  EXPECT_EQ(Type::actions().remove(Type::cold, {Type::acid, Type::cold, Type::none, Type::cold, Type::acid}),
            (Types{Type::acid, Type::none, Type::acid}));
}

TEST(DnDDamageTypesTest, ColourComesFromThePaletteAndIsMissingForMostNonDamageKinds) {
  struct ColorCase {
    DnDDamageTypes type;
    std::optional<std::array<int, 3>> rgb;
  };
  using Rgb = std::array<int, 3>;
  // Colours do not identify a kind: the three weapon types share one with physical, and lightning,
  // thunder and radiant share another.
  const std::vector<ColorCase> cases{
      {Type::fire, Rgb{195, 62, 55}},       {Type::acid, Rgb{0, 155, 101}},
      {Type::cold, Rgb{108, 194, 243}},     {Type::poison, Rgb{145, 196, 139}},
      {Type::lightning, Rgb{241, 194, 78}}, {Type::bludgeoning, Rgb{215, 120, 118}},
      {Type::force, Rgb{53, 115, 195}},     {Type::physical, Rgb{215, 120, 118}},
      {Type::piercing, Rgb{215, 120, 118}}, {Type::thunder, Rgb{241, 194, 78}},
      {Type::necrotic, Rgb{53, 65, 71}},    {Type::radiant, Rgb{241, 194, 78}},
      {Type::psychic, Rgb{74, 52, 161}},    {Type::slashing, Rgb{215, 120, 118}},
      {Type::additional, std::nullopt},     {Type::hitpoints, std::nullopt},
      {Type::elemental, std::nullopt},      {Type::healing, Rgb{118, 156, 71}},
      {Type::none, std::nullopt},           {Type::charges, std::nullopt}};
  ASSERT_EQ(cases.size(), Type::allCases().size());
  for (const auto& c : cases) {
    const auto color = c.type.color();
    ASSERT_EQ(color.has_value(), c.rgb.has_value()) << c.type.rawValue();
    // Both sides are known to agree at this point, so once the colour is present *c.rgb can be
    // read too.
    if (!color) continue;
    EXPECT_EQ((Rgb{color->red255(), color->green255(), color->blue255()}), *c.rgb) << c.type.rawValue();
    EXPECT_EQ(color->alpha(), 1.0) << c.type.rawValue();
  }
  EXPECT_EQ(Type(Type::piercing).color(), Type(Type::physical).color());
}

} // namespace
} // namespace quorin
