/*
 * Maps each note type to its title and to the four Session accessors for its plain and rich forms,
 * so naming, reading and writing a note all go through one table instead of a switch. The enum's
 * value is the index into that table, and the section's row numbers are turned into the same index
 * after a range check.
 */
#include "app/campaigns/notes/session_note_type.h"

#include <array>
#include <cstddef>

namespace velmora {

namespace {

using StringInput = platform::store::attribute_types::String::Input;
using RichTextInput = platform::store::attribute_types::RichText::Input;

struct NoteRow {
  SessionNoteType type;
  const char* title;
  std::optional<std::string> (Session::*plain)() const;
  platform::foundation::Status (Session::*setPlain)(const StringInput&);
  std::optional<platform::store::RichText> (Session::*attributed)() const;
  platform::foundation::Status (Session::*setAttributed)(const RichTextInput&);
};

// The entries must stand in the order of the enum's values, since rowOf picks by position and does
// not compare `type`; two swapped entries would read and write each other's notes.
constexpr std::array<NoteRow, 3> kNotes{{
    {SessionNoteType::before, "Before", &Session::beforeNote, &Session::setBeforeNote,
     &Session::beforeNoteAttributed, &Session::setBeforeNoteAttributed},
    {SessionNoteType::during, "During", &Session::duringNote, &Session::setDuringNote,
     &Session::duringNoteAttributed, &Session::setDuringNoteAttributed},
    {SessionNoteType::after, "After", &Session::afterNote, &Session::setAfterNote,
     &Session::afterNoteAttributed, &Session::setAfterNoteAttributed},
}};

const NoteRow& rowOf(SessionNoteType type) {
  return kNotes[static_cast<std::size_t>(type)];
}

} // namespace

std::string noteTitle(std::optional<SessionNoteType> type) {
  return type ? rowOf(*type).title : "error";
}

std::optional<std::string> plainNote(const Session& session, SessionNoteType type) {
  return (session.*rowOf(type).plain)();
}

std::optional<platform::store::RichText> attributedNote(const Session& session, SessionNoteType type) {
  return (session.*rowOf(type).attributed)();
}

platform::foundation::Status setNote(Session& session, SessionNoteType type, const std::string& plain,
                                     const platform::store::RichText& attributed) {
  const NoteRow& row = rowOf(type);
  // A failed plain write returns at once, so the rich text is then not set.
  if (auto stored = (session.*row.setPlain)(plain); !stored) return stored;
  return (session.*row.setAttributed)(attributed);
}

std::optional<SessionNoteType> noteTypeOfRow(std::int64_t row) {
  // Row 1 becomes index 0 and row 3 index 2; rows 0 and 4 give none.
  if (row < 1 || row > std::ssize(kNotes)) return std::nullopt;
  return kNotes[static_cast<std::size_t>(row - 1)].type;
}

} // namespace velmora
