/*
 * Edits an encounter as a draft in memory and writes it to the store only when the user confirms.
 * editEncounter fills the draft and shownRows, presents the list and wires its callbacks. After
 * that, adding, renaming or deleting a row takes the same round: read the counts back from the
 * list, change the draft, refresh the list. Confirming leads through the list's number completion
 * to saveEncounter, which swaps the stored rows in shownRows for new ones made from the draft. The
 * monster picker is a second list of the same kind, whose picks pass the grouping question before
 * they reach the draft.
 */
#include "app/campaigns/encounters/encounter_builder.h"

#include "app/campaigns/encounters/encounter_prompts.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "app/universal/monsters/monster_spells.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/navigation_controller.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::VLSearchAlert;

// These two values are positions in the title list that editEncounter passes to setOption, "Edit
// Name" first and "Add" second. Reordering the titles means changing the values too.
constexpr std::int64_t kEditName = 0;
constexpr std::int64_t kAdd = 1;

// One "on" state per row. Both lists turn canChangeState off, so the states carry no choice of the
// user; the vector only has to be as long as the labels.
VLSearchAlert::States allOn(std::size_t count) {
  return VLSearchAlert::States(count, true);
}

// The monster's picture in the image viewer, or a message that it has none.
void showMonsterPicture(const std::shared_ptr<UVLMonster>& monster) {
  loadPicture(monster, [](const std::optional<platform::graphics::Image>& image,
                          const std::shared_ptr<UVLMonster>& pictured) {
    // The callback receives references, so the image and the monster are copied into the deferred
    // step, which may run after the callback has returned.
    later([image, pictured] {
      if (image) {
        auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*image, pictured->name());
        viewer->setAlert(encounterValues(*pictured).challengeRatingColor);
        quorin::VLImageViewerAlert::present(std::move(viewer));
        return;
      }
      // A custom monster can be given a picture in the creator, so its message says how; the other
      // message has no such advice to offer.
      if (pictured->isCustom)
        return encounter_prompts::message("No Image",
                                          "You don't have an image saved for this custom monster. You "
                                          "can add one by editing the monster in the creator.");
      encounter_prompts::message("No Picture", "There is no picture for this monster.");
    });
  });
}

// The monster's spells in a read-only list; found once per card, shown at once after that.
void showMonsterSpells(const std::shared_ptr<UVLMonster>& monster,
                       const std::shared_ptr<std::optional<UVLObjectList>>& found) {
  const auto show = [](const UVLObjectList& objects) {
    quorin::VLSearchAlert::present(VLSearchUVLObjectAlert::make(CardPresenter{}, objects));
  };
  // The outer optional tells "not collected yet" from "collected, but none found". A monster
  // without spells leaves an empty list in it, so a second press shows that list without
  // collecting again.
  if (*found) return show(**found);
  // The same box goes to collectSpells and then to deliverSpells, so both calls must get this one
  // object and stay in this order.
  auto box = std::make_shared<SpellBox>();
  collectSpells(allSpells(true, true), monster, box);
  deliverSpells(monster, box, [found, show](const std::vector<UVLSpell>& spells) {
    later([found, show, spells] {
      // The list is built in full before it is put in the shared cache and shown, so a later press
      // finds either nothing or the complete list.
      UVLObjectList objects;
      for (const UVLSpell& spell : spells)
        objects.push_back(spell.asObject());
      *found = objects;
      show(objects);
    });
  });
}

} // namespace

// The builder has to be owned by a shared_ptr. Its callbacks and the list delegate come from
// weak_from_this, which is empty without such an owner, and the callbacks would then quietly do
// nothing.
EncounterBuilder::EncounterBuilder(SessionScreenRef screen) : screen_(std::move(screen)) {}

