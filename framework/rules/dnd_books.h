#pragma once

// The published titles of the rules line that content can name as its book, plus `none`.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace quorin {

class DnDBooks : public CaseTable<DnDBooks> {
public:
  enum Case : std::uint8_t {
#define DND_BOOKS_CASE(name, ...) name,
#include "framework/rules/dnd_books.def"
  };

  constexpr DnDBooks(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDBooks, DnDBooks) = default;

  /// Display title. Stored records keep books by this text, so it never changes, spelling slips
  /// included ("Tomb of Annihiliation").
  std::string proper() const;
  /// Category label ("Adventure", "Sourcebook", …), possibly empty.
  std::string subtitle() const;
  /// Abbreviation ("PHB"), possibly empty.
  std::string short_() const;
  /// The book's cover art; the wizard emblem for books without art of their own.
  platform::graphics::Image cover() const;
  /// The wizard emblem, the same for every book.
  platform::graphics::Image icon() const;
  /// The two colours of the book's header, top first.
  std::vector<platform::graphics::Color> colors() const;

  struct actions {
    /// Titles of `constants::all()`, in its order ("None" included).
    std::vector<std::string> allNames() const;
    /// The book whose title or raw value equals the text once both are trimmed and lower-cased,
    /// trying the cases in declaration order. The old misspelling "Princes of the Apocalyse" (title
    /// or key) still reads as `princesOfTheApocalypse`; "none" gives the case `none`.
    std::optional<DnDBooks> getBookFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// All 60 cases sorted by title in plain code-point order.
    static const std::vector<DnDBooks>& all();
    /// `all()` without `none`.
    static const std::vector<DnDBooks>& standard();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
