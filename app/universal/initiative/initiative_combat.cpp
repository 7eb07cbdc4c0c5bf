/*
 * Runs a combat's initiative tracker: a list of shared participants in turn order, tied to the
 * stored rows and the clock of one session. Changes take one of two paths. Either the participants
 * in the list are altered and the list is sorted again, or the stored rows are altered, the
 * context is saved and reload() builds the list anew. Both paths can move rows, so an index held
 * by a caller is good only until the next change. The session is reached through liveSession(),
 * which turns a deleted one into null; the clock then reads 0 and cannot be set.
 */
#include "app/universal/initiative/initiative_combat.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_numbers.h"
#include "app/store/view_context.h"
#include "app/universal/initiative/participant_store.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Rows still to act come first, then higher initiative, then name. A row with initiative 3 that
// has yet to act stands above a finished one with 18.
bool precedesInTrackerOrder(const InitiativeParticipantPtr& a, const InitiativeParticipantPtr& b) {
  if (a->state() != b->state()) return a->state();
  if (a->initiative() != b->initiative()) return a->initiative() > b->initiative();
  return platform::foundation::nfcCompare(a->name(), b->name()) < 0;
}

// A character's total is kept at 1 or more: a roll of 1 with a bonus of -3 gives 1, not -2. A
// monster's total has no such floor, so 1 with a modifier of -2 stays -1. A participant that is
// neither gets the bare roll.
std::int64_t rolledInitiative(const InitiativeParticipant& participant, std::int64_t d20) {
  if (const CampaignCharacter* character = participant.character())
    return std::max<std::int64_t>(1, d20 + character->initiative());
  if (participant.npc() != nullptr) return d20 + participant.npc()->dexterityModifier();
  return d20;
}

// Accepts null, for a participant without a stored row, and a row already deleted. A failed
// deletion is logged and the caller carries on.
void deleteRow(CDInitiativeParticipant* row) {
  if (row == nullptr || row->isDeleted()) return;
  if (auto deleted = viewContext().deleteObject(row); !deleted)
    platform::foundation::log("error removing a participant: " + deleted.error().message);
}

} // namespace

// Stable, so rows equal in state, initiative and name keep their order from one sort to the next
// instead of swapping places.
void sortInTrackerOrder(std::vector<InitiativeParticipantPtr>& participants) {
  std::ranges::stable_sort(participants, precedesInTrackerOrder);
}

bool isSameRow(const InitiativeParticipant& row, const InitiativeParticipant& other) {
  // Two wrappers count as one row when they share a stored row. The null check keeps two different
  // participants without a stored row from matching through their null pointers.
  return &row == &other || (other.cd() != nullptr && row.cd() == other.cd());
}

// 59 gives "59s", 60 gives "1m 0s" and 3725 gives "62m 5s", as minutes are not carried into hours.
std::string readableTime(std::int64_t seconds) {
  if (seconds < 60) return std::to_string(seconds) + "s";
  return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}

InitiativeCombat::InitiativeCombat(Session* session) : session_(session) {
  reload();
}

// Asked anew on each use, since the session may be deleted while the tracker is in use. The object
// behind session_ must still exist, because isDeleted() is called on it.
Session* InitiativeCombat::liveSession() const {
  return session_ != nullptr && !session_->isDeleted() ? session_ : nullptr;
}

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

// Returns true when nobody is left to act after the change, which tells the caller that the round
// is over. The index passed in may name another row once the list is sorted.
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

// Leaves the list unsorted while someone can still act, because the returned index counts in the
// current order. With A, B and C all to act, finishing B marks it done in place and returns 2,
// which is C; sorting first would put C at 1 and B at 2.
InitiativeCombat::TurnEnd InitiativeCombat::finishTurn(const InitiativeParticipant& participant) {
  const auto index = indexOf(participant);
  if (!index) return {};
  participants_[*index]->setState(false);
  if (!anyToAct()) {
    resort();
    return {.next = std::nullopt, .roundOver = true};
  }
  // The last row has no row after it, so there is no index to hand back even though others are
  // still to act.
  if (*index + 1 >= participants_.size()) return {};
  return {.next = *index + 1, .roundOver = false};
}

std::optional<std::size_t> InitiativeCombat::previousIndex(const InitiativeParticipant& participant) const {
  const auto index = indexOf(participant);
  if (!index || *index == 0) return std::nullopt;
  return *index - 1;
}

// Works on the participants in memory. Without a live session they are still reset, while the
// clock stays at 0.
void InitiativeCombat::startNewRound() {
  for (const auto& participant : participants_)
    participant->setState(true);
  resort();
  setCombatTime(combatTime() + kRoundSeconds);
}

// Resets the stored rows instead of the list, so reload() must follow to bring the list in step.
// Unlike startNewRound(), it does nothing without a live session.
void InitiativeCombat::startNewRoundFromStore() {
  Session* session = liveSession();
  if (session == nullptr) return;
  for (CDInitiativeParticipant* row : getStoredParticipants(session))
    platform::foundation::checkSucceeded(row->setState(true), "a participant's state");
  CoreDataStack::saveContext();
  reload();
  setCombatTime(combatTime() + kRoundSeconds);
}

void InitiativeCombat::clear() {
  Session* session = liveSession();
  if (session == nullptr) return;
  for (CDInitiativeParticipant* row : getStoredParticipants(session))
    deleteRow(row);
  CoreDataStack::saveContext();
  // The list is read back from the store, not just emptied, so it follows what the deletions left
  // there.
  reload();
  setCombatTime(0);
}