// Starts an editing session by replacing all state of the previous one. The draft gets one row for
// each participant with a monster, and shownRows remembers the stored object behind it.
void EncounterBuilder::editEncounter(CustomPEncounter* edited) {
  SessionMenuVC* screen = screen_.lock();
  encounter = edited;
  // Both must be emptied before the loop below. Rows left over from an earlier encounter would
  // show up in this one's list and be written into it by the save.
  draft = {};
  shownRows.clear();
  const std::vector<InitiativeParticipantPtr> participants = getParticipants(edited);
  log("edit encounter, count : " + std::to_string(participants.size()));
  for (const InitiativeParticipantPtr& participant : participants) {
    // Characters and custom entries have no monster. Skipping them here keeps them out of
    // shownRows as well, which is what protects them from deletion in saveEncounter.
    if (!participant->npc()) continue;
    shownRows.push_back(participant->cd());
    // A row's own stored name wins over the monster's. A goblin stored as "Grik" is listed as
    // "Grik", while one with an empty name is listed under the monster's name.
    const std::string stored = participant->cd() != nullptr ? participant->cd()->name().value_or("") : "";
    draft.rows.push_back({stored.empty() ? participant->npc()->name() : stored, participant->npc(),
                          participant->groupCount()});
  }
  draft.name = edited != nullptr ? edited->name().value_or("") : "";
  // An encounter without a name starts with a default one, worked out from the session when the
  // screen is still there.
  if (draft.name.empty()) draft.name = EncounterDraft::defaultName(screen ? screen->session : nullptr);
  auto alert =
      std::make_unique<VLSearchAlert>(draft.labels(), allOn(draft.rows.size()), draft.challengeRatingTexts(),
                                      draft.challengeRatingColors(), draft.races(), draft.counts());
  alert->setBaseColor(screen_colors::kAppPurple);
  alert->canChangeState = false;
  // As delegate, the builder receives VLSearchAlertEditNum when a count in this list is to be
  // edited.
  alert->delegate = weak_from_this();
  // The callbacks below hold the builder weakly, so an open list does not keep it alive, and a
  // call that comes after its end is dropped.
  const std::weak_ptr<EncounterBuilder> self = weak();
  alert->setNumCompletion([self](const std::vector<std::int64_t>& counts) {
    if (auto builder = self.lock()) builder->saveEncounter(counts);
  });
  alert->setIndexCompletion([self](std::int64_t index) {
    if (auto builder = self.lock()) builder->showRowCard(index);
  });
  alert->setOption({"Edit Name", "Add"}, [self](std::int64_t index) {
    if (auto builder = self.lock()) builder->optionPressed(index);
  });
  alert->setConfirmCompletion([self] {
    if (auto builder = self.lock()) builder->confirmPressed();
  });
  alert->setCancelCompletion([self] {
    if (auto builder = self.lock()) builder->cancelPressed();
  });
  alert->set(draft.name);
  alert->setCanSelectMultiple(true);
  // The pointer has to be taken before the alert is moved into present, because the unique_ptr is
  // empty afterwards. QPointer turns null by itself when the list is destroyed, which is why the
  // other methods test it first.
  list = alert.get();
  quorin::VLSearchAlert::present(std::move(alert));
  // The picker is opened after the list has been presented, so for a new encounter it lies on top
  // and its picks land in the list beneath.
  if (edited == nullptr)
    showMonsterPicker([self](const std::vector<MonsterCount>& monsters, bool grouped) {
      if (auto builder = self.lock()) builder->addMonsterRows(monsters, grouped);
    });
}

// Copies the numbers shown in the list into the draft. Counts are edited in the list, so the
// draft's own are out of date until this runs. It must run before rows are added or removed, while
// the list and the draft still have the same rows in the same order. A row without a number counts
// as 0.
void EncounterBuilder::readCountsBack() {
  if (!list) return;
  std::vector<std::int64_t> counts;
  for (const std::optional<std::int64_t>& count : list->getNumbers())
    counts.push_back(count.value_or(0));
  draft.setCounts(counts);
}

// Replaces the whole content of the list with the draft's, counts included. Edited counts survive
// this only if readCountsBack ran before it.
void EncounterBuilder::refreshList() {
  if (!list) return;
  list->updateSearchContentWith(draft.labels(), allOn(draft.rows.size()), draft.challengeRatingTexts(),
                                draft.challengeRatingColors(), draft.races(), draft.counts());
}

// Adds the picked monsters behind a read-back of the counts. Say a row was raised from 1 to 3 in
// the list: without the read-back the draft still holds 1, and the refresh would put the 1 back on
// screen.
void EncounterBuilder::addMonsterRows(const std::vector<MonsterCount>& monsters, bool grouped) {
  log("monsters.count : " + std::to_string(monsters.size()) +
      ", shouldGroup : " + (grouped ? "true" : "false"));
  readCountsBack();
  draft.add(monsters, grouped);
  refreshList();
}

void EncounterBuilder::optionPressed(std::int64_t index) {
  if (index == kAdd) {
    log("add monsters");
    const std::weak_ptr<EncounterBuilder> self = weak();
    // Picks made here take the same path as those of the picker that editEncounter opens for a new
    // encounter.
    return showMonsterPicker([self](const std::vector<MonsterCount>& monsters, bool grouped) {
      if (auto builder = self.lock()) builder->addMonsterRows(monsters, grouped);
    });
  }
  if (index == kEditName) renameEncounter();
}

