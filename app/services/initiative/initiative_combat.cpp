/*
 * Keeps a sorted in-memory list of participants in step with the rows stored for one session.
 * Changes that touch several rows or fields are gathered in a `StoreEdit` and committed together,
 * and an edit opened inside another, as by `setCombatTime`, adds no save of its own. Sorting moves
 * rows, so an index is good only until the next call that re-sorts or reloads; code that holds a
 * participant should ask `indexOf` again. The session is checked for deletion at each use, and
 * without a live one the combat time reads 0 and cannot be set.
 */
#include "app/services/initiative/initiative_combat.h"

#include "app/services/initiative/participant_store.h"
#include "app/store/store_edit.h"
#include "app/store/stored_numbers.h"
#include "app/store/view_context.h"
#include "app/universal/characters/character_unset_values.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// A row still to act with initiative 3 comes before a finished one with 20, because the state is
// compared first. Two full equals give false both ways, which the sort requires of its comparison.
bool precedesInTrackerOrder(const InitiativeParticipantPtr& a, const InitiativeParticipantPtr& b) {
  if (a->state() != b->state()) return a->state();
  if (a->initiative() != b->initiative()) return a->initiative() > b->initiative();
  return platform::foundation::nfcCompare(a->name(), b->name()) < 0;
}

// Only a character is held at 1 or more: a d20 of 2 with a bonus of -3 gives -1 and becomes 1,
// while a monster rolling 1 with a modifier of -2 stays at -1.
std::int64_t rolledInitiative(const InitiativeParticipant& participant, std::int64_t d20) {
  if (const CampaignCharacter* character = participant.character())
    return std::max<std::int64_t>(1, d20 + character->initiative());
  if (participant.npc() != nullptr) return d20 + participant.npc()->dexterityModifier();
  return d20;
}

// Accepts a row that is null or already deleted, so callers can pass `cd()` without checking it
// first.
void deleteRow(CDInitiativeParticipant* row, StoreEdit& edit) {
  if (row == nullptr || row->isDeleted()) return;
  edit.change(viewContext().deleteObject(row));
}

} // namespace

void sortInTrackerOrder(std::vector<InitiativeParticipantPtr>& participants) {
  std::ranges::stable_sort(participants, precedesInTrackerOrder);
}

// The null check keeps two different participants without a stored row from counting as the same
// one.
bool isSameRow(const InitiativeParticipant& row, const InitiativeParticipant& other) {
  return &row == &other || (other.cd() != nullptr && row.cd() == other.cd());
}

