/*
 * Fills a searchable list with the notes of a campaign and runs the dialogs that start from it.
 * Filling sorts the notes and builds the parallel row lists from them, so a row index is the key
 * back into the notes. Taps and the answers of the note alerts come back through guarded pointers
 * and `later`, since the journal may be gone by then. Creating a note, closing its editor and
 * confirming a deletion each read the rows again, after which an older index may name a different
 * note. The session dialogs only read the store.
 */
#include "app/campaigns/journal/vl_search_journal_alert.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/notes/quorin_mf_edit_note_alert.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert.h"
#include "app/store/store_edit.h"
#include "app/ui/later.h"
#include "app/ui/screen_colors.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

// These are positions in the label list given to `setOption` in `make`: "New Entry" is 0 and
// "Sessions" is 1. A change to the order there has to be made here too.
constexpr std::int64_t kNewEntry = 0;
constexpr std::int64_t kSessions = 1;

// With no completion given the icon has no action of its own; the session chooser passes one
// because it must dismiss itself.
void setCloseIcon(QuorinAlert& alert, std::function<void(QuorinAlertButton)> completion = {}) {
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  std::move(completion));
}

// Session 3 named "Mists" gives "S3: Mists", and without a name "S3: No name". Only a missing name
// is replaced: one stored as empty text gives "S3: ".
std::string sessionLabel(const Session& session) {
  return "S" + std::to_string(session.num()) + ": " + session.name().value_or("No name");
}

} // namespace

VLSearchJournalAlert::VLSearchJournalAlert() = default;

std::unique_ptr<VLSearchJournalAlert> VLSearchJournalAlert::make(Campaign& campaign) {
  auto journal = std::make_unique<VLSearchJournalAlert>();
  // Must be set before the rows are filled, which would otherwise find no campaign and produce an
  // empty list. The journal keeps a plain pointer and doesn't own the campaign.
  journal->campaign = &campaign;
  journal->fillRows(false);
  journal->setBaseColor(screen_colors::kAppPurple);
  // The journal stores these completions itself, so they hold a pointer that turns null when it is
  // destroyed.
  const QPointer<VLSearchJournalAlert> self(journal.get());
  journal->setIndexCompletion([self](std::int64_t index) {
    later(self, [index](VLSearchJournalAlert& open) { open.openNote(index); });
  });
  journal->setOption({"New Entry", "Sessions"}, [self](std::int64_t index) {
    later(self, [index](VLSearchJournalAlert& open) {
      if (index == kNewEntry) {
        // The naming alert is a separate screen and can answer after the journal is gone, so its
        // answer needs a guarded pointer of its own.
        const QPointer<VLSearchJournalAlert> opener(&open);
        auto alert = std::make_unique<QuorinMFNewNoteAlert>([opener](const QMFJournalEntry& entry) {
          later(opener, [entry](VLSearchJournalAlert& journal) { journal.createNote(entry); });
        });
        QuorinMFNewNoteAlert::present(std::move(alert));
      } else if (index == kSessions) {
        open.showSessions();
      }
    });
  });
  journal->set("Journal");
  journal->setCanSelectMultiple(true);
  journal->canChangeState = false;
  return journal;
}

// Entry i of each list describes `notes[i]`, which is why the notes are sorted before any list is
// built. The first fill writes the inherited fields and creates the items from them; a later one
// hands the same lists to `updateSearchContentWith`. Without a campaign the lists are empty.
void VLSearchJournalAlert::fillRows(bool replacing) {
  notes = campaign != nullptr ? campaign->notes() : std::vector<VLCDNote*>{};
  // Code-point order of the stored (normalised) titles, a missing title first as the empty text.
  std::ranges::stable_sort(notes, {}, [](const VLCDNote* note) { return note->title().value_or(""); });
  std::vector<std::string> values;
  std::vector<std::string> shorts;
  std::vector<Color> colors;
  std::vector<std::string> subtitles;
  for (const VLCDNote* note : notes) {
    values.push_back(note->title().value_or(""));
    shorts.emplace_back("📓");
    colors.push_back(quorin::DuDIvozar::actions().colorFrom(note->color()));
    subtitles.push_back(note->content().value_or(""));
  }
  const States states(values.size(), true);
  if (replacing) return updateSearchContentWith(values, states, shorts, colors, subtitles, std::nullopt);
  all = values;
  this->states = states;
  this->shorts = shorts;
  this->subtitles = subtitles;
  numbers = std::nullopt;
  this->colors = colors;
  createSearchItems();
}

// Takes the campaign as an argument so that a caller can also swap in a newly fetched object, as
// after the store was reopened.
void VLSearchJournalAlert::reload(Campaign& target) {
  campaign = &target;
  fillRows(true);
}