// Changes the name in the draft and the title of the list; the stored encounter gets the name in
// saveEncounter. An empty answer does not touch the title.
void EncounterBuilder::renameEncounter() {
  const std::weak_ptr<EncounterBuilder> self = weak();
  encounter_prompts::text("Encounter Name", "What would you like to call this encounter?", draft.name,
                          [self](std::optional<std::string> name) {
                            auto builder = self.lock();
                            if (!builder) return;
                            builder->draft.name = name.value_or("");
                            if (!builder->draft.name.empty() && builder->list)
                              builder->list->set(builder->draft.name);
                          });
}

// Shows a row's monster with buttons that act on the row. The index is the row's position at the
// moment the card opens and is handed on to the delete and rename steps. An index outside the
// draft, or a row without a monster, shows nothing.
void EncounterBuilder::showRowCard(std::int64_t index) {
  log("index completion/toggle : " + std::to_string(index));
  if (index < 0 || index >= std::ssize(draft.rows)) return;
  const std::shared_ptr<UVLMonster> monster = draft.rows[static_cast<std::size_t>(index)].monster;
  if (!monster) return;
  std::unique_ptr<quorin::QuorinCardAlert> card = presentContentDetail(monster->asObject(), {}, false);
  std::vector<quorin::QuorinCardActions> actions{
      quorin::QuorinCardActions::dismiss, quorin::QuorinCardActions::trash, quorin::QuorinCardActions::camera,
      quorin::QuorinCardActions::titled("Edit Name")};
  // The spells button is offered for spellcasters only, so showMonsterSpells is not reached for
  // other monsters.
  if (monster->isSpellcaster()) actions.emplace_back(quorin::QuorinCardActions::spells);
  card->setActionButtons(actions);
  const std::weak_ptr<EncounterBuilder> self = weak();
  // Taken before the card is moved into present at the end. The delete step uses it to close the
  // card, and it is null if the card has gone by then.
  const QPointer<quorin::QuorinCardAlert> shown(card.get());
  // The monster's spells, collected the first time they are asked for on this card.
  auto spells = std::make_shared<std::optional<UVLObjectList>>();
  // The lambda shares ownership of the monster and the spell cache, so both last as long as the
  // card's button handler, even if the row leaves the draft.
  card->setButton([self, shown, index, monster, spells](const quorin::QuorinCardActions& action) {
    later([self, shown, index, monster, spells, action] {
      auto builder = self.lock();
      if (!builder) return;
      switch (action.value()) {
      case quorin::QuorinCardActions::trash:
        return encounter_prompts::confirm("Delete",
                                          "Are you sure you want to delete this monster from your encounter?",
                                          [self, shown, index] {
                                            auto owner = self.lock();
                                            if (!owner) return;
                                            // The counts must be read while the list and the draft
                                            // still agree on their rows. With counts 2, 5 and 1,
                                            // deleting index 1 should leave 2 and 1; read after
                                            // the removal, three numbers would meet two rows.
                                            owner->readCountsBack();
                                            // The list is redrawn only if the draft did remove a
                                            // row, but the card closes in both cases. shownRows is
                                            // left alone, so the save still deletes the stored
                                            // participant behind the removed row.
                                            if (owner->draft.remove(index)) owner->refreshList();
                                            if (shown) shown->dismiss();
                                          });
      case quorin::QuorinCardActions::text:
        return builder->renameRow(index);
      case quorin::QuorinCardActions::camera:
        return showMonsterPicture(monster);
      case quorin::QuorinCardActions::spells:
        return showMonsterSpells(monster, spells);
      // These actions do nothing here. Naming them in place of a default lets a compiler with
      // switch warnings point out an action that is added later.
      case quorin::QuorinCardActions::sword:
      case quorin::QuorinCardActions::armor:
      case quorin::QuorinCardActions::dismiss:
      case quorin::QuorinCardActions::reset:
      case quorin::QuorinCardActions::roll:
      case quorin::QuorinCardActions::insert:
      case quorin::QuorinCardActions::add:
      case quorin::QuorinCardActions::space:
      case quorin::QuorinCardActions::key:
      case quorin::QuorinCardActions::pin:
      case quorin::QuorinCardActions::equipment:
      case quorin::QuorinCardActions::favorite:
      case quorin::QuorinCardActions::swap:
      case quorin::QuorinCardActions::star:
      case quorin::QuorinCardActions::fourSquare:
      case quorin::QuorinCardActions::left:
      case quorin::QuorinCardActions::right:
      case quorin::QuorinCardActions::pencil:
      case quorin::QuorinCardActions::money:
        return;
      }
    });
  });
  quorin::QuorinCardAlert::present(std::move(card));
}

