/*
 * Pins the exact text of a selection effect, both with options handed in and with options read
 * from the effect's built-in group. A small factory builds the effects, tables pair them with the
 * expected text, and a trace names the row that failed. Going through `readableWithOptions`
 * isolates the wording and the choice of error, while `readable` also brings in the lookup of the
 * group. Effects are held by shared pointer, so a loop can set a level on one it has just checked
 * and read its text again.
 */
#include "framework/effects/vlse_selection_std.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using GroupType = DnDFeatureGroupType;
using Options = std::vector<VLSESelectionOption>;

using Selection = std::shared_ptr<VLSESelectionSTD>;

// The constructor takes only the kind, so the rest is set field by field. Leaving out the group
// does not mean no group: the fighter styles are supplied, and a case that needs none has to pass
// `std::nullopt` itself.
Selection selection(GroupType kind, std::optional<std::int64_t> count, bool fromAll,
                    std::optional<std::int64_t> level = std::nullopt,
                    std::optional<DnDSelectionGroup> group = DnDSelectionGroup::fighterFightingStyles) {
  auto made = std::make_shared<VLSESelectionSTD>(kind);
  made->i1 = count;
  made->b1 = fromAll;
  made->level = level;
  made->selectionGroup = group;
  return made;
}

// Kept in the same order as the names below, because the text joins names in the order of the
// options. The built-in fighter group is expected to give that same string, so its order has to
// match as well.
const Options kFighterStyles{DnDFeatures::archery,    DnDFeatures::defense,
                             DnDFeatures::dueling,    DnDFeatures::greatWeaponFighting,
                             DnDFeatures::protection, DnDFeatures::twoWeaponFighting};
const std::string kFighterStyleNames =
    "Archery, Defense, Dueling, Great Weapon Fighting, Protection, Two-Weapon Fighting";

// `b1` starts true, which is why the missing group is no error in a new effect. The count does
// have to be filled in before the effect reads as a selection.
TEST(VLSESelectionSTDTest, StartsChoosingFromAll) {
  const VLSESelectionSTD made(GroupType::feat);
  EXPECT_EQ(made.type, GroupType::feat);
  EXPECT_EQ(made.level, std::nullopt);
  EXPECT_EQ(made.i1, std::nullopt);
  EXPECT_EQ(made.i2, std::nullopt);
  EXPECT_TRUE(made.b1);
  EXPECT_EQ(made.selectionGroup, std::nullopt);
}

// The phrase cannot be derived from the name of the kind by one pattern: some kinds read "all"
// with a plural, others "any" with a singular that stays singular even for a count of 2. Hence one
// row with the full text for each wording.
TEST(VLSESelectionSTDTest, FromAllOptionsOfTheKind) {
  struct TextCase {
    GroupType kind;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {GroupType::fightingStyle, "Select 2 from all fighting styles"},
      {GroupType::metamagicAugment, "Select 2 from all metamagic augments"},
      {GroupType::eldritchInvocation, "Select 2 from any eldritch invocation"},
      {GroupType::terrain, "Select 2 from any terrain"},
      {GroupType::favoredEnemy, "Select 2 from any favored enemy"},
      {GroupType::pactBoon, "Select 2 from any pact boon"},
      {GroupType::feat, "Select 2 from all feats"},
      {GroupType::monster, "Select 2 from all monsters"},
      {GroupType::toolProficiency, "Select 2 from all tools"},
      {GroupType::deity, "Select 2 from all deities"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.kind.rawValue());
    // A group is ignored while choosing from all.
    const Selection effect = selection(example.kind, 2, true);
    // An empty list is an error when choosing from a group, so this call also shows that the
    // options are not looked at while `b1` is true.
    EXPECT_EQ(effect->readableWithOptions(Options{}), example.text);
    EXPECT_EQ(effect->readable(), example.text);
  }
  // With neither a group nor an error, the level is added at the very end of the text.
  EXPECT_EQ(selection(GroupType::fightingStyle, 1, true, 3, std::nullopt)->readable(),
            "Select 1 from all fighting styles @ level 3");
}

