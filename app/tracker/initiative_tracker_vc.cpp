/*
 * Runs the table of combatants: one row for each participant and a last row for adding more, with
 * taps, swipes and alert answers turned into calls on combat_. After most changes showChanges
 * compares a fresh snapshot of the rows with shown_, the one last drawn, and reloads just the rows
 * that differ. Longer questions, such as adding monsters, are chains of alerts in which each
 * answer is carried into the next callback and the combat changes only at the end. Alerts can
 * outlast the list, so their callbacks test a weak reference first, and several hold the
 * participant instead of its row because the order can change meanwhile. load has to come first,
 * as it builds the combat for the session.
 */
#include "app/tracker/initiative_tracker_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/core_data_manager.h"
#include "app/tracker/nvl_initiative_alert.h"
#include "app/tracker/vl_add_initiative_cell.h"
#include "app/tracker/vl_initiative_cell.h"
#include "app/ui/content_alerts/content_card_opening.h"
#include "app/ui/number_entry.h"
#include "app/ui/screen_colors.h"
#include "app/universal/monsters/monster_lists.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_monster.h"
#include "framework/support/range_helpers.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/swipe_action.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

// Marks the attacker's own row among the attack targets, in place of that participant's colour.
constexpr Color kSelfGrey = Color::fromRgb255(150, 150, 150);
// Ungrouped, each creature is a row of the tracker: a count adds at most a long encounter's worth.
constexpr std::int64_t kMostSeparateMonsters = 100;

Color colorOf(const InitiativeParticipant& participant) {
  return quorin::DuDIvozar::actions().colorFrom(participant.colorIndex());
}

// Serves as both sort key and colour source in the monster picker. A custom monster whose record
// is null or deleted counts as 0, and so does any other entry without a monster, so the picker can
// still list it.
double challengeRatingOf(const UVLMonster& monster) {
  if (monster.isCustom)
    return monster.customMonster != nullptr && !monster.customMonster->isDeleted()
               ? monster.customMonster->challengeRating()
               : 0;
  return monster.monster ? monster.monster->object().challengeRating() : 0;
}

} // namespace

// Replaces the whole combat with one for the new session. Before the view is loaded there is no
// table to refresh, and the first appearance takes care of the rows.
void InitiativeTrackerVC::load(Session* newSession, Campaign* newCampaign) {
  session = newSession;
  campaign = newCampaign;
  combat_ = InitiativeCombat(session);
  if (isViewLoaded()) reloadAll();
}

void InitiativeTrackerVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  // Both cell classes are registered here, before the table dequeues either of them in
  // cellForRowAt.
  tableView()->registerClass<VLInitiativeCell>(VLInitiativeCell::kReuseIdentifier);
  tableView()->registerClass<VLAddInitiativeCell>(VLAddInitiativeCell::kReuseIdentifier);
  setColors();
}

void InitiativeTrackerVC::viewDidAppear(bool animated) {
  ScreenController::viewDidAppear(animated);
  // On a first appearance shown_ is still empty, so if there are participants the row counts
  // differ and the whole table reloads. Later appearances redraw only what changed.
  resort();
}

void InitiativeTrackerVC::setColors() {
  const Color background =
      screen_colors::isDark() ? screen_colors::kDarkSurface : screen_colors::kLightSurface;
  tableView()->setBackgroundColor(background);
  view()->setBackgroundColor(background);
}

void InitiativeTrackerVC::resort() {
  combat_.resort();
  if (isViewLoaded()) showChanges();
}

// Takes a snapshot of the values fill draws. A value that fill shows but this leaves out could
// change without its row being redrawn, so the two have to be extended together. The dark flag is
// part of it because a switch of appearance changes the colours of all rows.
std::vector<InitiativeTrackerVC::ShownRow> InitiativeTrackerVC::rowsNow() const {
  std::vector<ShownRow> rows;
  rows.reserve(activeParticipants().size());
  const bool dark = screen_colors::isDark();
  for (const InitiativeParticipantPtr& participant : activeParticipants())
    rows.push_back({.participant = participant.get(),
                    .name = participant->name(),
                    .initiative = participant->initiative(),
                    .colorIndex = participant->colorIndex(),
                    .hitpoints = participant->hitpoints(),
                    .armorClass = participant->effectiveArmorClass(),
                    .conditions = participant->conditions(),
                    .state = participant->state(),
                    .dark = dark});
  return rows;
}

