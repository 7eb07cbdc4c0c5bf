#pragma once

// The journal of one campaign: its notes in a searchable list, in title order. A row opens the
// note in the note editor; "New Entry" names a new note and opens it; "Sessions" shows, read only,
// what was written before, during and after a chosen session. The journal stays open through all
// of it and reloads its rows whenever a note was closed, created or deleted.

#include "app/campaigns/notes/qmf_journal_entry.h"
#include "app/store/velmora_model.h"
#include "framework/ui/vl_search_alert.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class VLSearchJournalAlert : public quorin::VLSearchAlert {
public:
  /// Over the top-most screen, with no rows.
  VLSearchJournalAlert();

  /// The journal of `campaign`, configured and filled, not yet shown.
  static std::unique_ptr<VLSearchJournalAlert> make(Campaign& campaign);

  /// The campaign's notes in row order: row i is `notes[i]`.
  std::vector<VLCDNote*> notes;
  Campaign* campaign = nullptr;

  /// Reads the notes of `campaign` again into the rows (and clears the search text).
  virtual void reload(Campaign& campaign);

  /// A row tapped: its note in the note editor.
  void openNote(std::int64_t index);
  /// The note editor's report: true asks whether to delete the note; the rows reload at once.
  void noteEditorClosed(VLCDNote* note, bool isDeleted);
  /// The new-note alert's answer: a new note, stored, listed and opened.
  void createNote(const QMFJournalEntry& entry);
  /// The chooser of the campaign's sessions, whose notes are then shown.
  void showSessions();

private:
  void fillRows(bool replacing);
  void showSessionNotes(const Session& session, const std::string& label);
};

} // namespace velmora