// Asks for a new label, preset with the present one. The range check guards the read of that
// label; when the answer comes, the draft's rename decides by its result whether the list is
// redrawn. The counts are read back first because the redraw overwrites them.
void EncounterBuilder::renameRow(std::int64_t index) {
  if (index < 0 || index >= std::ssize(draft.rows)) return;
  const std::weak_ptr<EncounterBuilder> self = weak();
  encounter_prompts::text("Name", "What would you like to call this monster?",
                          draft.rows[static_cast<std::size_t>(index)].label,
                          [self, index](std::optional<std::string> label) {
                            auto builder = self.lock();
                            if (!builder) return;
                            builder->readCountsBack();
                            if (builder->draft.rename(index, label)) builder->refreshList();
                          });
}

// Checks the draft and then asks before saving. The counts are read first so that both the refusal
// and the question judge the numbers on screen. "Yes" calls confirmActions on the list and not
// saveEncounter, which gets its counts through the number completion set in editEncounter.
void EncounterBuilder::confirmPressed() {
  readCountsBack();
  if (const auto refusal = draft.refusal()) {
    log(refusal->first == "Name" ? "name is empty" : "no monsters");
    return encounter_prompts::message(refusal->first, refusal->second);
  }
  // A copy ties the question to the list that is open now. The member could be pointing to another
  // editor's list when the answer comes, and if this list has closed, "Yes" does nothing.
  const QPointer<VLSearchAlert> open = list;
  encounter_prompts::confirm("Save", draft.saveQuestion(), [open] {
    if (open) open->confirmActions();
  });
}

// Leaves without saving after a question. Since edits live in the draft alone, closing the list is
// all it takes to drop them. The wording is "creation" as long as no encounter is set, and
// "editing" otherwise.
void EncounterBuilder::cancelPressed() {
  log("cancel pressed");
  const QPointer<VLSearchAlert> open = list;
  encounter_prompts::confirm("Leaving?!",
                             std::string("Are you sure you want to leave encounter ") +
                                 (encounter != nullptr ? "editing" : "creation") +
                                 "? Press the checkmark to save your changes.",
                             [open] {
                               if (open) open->dismiss();
                             });
}

// Writes the draft to the store: finds or creates the encounter, removes the rows it replaces,
// adds the new ones and commits everything through one StoreEdit.
void EncounterBuilder::saveEncounter(const std::vector<std::int64_t>& counts) {
  SessionMenuVC* screen = screen_.lock();
  draft.setCounts(counts);
  auto& context = CoreDataStack::persistentContainer().viewContext();
  std::string message = "You have updated your encounter.";
  StoreEdit edit("saving an encounter");
  // An encounter that was deleted while its editor was open is saved as a new one, since there is
  // nothing left to update.
  if (encounter == nullptr || encounter->isDeleted()) {
    log("new encounter");
    message = "You have saved a new encounter!";
    // The new object is kept in the member, so a further save from the same editor takes the
    // update branch and does not insert a second encounter.
    encounter = context.insert<CustomPEncounter>();
    if (screen && screen->session != nullptr) edit.change(screen->session->addToEncounters(encounter));
    edit.change(encounter->setCampaign(screen ? screen->campaign : nullptr));
  } else {
    // Only the rows the editor showed are replaced: custom entries, characters and rows whose
    // monster is not at hand were never shown, so they stay as they are.
    for (CDInitiativeParticipant* row : encounter->participants())
      if (std::ranges::find(shownRows, row) != shownRows.end()) edit.change(context.deleteObject(row));
  }
  edit.change(encounter->setName(draft.name));
  // Works on a copy of the entries, so the filter below does not change the draft. Counts of 3, 0
  // and 1 leave two entries to store.
  std::vector<EncounterEntry> entries = draft.entries();
  // A count below 1 stands for no creature at all.
  std::erase_if(entries, [](const EncounterEntry& entry) { return entry.count < 1; });
  const std::vector<CDInitiativeParticipant*> made = createEncounterParticipants(entries);
  for (CDInitiativeParticipant* row : made)
    edit.change(encounter->addToParticipants(row));
  // The editor's rows now stand for the rows just made.
  shownRows = made;
  // A save that fails is told by the store's reporter, not as saved.
  const bool saved = edit.commit();
  // The screen reloads its encounters first and redraws the table second, so the table shows the
  // fresh list. This happens whether or not the commit succeeded.
  if (screen) {
    screen->reloadEncounters();
    screen->tableView->reloadData();
  }
  if (saved) encounter_prompts::message("Saved", message);
}