// There is no hour part, so 3600 gives "60m 0s". Negative times stay under the first test and
// print as plain seconds.
std::string readableTime(std::int64_t seconds) {
  if (seconds < 60) return std::to_string(seconds) + "s";
  return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

InitiativeCombat::InitiativeCombat(Session* session) : session_(session) {
  reload();
}

// The session is held by plain pointer and not owned. A deleted one is treated like none, but the
// object itself must still exist for `isDeleted()` to be asked.
Session* InitiativeCombat::liveSession() const {
  return session_ != nullptr && !session_->isDeleted() ? session_ : nullptr;
}

// Replaces the list, so participants handed out earlier are no longer its members. `indexOf` still
// finds their rows, since it compares stored rows and not just addresses.
void InitiativeCombat::reload() {
  participants_ = getParticipants(liveSession());
  resort();
}

void InitiativeCombat::resort() {
  sortInTrackerOrder(participants_);
}

void InitiativeCombat::add(InitiativeParticipantPtr participant) {
  participants_.push_back(std::move(participant));
  resort();
}

std::optional<std::size_t> InitiativeCombat::indexOf(const InitiativeParticipant& participant) const {
  const auto found = std::ranges::find_if(
      participants_, [&participant](const auto& row) { return isSameRow(*row, participant); });
  if (found == participants_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - participants_.begin());
}

bool InitiativeCombat::anyToAct() const {
  return std::ranges::any_of(participants_, [](const auto& row) { return row->state(); });
}

// An index outside the list gives false, the same answer as when someone is still to act. Putting
// a finished row back also gives false, because that row itself is then to act.
bool InitiativeCombat::toggleFinished(std::size_t index) {
  if (index >= participants_.size()) return false;
  InitiativeParticipant& participant = *participants_[index];
  participant.setState(!participant.state());
  resort();
  return !anyToAct();
}

void InitiativeCombat::markToAct(std::size_t index) {
  if (index >= participants_.size()) return;
  participants_[index]->setState(true);
  resort();
}

// While the round goes on the list is left unsorted, because sorting would sink the finished row
// and `next` would then point one row too far. With A, C, B and C finishing at index 1, `next` is
// 2, even if B has already finished. An unknown participant and the last row both give no next row
// and no end of round.
InitiativeCombat::TurnEnd InitiativeCombat::finishTurn(const InitiativeParticipant& participant) {
  const auto index = indexOf(participant);
  if (!index) return {};
  participants_[*index]->setState(false);
  if (!anyToAct()) {
    resort();
    return {.next = std::nullopt, .roundOver = true};
  }
  if (*index + 1 >= participants_.size()) return {};
  return {.next = *index + 1, .roundOver = false};
}

std::optional<std::size_t> InitiativeCombat::previousIndex(const InitiativeParticipant& participant) const {
  const auto index = indexOf(participant);
  // The index is unsigned, so subtracting 1 from 0 would wrap to a huge value instead of going
  // negative.
  if (!index || *index == 0) return std::nullopt;
  return *index - 1;
}

// The outer edit spans the states and the clock, so both reach the store in one save. Without a
// live session the listed rows are still reset, but no time is added.
void InitiativeCombat::startNewRound() {
  StoreEdit edit("starting a round");
  for (const auto& participant : participants_)
    participant->setState(true);
  resort();
  setCombatTime(combatTime() + kRoundSeconds);
  edit.commit();
}

void InitiativeCombat::startNewRoundFromStore() {
  Session* session = liveSession();
  if (session == nullptr) return;
  StoreEdit edit("starting a round");
  for (CDInitiativeParticipant* row : getStoredParticipants(session))
    edit.change(row->setState(true));
  // Comes after the stored rows were changed, so the rebuilt list is sorted with the new states.
  reload();
  setCombatTime(combatTime() + kRoundSeconds);
  edit.commit();
}

void InitiativeCombat::clear() {
  Session* session = liveSession();
  if (session == nullptr) return;
  StoreEdit edit("clearing the tracker");
  for (CDInitiativeParticipant* row : getStoredParticipants(session))
    deleteRow(row, edit);
  // Drops the participants whose stored rows were just deleted, so the list does not keep pointing
  // at them.
  reload();
  setCombatTime(0);
  edit.commit();
}

std::int64_t InitiativeCombat::combatTime() const {
  const Session* session = liveSession();
  return session != nullptr ? session->time() : 0;
}

void InitiativeCombat::setCombatTime(std::int64_t seconds) {
  Session* session = liveSession();
  if (session == nullptr) return;
  StoreEdit edit("changing the combat time");
  edit.change(session->setTime(clampedInt16(seconds)));
  edit.commit();
}

// The dice go to rows in their current order, one d20 per row, custom entries included. Sorting
// waits until after the loop, since moving rows during it would disturb the iteration.
void InitiativeCombat::rollInitiatives(platform::foundation::RandomSource& random) {
  StoreEdit edit("rolling initiative");
  for (const auto& participant : participants_)
    participant->setInitiative(rolledInitiative(*participant, random.uniformInRange(1, 20)));
  edit.commit();
  resort();
}

// Both new values are worked out before either is written. With 2 temporary and 10 current hit
// points, 12 damage leaves 0 and 0. The sort here also sinks a row that `finishTurn` had left in
// place, so the index should not be reused.
void InitiativeCombat::applyDamage(std::int64_t amount, std::size_t index) {
  if (index >= participants_.size()) return;
  InitiativeParticipant& target = *participants_[index];
  const InitiativeParticipant::AfterDamage after = target.afterDamage(amount);
  StoreEdit edit("taking damage");
  if (after.tempHitpoints != target.tempHitpoints()) target.setTempHitpoints(after.tempHitpoints);
  target.setHitpoints(after.hitpoints);
  resort();
  edit.commit();
}

// Compares normalised names, so an accented letter matches whether stored as one code point or
// two. The first match in tracker order wins.
std::optional<std::size_t> InitiativeCombat::rowNamed(const std::string& name) const {
  const auto found = std::ranges::find_if(
      participants_, [&name](const auto& row) { return platform::foundation::nfcEquals(row->name(), name); });
  if (found == participants_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - participants_.begin());
}

// The name check comes before the d20, so a refused character uses up no roll. A nameless
// character skips the check and joins as "error". The initiative has no lower bound here, unlike
// in `rolledInitiative`: 1 with a bonus of -3 gives -2. Hit points that were not entered become 0,
// while a missing armour class stays empty.
InitiativeParticipantPtr InitiativeCombat::addCharacter(CampaignCharacter& character,
                                                        platform::foundation::RandomSource& random) {
  if (character.name() && rowNamed(*character.name())) return nullptr;
  auto participant = std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{.name = character.name().value_or("error"),
                                    .initiative = random.uniformInRange(1, 20) + character.initiative(),
                                    .character = &character,
                                    .colorIndex = character.colorIndex(),
                                    .state = true,
                                    .hitpoints = enteredCharacterValue(character.hp()).value_or(0),
                                    .armorClass = enteredCharacterValue(character.ac())},
      liveSession());
  add(participant);
  return participant;
}

