#include "platform/foundation/text.h"

#include "platform/foundation/split_views.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace platform::foundation {
namespace {

// Invalid UTF-8 sequences become U+FFFD here, so every helper below is safe on any bytes.
icu::UnicodeString fromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

// The simple case folding of each code point of `text`, with the byte offset where each starts
// (and one more offset: the end).
struct FoldedText {
  std::u32string folded;
  std::vector<std::size_t> offsets;
};

FoldedText folded(std::string_view text) {
  FoldedText result;
  result.folded.reserve(text.size());
  result.offsets.reserve(text.size() + 1);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t offset = 0;
  while (offset < length) {
    result.offsets.push_back(static_cast<std::size_t>(offset));
    UChar32 codePoint = 0;
    U8_NEXT(bytes, offset, length, codePoint);
    result.folded.push_back(
        codePoint < 0 ? 0xFFFD : static_cast<char32_t>(u_foldCase(codePoint, U_FOLD_CASE_DEFAULT)));
  }
  result.offsets.push_back(text.size());
  return result;
}

const icu::Normalizer2& nfcNormalizer() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  // The NFC data is built into ICU's common library; its absence is a broken installation.
  if (U_FAILURE(status) || normalizer == nullptr) std::abort();
  return *normalizer;
}

icu::UnicodeString normalized(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString result = nfcNormalizer().normalize(text, status);
  return U_SUCCESS(status) ? result : text;
}

bool isLineBreak(char32_t codePoint) {
  return (codePoint >= 0x0A && codePoint <= 0x0D) || codePoint == 0x85 || codePoint == 0x2028 ||
         codePoint == 0x2029;
}

// The grapheme break iterator is costly to create, so each thread keeps one.
icu::BreakIterator* characterIterator() {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> created(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) created.reset();
    return created;
  }();
  return iterator.get();
}

// Plain ASCII text, the most of the program's names and keys, is changed byte by byte: for it the
// results are the same as ICU's, without the round trip through UTF-16.
char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The white space of the ASCII range, tab to carriage return and the space, without asking ICU.
bool isAsciiWhitespace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r');
}

template <typename Predicate>
std::string trimming(std::string_view text, Predicate shouldTrim) {
  if (isAscii(text)) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && shouldTrim(static_cast<char32_t>(text[start])))
      ++start;
    while (end > start && shouldTrim(static_cast<char32_t>(text[end - 1])))
      --end;
    return std::string(text.substr(start, end - start));
  }
  icu::UnicodeString unicode = fromUtf8(text);
  int32_t start = 0;
  int32_t end = unicode.length();
  while (start < end && shouldTrim(static_cast<char32_t>(unicode.char32At(start)))) {
    start = unicode.moveIndex32(start, 1);
  }
  while (end > start) {
    int32_t previous = unicode.moveIndex32(end, -1);
    if (!shouldTrim(static_cast<char32_t>(unicode.char32At(previous)))) break;
    end = previous;
  }
  return toUtf8(unicode.tempSubStringBetween(start, end));
}

// Title-cases the first code point of `word` and lower-cases the rest, as one unit, so that
// contextual mappings (final sigma) see the whole word.
icu::UnicodeString capitalizedWord(const icu::UnicodeString& word) {
  icu::UnicodeString result(word);
  result.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT);
  return result;
}

} // namespace

std::string nfc(std::string_view text) {
  if (isAscii(text)) return std::string(text);
  return toUtf8(normalized(fromUtf8(text)));
}

void makeNfc(std::string& text) {
  if (!isAscii(text)) text = toUtf8(normalized(fromUtf8(text)));
}

bool nfcEquals(std::string_view lhs, std::string_view rhs) {
  if (lhs == rhs) return true;
  if (isAscii(lhs) && isAscii(rhs)) return false;
  return nfc(lhs) == nfc(rhs);
}

int nfcCompare(std::string_view lhs, std::string_view rhs) {
  // UTF-8 byte order is code-point order, so comparing the normalised bytes is enough.
  int order = isAscii(lhs) && isAscii(rhs) ? lhs.compare(rhs) : nfc(lhs).compare(nfc(rhs));
  return (order > 0) - (order < 0);
}

std::string lowercased(std::string_view text) {
  if (isAscii(text)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), asciiLower);
    return result;
  }
  icu::UnicodeString unicode = fromUtf8(text);
  unicode.toLower(icu::Locale::getRoot());
  return toUtf8(unicode);
}