void InitiativeTrackerVC::reloadAll() {
  // The snapshot is renewed together with the table; otherwise the next comparison would run
  // against rows that are no longer shown.
  shown_ = rowsNow();
  tableView()->reloadData();
}

void InitiativeTrackerVC::showChanges() {
  std::vector<ShownRow> now = rowsNow();
  // Rows are matched by position, which works only while their number stays the same; after an
  // addition or removal everything reloads. With four participants of whom rows 1 and 2 swap
  // places, only those two are reloaded.
  if (now.size() != shown_.size()) return reloadAll();
  std::vector<platform::ui::IndexPath> changed;
  for (std::size_t row = 0; row < now.size(); ++row)
    if (now[row] != shown_[row]) changed.push_back({.section = 0, .row = static_cast<std::int64_t>(row)});
  shown_ = std::move(now);
  if (!changed.empty()) tableView()->reloadRows(changed, platform::ui::TableView::RowAnimation::none);
}

// Returns null for an index past the last participant, which is how callers recognise the add row.
// A negative row turns into a huge unsigned value in the callers' casts and gives null too.
InitiativeParticipantPtr InitiativeTrackerVC::participantAt(std::size_t index) const {
  return index < activeParticipants().size() ? activeParticipants()[index] : nullptr;
}

// Divides the screen height by the number of rows that should fit: 10 on a tablet in portrait and
// 7 in landscape, 7 and 5 on other devices. A phone in portrait with a height of 800 gets rows of
// about 114. A square screen counts as portrait.
double InitiativeTrackerVC::rowHeight() const {
  const platform::graphics::Rect screen = platform::ui::Device::current().screenBounds();
  const bool portrait = screen.height() >= screen.width();
  const bool tablet = platform::ui::Device::current().model() == "iPad";
  return screen.height() / (tablet ? (portrait ? 10 : 7) : (portrait ? 7 : 5));
}

std::int64_t InitiativeTrackerVC::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  // The extra row is the add row. With 3 participants the table has 4 rows: 0 to 2 are
  // participants and 3 is the add row.
  return std::ssize(activeParticipants()) + 1;
}

platform::ui::TableViewCell* InitiativeTrackerVC::cellForRowAt(platform::ui::TableView& table,
                                                               platform::ui::IndexPath indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= activeParticipants().size())
    return &table.dequeue<VLAddInitiativeCell>(VLAddInitiativeCell::kReuseIdentifier, indexPath);
  auto& cell = table.dequeue<VLInitiativeCell>(VLInitiativeCell::kReuseIdentifier, indexPath);
  fill(cell, row);
  return &cell;
}

// The row must belong to a participant, which cellForRowAt checks before calling. Texts, colours,
// images and tags are all set again because a dequeued cell still carries those of the row it
// showed before.
void InitiativeTrackerVC::fill(VLInitiativeCell& cell, std::size_t row) {
  const InitiativeParticipant& participant = *activeParticipants()[row];
  const Color color = colorOf(participant);
  const auto tag = static_cast<std::int64_t>(row);
  cell.name->setText(participant.name());
  cell.initiative->setText("initiative : " + std::to_string(participant.initiative()));
  cell.setActive(participant.state());
  cell.activeIndicator->setBackgroundColor(color);
  cell.backer->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface.lightened(15)
                                                          : Color::white());
  for (platform::ui::Label* text : {cell.name, cell.initiative, cell.hp, cell.ac})
    text->setTextColor(screen_colors::isDark() ? Color::white() : Color::black());
  cell.finished->setBackgroundColor(color);
  cell.heart->setImage(ZiVUzeri(ZiVUzeri::closedHeart).template_());
  cell.heart->setTintColor(color);
  cell.hp->setText(std::to_string(participant.hitpoints()));
  cell.shield->setImage(ZiVUzeri(ZiVUzeri::armor).template_());
  cell.shield->setTintColor(color);
  cell.ac->setText(std::to_string(participant.effectiveArmorClass()));
  cell.leave->layer().setBorderColor(color);
  cell.leave->layer().setBorderWidth(2);
  cell.leave->setBackgroundColor(Color::clear());
  cell.leave->setTitleColor(color);
  // A reused cell keeps its buttons: their actions are replaced, never piled up.
  const auto wire = [this, tag](platform::ui::Button& button,
                                void (InitiativeTrackerVC::*action)(std::size_t)) {
    // The tag carries the row index. The press handler reads it to find the participant, and
    // finishedPressed uses it to find the cell.
    button.setTag(tag);
    button.removeTarget(this,
                        static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside));
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [self = weak_from_this(), this, action](platform::ui::Control& sender) {
                       // The index is read from the button at the moment of the press, so the
                       // latest fill decides which row is meant.
                       if (!self.expired()) (this->*action)(static_cast<std::size_t>(sender.tag()));
                     });
  };
  wire(*cell.finished, &InitiativeTrackerVC::finishedPressed);
  wire(*cell.leave, &InitiativeTrackerVC::leaveCombatPressed);
  wire(*cell.cover, &InitiativeTrackerVC::detailsPressed);
  cell.conditions->update(participant.conditions());
}