// Characters join one after another, so a second one of the same name within the same call is
// refused too. Null entries are skipped and not counted.
std::size_t InitiativeCombat::addParty(const std::vector<CampaignCharacter*>& characters,
                                       platform::foundation::RandomSource& random) {
  StoreEdit edit("adding the party");
  std::size_t added = 0;
  for (CampaignCharacter* character : characters)
    if (character != nullptr && addCharacter(*character, random) != nullptr) ++added;
  edit.commit();
  return added;
}

InitiativeParticipantPtr InitiativeCombat::addCustom(platform::foundation::RandomSource& random) {
  Session* session = liveSession();
  if (session == nullptr) return nullptr;
  auto participant = InitiativeParticipant::newCustomParticipant(*session, random);
  add(participant);
  return participant;
}

void InitiativeCombat::addMonsters(const std::shared_ptr<UVLMonster>& monster, std::int64_t count,
                                   bool grouped, HitPoints hitPoints,
                                   platform::foundation::RandomSource& random) {
  if (monster == nullptr || count < 1) return;
  if (count > kMostMonsters) {
    platform::foundation::programmerError("a monster count the entry should have refused");
    return;
  }
  StoreEdit edit("adding monsters");
  const std::string name = monster->name();
  // Draws the d20 first and the hit dice after it, and appends without sorting, so a large batch
  // is sorted once at the end. A grouped row carries the count; separate rows carry 1.
  const auto make = [&](const std::string& rowName, std::int64_t colorIndex) {
    auto participant = std::make_shared<InitiativeParticipant>(
        InitiativeParticipant::Fields{.name = rowName,
                                      .initiative = random.uniformInRange(1, 20),
                                      .npc = monster,
                                      .colorIndex = colorIndex,
                                      .state = true,
                                      .isGrouped = grouped,
                                      .groupCount = grouped ? count : 1,
                                      .armorClass = armorClassOf(*monster)},
        liveSession());
    if (hitPoints == HitPoints::roll)
      participant->rollHitPoints(random);
    else
      participant->useAverageHitPoints();
    participants_.push_back(std::move(participant));
  };
  // Drawn once before the rows are made, which is what gives the separate copies their common
  // colour. Numbering starts at 1 on each call, so adding goblins twice yields two rows named
  // "Goblin 1".
  const std::int64_t colorIndex = quorin::DuDIvozar::actions{}.randomIndex(random);
  if (grouped)
    make("(" + std::to_string(count) + ") " + name, colorIndex);
  else
    for (std::int64_t copy = 1; copy <= count; ++copy)
      make(name + " " + std::to_string(copy), colorIndex);
  edit.commit();
  resort();
}

void InitiativeCombat::addEncounter(const CustomPEncounter& encounter, HitPoints hitPoints,
                                    platform::foundation::RandomSource& random) {
  Session* session = liveSession();
  if (session == nullptr || encounter.isDeleted()) return;
  StoreEdit edit("adding an encounter");
  for (const auto& member : getParticipants(&encounter)) {
    CDInitiativeParticipant& copy = member->makeStored();
    edit.change(session->addToInitiativeParticipants(&copy));
    // A short-lived participant around the stored copy: the hit points are set through it on the
    // copy, and the later reload builds the list entry.
    InitiativeParticipant row(copy);
    if (hitPoints == HitPoints::roll)
      row.rollHitPoints(random);
    else
      row.useAverageHitPoints();
  }
  edit.commit();
  reload();
}

void InitiativeCombat::remove(const InitiativeParticipant& participant) {
  const auto index = indexOf(participant);
  if (!index) return;
  // Holds the participant past the erase. The argument may refer to the very object in the list,
  // and its stored row is still needed for the deletion.
  const InitiativeParticipantPtr removed = participants_[*index];
  participants_.erase(participants_.begin() + static_cast<std::ptrdiff_t>(*index));
  StoreEdit edit("removing a participant");
  deleteRow(removed->cd(), edit);
  edit.commit();
  resort();
}

} // namespace velmora
