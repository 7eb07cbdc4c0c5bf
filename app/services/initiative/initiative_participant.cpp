/*
 * Keeps one tracker entry in memory and mirrors it into a stored row. One constructor starts from
 * values and makes the row through `createStoredRow` and `fillRow`; the other starts from an
 * existing row and works out its monster with `monsterOf`. After that each setter follows the same
 * path: update the member, ask `liveRow` for a row that still exists, write the member to it, then
 * call `saveChange`. Without a live row the object still changes and nothing is stored.
 */
#include "app/services/initiative/initiative_participant.h"

#include "app/store/condition_ability_flags.h"
#include "app/store/store_edit.h"
#include "app/store/stored_numbers.h"
#include "app/store/view_context.h"
#include "framework/look/du_di_vozar.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::checkSucceeded;

// Numbers reach the row clamped, so a 16-bit set never fails.
void written(const platform::foundation::Status& status) {
  checkSucceeded(status, "a clamped number or flag of a participant's row");
}

// A relationship change fails only when the store cannot read the set; the row then keeps its
// old link, which the next load shows.
void link(const platform::foundation::Status& status) {
  if (!status) platform::foundation::log("error linking a participant's row: " + status.error().message);
}

// A change of the row is saved at once, or with the action whose edit is open (a round, a roll).
void saveChange() {
  StoreEdit edit("changing a participant");
  edit.commit();
}

// An absent number stays absent instead of becoming 0, so the object can tell "not set" from zero:
// 40000 gives 32767, none gives none.
std::optional<std::int64_t> clamped(std::optional<std::int64_t> value) {
  return value ? std::optional<std::int64_t>(clampedInt16(*value)) : std::nullopt;
}

// The checks run in order of precedence: the custom and character flags, then a linked home-made
// monster, then the built-in monster named in the row. A null result makes the loading constructor
// treat the row as a custom entry, unless it has a character.
std::shared_ptr<UVLMonster> monsterOf(const CDInitiativeParticipant& row) {
  if (row.isCustom() || row.isPC()) {
    platform::foundation::log("init(saved:) non monster");
    return nullptr;
  }
  if (CustomPMonster* custom = row.customMonster()) {
    platform::foundation::log("init(saved:) custom monster");
    auto monster = std::make_shared<UVLMonster>();
    monster->isCustom = true;
    monster->customMonster = custom;
    return monster;
  }
  platform::foundation::log("init(saved:) std monster");
  // Text that matches no built-in monster ends as null just like missing text, and the "std
  // monster" line has been logged by then.
  const auto builtIn = row.npc() ? quorin::monster(*row.npc()) : std::nullopt;
  if (!builtIn) return nullptr;
  auto monster = std::make_shared<UVLMonster>();
  monster->monster = builtIn;
  return monster;
}

} // namespace

// `cd_` is still null while the body starts, which `createStoredRow` requires, and `fillRow`
// copies from the members, so they must all hold their clamped values before the row is made.
InitiativeParticipant::InitiativeParticipant(const Fields& fields, Session* session)
    : state_(fields.state), initiative_(clampedInt16(fields.initiative)), character_(fields.character),
      npc_(fields.npc), colorIndex_(clampedInt16(fields.colorIndex)), conditions_(fields.conditions),
      hitpoints_(clampedInt16(fields.hitpoints)), totalHitpoints_(clamped(fields.totalHitpoints)),
      tempHitpoints_(clamped(fields.tempHitpoints)), armorClass_(clamped(fields.armorClass)),
      cover_(clamped(fields.cover)), isGrouped_(fields.isGrouped),
      groupCount_(clampedInt16(fields.groupCount)),
      isCustom_(fields.character == nullptr && fields.npc == nullptr) {
  cd_ = createStoredRow();
  // `fillRow` leaves the name out. The given name is stored as it is, even when empty, so an
  // unlabelled monster goes on showing its own name.
  written(cd_->setName(fields.name));
  if (session == nullptr) return;
  link(session->addToInitiativeParticipants(cd_));
  saveChange();
}