std::optional<double> InitiativeTrackerVC::heightForRowAt(platform::ui::TableView&, platform::ui::IndexPath) {
  return rowHeight();
}

void InitiativeTrackerVC::didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) {
  table.deselectRow(indexPath, true);
  // A row without a participant is the add row, so the tap goes on to addButtonPressed.
  if (const auto participant = participantAt(static_cast<std::size_t>(indexPath.row)))
    return showRowMenu(participant);
  addButtonPressed();
}

bool InitiativeTrackerVC::canEditRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  // Keeps the add row out of swipe editing.
  return participantAt(static_cast<std::size_t>(indexPath.row)) != nullptr;
}

std::optional<platform::ui::SwipeActionsConfiguration>
InitiativeTrackerVC::trailingSwipeActionsConfigurationForRowAt(platform::ui::TableView&,
                                                               platform::ui::IndexPath indexPath) {
  // The participant is taken when swiping: should the list re-sort before "Yes", it is still the
  // one that leaves, not whoever then sits at that row.
  const InitiativeParticipantPtr participant = participantAt(static_cast<std::size_t>(indexPath.row));
  if (participant == nullptr) return std::nullopt;
  auto action = std::make_shared<platform::ui::SwipeAction>(
      platform::ui::SwipeAction::Style::normal, "Delete",
      [self = weak_from_this(), this, participant](platform::ui::SwipeAction&, platform::ui::View&,
                                                   const platform::ui::SwipeAction::Completion& completion) {
        // The swipe only asks; the participant leaves after Yes in the prompt.
        if (!self.expired()) promptLeaveCombat(participant);
        // Completed at once, without waiting for the answer, so the swipe ends while the prompt is
        // up.
        completion(true);
      });
  action->setBackgroundColor(screen_colors::kDeleteRed);
  return platform::ui::SwipeActionsConfiguration{.actions = {action}};
}

void InitiativeTrackerVC::finishedPressed(std::size_t index) {
  const InitiativeParticipantPtr participant = participantAt(index);
  auto* cell =
      platform::ui::findSubview<VLInitiativeCell>(*tableView(), [index](const VLInitiativeCell& row) {
        // A hidden cell may still carry this tag from an earlier fill, so only visible ones count.
        return !row.isHidden() && row.finished->tag() == static_cast<std::int64_t>(index);
      });
  if (participant == nullptr || cell == nullptr) return;
  // Comes before toggleFinished, because it negates the state as it was before the press.
  cell->setActive(!participant->state());
  const bool roundOver = combat_.toggleFinished(index);
  showChanges();
  // Asked after the redraw, so the table behind the prompt already shows the finished row.
  if (roundOver) promptNextTurn();
}

void InitiativeTrackerVC::detailsPressed(std::size_t index) {
  if (const auto participant = participantAt(index)) showParticipantAlert(participant);
}

void InitiativeTrackerVC::leaveCombatPressed(std::size_t index) {
  if (const auto participant = participantAt(index)) promptLeaveCombat(participant);
}

// Runs yes directly inside the button callback and does not check whether the list still exists,
// so each caller's function tests its own weak reference.
QuorinAlert& InitiativeTrackerVC::confirm(const std::string& title, const std::string& subtitle,
                                          std::function<void()> yes) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [yes = std::move(yes)](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::doubleTextRight) yes();
                   });
  return showAlert(std::move(alert));
}