std::int64_t InitiativeCombat::combatTime() const {
  const Session* session = liveSession();
  return session != nullptr ? session->time() : 0;
}

// The time is stored in 16 bits, so it is clamped first: a combat that reaches 32767 seconds stays
// there instead of wrapping to a negative number.
void InitiativeCombat::setCombatTime(std::int64_t seconds) {
  Session* session = liveSession();
  if (session == nullptr) return;
  platform::foundation::checkSucceeded(session->setTime(clampedInt16(seconds)), "a clamped combat time");
  CoreDataStack::saveContext();
}

void InitiativeCombat::rollInitiatives(platform::foundation::RandomSource& random) {
  // Sorting waits until every row has its roll, as sorting inside the loop would reorder the
  // vector being walked.
  for (const auto& participant : participants_)
    participant->setInitiative(rolledInitiative(*participant, random.uniformInRange(1, 20)));
  CoreDataStack::saveContext();
  resort();
}

void InitiativeCombat::applyDamage(std::int64_t amount, std::size_t index) {
  if (index >= participants_.size()) return;
  InitiativeParticipant& target = *participants_[index];
  // Temporary and ordinary hit points are both worked out before either is written, so the first
  // write cannot affect the second.
  const InitiativeParticipant::AfterDamage after = target.afterDamage(amount);
  if (after.tempHitpoints != target.tempHitpoints()) target.setTempHitpoints(after.tempHitpoints);
  target.setHitpoints(after.hitpoints);
  resort();
}

// Compares in Unicode normal form C, so an accented letter matches whether it is held as one code
// point or as a letter plus an accent.
std::optional<std::size_t> InitiativeCombat::rowNamed(const std::string& name) const {
  const auto found = std::ranges::find_if(
      participants_, [&name](const auto& row) { return platform::foundation::nfcEquals(row->name(), name); });
  if (found == participants_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - participants_.begin());
}

InitiativeParticipantPtr InitiativeCombat::addCharacter(CampaignCharacter& character,
                                                        platform::foundation::RandomSource& random) {
  // A name already in the list blocks the character, even when a monster or custom row holds it. A
  // character without a name skips the check and is added as "error".
  if (character.name() && rowNamed(*character.name())) return nullptr;
  auto participant = std::make_shared<InitiativeParticipant>(
      InitiativeParticipant::Fields{.name = character.name().value_or("error"),
                                    .initiative = random.uniformInRange(1, 20) + character.initiative(),
                                    .character = &character,
                                    .colorIndex = character.colorIndex(),
                                    .state = true,
                                    .hitpoints = character.hp(),
                                    .armorClass = character.ac()},
      liveSession());
  add(participant);
  return participant;
}

// Counts the characters actually added. Null entries are skipped, and so is a second character of
// the same name, since the first is in the list by then.
std::size_t InitiativeCombat::addParty(const std::vector<CampaignCharacter*>& characters,
                                       platform::foundation::RandomSource& random) {
  std::size_t added = 0;
  for (CampaignCharacter* character : characters)
    if (character != nullptr && addCharacter(*character, random) != nullptr) ++added;
  return added;
}

InitiativeParticipantPtr InitiativeCombat::addCustom(platform::foundation::RandomSource& random) {
  Session* session = liveSession();
  if (session == nullptr) return nullptr;
  auto participant = InitiativeParticipant::newCustomParticipant(*session, random);
  add(participant);
  return participant;
}

// Three goblins grouped become one row, "(3) Goblin", with a group count of 3. Ungrouped they
// become "Goblin 1" to "Goblin 3", each with its own initiative roll and a group count of 1. The
// colour is drawn once and shared by the batch.
void InitiativeCombat::addMonsters(const std::shared_ptr<UVLMonster>& monster, std::int64_t count,
                                   bool grouped, HitPoints hitPoints,
                                   platform::foundation::RandomSource& random) {
  if (monster == nullptr || count < 1) return;
  const std::string name = monster->name();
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
  const std::int64_t colorIndex = quorin::DuDIvozar::actions{}.randomIndex(random);
  if (grouped)
    make("(" + std::to_string(count) + ") " + name, colorIndex);
  else
    for (std::int64_t copy = 1; copy <= count; ++copy)
      make(name + " " + std::to_string(copy), colorIndex);
  resort();
}

void InitiativeCombat::addEncounter(const CustomPEncounter& encounter, HitPoints hitPoints,
                                    platform::foundation::RandomSource& random) {
  Session* session = liveSession();
  if (session == nullptr || encounter.isDeleted()) return;
  for (const auto& member : getParticipants(&encounter)) {
    // The stored row made here is the one that joins the session. The wrapper around it lives just
    // long enough to set its hit points; the list gets its participants from reload() below.
    CDInitiativeParticipant& copy = member->makeStored();
    if (auto added = session->addToInitiativeParticipants(&copy); !added)
      platform::foundation::log("error adding a participant: " + added.error().message);
    InitiativeParticipant row(copy);
    if (hitPoints == HitPoints::roll)
      row.rollHitPoints(random);
    else
      row.useAverageHitPoints();
  }
  CoreDataStack::saveContext();
  reload();
}

void InitiativeCombat::remove(const InitiativeParticipant& participant) {
  const auto index = indexOf(participant);
  if (!index) return;
  // Keeps the participant alive past the erase: the argument may refer to this very element, and
  // its stored row is still needed for the deletion.
  const InitiativeParticipantPtr removed = participants_[*index];
  participants_.erase(participants_.begin() + static_cast<std::ptrdiff_t>(*index));
  deleteRow(removed->cd());
  CoreDataStack::saveContext();
  resort();
}

} // namespace velmora
