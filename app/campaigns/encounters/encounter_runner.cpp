/*
 * Shows a stored encounter's summary, offers to run, rename, edit or delete it, and copies its
 * participants into the session when it is run. The summary leads to the run question or the
 * options, and the options lead to the same run question, so both ways of running end in
 * runEncounter. Editing is handed to the builder, while renaming and deleting are committed here
 * and followed by a reload of the session screen. The button handlers hold the runner and the
 * screen weakly and do nothing with one that is gone.
 */
#include "app/campaigns/encounters/encounter_runner.h"

#include "app/campaigns/encounters/encounter_builder.h"
#include "app/campaigns/encounters/encounter_prompts.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/services/encounters/encounter_difficulty.h"
#include "app/services/encounters/encounter_monster_values.h"
#include "app/services/initiative/participant_store.h"
#include "app/store/store_edit.h"
#include "app/ui/screen_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

namespace velmora {

namespace {

using platform::foundation::log;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

// Describes one participant by the first kind that fits: a character, then a monster, then a
// custom entry, which has only its stored name. A monster row named "Grik" reads "Grik - Monster
// (Goblin)".
std::string participantLine(const InitiativeParticipant& participant) {
  if (const CampaignCharacter* character = participant.character())
    return character->name().value_or("error") + " - Player";
  if (participant.npc()) return participant.name() + " - Monster (" + participant.npc()->name() + ")";
  return participant.cd() != nullptr ? participant.cd()->name().value_or("") : "";
}

// Changes the letters a to z and leaves all other bytes as they are, so multi-byte characters pass
// through intact. For example 'h' (104) becomes 104 - 97 + 65 = 72, which is 'H'.
std::string uppercase(std::string_view text) {
  std::string result(text);
  for (char& letter : result)
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return result;
}

} // namespace

EncounterRunner::EncounterRunner(SessionScreenRef screen, std::shared_ptr<EncounterBuilder> builder)
    : screen_(std::move(screen)), builder_(std::move(builder)) {}

// Builds the summary from the participant lines, the two monster totals and, where it can be
// worked out, the difficulty. Characters and custom entries get a line but add nothing to the
// totals.
std::string EncounterRunner::summaryText(const CustomPEncounter& encounter,
                                         const std::vector<CampaignCharacter*>& characters) {
  const std::vector<InitiativeParticipantPtr> participants = getParticipants(&encounter);
  std::string lines;
  double totalRating = 0;
  std::int64_t totalExperience = 0;
  for (const InitiativeParticipantPtr& participant : participants) {
    lines += (lines.empty() ? "" : "\r\n") + participantLine(*participant);
    if (!participant->npc()) continue;
    const EncounterMonsterValues values = encounterValues(*participant->npc());
    // A grouped row counts once per creature. Four monsters of rating 0.5 in one row and a single
    // one of rating 3 add up to 4 * 0.5 + 3 = 5.
    totalRating += values.challengeRating * static_cast<double>(participant->groupCount());
    totalExperience += values.experiencePoints * participant->groupCount();
  }
  std::vector<std::string> parts{lines,
                                 "Monster Total CR : " + platform::foundation::decimalText(totalRating),
                                 "Monster Total EXP : " + std::to_string(totalExperience)};
  const std::vector<const CampaignCharacter*> party(characters.begin(), characters.end());
  // Without a difficulty the paragraph is left out, and the summary ends with the experience
  // total.
  if (const auto difficulty = encounterDifficulty(party, encounter))
    parts.push_back(
        "Approx. Difficulty : " + uppercase(difficulty->label()) +
        "\r\nwith the current character(s) in this session.\r\n(Players that do not have any levels "
        "set are counted as level 1 in this calculation)\r\n\r\n" +
        std::string(difficulty->description()));
  return quorin::joinedText(parts, "\r\n\r\n");
}

// Replaces the session's participants with copies of the encounter's and sets the hit points of
// the monsters among them. Returns false for an encounter without participants, and the session
// then keeps the rows it had.
bool EncounterRunner::runEncounter(const CustomPEncounter& encounter, bool rollHitPoints, Session& session,
                                   platform::foundation::RandomSource& random) {
  const std::vector<InitiativeParticipantPtr> templates = getParticipants(&encounter);
  if (templates.empty()) return false;
  // Copies first: the rolls and averages below write into the session's rows, never into the
  // encounter's, so running an encounter leaves it as it was saved.
  replaceStoredParticipants(session, templates);
  // The session is read again because the templates still stand for the encounter's own rows.
  // Looping over those would change the saved encounter.
  for (const InitiativeParticipantPtr& copy : getParticipants(&session)) {
    // Hit points are set for monsters only; characters and custom entries stay as they were
    // copied.
    if (!copy->npc()) continue;
    if (rollHitPoints) {
      copy->rollHitPoints(random);
    } else {
      copy->useAverageHitPoints();
    }
  }
  return true;
}

void EncounterRunner::showEncounterSummary(CustomPEncounter* encounter) {
  log("view created encounter");
  if (encounter == nullptr) return;
  // An encounter without participants has nothing to sum up or run, so the editor opens in place
  // of the summary.
  if (encounter->participants().empty()) {
    log("encounter nil, should delete?");
    if (builder_) builder_->editEncounter(encounter);
    return;
  }
  SessionMenuVC* screen = screen_.lock();
  // With the screen gone, the party is an empty list, and the summary still shows the participants
  // and totals.
  auto alert = QuorinAlert::message(
      encounter->name().value_or("error"),
      summaryText(*encounter, screen ? screen->characters : std::vector<CampaignCharacter*>{}));
  alert->set(QuorinAlertShape::padded);
  alert->setButton(QuorinAlertButtonStyle::doubleTextRightIcon, {"Run", "Options"},
                   {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                   [self = weak_from_this(), encounter](QuorinAlertButton button) {
                     const auto runner = self.lock();
                     if (!runner) return;
                     // The left button runs and the right one opens the options. The close icon
                     // matches neither branch and starts nothing.
                     if (button == QuorinAlertButton::doubleTextRightIconLeftText) {
                       log("run encounter");
                       runner->askHitPointsAndRun(encounter);
                     } else if (button == QuorinAlertButton::doubleTextRightIconRightText) {
                       log("encounter options");
                       runner->showEncounterOptions(encounter);
                     }
                   });
  QuorinAlert::present(std::move(alert));
}

// Offers the four actions as a button list. The titles, the colours, the flags and the cases of
// the switch belong together by position, so a new action needs a change in all four.
void EncounterRunner::showEncounterOptions(CustomPEncounter* encounter) {
  auto alert = QuorinAlert::choice(encounter->name().value_or("error"), "What would you like to do?");
  alert->setButtonList(std::vector<std::string>{"Run", "Rename", "Edit", "Delete"}, std::nullopt);
  alert->set(QuorinAlertShape::padded);
  alert->setButtonList(std::vector<platform::graphics::Color>(4, screen_colors::kAppPurple),
                       std::optional<platform::graphics::Color>{});
  alert->setButtonList(std::vector<bool>(4, true));
  const SessionScreenRef screen = screen_;
  alert->setButtonList([self = weak_from_this(), encounter, screen](std::optional<std::int64_t> index) {
    const auto runner = self.lock();
    // No index means that the list was closed without a choice.
    if (!index || !runner) return;
    // Captures the screen reference and not the runner, so a rename or delete that is answered
    // after the runner has gone can still refresh the screen.
    const auto reload = [screen] {
      if (SessionMenuVC* open = screen.lock()) {
        open->reloadEncounters();
        open->tableView->reloadData();
      }
    };
    switch (*index) {
    case 0:
      log("run");
      return runner->askHitPointsAndRun(encounter);
    case 1:
      log("rename");
      return encounter_prompts::text("Encounter Name", "What would you like to call this encounter?",
                                     encounter->name().value_or(""), [encounter, reload](auto name) {
                                       // A missing or empty answer leaves the stored name
                                       // untouched, and no edit is opened.
                                       if (!name || name->empty()) return;
                                       StoreEdit edit("renaming an encounter");
                                       edit.change(encounter->setName(*name));
                                       edit.commit();
                                       reload();
                                     });
    case 2:
      log("edit");
      if (runner->builder_) runner->builder_->editEncounter(encounter);
      return;
    case 3:
      log("delete");
      return encounter_prompts::confirm("Delete", "Are you sure you want to delete this encounter?",
                                        [encounter, reload] {
                                          // The delete is committed before the reload, so the
                                          // screen reads its encounters after the change. The
                                          // rename above keeps the same order.
                                          StoreEdit edit("deleting an encounter");
                                          edit.change(encounter->context().deleteObject(encounter));
                                          edit.commit();
                                          reload();
                                        });
    default:
      return;
    }
  });
  encounter_prompts::setCloseIcon(*alert);
  QuorinAlert::present(std::move(alert));
}

// Asks how to set hit points and then runs the encounter in the session open on the screen.
// Without a screen, a session or an encounter it returns before asking.
void EncounterRunner::askHitPointsAndRun(CustomPEncounter* encounter) {
  SessionMenuVC* screen = screen_.lock();
  if (!screen || screen->session == nullptr || encounter == nullptr) return;
  auto alert = QuorinAlert::message("Hit Points", "Would you like to use average hp or roll?");
  const SessionScreenRef weakScreen = screen_;
  Session* session = screen->session;
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"Average", "Roll"}, {},
                   [weakScreen, encounter, session](QuorinAlertButton button) {
                     // Only the right button means rolling; any other value falls back to average
                     // hit points.
                     const bool roll = button == QuorinAlertButton::doubleTextRight;
                     platform::services::MainQueue::main().async([weakScreen, encounter, session, roll] {
                       // An encounter without participants stops here, so the tracker is not
                       // opened for it.
                       if (!runEncounter(*encounter, roll, *session)) return;
                       // The screen is looked up again because it may have closed since the
                       // question was shown. The session's rows are already replaced by then; only
                       // the move to the tracker is skipped.
                       if (SessionMenuVC* open = weakScreen.lock())
                         open->performSegue(segue::toInitiativeTrackerFromSession);
                     });
                   });
  QuorinAlert::present(std::move(alert));
}

} // namespace velmora