void InitiativeTrackerVC::showMessage(const std::string& title, const std::string& subtitle) {
  auto alert = QuorinAlert::message(title, subtitle);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::promptNextTurn() {
  log("move to the next round");
  confirm("Next Turn", "Do you want to move to the next turn?", [self = weak_from_this(), this] {
    if (!self.expired()) startNewRound();
  });
}

void InitiativeTrackerVC::startNewRound() {
  log("right");
  combat_.startNewRound();
  showChanges();
  // The new round changed the combat time, which is displayed by the container and not here.
  if (delegate != nullptr) delegate->updateStopWatchTitle();
}

void InitiativeTrackerVC::showRowMenu(const InitiativeParticipantPtr& participant) {
  auto alert = QuorinAlert::choice("Menu", "What would you like to do?");
  alert->setButtonList(std::vector<std::string>{"Toggle Status", "Details"}, std::nullopt);
  alert->setButtonList([self = weak_from_this(), this, participant](std::optional<std::int64_t> choice) {
    later([self, this, participant, choice] {
      if (self.expired() || !choice) return;
      // Details open for the participant captured with the menu, so no row lookup is needed.
      if (*choice == 1) return showParticipantAlert(participant);
      // The row is looked up only now, because the list may have been re-sorted or the participant
      // removed while the menu was open. A participant no longer in the combat has no index, and
      // nothing happens.
      if (const auto index = combat_.indexOf(*participant); index && *choice == 0) {
        combat_.markToAct(*index);
        showChanges();
      }
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::promptLeaveCombat(const InitiativeParticipantPtr& participant) {
  if (participant == nullptr) return;
  // The callback keeps the participant and removes it by identity, so a changed row order does not
  // matter.
  confirm("Leave Combat", "Do you want " + participant->name() + " to leave combat?",
          [self = weak_from_this(), this, participant] {
            if (self.expired()) return;
            log("right");
            combat_.remove(*participant);
            showChanges();
          });
}

void InitiativeTrackerVC::showParticipantAlert(const InitiativeParticipantPtr& participant) {
  if (participant == nullptr) return;
  auto& alert = makeAlert<NVLInitiativeAlert>(participant);
  // The aliasing constructor gives a pointer to this object's delegate interface that shares the
  // list's own reference count.
  alert.delegate = std::shared_ptr<NVLInitiativeAlertDelegate>(shared_from_this(), this);
  alert.updateCompletion = [self = weak_from_this(), this] {
    later([self, this] {
      // The alert can have changed the initiative value, so the list is sorted again and not just
      // redrawn.
      if (!self.expired()) resort();
    });
  };
  alert.show();
}

void InitiativeTrackerVC::showPreviousParticipant(const InitiativeParticipant& before) {
  // Without a previous participant no alert opens.
  if (const auto index = combat_.previousIndex(before)) showParticipantAlert(participantAt(*index));
}

// Ends in one of two ways. When the round is over the table is redrawn and the next round is
// offered, and end.next is not looked at. Otherwise the alert of the next participant opens, so a
// round can be played from alert to alert without returning to the table.
void InitiativeTrackerVC::finishTurn(const InitiativeParticipant& participant) {
  const InitiativeCombat::TurnEnd end = combat_.finishTurn(participant);
  if (end.roundOver) {
    showChanges();
    return promptNextTurn();
  }
  if (end.next) showParticipantAlert(participantAt(*end.next));
}

// The names keep the row order, because the position picked in the alert is used as the row index.
// The skull marks fewer than 1 hit point, and both marks can meet: an attacker named Goblin at 0
// hit points reads "☠️ Goblin (Self)".
std::vector<std::string> InitiativeTrackerVC::attackTargetNames(const InitiativeParticipant* attacker) const {
  std::vector<std::string> names;
  for (const auto& row : activeParticipants()) {
    const bool isAttacker = attacker != nullptr && isSameRow(*row, *attacker);
    names.push_back((row->hitpoints() < 1 ? "☠️ " : "") + row->name() + (isAttacker ? " (Self)" : ""));
  }
  return names;
}

// Offers the participants, the attacker included, as targets and reports the choice through
// completion. "Just Roll" calls it with index 0 and a null target, so the receiver has to test the
// target before using the index, as 0 is also a real row. The cancel icon reports nothing.
void InitiativeTrackerVC::chooseAttackTarget(const InitiativeParticipant* attacker,
                                             TargetCompletion completion) {
  auto alert = QuorinAlert::choice("Attacking...",
                                   "Who is " + (attacker != nullptr ? attacker->name() : std::string("ERR")) +
                                       " going to attack?");
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(attackTargetNames(attacker), std::nullopt);
  alert->setButtonList(quorin::trueArray(std::ssize(activeParticipants())));
  std::vector<Color> colors;
  // Built in the same order as the names, so that each colour lands on its own button.
  for (const auto& row : activeParticipants())
    colors.push_back(attacker != nullptr && isSameRow(*row, *attacker) ? kSelfGrey : colorOf(*row));
  alert->setButtonList(colors, std::nullopt);
  // The chosen row's participant is taken now, so damage reaches it even if the list re-sorts.
  alert->setButtonList([self = weak_from_this(), this, completion](std::optional<std::int64_t> choice) {
    if (self.expired() || !choice || *choice < 0) return;
    const auto index = static_cast<std::size_t>(*choice);
    // A row that no longer exists yields no target, and completion is not called.
    if (const auto target = participantAt(index)) completion(index, target);
  });
  alert->setButton(QuorinAlertButtonStyle::singleTextRightIcon, {"Just Roll"},
                   {ZiVUzeri(ZiVUzeri::cancel).icon()}, [completion](QuorinAlertButton button) {
                     if (button == QuorinAlertButton::singleTextRightIconText) completion(0, nullptr);
                   });
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::applyDamage(std::int64_t amount, std::size_t index) {
  combat_.applyDamage(amount, index);
  showChanges();
}

void InitiativeTrackerVC::rollInitiatives() {
  combat_.rollInitiatives();
  showChanges();
}

// Meant for changes made directly on the combat, as the container does for a new round or a clear.
// The participants are read again and the whole table reloads without comparing snapshots.
void InitiativeTrackerVC::reloadParticipants() {
  combat_.reload();
  if (isViewLoaded()) reloadAll();
}

// One list joins the campaign's characters and three fixed entries, and the choice is split again
// by subtracting the number of characters. With 2 characters, choices 0 and 1 are characters, 2 is
// "NPC", 3 is "Custom" and 4 is "Encounter".
void InitiativeTrackerVC::addButtonPressed() {
  const std::vector<CampaignCharacter*> characters = CoreDataManager::getCharacters(campaign);
  std::vector<std::string> rows;
  for (const CampaignCharacter* character : characters)
    rows.push_back(character->name().value_or("error"));
  for (const char* road : {"NPC", "Custom", "Encounter"})
    rows.emplace_back(road);
  auto alert = QuorinAlert::choice("Add New", "What would you like to add to your initiative?");
  alert->setButtonList(rows, std::nullopt);
  const bool withCharacters = !characters.empty();
  if (withCharacters) alert->set(QuorinAlertShape::padded);
  // The characters are captured as they were listed, so the index still fits if the campaign's
  // characters change while the alert is open.
  alert->setButtonList([self = weak_from_this(), this, characters](std::optional<std::int64_t> choice) {
    if (self.expired() || !choice || *choice < 0) return;
    const auto k = std::ssize(characters);
    const bool named = k > 0;
    if (*choice < k) {
      log("adding character");
      return addCharacterChosen(*characters[static_cast<std::size_t>(*choice)]);
    }
    const std::int64_t road = *choice - k;
    if (road == 0) {
      log(named ? "adding npc" : "add npc");
      return addNPC();
    }
    if (road == 1) {
      log(named ? "adding custom" : "add custom");
      return addCustom();
    }
    if (road == 2) {
      log(named ? "adding encounter" : "add encounter");
      addEncounter();
    }
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::addCharacterChosen(CampaignCharacter& character) {
  // The name decides whether a character is already in the combat. If it is, the table scrolls to
  // that row and no second one is added. A character without a name skips this check and is added.
  if (const auto present = character.name() ? combat_.rowNamed(*character.name()) : std::nullopt) {
    tableView()->scrollToRow({.section = 0, .row = static_cast<std::int64_t>(*present)},
                             platform::ui::TableView::ScrollPosition::middle, true);
    return showMessage("Already in the Fray!", "This party member is already in the heat of battle!");
  }
  const auto added = combat_.addCharacter(character);
  showChanges();
  // Opened after the redraw, so the new participant's values can be edited straight away.
  showParticipantAlert(added);
}

void InitiativeTrackerVC::addParty() {
  // The table is redrawn only if the combat reports a count above 0.
  if (combat_.addParty(CoreDataManager::getCharacters(campaign)) > 0) showChanges();
}

void InitiativeTrackerVC::addCustom() {
  const auto added = combat_.addCustom();
  showChanges();
  showParticipantAlert(added);
}

void InitiativeTrackerVC::addNPC() {
  UVLMonsterList monsters = allMonsters();
  // Has to come before the lists below are filled, because the picker reports nothing but an index
  // and names, ratings, colours and subtitles must all line up with monsters. Being stable, the
  // sort leaves monsters of equal rating in the order allMonsters gave them.
  std::ranges::stable_sort(monsters, {}, [](const auto& monster) { return challengeRatingOf(*monster); });
  std::vector<std::string> names;
  std::vector<std::string> ratings;
  std::vector<Color> colors;
  std::vector<std::string> subtitles;
  for (const auto& monster : monsters) {
    names.push_back(monster->name());
    ratings.push_back(monster->challengeRatingString());
    colors.push_back(quorin::DnDMonster::actions().colorFor(challengeRatingOf(*monster)));
    subtitles.push_back(monster->sizeTypeAlignment());
  }
  auto& picker = makeAlert<quorin::VLSearchAlert>(names, quorin::VLSearchAlert::States(monsters.size(), true),
                                                  ratings, colors, subtitles, std::nullopt);
  picker.setBaseColor(screen_colors::kAppPurple);
  picker.set("NPCs/Monsters");
  picker.setCanSelectMultiple(false);
  // Asking for details opens the monster's card and leaves the combat alone; choosing a monster,
  // handled below, starts the chain of questions that adds it.
  picker.setDetailCompletion([self = weak_from_this(), this, monsters](std::int64_t index) {
    later([self, this, monsters, index] {
      if (!self.expired() && index >= 0 && index < std::ssize(monsters))
        showContentCard(monsters[static_cast<std::size_t>(index)]->asObject(), weak_from_this());
    });
  });
  picker.setIndexCompletion([self = weak_from_this(), this, monsters](std::int64_t index) {
    later([self, this, monsters, index] {
      // First step of the chain: askGrouping, then askCount, then askHitPoints, and only then
      // addMonsters.
      if (!self.expired() && index >= 0 && index < std::ssize(monsters))
        askGrouping(monsters[static_cast<std::size_t>(index)]);
    });
  });
  picker.show();
}

void InitiativeTrackerVC::askGrouping(const std::shared_ptr<UVLMonster>& monster) {
  auto alert = QuorinAlert::message("Grouped", "Do you want these NPC's to be grouped?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [self = weak_from_this(), this, monster](QuorinAlertButton button) {
                     later([self, this, monster, button] {
                       if (self.expired()) return;
                       const bool grouped = button == QuorinAlertButton::doubleTextRight;
                       // Both buttons continue, No with separate rows and Yes with a group. Any
                       // other button value ends the chain with nothing added.
                       if (!grouped && button != QuorinAlertButton::doubleTextLeft) return;
                       log(grouped ? "right" : "left");
                       askCount(monster, grouped);
                     });
                   });
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::askCount(const std::shared_ptr<UVLMonster>& monster, bool grouped) {
  auto alert = QuorinAlert::question("Count", "How many " + monster->name() + " do you want to add?",
                                     QuorinAlertType::textfield);
  alert->setNumberPad(false, false);
  alert->emptyProtection = true;
  alert->dismissOnButtonPressed = false;
  alert->performDismissActions = true;
  // The smallest count is 1. The largest depends on the earlier answer: 100 for separate rows,
  // InitiativeCombat::kMostMonsters for a group.
  alert->setTextfieldNumCompletion(refusingNoWholeNumber(
      *alert, {"count", 1, grouped ? InitiativeCombat::kMostMonsters : kMostSeparateMonsters},
      [self = weak_from_this(), this, monster, grouped](std::optional<std::int64_t> count) {
        if (self.expired() || !count) return;
        // The combat is touched only after the hit point answer, so giving up at this or the next
        // question leaves it unchanged.
        askHitPoints([self, this, monster, grouped, count = *count](InitiativeCombat::HitPoints hitPoints) {
          if (self.expired()) return;
          combat_.addMonsters(monster, count, grouped, hitPoints);
          showChanges();
        });
      }));
  alert->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                   {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::checkmark).icon()},
                   [shown = alert.get()](QuorinAlertButton button) { confirmWithIcons(button, *shown); });
  showAlert(std::move(alert)).startEditing();
}

// Last question for both monsters and encounters. The caller passes in what to do with the answer,
// and that function runs only for one of the two buttons; otherwise nothing is added.
void InitiativeTrackerVC::askHitPoints(std::function<void(InitiativeCombat::HitPoints)> chosen) {
  auto alert = QuorinAlert::message("Hit Points", "Would you like to use average hp or roll?");
  alert->setButton(
      QuorinAlertButtonStyle::doubleText, {"Average", "Roll"}, {},
      [self = weak_from_this(), chosen = std::move(chosen)](QuorinAlertButton button) {
        if (button != QuorinAlertButton::doubleTextLeft && button != QuorinAlertButton::doubleTextRight)
          return;
        // Deferred like the other steps and tied to the list's lifetime; the functions passed in
        // test it once more before using the combat.
        laterWhileAlive(self, [chosen, button] {
          chosen(button == QuorinAlertButton::doubleTextRight ? InitiativeCombat::HitPoints::roll
                                                              : InitiativeCombat::HitPoints::average);
        });
      });
  showAlert(std::move(alert));
}

void InitiativeTrackerVC::addEncounter() {
  // The encounters come from the session, so without one there is nothing to offer.
  if (session == nullptr) return;
  std::vector<CustomPEncounter*> encounters = session->encounters();
  if (encounters.empty())
    return showMessage("Error",
                       "You don't have any premade encounters to add. You can create encounters in the "
                       "'Session' pane.");
  // Sorted before the names and counts are collected, so that the picker's index addresses the
  // same encounter in the captured vector.
  std::ranges::stable_sort(encounters, {},
                           [](const auto* encounter) { return encounter->name().value_or(""); });
  std::vector<std::string> names;
  std::vector<std::string> counts;
  for (const CustomPEncounter* encounter : encounters) {
    names.push_back(encounter->name().value_or(""));
    counts.push_back(std::to_string(encounter->participants().size()) + " participant(s)");
  }
  auto& picker =
      makeAlert<quorin::VLSearchAlert>(names, quorin::VLSearchAlert::States(encounters.size(), true),
                                       std::vector<std::string>(encounters.size(), "E"), counts);
  picker.setBaseColor(screen_colors::kAppPurple);
  picker.set("Encounters");
  picker.canChangeState = false;
  picker.setIndexCompletion([self = weak_from_this(), this, encounters](std::int64_t index) {
    later([self, this, encounters, index] {
      // The picker's index is checked against the captured list before use, so a late or odd
      // answer ends here.
      if (self.expired() || index < 0 || index >= std::ssize(encounters)) return;
      CustomPEncounter* encounter = encounters[static_cast<std::size_t>(index)];
      askHitPoints([self, this, encounter](InitiativeCombat::HitPoints hitPoints) {
        if (self.expired()) return;
        combat_.addEncounter(*encounter, hitPoints);
        showChanges();
      });
    });
  });
  picker.show();
}

// Button handling for alerts that do not dismiss themselves: the count question here and the
// container's timer. The left icon only closes the alert. The right icon runs the dismiss actions
// first and closes it afterwards. Other button values are ignored and the alert stays open.
void confirmWithIcons(QuorinAlertButton button, QuorinAlert& alert) {
  if (button == QuorinAlertButton::doubleIconLeft) return alert.dismiss();
  if (button != QuorinAlertButton::doubleIconRight) return;
  log("right");
  alert.dismissActions();
  alert.dismiss();
}

} // namespace velmora
