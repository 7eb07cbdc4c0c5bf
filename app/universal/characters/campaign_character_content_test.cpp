/*
 * Checks which content a stored character leads to, in what order and under which rules for
 * comparing names. Characters are inserted from short drafts into a scoped store, and the results
 * are turned into plain texts so that a whole list can be compared at once. The delivery through
 * the main queue is tested apart from the content, by running the due tasks by hand.
 */
#include "app/universal/characters/campaign_character_content.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/characters/testing/stored_characters.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::CharacterDraft;
using velmora::testing::insertCharacter;
using velmora::testing::ScopedStore;

// Type and name go together, so a test also notices an item of the right name but the wrong kind.
std::vector<std::string> described(const UVLObjectList& objects) {
  std::vector<std::string> texts;
  for (const UVLObjectPtr& object : objects)
    texts.push_back(object->type.proper() + ": " + object->name());
  return texts;
}

std::vector<std::string> actionNames(const std::vector<quorin::VLMonsterAction>& actions) {
  std::vector<std::string> texts;
  for (const auto& action : actions)
    texts.push_back(action.name());
  return texts;
}

// The first case names every kind of content and so fixes the full order, with Champion directly
// behind Fighter and equipment before spells. The others show what drops out: a subclass without
// its class, a subrace without its race, and a class whose name has a blank too many. The same
// blank does no harm to a spell name, since spells are matched by their own lookup.
TEST(CampaignCharacterContent, ConnectedContentFollowsTheStoredNames) {
  ScopedStore store;
  struct Case {
    const char* what;
    CharacterDraft draft;
    std::vector<std::string> content;
  };
  const std::vector<Case> cases{
      {"names in another letter case, subclass after its class",
       {.classes = {{"wizard", 3, std::nullopt}, {"FIGHTER", 2, "champion"}},
        .race = "elf",
        .subrace = "high elf",
        .background = "acolyte",
        .spells = {"Shield"},
        .equipment = {"Longsword"}},
       {"Class: Wizard", "Class: Fighter", "Subclass: Champion", "Race: Elf", "Subrace: High Elf",
        "Background: Acolyte", "Weapon: Longsword", "Spell: Shield"}},
      {"a trailing blank is part of a class name but not of a spell name",
       {.classes = {{"Fighter ", 1, "Champion"}}, .spells = {"Shield "}},
       {"Spell: Shield"}},
      {"a subrace without its race, a subclass of a missing class",
       {.classes = {{std::nullopt, 1, "Champion"}}, .race = "", .subrace = "High Elf"},
       {}},
      {"a race that names nothing hides its subrace", {.race = "Cloudborn", .subrace = "High Elf"}, {}},
      {"a class without a subclass text adds the class alone",
       {.classes = {{"Rogue", 4, ""}}},
       {"Class: Rogue"}},
      {"nothing", {}, {}},
  };
  // All cases share one store, and the text after the comparison says which row failed.
  for (const Case& test : cases)
    EXPECT_EQ(described(connectedContent(*insertCharacter(test.draft))), test.content) << test.what;
}

TEST(CampaignCharacterContent, TheCompletionComesOnALaterTurn) {
  ScopedStore store;
  const auto* hero = insertCharacter({.race = "Elf"});
  std::optional<UVLObjectList> delivered;
  getConnectedContent(*hero, [&delivered](UVLObjectList objects) { delivered = std::move(objects); });
  // The optional stays empty until the callback has run, which shows that nothing is delivered
  // inside the call itself.
  EXPECT_FALSE(delivered.has_value()) << "never before the call returns";
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(delivered.has_value());
  EXPECT_EQ(described(*delivered), std::vector<std::string>{"Race: Elf"});

  std::optional<UVLObjectList> empty;
  // A character that refers to nothing still gets its completion, with an empty list.
  getConnectedContent(*insertCharacter({}), [&empty](UVLObjectList objects) { empty = std::move(objects); });
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST(CampaignCharacterContent, ActionsSortByNameAndOnlyAttacksCanBeRolled) {
  ScopedStore store;
  auto* hero = insertCharacter(
      {.actions = {"bite. Melee Weapon Attack: +2 to hit, reach 5 ft., one target. Hit: 3 (1d4 + 1) piercing "
                   "damage.",
                   "Longsword. Melee Weapon Attack: +5 to hit, reach 5 ft., one target. Hit: 7 (1d8 + 3) "
                   "slashing damage.",
                   "Arcane Ward. The ward absorbs damage until the next long rest."}});
  // A stored action whose attack kind is not recognised comes back without its attack.
  auto* odd = store.context().insert<CustomPMonsterAction>();
  // Only the name and an attack kind that is not recognised are set. The action must still be
  // listed, but not among the attacks.
  EXPECT_TRUE(odd->setName(std::string("Psionic Lash")));
  EXPECT_TRUE(odd->setAttackType(std::string("psionic")));
  EXPECT_TRUE(hero->addToActions(odd));

  EXPECT_EQ(actionNames(getActions(*hero)),
            (std::vector<std::string>{"Arcane Ward", "Longsword", "Psionic Lash", "bite"}))
      << "capitals sort first";
  // Arcane Ward has no attack in its text and Psionic Lash has lost its own, so two of the four
  // remain, in the sorted order.
  EXPECT_EQ(actionNames(attackActions(*hero)), (std::vector<std::string>{"Longsword", "bite"}));
  EXPECT_TRUE(attackActions(*insertCharacter({})).empty());
}

TEST(CampaignCharacterContent, SpellsAndEquipmentResolveEachNameOnce) {
  ScopedStore store;
  EXPECT_TRUE(getSpells(nullptr).empty());
  EXPECT_TRUE(getEquipment(nullptr).empty());
  // "Shield" and "shield" name the same spell, which appears once, and the unknown name is
  // dropped. Bless comes first although it was stored last, so the order is not that of the
  // character. In the equipment the leading blank of " dagger" is ignored, which leaves one item.
  const auto* hero = insertCharacter({.spells = {"Shield", "shield", "Deleted Homebrew Spell", "Bless"},
                                      .equipment = {"Dagger", " dagger"}});
  std::vector<std::string> spellNames;
  for (const UVLSpell& spell : getSpells(hero))
    spellNames.push_back(spell.name());
  EXPECT_EQ(spellNames, (std::vector<std::string>{"Bless", "Shield"})) << "in the order of the spell list";
  ASSERT_EQ(getEquipment(hero).size(), 1U);
  EXPECT_EQ(getEquipment(hero).front().name(), "Dagger");
}

} // namespace