// `isCustom_` is worked out from `character_` and `npc_`, which are declared earlier in the class
// and so are already set. Moving `isCustom_` above them would make it read uninitialised members.
InitiativeParticipant::InitiativeParticipant(CDInitiativeParticipant& saved)
    : state_(saved.state()), initiative_(saved.initiative()), character_(saved.pc()), npc_(monsterOf(saved)),
      colorIndex_(saved.colorIndex()), conditions_(getConditionsFrom(saved.conditions())),
      hitpoints_(saved.hitpoints()), totalHitpoints_(saved.totalHP()), tempHitpoints_(saved.tempHP()),
      armorClass_(saved.armorClass()), cover_(saved.cover()), cd_(&saved), isGrouped_(saved.isGrouped()),
      groupCount_(saved.groupCount()), isCustom_(character_ == nullptr && npc_ == nullptr) {
  // Rows without a character are only read here; nothing is written or saved for them.
  if (character_ == nullptr) return;
  hitpoints_ = character_->hp() == -1 ? 0 : character_->hp();
  // Written straight to the row, because `setHitpoints` would also push the value to the character
  // and replace its −1 with 0.
  written(saved.setHitpoints(hitpoints_));
  saveChange();
}

std::shared_ptr<InitiativeParticipant>
InitiativeParticipant::newCustomParticipant(Session& session, platform::foundation::RandomSource& random) {
  auto* row = viewContext().insert<CDInitiativeParticipant>();
  // Flagged as what it is: a row flagged neither custom nor a character reads as a monster's, in a
  // shared file too.
  written(row->setIsCustom(true));
  // Building from the row makes it `cd_`, so the setters below write through to it.
  auto participant = std::make_shared<InitiativeParticipant>(*row);
  participant->setColorIndex(quorin::DuDIvozar::actions{}.randomIndex(random));
  participant->setState(true);
  participant->setHitpoints(0);
  participant->setIsGrouped(false);
  participant->setGroupCount(1);
  link(session.addToInitiativeParticipants(participant->cd_));
  saveChange();
  return participant;
}

// A linked character's name wins over whatever the row stores. A monster whose row was deleted
// falls back to its own name, since the stored label is read only from a live row.
std::string InitiativeParticipant::name() const {
  const CDInitiativeParticipant* row = liveRow();
  const std::string stored = row != nullptr ? row->name().value_or("") : "";
  if (character_ != nullptr) return character_->name().value_or("");
  if (npc_ != nullptr) return stored.empty() ? npc_->name() : stored;
  return row != nullptr ? stored : "ERR";
}

// `cd_` is a plain pointer that is not cleared when the row is deleted, so the setters and
// `name()` ask here instead of testing `cd_` themselves.
CDInitiativeParticipant* InitiativeParticipant::liveRow() const {
  return cd_ != nullptr && !cd_->isDeleted() ? cd_ : nullptr;
}

void InitiativeParticipant::setState(bool state) {
  state_ = state;
  if (CDInitiativeParticipant* row = liveRow()) {
    written(row->setState(state_));
    saveChange();
  }
}

void InitiativeParticipant::setInitiative(std::int64_t initiative) {
  initiative_ = clampedInt16(initiative);
  if (CDInitiativeParticipant* row = liveRow()) {
    written(row->setInitiative(initiative_));
    saveChange();
  }
}

void InitiativeParticipant::setColorIndex(std::int64_t colorIndex) {
  colorIndex_ = clampedInt16(colorIndex);
  if (CDInitiativeParticipant* row = liveRow()) {
    written(row->setColorIndex(colorIndex_));
    saveChange();
  }
}

