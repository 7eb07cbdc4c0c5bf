#include "platform/ui/long_word_cut.h"

#include <algorithm>
#include <cstddef>

#include <QTextBoundaryFinder>

namespace platform::ui {

namespace {

constexpr qsizetype kLongestCharacter = 32;
constexpr QChar kZeroWidthSpace(0x200b);

// Where the first word of `text` too long to wrap as it is starts; none when it has no such word.
std::optional<qsizetype> firstLongWord(const QString& text) {
  qsizetype wordStart = 0;
  for (qsizetype index = 0; index <= text.size(); ++index) {
    if (index < text.size() && !text.at(index).isSpace()) continue;
    if (index - wordStart > kLongestWrappedWord) return wordStart;
    wordStart = index + 1;
  }
  return std::nullopt;
}

// Whether no rule of characters joins the code unit to its neighbours: ASCII other than a carriage
// return (which joins a line feed), or a zero-width space.
bool standsAlone(QChar unit) {
  return (unit.unicode() < 0x80 && unit != u'\r') || unit == kZeroWidthSpace;
}

// Where the character of `text` at `start` ends, at `end` at the latest. Text of ASCII letters
// and cuts is read a code unit at a time; `boundaries` (made on first use, it reads the whole text)
// finds the ends of any other.
qsizetype characterEnd(const QString& text, qsizetype start, qsizetype end,
                       std::optional<QTextBoundaryFinder>& boundaries) {
  if (start + 1 >= end || (standsAlone(text.at(start)) && standsAlone(text.at(start + 1)))) return start + 1;
  if (!boundaries) boundaries.emplace(QTextBoundaryFinder::Grapheme, text);
  boundaries->setPosition(start);
  const qsizetype next = boundaries->toNextBoundary();
  return next < 0 || next > end ? end : next;
}

} // namespace

QString Cuts::removedFrom(QStringView part, qsizetype at) const {
  // Written in place: a cut word has a space to leave out after each of its characters.
  QString kept(part.size(), Qt::Uninitialized);
  QChar* out = kept.data();
  qsizetype start = 0;
  for (auto cut = std::lower_bound(places_.begin(), places_.end(), at);
       cut != places_.end() && *cut - at < part.size(); ++cut) {
    out = std::copy(part.begin() + start, part.begin() + (*cut - at), out);
    start = *cut - at + 1;
  }
  out = std::copy(part.begin() + start, part.end(), out);
  kept.truncate(out - kept.constData());
  return kept;
}

Cuts Cuts::edited(qsizetype at, qsizetype removed, qsizetype added, const Cuts& addedCuts) const {
  std::vector<qsizetype> places;
  places.reserve(places_.size() + addedCuts.places_.size());
  auto place = places_.begin();
  for (; place != places_.end() && *place < at; ++place)
    places.push_back(*place);
  for (const qsizetype cut : addedCuts.places_)
    places.push_back(at + cut);
  for (; place != places_.end(); ++place)
    if (*place >= at + removed) places.push_back(*place - removed + added);
  return Cuts(std::move(places));
}

qsizetype Cuts::original(qsizetype cut) const {
  return cut - (std::lower_bound(places_.begin(), places_.end(), cut) - places_.begin());
}

qsizetype Cuts::cut(qsizetype original) const {
  // The k-th space stands after `places_[k] - k` characters of the text before the cut.
  std::size_t low = 0;
  std::size_t high = places_.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (places_[middle] - static_cast<qsizetype>(middle) <= original) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return original + static_cast<qsizetype>(low);
}

std::optional<CutText> withLongWordsCut(const QString& text, LongCharacters characters) {
  const std::optional<qsizetype> firstCut = firstLongWord(text);
  if (!firstCut) return std::nullopt;
  // Written in place: a cut word is written a character at a time.
  QString cutText(2 * text.size(), Qt::Uninitialized);
  QChar* out = cutText.data();
  const QChar* in = text.constData();
  std::copy(in, in + *firstCut, out);
  qsizetype written = *firstCut;
  std::vector<qsizetype> places;
  places.reserve(static_cast<std::size_t>(text.size() - *firstCut));
  std::optional<QTextBoundaryFinder> boundaries;
  const qsizetype longest = characters == LongCharacters::shortened ? kLongestCharacter : text.size();
  const auto cutWord = [&](qsizetype from, qsizetype to) {
    for (qsizetype start = from; start < to;) {
      const qsizetype end = characterEnd(text, start, to, boundaries);
      qsizetype kept = std::min(end - start, longest);
      if (start + kept < end && text.at(start + kept - 1).isHighSurrogate()) --kept;
      std::copy(in + start, in + start + kept, out + written);
      written += kept;
      places.push_back(written);
      out[written++] = kZeroWidthSpace;
      start = end;
    }
  };
  qsizetype wordStart = *firstCut;
  for (qsizetype index = wordStart; index <= text.size(); ++index) {
    if (index < text.size() && !text.at(index).isSpace()) continue;
    if (index - wordStart > kLongestWrappedWord) {
      cutWord(wordStart, index);
    } else {
      std::copy(in + wordStart, in + index, out + written);
      written += index - wordStart;
    }
    if (index < text.size()) out[written++] = text.at(index);
    wordStart = index + 1;
  }
  cutText.truncate(written);
  return CutText{std::move(cutText), Cuts(std::move(places))};
}

Cuts cutsOf(const QString& cutText) {
  const std::optional<qsizetype> firstCut = firstLongWord(cutText);
  if (!firstCut) return {};
  std::vector<qsizetype> places;
  std::optional<QTextBoundaryFinder> boundaries;
  qsizetype wordStart = *firstCut;
  for (qsizetype index = wordStart; index <= cutText.size(); ++index) {
    if (index < cutText.size() && !cutText.at(index).isSpace()) continue;
    if (index - wordStart > kLongestWrappedWord) {
      for (qsizetype start = wordStart; start < index;) {
        qsizetype end = characterEnd(cutText, start, index, boundaries);
        // A space after a character is a cut, and a character of its own.
        if (end < index && cutText.at(end) == kZeroWidthSpace) places.push_back(end++);
        start = end;
      }
    }
    wordStart = index + 1;
  }
  return Cuts(std::move(places));
}

} // namespace platform::ui
