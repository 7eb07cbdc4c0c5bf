#pragma once

// Which of a session's three notes is meant: the one written before, during or after it. Each is
// stored twice in the session, as plain text and as rich text.

#include "app/store/velmora_model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

enum class SessionNoteType : std::uint8_t { before, during, after };

/// The title of the note-name button; "error" for no type.
std::string noteTitle(std::optional<SessionNoteType> type);

/// The session's plain text and rich text of one note.
std::optional<std::string> plainNote(const Session& session, SessionNoteType type);
std::optional<platform::store::RichText> attributedNote(const Session& session, SessionNoteType type);
/// Stores both forms of one note (not saved).
platform::foundation::Status setNote(Session& session, SessionNoteType type, const std::string& plain,
                                     const platform::store::RichText& attributed);

/// The note type of a row of the session screen's Notes section (1, 2, 3); none for other rows.
std::optional<SessionNoteType> noteTypeOfRow(std::int64_t row);

} // namespace velmora
