#include "framework/effects/vlse_selection_std.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Group = DnDFeatureGroupType;
using Options = std::vector<VLSESelectionOption>;

using Selection = std::shared_ptr<VLSESelectionSTD>;

Selection selection(Group kind, std::optional<std::int64_t> count, bool fromAll,
                    std::optional<std::int64_t> level = std::nullopt,
                    std::optional<DnDSelectionGroup> group = DnDSelectionGroup::fighterFightingStyles) {
  auto made = std::make_shared<VLSESelectionSTD>(kind);
  made->i1 = count;
  made->b1 = fromAll;
  made->level = level;
  made->selectionGroup = group;
  return made;
}

const Options kFighterStyles{DnDFeatures::archery,    DnDFeatures::defense,
                             DnDFeatures::dueling,    DnDFeatures::greatWeaponFighting,
                             DnDFeatures::protection, DnDFeatures::twoWeaponFighting};
const std::string kFighterStyleNames =
    "Archery, Defense, Dueling, Great Weapon Fighting, Protection, Two-Weapon Fighting";

TEST(VLSESelectionSTDTest, StartsChoosingFromAll) {
  const VLSESelectionSTD made(Group::feat);
  EXPECT_EQ(made.type, Group::feat);
  EXPECT_EQ(made.level, std::nullopt);
  EXPECT_EQ(made.i1, std::nullopt);
  EXPECT_EQ(made.i2, std::nullopt);
  EXPECT_TRUE(made.b1);
  EXPECT_EQ(made.selectionGroup, std::nullopt);
}

TEST(VLSESelectionSTDTest, FromAllOptionsOfTheKind) {
  struct TextCase {
    Group kind;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {Group::fightingStyle, "Select 2 from all fighting styles"},
      {Group::metamagicAugment, "Select 2 from all metamagic augments"},
      {Group::eldritchInvocation, "Select 2 from any eldritch invocation"},
      {Group::terrain, "Select 2 from any terrain"},
      {Group::favoredEnemy, "Select 2 from any favored enemy"},
      {Group::pactBoon, "Select 2 from any pact boon"},
      {Group::feat, "Select 2 from all feats"},
      {Group::monster, "Select 2 from all monsters"},
      {Group::toolProficiency, "Select 2 from all tools"},
      {Group::deity, "Select 2 from all deities"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.kind.rawValue());
    // A group is ignored while choosing from all.
    const Selection effect = selection(example.kind, 2, true);
    EXPECT_EQ(effect->readableWithOptions(Options{}), example.text);
    EXPECT_EQ(effect->readable(), example.text);
  }
  EXPECT_EQ(selection(Group::fightingStyle, 1, true, 3, std::nullopt)->readable(),
            "Select 1 from all fighting styles @ level 3");
}

TEST(VLSESelectionSTDTest, FromTheGroupsOptions) {
  struct TextCase {
    std::string what;
    Group kind;
    Options options;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {"fighting styles in the group's order", Group::fightingStyle, kFighterStyles,
       "Select 1 from the following fighting styles : " + kFighterStyleNames},
      {"metamagic augments",
       Group::metamagicAugment,
       {DnDFeatures::defense},
       "Select 1 from the following metamagic augments : Defense"},
      {"pact boons",
       Group::pactBoon,
       {DnDFeatures::pactOfTheBlade},
       "Select 1 from the following pact boons : Pact of The Blade"},
      {"eldritch invocations",
       Group::eldritchInvocation,
       {DnDEldritchInvocations::devilsSight, DnDEldritchInvocations::agonizingBlast,
        DnDEldritchInvocations::otherworldyLeap},
       "Select 1 from the following eldritch invocations : Devil's Sight, Agonizing Blast, Otherworldy Leap"},
      {"terrains",
       Group::terrain,
       {DnDTerrain::arctic, DnDTerrain::theUnderdark},
       "Select 1 from the following terrains : Arctic, The Underdark"},
      {"favored enemies",
       Group::favoredEnemy,
       {DnDFavoredEnemies::undead, DnDFavoredEnemies::darkOne, DnDFavoredEnemies::halfElf,
        DnDFavoredEnemies::halfOrc},
       "Select 1 from the following favored enemies : Undead, Dark One, Half-Elf, Half-Orc"},
      {"feats", Group::feat, {DnDFeats::grappler}, "Select 1 from the following feats : Grappler"},
      {"monsters", Group::monster, {DnDMonster::acolyte}, "Select 1 from the following monsters : Acolyte"},
      {"tools",
       Group::toolProficiency,
       {DnDEquipment::thievesTools, DnDEquipment::smithsTools},
       "Select 1 from the following tools : Thieves' Tools, " +
           DnDEquipment(DnDEquipment::smithsTools).proper()},
      {"simple items, empty names kept",
       Group::simple,
       {VLSimpleSelectionGroupItem{"Gray", ""}, VLSimpleSelectionGroupItem{"", ""},
        VLSimpleSelectionGroupItem{"Tan", "ignored"}},
       "Select 1 from the following options : Gray, , Tan"},
      {"deities", Group::deity, {DnDDeity::arawn}, "Select 1 from the following deities : Arawn"},
      {"no options", Group::fightingStyle, {}, "❌ This selection group has no valid options!"},
      {"options of another kind", Group::favoredEnemy, kFighterStyles,
       "❌ Please pick a Favored Enemy selection group."},
      {"mixed options are refused whole",
       Group::fightingStyle,
       {DnDFeatures::archery, DnDFavoredEnemies::undead},
       "❌ Please pick a Fighting Style selection group."},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    const Selection effect = selection(example.kind, 1, false);
    EXPECT_EQ(effect->readableWithOptions(example.options), example.text);
    effect->level = 2;
    const bool isError = example.text.rfind("Select", 0) != 0;
    EXPECT_EQ(effect->readableWithOptions(example.options), example.text + (isError ? "" : " @ level 2"));
  }
}