// Builds five parallel lists from the sorted monsters, so one index means the same monster in all
// of them. The callbacks keep their own copy of that sorted list, because the numbers and indexes
// they receive refer to its order.
void EncounterBuilder::showMonsterPicker(PickerCompletion completion) {
  const UVLMonsterList monsters = byChallengeRating(allMonsters());
  std::vector<std::string> names;
  std::vector<std::string> ratings;
  std::vector<Color> colors;
  std::vector<std::string> races;
  for (const auto& monster : monsters) {
    const EncounterMonsterValues values = encounterValues(*monster);
    names.push_back(values.name);
    ratings.push_back(values.challengeRatingText);
    colors.push_back(values.challengeRatingColor);
    races.push_back(values.race);
  }
  auto picker = std::make_unique<VLSearchAlert>(names, allOn(monsters.size()), ratings, colors, races,
                                                std::vector<std::int64_t>(monsters.size(), 0));
  picker->setBaseColor(screen_colors::kAppPurple);
  picker->canChangeState = false;
  picker->toggleOnNumZero = true;
  const std::weak_ptr<EncounterBuilder> self = weak();
  picker->setNumCompletion([self, monsters, completion](const std::vector<std::int64_t>& counts) {
    std::vector<MonsterCount> chosen;
    // Counts of 0, 4 and 0 over three monsters give a single pair, the second monster with 4.
    // Testing both sizes keeps the loop inside the shorter list.
    for (std::size_t index = 0; index < monsters.size() && index < counts.size(); ++index)
      if (counts[index] > 0) chosen.emplace_back(monsters[index], counts[index]);
    if (auto builder = self.lock()) builder->askGrouping(chosen, completion);
  });
  picker->setIndexCompletion([monsters, self](std::int64_t index) {
    later([monsters, index, self] {
      const auto builder = self.lock();
      if (!builder || index < 0 || index >= std::ssize(monsters)) return;
      // With the screen gone, the card gets an empty presenter and no navigation controller.
      SessionMenuVC* screen = builder->screen_.lock();
      auto card = presentContentDetail(monsters[static_cast<std::size_t>(index)]->asObject(),
                                       screen ? screen->weak_from_this() : CardPresenter{}, true);
      quorin::QuorinCardAlert::present(std::move(card), screen ? screen->navigationController() : nullptr);
    });
  });
  picker->set("Encounter\r\nCreator");
  picker->setCanSelectMultiple(true);
  // The picker uses the same delegate as the editor's list, so counts are edited through the same
  // quantity prompt in both.
  picker->delegate = weak_from_this();
  quorin::VLSearchAlert::present(std::move(picker));
}

// Passes the picks on together with the answer, true for "Group" and false for "Don't Group". Any
// other button leaves the completion uncalled, and the picks go no further.
void EncounterBuilder::askGrouping(const std::vector<MonsterCount>& monsters, PickerCompletion completion) {
  auto alert = quorin_alert::QuorinAlert::message(
      "Group", "Would you like to group monsters (ex. 4 bats would be in a single line) or "
               "would you like to have each "
               "monster with its own line?");
  alert->setButton(quorin_alert::QuorinAlertButtonStyle::doubleText, {"Group", "Don't Group"}, {},
                   [monsters, completion](quorin_alert::QuorinAlertButton button) {
                     if (button == quorin_alert::QuorinAlertButton::doubleTextLeft) {
                       log("group");
                       completion(monsters, true);
                     } else if (button == quorin_alert::QuorinAlertButton::doubleTextRight) {
                       log("right dont group");
                       completion(monsters, false);
                     }
                   });
  // A tap beside the alert must not close it, because the picks would be lost without an answer.
  alert->setAllowBackgroundDismiss(false);
  quorin_alert::QuorinAlert::present(std::move(alert));
}

void EncounterBuilder::showQuantityPicker(std::int64_t current,
                                          std::function<void(std::int64_t)> completion) {
  encounter_prompts::quantity(current, std::move(completion));
}

// Answers for the editor's list and the picker alike. The alert itself is not needed, because
// numCompletion carries the chosen count back to whichever list asked.
void EncounterBuilder::VLSearchAlertEditNum(VLSearchAlert&, std::int64_t current,
                                            NumCompletion numCompletion) {
  showQuantityPicker(current, std::move(numCompletion));
}

} // namespace velmora