// The options are passed in directly, which separates names, order and separators from the
// contents of the built-in groups. The factory's fighter group stays set even in the rows for
// terrains or deities, so the text follows the options given and not the group.
TEST(VLSESelectionSTDTest, FromTheGroupsOptions) {
  struct TextCase {
    std::string what;
    GroupType kind;
    Options options;
    std::string text;
  };
  // The metamagic row passes `defense`, a fighting style, and is accepted, because features of
  // different sorts share one alternative of the variant. An empty list and a list of the wrong
  // type have different errors, and one option of the wrong type refuses the list instead of being
  // dropped from it.
  const std::vector<TextCase> cases{
      {"fighting styles in the group's order", GroupType::fightingStyle, kFighterStyles,
       "Select 1 from the following fighting styles : " + kFighterStyleNames},
      {"metamagic augments",
       GroupType::metamagicAugment,
       {DnDFeatures::defense},
       "Select 1 from the following metamagic augments : Defense"},
      {"pact boons",
       GroupType::pactBoon,
       {DnDFeatures::pactOfTheBlade},
       "Select 1 from the following pact boons : Pact of The Blade"},
      {"eldritch invocations",
       GroupType::eldritchInvocation,
       {DnDEldritchInvocations::devilsSight, DnDEldritchInvocations::agonizingBlast,
        DnDEldritchInvocations::otherworldyLeap},
       "Select 1 from the following eldritch invocations : Devil's Sight, Agonizing Blast, Otherworldy Leap"},
      {"terrains",
       GroupType::terrain,
       {DnDTerrain::arctic, DnDTerrain::theUnderdark},
       "Select 1 from the following terrains : Arctic, The Underdark"},
      {"favored enemies",
       GroupType::favoredEnemy,
       {DnDFavoredEnemies::undead, DnDFavoredEnemies::darkOne, DnDFavoredEnemies::halfElf,
        DnDFavoredEnemies::halfOrc},
       "Select 1 from the following favored enemies : Undead, Dark One, Half-Elf, Half-Orc"},
      {"feats", GroupType::feat, {DnDFeats::grappler}, "Select 1 from the following feats : Grappler"},
      {"monsters",
       GroupType::monster,
       {DnDMonster::acolyte},
       "Select 1 from the following monsters : Acolyte"},
      {"tools",
       GroupType::toolProficiency,
       {DnDEquipment::thievesTools, DnDEquipment::smithsTools},
       "Select 1 from the following tools : Thieves' Tools, " +
           DnDEquipment(DnDEquipment::smithsTools).proper()},
      {"simple items, empty names kept",
       GroupType::simple,
       {VLSimpleSelectionGroupItem{"Gray", ""}, VLSimpleSelectionGroupItem{"", ""},
        VLSimpleSelectionGroupItem{"Tan", "ignored"}},
       "Select 1 from the following options : Gray, , Tan"},
      {"deities", GroupType::deity, {DnDDeity::arawn}, "Select 1 from the following deities : Arawn"},
      {"no options", GroupType::fightingStyle, {}, "❌ This selection group has no valid options!"},
      {"options of another kind", GroupType::favoredEnemy, kFighterStyles,
       "❌ Please pick a Favored Enemy selection group."},
      {"mixed options are refused whole",
       GroupType::fightingStyle,
       {DnDFeatures::archery, DnDFavoredEnemies::undead},
       "❌ Please pick a Fighting Style selection group."},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    const Selection effect = selection(example.kind, 1, false);
    EXPECT_EQ(effect->readableWithOptions(example.options), example.text);
    effect->level = 2;
    // `rfind` with position 0 can only match at the start, so this is a prefix test. Errors carry
    // no level: a "❌" text must stay the same after the level is set, while a "Select" text gains
    // " @ level 2".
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
  // These rows fix the contents and order of the groups as well as the wording. Paladins, for
  // example, have Great Weapon Fighting last, where the fighter list has it fourth, so reordering
  // a group fails here.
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
    // Taking the kind from the group guarantees that the two agree; mismatched pairs have their
    // own test below.
    const Selection effect = selection(example.group.type(), 1, false, std::nullopt, example.group);
    EXPECT_EQ(effect->readable(), example.text);
    effect->level = 3;
    EXPECT_EQ(effect->readable(), example.text + " @ level 3");
  }
}