std::string uppercased(std::string_view text) {
  if (isAscii(text)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), asciiUpper);
    return result;
  }
  icu::UnicodeString unicode = fromUtf8(text);
  unicode.toUpper(icu::Locale::getRoot());
  return toUtf8(unicode);
}

void capitalize(std::string& text) {
  if (!isAscii(text)) {
    text = capitalized(text);
    return;
  }
  bool startsWord = true;
  for (char& c : text) {
    const bool separator = isAsciiWhitespace(static_cast<char32_t>(c));
    if (!separator) c = startsWord ? asciiUpper(c) : asciiLower(c);
    startsWord = separator;
  }
}

std::string capitalized(std::string_view text) {
  if (isAscii(text)) {
    std::string result(text);
    capitalize(result);
    return result;
  }
  icu::UnicodeString unicode = fromUtf8(text);
  icu::UnicodeString result;
  int32_t index = 0;
  const int32_t length = unicode.length();
  while (index < length) {
    int32_t wordEnd = index;
    while (wordEnd < length && !isWhitespaceOrNewline(static_cast<char32_t>(unicode.char32At(wordEnd)))) {
      wordEnd = unicode.moveIndex32(wordEnd, 1);
    }
    if (wordEnd > index) {
      result.append(capitalizedWord(unicode.tempSubStringBetween(index, wordEnd)));
      index = wordEnd;
      continue;
    }
    // A separator: kept exactly as it stands.
    int32_t next = unicode.moveIndex32(index, 1);
    result.append(unicode, index, next - index);
    index = next;
  }
  return toUtf8(result);
}

