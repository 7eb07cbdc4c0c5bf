#pragma once

// What the new-note alert answers: a note's name, icon and colour positions, and its text.

#include <cstdint>
#include <string>

namespace velmora {

struct QMFJournalEntry {
  std::string name;
  std::int64_t iconIndex = 0;
  std::int64_t colorInt = 0;
  std::string content;
  friend bool operator==(const QMFJournalEntry&, const QMFJournalEntry&) = default;
};

} // namespace velmora
