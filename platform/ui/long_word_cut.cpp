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

} // namespace

QString Cuts::removedFrom(QStringView part, qsizetype at) const {
  QString kept;
  qsizetype start = 0;
  for (auto cut = std::lower_bound(places_.begin(), places_.end(), at);
       cut != places_.end() && *cut - at < part.size(); ++cut) {
    kept += part.sliced(start, *cut - at - start);
    start = *cut - at + 1;
  }
  kept += part.sliced(start);
  return kept;
}

Cuts Cuts::edited(qsizetype at, qsizetype removed, qsizetype added) const {
  std::vector<qsizetype> places;
  places.reserve(places_.size());
  for (const qsizetype place : places_) {
    if (place < at)
      places.push_back(place);
    else if (place >= at + removed)
      places.push_back(place - removed + added);
  }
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
  QString cutText;
  cutText.reserve(2 * text.size());
  cutText += QStringView(text).first(*firstCut);
  std::vector<qsizetype> places;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
  const qsizetype longest = characters == LongCharacters::shortened ? kLongestCharacter : text.size();
  const auto cutWord = [&](qsizetype from, qsizetype to) {
    boundaries.setPosition(from);
    for (qsizetype start = from; start < to;) {
      qsizetype end = boundaries.toNextBoundary();
      if (end < 0 || end > to) end = to;
      qsizetype kept = std::min(end - start, longest);
      if (start + kept < end && text.at(start + kept - 1).isHighSurrogate()) --kept;
      cutText += QStringView(text).sliced(start, kept);
      places.push_back(cutText.size());
      cutText += kZeroWidthSpace;
      start = end;
    }
  };
  qsizetype wordStart = *firstCut;
  for (qsizetype index = wordStart; index <= text.size(); ++index) {
    if (index < text.size() && !text.at(index).isSpace()) continue;
    if (index - wordStart > kLongestWrappedWord) {
      cutWord(wordStart, index);
    } else {
      cutText += QStringView(text).sliced(wordStart, index - wordStart);
    }
    if (index < text.size()) cutText += text.at(index);
    wordStart = index + 1;
  }
  return CutText{std::move(cutText), Cuts(std::move(places))};
}

Cuts cutsOf(const QString& cutText) {
  const std::optional<qsizetype> firstCut = firstLongWord(cutText);
  if (!firstCut) return {};
  std::vector<qsizetype> places;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, cutText);
  qsizetype wordStart = *firstCut;
  for (qsizetype index = wordStart; index <= cutText.size(); ++index) {
    if (index < cutText.size() && !cutText.at(index).isSpace()) continue;
    if (index - wordStart > kLongestWrappedWord) {
      boundaries.setPosition(wordStart);
      for (qsizetype start = wordStart; start < index;) {
        qsizetype end = boundaries.toNextBoundary();
        if (end < 0 || end > index) end = index;
        if (end < index && cutText.at(end) == kZeroWidthSpace) {
          places.push_back(end);
          boundaries.toNextBoundary(); // past the space, a character of its own
          ++end;
        }
        start = end;
      }
    }
    wordStart = index + 1;
  }
  return Cuts(std::move(places));
}

} // namespace platform::ui
