/*
 * Turns a plain draft into a campaign character in the shared store's view context, with its
 * classes, scores, proficiencies, references and actions as linked records. insertCharacter writes
 * the character's own fields first and then calls helpers that add the records, skipping parts the
 * draft leaves empty. Spell slots are not in the draft: setSpellSlots adds them to a character
 * already inserted. The ready-made drafts only fill in values and touch no store.
 */
#include "app/universal/characters/testing/stored_characters.h"

#include "app/store/condition_ability_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/stored_monster_parts.h"
#include "app/universal/stored/content_flag_records.h"
#include "framework/models/vl_monster_action.h"

#include <array>

namespace velmora::testing {

namespace {

using platform::foundation::checkSucceeded;

platform::store::ObjectContext& context() {
  return CoreDataStack::persistentContainer().viewContext();
}

void must(const platform::foundation::Status& status) {
  checkSucceeded(status, "storing a test character");
}

void addClasses(CampaignCharacter& character, const std::vector<CharacterClassLine>& classes) {
  for (const CharacterClassLine& line : classes) {
    auto* stored = context().insert<CampaignCharacterClass>();
    must(stored->setName(line.name));
    must(stored->setLevel(line.level));
    must(stored->setSubclass(line.subclass));
    must(stored->setMainCharacter(&character));
  }
}

void addScores(CampaignCharacter& character, const std::vector<std::int64_t>& scores) {
  // Anything but six scores stores no record and reports nothing, so a list of five behaves like
  // an empty one. The check also keeps the indexes below in range.
  if (scores.size() != 6) return;
  auto* stats = context().insert<CampaignCharacterStats>();
  must(stats->setStr(scores[0]));
  must(stats->setDex(scores[1]));
  must(stats->setCon(scores[2]));
  must(stats->setInt(scores[3]));
  must(stats->setWis(scores[4]));
  must(stats->setChr(scores[5]));
  must(character.setStats(stats));
}

void addProficiencies(CampaignCharacter& character, const CharacterDraft& draft) {
  // Asks whether the list is set, not whether it has entries: a set but empty list still creates a
  // record, so tests can cover both that and no record.
  if (draft.savingThrows) {
    auto* saves = context().insert<VLCDStats>();
    updateCDStats(saves, *draft.savingThrows);
    must(character.setSavingThrows(saves));
  }
  // Records are added in list order, which matters because getSkills reads only the first.
  for (const auto& skills : draft.skillRecords)
    must(character.addToSkills(createVLCDSkills(skills)));
}

// The name goes into both name fields unchecked, so a reference to content that does not exist can
// be stored on purpose. The object belongs to no character until the caller adds it.
QuorinObject* reference(const std::string& name, const char* type) {
  auto* object = context().insert<QuorinObject>();
  must(object->setName(name));
  must(object->setRecoveryName(name));
  must(object->setType(std::string(type)));
  return object;
}

void addReferences(CampaignCharacter& character, const CharacterDraft& draft) {
  for (const std::string& name : draft.spells)
    must(character.addToSpells(reference(name, "spell")));
  for (const std::string& name : draft.equipment)
    must(character.addToEquipment(reference(name, "equipment")));
  for (const std::string& entry : draft.actions) {
    const auto action = quorin::VLMonsterAction::fromString(entry);
    // An entry that does not parse is skipped without a report, as is one that yields no stored
    // action, so a mistyped stat block shows up only as a missing action.
    if (!action) continue;
    if (auto stored = makeStoredAction(*action)) must(character.addToActions(*stored));
  }
}

} // namespace

CampaignCharacter* insertCharacter(const CharacterDraft& draft) {
  auto* character = context().insert<CampaignCharacter>();
  must(character->setName(draft.name));
  must(character->setPlayerName(draft.playerName));
  must(character->setRace(draft.race));
  must(character->setSubrace(draft.subrace));
  must(character->setBackground(draft.background));
  must(character->setAlignment(draft.alignment));
  must(character->setAdditionalNotes(draft.notes));
  must(character->setPassivePerception(draft.passivePerception));
  must(character->setInspiration(draft.inspiration));
  must(character->setHp(draft.hp));
  must(character->setAc(draft.ac));
  must(character->setInitiative(draft.initiative));
  must(character->setColorIndex(draft.colorIndex));
  addClasses(*character, draft.classes);
  addScores(*character, draft.scores);
  addProficiencies(*character, draft);
  addReferences(*character, draft);
  return character;
}

// The classes add up to level 7, and the scores give the modifiers 0, 3, 2, 4, 1 and -1. The first
// and last actions are attacks, the middle one is plain text.
CharacterDraft fullCharacterDraft() {
  CharacterDraft draft;
  draft.name = "Ilsabet Thorn";
  draft.playerName = "Mara";
  draft.classes = {{"Wizard", 5, std::nullopt}, {"Fighter", 2, "Champion"}};
  draft.race = "Elf";
  draft.subrace = "High Elf";
  draft.background = "Acolyte";
  draft.alignment = "Chaotic Good";
  draft.notes = "Owes the harbour master a favour.";
  draft.scores = {10, 16, 14, 18, 12, 8};
  draft.savingThrows =
      std::vector<quorin::DnDStats>{quorin::DnDStats::intelligence, quorin::DnDStats::wisdom};
  draft.skillRecords = {{quorin::DnDSkills::arcana, quorin::DnDSkills::history}};
  draft.passivePerception = 13;
  draft.inspiration = true;
  draft.hp = 38;
  draft.ac = 15;
  draft.initiative = 3;
  draft.colorIndex = 4;
  draft.spells = {"Fire Bolt", "Magic Missile", "Shield", "Fireball"};
  draft.equipment = {"Longsword", "Chain Mail", "Backpack"};
  draft.actions = {"Longsword. Melee Weapon Attack: +5 to hit, reach 5 ft., one target. Hit: 7 (1d8 + 3) "
                   "slashing damage.",
                   "Arcane Ward. The ward absorbs damage until the next long rest.",
                   "Dagger. Ranged Weapon Attack: +6 to hit, range 20/60 ft., one target. Hit: 5 (1d4 + 3) "
                   "piercing damage."};
  return draft;
}

CharacterDraft bareCharacterDraft() {
  CharacterDraft draft;
  draft.name = "Pip";
  return draft;
}

// The class level of -4 keeps the sum from rising above 0, so the total level text is "C". No
// scores are given, so each modifier reads -5.
CharacterDraft damagedCharacterDraft() {
  CharacterDraft draft;
  draft.name = "Lost Record";
  draft.playerName = "";
  draft.classes = {{std::nullopt, -4, "Nowhere"}};
  draft.race = "Cloudborn";
  draft.subrace = "High Elf";
  draft.background = "Vanished Guild";
  draft.alignment = "Mostly Harmless";
  draft.hp = -12;
  draft.ac = 0;
  draft.initiative = -2;
  draft.colorIndex = 999;
  draft.spells = {"Deleted Homebrew Spell"};
  draft.equipment = {"Forgotten Blade"};
  return draft;
}

void setSpellSlots(CampaignCharacter& character, std::int64_t level, std::int64_t expendedLR,
                   std::int64_t totalLR, std::int64_t expendedSR, std::int64_t totalSR) {
  using Slots = CampaignCharacterSpellSlots;
  using Setter = decltype(&Slots::setLevel1ExpendedLR);
  // One level's four setters as member pointers; they can share one type only while all have the
  // signature of setLevel1ExpendedLR.
  struct LevelSetters {
    Setter expendedLR, totalLR, expendedSR, totalSR;
  };
  static constexpr std::array<LevelSetters, 3> kSetters{{
      {&Slots::setLevel1ExpendedLR, &Slots::setLevel1TotalLR, &Slots::setLevel1ExpendedSR,
       &Slots::setLevel1TotalSR},
      {&Slots::setLevel2ExpendedLR, &Slots::setLevel2TotalLR, &Slots::setLevel2ExpendedSR,
       &Slots::setLevel2TotalSR},
      {&Slots::setLevel3ExpendedLR, &Slots::setLevel3TotalLR, &Slots::setLevel3ExpendedSR,
       &Slots::setLevel3TotalSR},
  }};
  // Other levels are ignored before any record is made. The bound matches the rows of the table,
  // so supporting a further level means extending both.
  if (level < 1 || level > 3) return;
  // An existing record is reused, so calls for levels 1 and 2 fill one record; a second call for
  // the same level overwrites its four counts.
  Slots* slots = character.spellSlots();
  if (slots == nullptr) {
    slots = context().insert<Slots>();
    must(character.setSpellSlots(slots));
  }
  const LevelSetters& setters = kSetters[static_cast<std::size_t>(level - 1)];
  must((slots->*setters.expendedLR)(expendedLR));
  must((slots->*setters.totalLR)(totalLR));
  must((slots->*setters.expendedSR)(expendedSR));
  must((slots->*setters.totalSR)(totalSR));
}

} // namespace velmora::testing