// Walking `allCases` covers a newly added group without a new row. Only the shape of the text is
// checked: the opening, the separator and something after it.
TEST(VLSESelectionSTDTest, EveryBuiltInGroupReadsUnderItsOwnKind) {
  for (DnDSelectionGroup group : DnDSelectionGroup::allCases()) {
    SCOPED_TRACE(group.rawValue());
    const std::string text = selection(group.type(), 2, false, std::nullopt, group)->readable();
    // `custom` groups have no selection text of their own.
    if (group.type() == GroupType::custom) {
      EXPECT_EQ(text, "error");
      continue;
    }
    EXPECT_EQ(text.rfind("Select 2 from the following ", 0), 0u) << text;
    const std::size_t names = text.find(" : ");
    // This has to stop the test, since `names` is used in arithmetic next. With `npos`, adding 3
    // would wrap round to 2 and the size check would pass on nearly any text.
    ASSERT_NE(names, std::string::npos) << text;
    // 3 is the length of " : ", so at least one character must follow the separator.
    EXPECT_GT(text.size(), names + 3) << "no option names";
  }
}

// The error names the kind the effect asks for, not the kind of the group it was given: a tool
// effect pointed at the bag of tricks asks for a Tool Proficiency group.
TEST(VLSESelectionSTDTest, ABuiltInGroupOfAnotherKindIsRefused) {
  struct TextCase {
    GroupType kind;
    DnDSelectionGroup group;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {GroupType::favoredEnemy, DnDSelectionGroup::fighterFightingStyles,
       "❌ Please pick a Favored Enemy selection group."},
      {GroupType::fightingStyle, DnDSelectionGroup::favoredEnemies,
       "❌ Please pick a Fighting Style selection group."},
      {GroupType::toolProficiency, DnDSelectionGroup::bagOfTricks,
       "❌ Please pick a Tool Proficiency selection group."},
      {GroupType::simple, DnDSelectionGroup::rogueThievesTools, "❌ Please pick a Simple selection group."},
      // Only the element type is checked: any group of features passes for fighting styles.
      {GroupType::fightingStyle, DnDSelectionGroup::hunterMultiattackAbilities,
       "Select 1 from the following fighting styles : Volley, Whirlwind Attack"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.group.rawValue());
    EXPECT_EQ(selection(example.kind, 1, false, std::nullopt, example.group)->readable(), example.text);
  }
}

// Rows that lack more than one thing show which error is reported: a kind without text gives
// "error" even when the count is missing too. The rows for a missing count and a missing group
// carry level 3, which must not appear in their errors.
TEST(VLSESelectionSTDTest, ErrorsComeInOrder) {
  struct TextCase {
    std::string what;
    Selection effect;
    // None and an empty list are different inputs. None leads to the request to pick a group,
    // while an empty list given for a chosen group says that it has no valid options.
    std::optional<Options> options;
    std::string text;
  };
  const std::vector<TextCase> cases{
      {"a kind without text", selection(GroupType::spell, 1, true), Options{}, "error"},
      {"a kind without text and no count", selection(GroupType::spell, std::nullopt, false), Options{},
       "error"},
      {"custom has no text", selection(GroupType::custom, 1, false), kFighterStyles, "error"},
      {"no count", selection(GroupType::fightingStyle, std::nullopt, true, 3), kFighterStyles,
       "Please select a non-zero number of choices"},
      {"no group", selection(GroupType::fightingStyle, 1, false, 3, std::nullopt), kFighterStyles,
       "❌ Please pick a Fighting Style selection group."},
      // `simple` always reads its group, whatever `b1` says.
      {"simple without a group", selection(GroupType::simple, 1, true, std::nullopt, std::nullopt), Options{},
       "❌ Please pick a Simple selection group."},
      {"options that cannot be read",
       selection(GroupType::simple, 1, true, std::nullopt, DnDSelectionGroup::bagOfTricks), std::nullopt,
       "❌ Please pick a Simple selection group."},
      // A count of 0 is still a count.
      {"a count of 0", selection(GroupType::feat, 0, true), Options{}, "Select 0 from all feats"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readableWithOptions(example.options), example.text);
  }
}

} // namespace
} // namespace quorin
