#include "framework/data/spells/dnd_spells.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace quorin {
namespace {

TEST(DnDSpellsTest, DeclarationOrderKeepsItsOutOfOrderPairs) {
  struct Placed {
    DnDSpells spell;
    std::size_t position;
    const char* raw;
  };
  const Placed cases[] = {
      {DnDSpells::abiDalzimsHorridWilting, 0, "abiDalzimsHorridWilting"},
      {DnDSpells::charmPerson, 55, "charmPerson"},
      {DnDSpells::charmMonster, 56, "charmMonster"},
      {DnDSpells::druidcraft, 131, "druidcraft"},
      {DnDSpells::druidGrove, 132, "druidGrove"},
      {DnDSpells::imprisonment, 229, "imprisonment"},
      {DnDSpells::immolation, 230, "immolation"},
      {DnDSpells::primordialWard, 325, "primordialWard"},
      {DnDSpells::waterySphere, 445, "waterySphere"},
      {DnDSpells::waterWalk, 446, "waterWalk"},
      {DnDSpells::zoneOfTruth, 459, "zoneOfTruth"},
  };
  const auto& all = DnDSpells::allCases();
  for (const Placed& placed : cases) {
    SCOPED_TRACE(placed.raw);
    EXPECT_TRUE(all[placed.position] == placed.spell);
    EXPECT_EQ(placed.spell.rawValue(), placed.raw);
  }
}

TEST(DnDSpellsTest, RawValuesAreShortAsciiNames) {
  for (DnDSpells spell : DnDSpells::allCases()) {
    const std::string raw = spell.rawValue();
    EXPECT_LE(raw.size(), 31u) << raw;
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c));
    })) << raw;
  }
}

TEST(DnDSpellsTest, ReadsOnlyTheExactRawValue) {
  EXPECT_TRUE(DnDSpells::fromRawValue("acidSplash") == DnDSpells::acidSplash);
  EXPECT_FALSE(DnDSpells::fromRawValue("AcidSplash").has_value());
  EXPECT_FALSE(DnDSpells::fromRawValue(" acidSplash").has_value());
  EXPECT_FALSE(DnDSpells::fromRawValue("Acid Splash").has_value());
}

TEST(DnDSpellsTest, DisplayNames) {
  struct Named {
    DnDSpells spell;
    const char* proper;
  };
  const Named cases[] = {
      {DnDSpells::abiDalzimsHorridWilting, "Abi Dalzims Horrid Wilting"},
      {DnDSpells::blindnessDeafness, "Blindness/Deafness"},
      {DnDSpells::enlargeReduce, "Enlarge/Reduce"},
      {DnDSpells::heroesFeast, "Heroes' Feast"},
      {DnDSpells::huntersMark, "Hunter's Mark"},
      {DnDSpells::nystulsMagicAura, "Magic Aura"},
      {DnDSpells::acidSplash, "Acid Splash"},
      {DnDSpells::aid, "Aid"},
      {DnDSpells::armorOfAgathys, "Armor Of Agathys"},
      {DnDSpells::createFoodAndWater, "Create Food And Water"},
      {DnDSpells::bigbysHand, "Bigbys Hand"},
      {DnDSpells::antipathySympathy, "Antipathy Sympathy"},
      {DnDSpells::melfsAcidArrow, "Melfs Acid Arrow"},
  };
  for (const Named& named : cases)
    EXPECT_EQ(named.spell.proper(), named.proper);
}

TEST(DnDSpellsTest, DisplayNamesAreDistinct) {
  std::set<std::string> names;
  for (DnDSpells spell : DnDSpells::allCases())
    EXPECT_TRUE(names.insert(spell.proper()).second) << spell.proper();
}

TEST(DnDSpellsTest, RecordNamesAreTheRulesNames) {
  struct Named {
    DnDSpells spell;
    const char* recordName;
  };
  const Named cases[] = {
      {DnDSpells::fireBolt, "Fire Bolt"},
      {DnDSpells::bigbysHand, "Arcane Hand"},
      {DnDSpells::melfsAcidArrow, "Acid Arrow"},
      {DnDSpells::nystulsMagicAura, "Magic Aura"},
      {DnDSpells::abiDalzimsHorridWilting, "Abi-Dalzim\u2019s Horrid Wilting"},
      {DnDSpells::heroesFeast, "Heroes\u2019 Feast"},
      {DnDSpells::huntersMark, "Hunter\u2019s Mark"},
      {DnDSpells::crusadersMantle, "Crusader's Mantle"},
      {DnDSpells::antipathySympathy, "Antipathy/Sympathy"},
      {DnDSpells::greenFlameBlade, "Green-Flame Blade"},
      {DnDSpells::armorOfAgathys, "Armor of Agathys"},
      {DnDSpells::detectPoisonAndDisease, "Detect Poison and Disease"},
      {DnDSpells::beaconOfHope, "Beacon Of Hope"},
      {DnDSpells::tollTheDead, "Toll The Dead"},
  };
  for (const Named& named : cases)
    EXPECT_EQ(named.spell.recordName(), named.recordName) << named.spell.rawValue();

  std::set<std::string> names;
  for (DnDSpells spell : DnDSpells::allCases())
    EXPECT_TRUE(names.insert(spell.recordName()).second) << spell.recordName();
}

TEST(DnDSpellsTest, SpellFromText) {
  const std::vector<testing::NamedIn<DnDSpells>> rows{
      {"Bigby's Hand", DnDSpells::bigbysHand},
      {"BIGBY'S HAND", DnDSpells::bigbysHand},
      {"bigbysHand", DnDSpells::bigbysHand},
      {"arcane hand", DnDSpells::bigbysHand},
      {"Bigbys Hand", DnDSpells::bigbysHand},
      {"acid arrow", DnDSpells::melfsAcidArrow},
      {"AcidArrow", DnDSpells::melfsAcidArrow},
      {"Melf's Acid Arrow", DnDSpells::melfsAcidArrow},
      {"Tenser's Floating Disks", DnDSpells::tensersFloatingDisk},
      {"Tenser's Floating Disk", std::nullopt},
      {"Evards' Black Tentacles", DnDSpells::evardsBlackTentacles},
      {"Antipathy/Sympathy", DnDSpells::antipathySympathy},
      {"antipathy sympathy", DnDSpells::antipathySympathy},
      {"Hunter\u2019s Mark", DnDSpells::huntersMark},
      {"hunter's mark", DnDSpells::huntersMark},
      {"Fire Bolt", DnDSpells::fireBolt},
      {"Fire Bolt ", std::nullopt},
      {" fireBolt", std::nullopt},
      {"Fire", std::nullopt},
      {"", std::nullopt},
  };
  testing::expectFinds(spell, rows);
}

TEST(DnDSpellsTest, EverySpellIsFoundByEachOfItsNames) {
  for (DnDSpells known : DnDSpells::allCases()) {
    for (const std::string& text : {known.recordName(), known.proper(), known.rawValue()}) {
      const auto found = spell(text);
      EXPECT_TRUE(found == known) << text << " gives " << (found ? found->rawValue() : "none");
    }
  }
}

} // namespace
} // namespace quorin
