#pragma once

// Words long enough to hold a line many times over, cut apart before Qt wraps them: Qt measures a
// word to its end for every line it starts inside it, so one unbroken word of n letters would take
// time of n squared. A zero-width space goes after each character of such a word, where the
// wrapping would break it anyway; `Cuts` tells where they went, to take them out again.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringView>

namespace platform::ui {

/// The longest word that wraps as it is; longer ones are cut.
inline constexpr qsizetype kLongestWrappedWord = 256;

/// Where zero-width spaces were put into a text: their places in the cut text, ascending.
class Cuts {
public:
  Cuts() = default;
  explicit Cuts(std::vector<qsizetype> places) : places_(std::move(places)) {}

  bool empty() const { return places_.empty(); }
  /// `part`, the cut text from its place `at` on, without the spaces put in.
  QString removedFrom(QStringView part, qsizetype at) const;
  /// Where the place `cut` of the cut text stands in the text before the cut.
  qsizetype original(qsizetype cut) const;
  /// Where the place `original` of the text before the cut stands in the cut text.
  qsizetype cut(qsizetype original) const;
  /// Whether a space was put in at the place `cut` of the cut text.
  bool at(qsizetype cut) const { return std::binary_search(places_.begin(), places_.end(), cut); }
  const std::vector<qsizetype>& places() const { return places_; }
  /// The cuts after the cut text's characters [at, at + removed) became `added` characters, with
  /// spaces put in at `addedCuts` (places from `at`): the spaces in that stretch are gone, those
  /// after it move along.
  Cuts edited(qsizetype at, qsizetype removed, qsizetype added, const Cuts& addedCuts = {}) const;

private:
  std::vector<qsizetype> places_;
};

struct CutText {
  QString text;
  Cuts cuts;
};

/// What a character longer than a few code units (a letter under thousands of marks) becomes.
enum class LongCharacters {
  kept,
  shortened, // to its start: its marks stack out of the line anyway, and shaping them all takes
             // time of their count squared
};

/// The text with every word of over 256 code units cut after each of its characters; none when
/// it has no such word, so that ordinary texts wrap as they always did.
std::optional<CutText> withLongWordsCut(const QString& text, LongCharacters characters);

/// Where the spaces are in a text cut with its characters kept, read from the cut text itself: a
/// space after a character of a word too long to wrap as it is. A space the text had of its own
/// in such a word reads as one only where it follows a character directly.
Cuts cutsOf(const QString& cutText);

} // namespace platform::ui