void InitiativeParticipant::setConditions(std::vector<quorin::DnDConditions> conditions) {
  conditions_ = std::move(conditions);
  CDInitiativeParticipant* row = liveRow();
  if (row == nullptr) return;
  // The old flags record has to be deleted while the row still points to it; once the new one is
  // linked, nothing here could reach the old one and it would stay in the store.
  if (VLCDConditions* old = row->conditions()) link(viewContext().deleteObject(old));
  link(row->setConditions(&createCDConditions(conditions_)));
  saveChange();
}

void InitiativeParticipant::setHitpoints(std::int64_t hitpoints) {
  hitpoints_ = clampedInt16(hitpoints);
  CDInitiativeParticipant* row = liveRow();
  if (row == nullptr) return;
  written(row->setHitpoints(hitpoints_));
  // A load takes a character's hit points from the character and not from the row, so a change
  // written to the row alone would be undone by the next load. Both writes share one save.
  if (CampaignCharacter* pc = row->pc()) checkSucceeded(pc->setHp(hitpoints_), "a clamped hit point count");
  saveChange();
}

// Only computes; the caller applies the result. With 10 hit points and 5 temporary, 8 damage is
// absorbed up to 5 and gives 7 and 0. A negative amount absorbs nothing and raises the hit points:
// −4 turns 10 into 14.
InitiativeParticipant::AfterDamage InitiativeParticipant::afterDamage(std::int64_t amount) const {
  // `std::clamp` needs its upper bound to be no lower than 0, so a negative temporary count is
  // treated as 0.
  const std::int64_t temporary = std::max<std::int64_t>(tempHitpoints_.value_or(0), 0);
  const std::int64_t absorbed = std::clamp<std::int64_t>(amount, 0, temporary);
  AfterDamage after{hitpoints_ - (amount - absorbed), tempHitpoints_};
  // Left untouched when nothing was absorbed, so an absent temporary count stays absent.
  if (absorbed > 0) after.tempHitpoints = temporary - absorbed;
  return after;
}

void InitiativeParticipant::setTotalHitpoints(std::optional<std::int64_t> totalHitpoints) {
  totalHitpoints_ = clamped(totalHitpoints);
  CDInitiativeParticipant* row = liveRow();
  // The row keeps its earlier number when none is given, so that number comes back with the next
  // load.
  if (row == nullptr || !totalHitpoints_) return;
  written(row->setTotalHP(*totalHitpoints_));
  saveChange();
}

void InitiativeParticipant::setTempHitpoints(std::optional<std::int64_t> tempHitpoints) {
  tempHitpoints_ = clamped(tempHitpoints);
  CDInitiativeParticipant* row = liveRow();
  if (row == nullptr || !tempHitpoints_) return;
  written(row->setTempHP(*tempHitpoints_));
  saveChange();
}

// Unlike hit points, armour class is loaded from the row even for a character; the character
// receives a copy in the same save.
void InitiativeParticipant::setArmorClass(std::optional<std::int64_t> armorClass) {
  armorClass_ = clamped(armorClass);
  CDInitiativeParticipant* row = liveRow();
  if (row == nullptr || !armorClass_) return;
  written(row->setArmorClass(*armorClass_));
  if (CampaignCharacter* pc = row->pc()) checkSucceeded(pc->setAc(*armorClass_), "a clamped armour class");
  saveChange();
}

// Levels outside 1 and 2 are stored as given, within 16 bits; `effectiveArmorClass` gives them no
// bonus.
void InitiativeParticipant::setCover(std::optional<std::int64_t> cover) {
  cover_ = clamped(cover);
  CDInitiativeParticipant* row = liveRow();
  if (row == nullptr || !cover_) return;
  written(row->setCover(*cover_));
  saveChange();
}

void InitiativeParticipant::setIsGrouped(bool isGrouped) {
  isGrouped_ = isGrouped;
  if (CDInitiativeParticipant* row = liveRow()) {
    written(row->setIsGrouped(isGrouped_));
    saveChange();
  }
}

void InitiativeParticipant::setGroupCount(std::int64_t groupCount) {
  groupCount_ = clampedInt16(groupCount);
  if (CDInitiativeParticipant* row = liveRow()) {
    written(row->setGroupCount(groupCount_));
    saveChange();
  }
}