// An index outside the rows is ignored: with two notes, -1 and 2 both return. The completion keeps
// the note and not the index, because a reload while the editor is open can move the note to
// another row.
void VLSearchJournalAlert::openNote(std::int64_t index) {
  if (index < 0 || index >= std::ssize(notes)) return;
  VLCDNote* note = notes[static_cast<std::size_t>(index)];
  const QPointer<VLSearchJournalAlert> self(this);
  auto editor = std::make_unique<QuorinMFEditNoteAlert>(note, [self, note](bool isDeleted) {
    later(self,
          [note, isDeleted](VLSearchJournalAlert& journal) { journal.noteEditorClosed(note, isDeleted); });
  });
  QuorinMFEditNoteAlert::present(std::move(editor));
}

// The question is only presented here, so the reload at the end runs without waiting for the
// answer and shows what the editor changed. A confirmed deletion reloads once more.
void VLSearchJournalAlert::noteEditorClosed(VLCDNote* note, bool isDeleted) {
  if (isDeleted) {
    auto question = QuorinAlert::message("Delete", "Do you want to delete this entry?");
    const QPointer<VLSearchJournalAlert> self(this);
    question->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                        [self, note](QuorinAlertButton button) {
                          if (button != QuorinAlertButton::doubleTextRight) return;
                          // `self` guards only the reload, so the deletion doesn't depend on the
                          // journal still existing.
                          platform::services::MainQueue::main().async([self, note] {
                            // A confirmed deletion is carried out even when the journal has closed meanwhile.
                            StoreEdit edit("deleting a journal entry");
                            edit.change(note->context().deleteObject(note));
                            edit.commit();
                            if (self && self->campaign != nullptr) self->reload(*self->campaign);
                          });
                        });
    QuorinAlert::present(std::move(question));
  }
  if (campaign != nullptr) reload(*campaign);
}

// The new note is committed before the reload and then looked up by its pointer, since its row
// depends on its title: "Ravenloft" added beside "Zed" lands in row 0 and that row is opened.
void VLSearchJournalAlert::createNote(const QMFJournalEntry& entry) {
  log("result : " + entry.name);
  if (campaign == nullptr) return;
  auto* note = campaign->context().insert<VLCDNote>();
  StoreEdit edit("adding a journal entry");
  edit.change(note->setContent(std::string()));
  edit.change(note->setTitle(entry.name));
  edit.change(note->setIcon(entry.iconIndex));
  edit.change(note->setColor(entry.colorInt));
  edit.change(campaign->addToNotes(note));
  edit.commit();
  reload(*campaign);
  const auto row = std::ranges::find(notes, note);
  if (row != notes.end()) openNote(row - notes.begin());
}

void VLSearchJournalAlert::showSessions() {
  const std::vector<Session*> sessions = campaign != nullptr ? campaign->sessions() : std::vector<Session*>{};
  if (sessions.empty()) {
    auto none = QuorinAlert::message("No sessions", "You do not have any sessions for this campaign yet.");
    setCloseIcon(*none);
    QuorinAlert::present(std::move(none));
    return;
  }
  std::vector<std::string> labels;
  for (const Session* session : sessions)
    labels.push_back(sessionLabel(*session));
  auto chooser = QuorinAlert::choice("Sessions", "What session would you like to see the notes for?");
  chooser->setButtonList(labels, std::nullopt);
  chooser->set(QuorinAlertShape::padded);
  const QPointer<VLSearchJournalAlert> self(this);
  // The completion holds its own copies of the sessions and labels, so an index means the row that
  // was shown even if the campaign's sessions have changed since.
  chooser->setButtonList([self, sessions, labels](std::optional<std::int64_t> index) {
    if (!index || *index < 0 || *index >= std::ssize(sessions)) return;
    const auto at = static_cast<std::size_t>(*index);
    if (self) self->showSessionNotes(*sessions[at], labels[at]);
  });
  chooser->setButtonListAutomaticallyTogglesState(false);
  chooser->setButtonListIsCounting(false);
  chooser->dismissOnButtonPressed = false;
  // Taken before `present` receives the chooser, as the unique pointer is empty after the move.
  const QPointer<QuorinAlert> open(chooser.get());
  setCloseIcon(*chooser, [open](QuorinAlertButton) {
    if (open) open->dismiss();
  });
  QuorinAlert::present(std::move(chooser));
}

// A part that was never written keeps its heading with nothing after it, so the three headings
// stay in place.
void VLSearchJournalAlert::showSessionNotes(const Session& session, const std::string& label) {
  const std::string subtitle = label + "\r\n\r\nBefore: " + session.beforeNote().value_or("") +
                               "\r\n\r\nDuring: " + session.duringNote().value_or("") +
                               "\r\n\r\nAfter: " + session.afterNote().value_or("");
  auto notesAlert = QuorinAlert::message("Notes", subtitle);
  notesAlert->set(QuorinAlertShape::padded);
  setCloseIcon(*notesAlert);
  QuorinAlert::present(std::move(notesAlert));
}

} // namespace velmora