// The real path: the options come from the built-in group itself.
TEST(VLSESelectionSTDTest, ListsTheOptionsOfBuiltInGroups) {
  struct TextCase {
    DnDSelectionGroup group;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {DnDSelectionGroup::fighterFightingStyles,
       "Select 1 from the following fighting styles : " + kFighterStyleNames},
      {DnDSelectionGroup::paladinFightingStyles,
       "Select 1 from the following fighting styles : Defense, Dueling, Protection, Great Weapon Fighting"},
      {DnDSelectionGroup::rangerFightingStyles,
       "Select 1 from the following fighting styles : Archery, Defense, Dueling, Two-Weapon Fighting"},
      {DnDSelectionGroup::bagOfTricks, "Select 1 from the following options : Gray, Rust, Tan"},
      {DnDSelectionGroup::rogueThievesTools, "Select 1 from the following tools : Thieves' Tools"},
      {DnDSelectionGroup::favoredEnemies,
       "Select 1 from the following favored enemies : Aberrations, Beasts, Celestials, Constructs, Dragons, "
       "Elementals, Fey, Fiends, Giants, Monstrosities, Oozes, Plants, Undead"},
      {DnDSelectionGroup::damageTypes,
       "Select 1 from the following options : Fire, Acid, Cold, Poison, Lightning, Bludgeoning, Force, "
       "Physical, Piercing, Thunder, Necrotic, Radiant, Psychic, Slashing"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.group.rawValue());
    const Selection effect = selection(example.group.type(), 1, false, std::nullopt, example.group);
    EXPECT_EQ(effect->readable(), example.text);
    effect->level = 3;
    EXPECT_EQ(effect->readable(), example.text + " @ level 3");
  }
}

TEST(VLSESelectionSTDTest, EveryBuiltInGroupReadsUnderItsOwnKind) {
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases()) {
    SCOPED_TRACE(group.rawValue());
    const std::string text = selection(group.type(), 2, false, std::nullopt, group)->readable();
    // `custom` groups have no selection text of their own.
    if (group.type() == Group::custom) {
      EXPECT_EQ(text, "error");
      continue;
    }
    EXPECT_EQ(text.rfind("Select 2 from the following ", 0), 0u) << text;
    const std::size_t names = text.find(" : ");
    ASSERT_NE(names, std::string::npos) << text;
    EXPECT_GT(text.size(), names + 3) << "no option names";
  }
}

TEST(VLSESelectionSTDTest, ABuiltInGroupOfAnotherKindIsRefused) {
  struct TextCase {
    Group kind;
    DnDSelectionGroup group;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {Group::favoredEnemy, DnDSelectionGroup::fighterFightingStyles,
       "❌ Please pick a Favored Enemy selection group."},
      {Group::fightingStyle, DnDSelectionGroup::favoredEnemies,
       "❌ Please pick a Fighting Style selection group."},
      {Group::toolProficiency, DnDSelectionGroup::bagOfTricks,
       "❌ Please pick a Tool Proficiency selection group."},
      {Group::simple, DnDSelectionGroup::rogueThievesTools, "❌ Please pick a Simple selection group."},
      // Only the element type is checked: any group of features passes for fighting styles.
      {Group::fightingStyle, DnDSelectionGroup::hunterMultiattackAbilities,
       "Select 1 from the following fighting styles : Volley, Whirlwind Attack"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.group.rawValue());
    EXPECT_EQ(selection(example.kind, 1, false, std::nullopt, example.group)->readable(), example.text);
  }
}

TEST(VLSESelectionSTDTest, ErrorsComeInOrder) {
  struct TextCase {
    std::string what;
    Selection effect;
    std::optional<Options> options;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {"a kind without text", selection(Group::spell, 1, true), Options{}, "error"},
      {"a kind without text and no count", selection(Group::spell, std::nullopt, false), Options{}, "error"},
      {"custom has no text", selection(Group::custom, 1, false), kFighterStyles, "error"},
      {"no count", selection(Group::fightingStyle, std::nullopt, true, 3), kFighterStyles,
       "Please select a non-zero number of choices"},
      {"no group", selection(Group::fightingStyle, 1, false, 3, std::nullopt), kFighterStyles,
       "❌ Please pick a Fighting Style selection group."},
      // `simple` always reads its group, whatever `b1` says.
      {"simple without a group", selection(Group::simple, 1, true, std::nullopt, std::nullopt), Options{},
       "❌ Please pick a Simple selection group."},
      {"options that cannot be read",
       selection(Group::simple, 1, true, std::nullopt, DnDSelectionGroup::bagOfTricks), std::nullopt,
       "❌ Please pick a Simple selection group."},
      // A count of 0 is still a count.
      {"a count of 0", selection(Group::feat, 0, true), Options{}, "Select 0 from all feats"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readableWithOptions(example.options), example.text);
  }
}

} // namespace
} // namespace quorin