// The flags are derived from the same pointers as the links, because `monsterOf` trusts the flags
// first when the row is read back. Absent numbers are written as 0, so after a reload they are 0
// and no longer absent.
void InitiativeParticipant::fillRow(CDInitiativeParticipant& row) const {
  written(row.setInitiative(initiative_));
  link(row.setPc(character_));
  written(row.setIsPC(character_ != nullptr));
  link(row.setCustomMonster(npc_ != nullptr && npc_->isCustom ? npc_->customMonster : nullptr));
  written(row.setIsCustomMonster(npc_ != nullptr && npc_->isCustom));
  written(row.setNpc(npc_ != nullptr ? npc_->name() : ""));
  written(row.setIsCustom(character_ == nullptr && npc_ == nullptr));
  written(row.setColorIndex(colorIndex_));
  written(row.setState(state_));
  link(row.setConditions(&createCDConditions(conditions_)));
  written(row.setHitpoints(hitpoints_));
  written(row.setIsGrouped(isGrouped_));
  written(row.setGroupCount(groupCount_));
  written(row.setCover(cover_.value_or(0)));
  written(row.setArmorClass(armorClass_.value_or(0)));
  written(row.setTempHP(tempHitpoints_.value_or(0)));
  written(row.setTotalHP(totalHitpoints_.value_or(0)));
}

CDInitiativeParticipant& InitiativeParticipant::makeStored() const {
  auto& row = *viewContext().insert<CDInitiativeParticipant>();
  fillRow(row);
  // The display name is resolved at this point, so the copy of an unlabelled goblin carries
  // "Goblin" as its own stored label.
  written(row.setName(name()));
  return row;
}

CDInitiativeParticipant* InitiativeParticipant::createStoredRow() const {
  // Tests the pointer and not `liveRow`, so a participant whose row was deleted gets no new one
  // either.
  if (cd_ != nullptr) return nullptr;
  auto* row = viewContext().insert<CDInitiativeParticipant>();
  fillRow(*row);
  return row;
}

std::int64_t InitiativeParticipant::effectiveArmorClass() const {
  constexpr std::array<std::int64_t, 3> kCoverBonus{0, 2, 5};
  const std::int64_t level = cover_.value_or(0);
  // The level is checked before it is used as an index, so 3 or a negative level never reaches the
  // array. Armour class 15 gives 17 at level 1, 20 at level 2 and 15 at level 3.
  const std::int64_t bonus = level == 1 || level == 2 ? kCoverBonus[static_cast<std::size_t>(level)] : 0;
  return armorClass_.value_or(0) + bonus;
}

void InitiativeParticipant::takeHitPoints(std::int64_t hitpoints) {
  setHitpoints(hitpoints);
  setTotalHitpoints(hitpoints);
}

void InitiativeParticipant::rollHitPoints(platform::foundation::RandomSource& random) {
  if (npc_ == nullptr) return;
  const auto dice = npc_->hitDice();
  // A monster made without a hit-point roll would enter the fight dead; it takes its listed hit points.
  if (dice == nullptr) return useAverageHitPoints();
  takeHitPoints(dice->roll(random));
}

void InitiativeParticipant::useAverageHitPoints() {
  if (npc_ == nullptr) return;
  if (const auto listed = npc_->hitPoints()) takeHitPoints(*listed);
}

// Monsters are compared by presence and not by which monster they are: a goblin and an orc both
// labelled "Boss" are equal.
bool operator==(const InitiativeParticipant& lhs, const InitiativeParticipant& rhs) {
  const auto kind = [](const InitiativeParticipant& participant) {
    return std::array{participant.character() != nullptr, participant.npc() != nullptr,
                      participant.isCustom()};
  };
  return kind(lhs) == kind(rhs) && lhs.name() == rhs.name();
}

} // namespace velmora