void appendUtf8(std::string& into, char32_t codePoint) {
  if (codePoint < 0x80) {
    into += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    into += static_cast<char>(0xC0 | (codePoint >> 6));
    into += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    into += static_cast<char>(0xE0 | (codePoint >> 12));
    into += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    into += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    into += static_cast<char>(0xF0 | (codePoint >> 18));
    into += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    into += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    into += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool isWhitespace(char32_t codePoint) {
  return isWhitespaceOrNewline(codePoint) && !isLineBreak(codePoint);
}

bool isAscii(std::string_view text) {
  // A block's words joined first and tested once: the loop carries no branch a byte.
  constexpr std::size_t kWords = 8;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t at = 0;
  for (; at + kWords * sizeof(std::uint64_t) <= text.size(); at += kWords * sizeof(std::uint64_t)) {
    std::uint64_t joined = 0;
    for (std::size_t word = 0; word < kWords; ++word) {
      std::uint64_t bytes = 0;
      std::memcpy(&bytes, text.data() + at + word * sizeof(bytes), sizeof(bytes));
      joined |= bytes;
    }
    if ((joined & kHighBits) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isWhitespaceOrNewline(char32_t codePoint) {
  if (codePoint < 0x80) return isAsciiWhitespace(codePoint);
  return u_isUWhiteSpace(static_cast<UChar32>(codePoint)) != 0;
}

std::string trimmingWhitespace(std::string_view text) {
  return trimming(text, isWhitespace);
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
  return trimming(text, isWhitespaceOrNewline);
}

namespace {

/// Plain ASCII text without white space and line breaks at both ends, in its own buffer.
void trimAsciiWhitespaceAndNewlines(std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && isAsciiWhitespace(static_cast<char32_t>(text[end - 1])))
    --end;
  std::size_t start = 0;
  while (start < end && isAsciiWhitespace(static_cast<char32_t>(text[start])))
    ++start;
  text.erase(end);
  text.erase(0, start);
}

} // namespace

void trimWhitespaceAndNewlines(std::string& text) {
  if (!isAscii(text)) {
    text = trimmingWhitespaceAndNewlines(text);
    return;
  }
  trimAsciiWhitespaceAndNewlines(text);
}

std::string lowercasedTrimmingWhitespaceAndNewlines(std::string text) {
  if (!isAscii(text)) return lowercased(trimmingWhitespaceAndNewlines(text));
  trimAsciiWhitespaceAndNewlines(text);
  std::ranges::transform(text, text.begin(), asciiLower);
  return text;
}

std::vector<std::string> characters(std::string_view text) {
  icu::UnicodeString unicode = fromUtf8(text);
  std::vector<std::string> result;
  icu::BreakIterator* iterator = characterIterator();
  if (iterator == nullptr) {
    // Without break data, fall back to one character per code point rather than failing.
    for (int32_t index = 0; index < unicode.length(); index = unicode.moveIndex32(index, 1)) {
      result.push_back(toUtf8(unicode.tempSubStringBetween(index, unicode.moveIndex32(index, 1))));
    }
    return result;
  }
  iterator->setText(unicode);
  int32_t start = iterator->first();
  for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; start = end, end = iterator->next()) {
    result.push_back(toUtf8(unicode.tempSubStringBetween(start, end)));
  }
  return result;
}

std::size_t characterCount(std::string_view text) {
  if (isAscii(text)) {
    // In ASCII only CR LF joins into one grapheme cluster.
    std::size_t pairs = 0;
    for (std::size_t index = 0; index + 1 < text.size(); ++index) {
      if (text[index] == '\r' && text[index + 1] == '\n') ++pairs;
    }
    return text.size() - pairs;
  }
  icu::BreakIterator* iterator = characterIterator();
  if (iterator == nullptr) return characters(text).size();
  icu::UnicodeString unicode = fromUtf8(text);
  iterator->setText(unicode);
  std::size_t count = 0;
  iterator->first();
  while (iterator->next() != icu::BreakIterator::DONE)
    ++count;
  return count;
}

std::string abbreviated(std::string_view text, std::size_t characters) {
  constexpr std::string_view kEllipsis = "\u2026";
  // Room for the longest clusters of real text (a family emoji, a syllable of stacked marks).
  constexpr std::size_t kBytesACharacter = 32;
  constexpr int32_t kMostPiecesOfACutCluster = 8;
  // The cut falls within the first two bytes a character (a line break is two), and an ASCII byte
  // after it ends the cluster before it: only that start needs to be plain ASCII.
  if (isAscii(text.substr(0, std::min(text.size(), 2 * characters + 1)))) {
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < characters && end < text.size(); ++kept)
      end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    if (end == text.size()) return std::string(text);
    return std::string(text.substr(0, end)) + std::string(kEllipsis);
  }
  // Only the start is read: the clusters after the budget are not kept anyway.
  const std::size_t budget = characters * kBytesACharacter;
  std::size_t readBytes = std::min(text.size(), budget + 1);
  while (readBytes < text.size() && readBytes > 0 && U8_IS_TRAIL(static_cast<uint8_t>(text[readBytes])))
    --readBytes;
  const bool whole = readBytes == text.size();
  const icu::UnicodeString unicode = fromUtf8(text.substr(0, readBytes));
  icu::BreakIterator* iterator = characterIterator();
  int32_t kept = 0;
  std::size_t count = 0;
  if (iterator != nullptr) {
    iterator->setText(unicode);
    iterator->first();
    // A cluster that reaches the end of a partial read may go on past it: it is not counted whole.
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE && count <= characters;
         end = iterator->next()) {
      if (!whole && end == unicode.length()) break;
      if (++count <= characters) kept = end;
    }
  }
  if (whole && count <= characters && iterator != nullptr) return std::string(text);
  if (kept == 0) kept = unicode.moveIndex32(0, kMostPiecesOfACutCluster);
  return toUtf8(unicode.tempSubStringBetween(0, kept)) + std::string(kEllipsis);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  const std::vector<std::string_view> pieces = splitViews(text, separator);
  return {pieces.begin(), pieces.end()};
}

std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement) {
  if (target.empty()) return std::string(text);
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(target); found != std::string_view::npos;
       found = text.find(target, start)) {
    result.append(text.substr(start, found - start));
    result.append(replacement);
    start = found + target.size();
  }
  result.append(text.substr(start));
  return result;
}

std::vector<ByteRange> caseInsensitiveMatches(std::string_view text, std::string_view needle) {
  std::vector<ByteRange> matches;
  if (needle.empty()) return matches;
  const FoldedText haystack = folded(text);
  const std::u32string pattern = folded(needle).folded;
  const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
  auto from = haystack.folded.begin();
  while (true) {
    const auto [first, last] = searcher(from, haystack.folded.end());
    if (first == haystack.folded.end()) break;
    const auto start = static_cast<std::size_t>(first - haystack.folded.begin());
    const auto end = static_cast<std::size_t>(last - haystack.folded.begin());
    matches.push_back({haystack.offsets[start], haystack.offsets[end] - haystack.offsets[start]});
    from = last;
  }
  return matches;
}

} // namespace platform::foundation
