#pragma once

// The moral and ethical outlook of a creature or deity, with the parser for stat-block wording
// and the summary that stat blocks show.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDAlignment : public CaseTable<DnDAlignment> {
public:
  // `index` is the position in this order; pickers and button rows rely on it.
  enum Case : std::uint8_t {
#define DND_ALIGNMENT_CASE(name, ...) name,
#include "framework/rules/dnd_alignment.def"
  };

  constexpr DnDAlignment(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDAlignment, DnDAlignment) = default;

  /// "Lawful Good", "True Neutral", "Any Alignment".
  std::string proper() const;
  /// The lower-case form used inside sentences.
  std::string readable() const;
  /// "LG", "TN", "UA", "AA".
  std::string short_() const;
  std::int64_t index() const;
  /// One paragraph on how creatures of this alignment act; empty for `any`.
  std::string alignmentDescription() const;

  struct actions {
    /// `proper` of all eleven cases in declaration order.
    std::vector<std::string> names() const;
    /// `from` without every element equal to `alignment`; order and other duplicates kept.
    std::vector<DnDAlignment> remove(DnDAlignment alignment, const std::vector<DnDAlignment>& from) const;
    /// The one alignment a text names, by raw value or display name, ignoring case, surrounding
    /// blanks and the word "typically".
    std::optional<DnDAlignment> getAlignmentFrom(const std::optional<std::string>& text) const;
    /// The alignments a stat-block text allows: "any alignment" gives the nine standard ones,
    /// "unaligned" the empty list, a text naming nothing gives none.
    std::optional<std::vector<DnDAlignment>> getAlignmentsFrom(const std::optional<std::string>& text) const;
    /// A short phrase for a list of alignments ("Any Evil alignment", "Typically neutral, Lawful Good").
    std::string getReadableFrom(const std::vector<DnDAlignment>& alignments) const;
  };

  struct constants {
    /// All eleven cases, `unaligned` and `any` included.
    static const std::vector<DnDAlignment>& all();
    /// The nine standard alignments, lawful good to chaotic evil.
    static const std::vector<DnDAlignment>& std();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
