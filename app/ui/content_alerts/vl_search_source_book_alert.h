#pragma once

// The picker of published books: several books for the compendium filter, or one book (or none)
// for a creator's source page. The factories fill and wire it; the caller shows it, after adding
// option buttons of its own if it wants.

#include "framework/rules/dnd_books.h"
#include "framework/ui/vl_search_alert.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class VLSearchSourceBookAlert : public quorin::VLSearchAlert {
public:
  static constexpr const char* kTitle = "Published Books";
  static constexpr const char* kNoBook = "Not a published D&D Book";
  static constexpr const char* kBadge = "\U0001F4DA";

  /// Multiple choice: the books in `selectedBooks` start on; confirm hands the books that are on,
  /// in the books' order, to `completion` on a later turn and closes; cancel hands nothing.
  static std::unique_ptr<VLSearchSourceBookAlert>
  make(const std::optional<std::vector<quorin::DnDBooks>>& selectedBooks,
       std::function<void(std::optional<std::vector<quorin::DnDBooks>>)> completion);
  /// Single choice: a first row for no book, then the books; the current one (or the first row)
  /// starts on and in view. A tap hands its book (none for the first row) on a later turn.
  static std::unique_ptr<VLSearchSourceBookAlert>
  make(std::optional<quorin::DnDBooks> selectedBook,
       std::function<void(std::optional<quorin::DnDBooks>)> completion);

  using VLSearchAlert::VLSearchAlert;
};

} // namespace velmora
