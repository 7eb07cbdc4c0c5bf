#pragma once

// Unicode text helpers on ICU. Text is UTF-8; equality and order of names are taken after NFC
// normalisation, case mapping is ICU full case mapping in the root locale, and "characters" are
// grapheme clusters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::foundation {

/// The NFC normal form of `text`. Invalid UTF-8 sequences become U+FFFD.
std::string nfc(std::string_view text);
/// Puts `text` in its NFC normal form in place; plain ASCII text, as most names are, is left as it is
/// without a copy.
void makeNfc(std::string& text);
/// True when both texts are equal after NFC normalisation.
bool nfcEquals(std::string_view lhs, std::string_view rhs);
/// Code-point order after NFC: negative, zero or positive like `strcmp`.
int nfcCompare(std::string_view lhs, std::string_view rhs);
/// Strict weak order by `nfcCompare`, for `std::sort` and ordered containers.
struct NfcLess {
  bool operator()(std::string_view lhs, std::string_view rhs) const { return nfcCompare(lhs, rhs) < 0; }
};

/// Full lower-case mapping ("ẞ" → "ß", "İ" → "i̇").
std::string lowercased(std::string_view text);
/// Full upper-case mapping ("ß" → "SS").
std::string uppercased(std::string_view text);
/// Word capitalisation: in every run of characters between white space or line breaks, the first
/// character becomes upper (title) case and all others lower case.
std::string capitalized(std::string_view text);
/// `capitalized` in place: plain ASCII text keeps its buffer.
void capitalize(std::string& text);

/// Appends the UTF-8 bytes of `codePoint` (at most U+10FFFF), as it stands: NUL and lone surrogates
/// too, which a caller that must not keep them replaces first.
void appendUtf8(std::string& into, char32_t codePoint);

/// Whether every byte of `text` is plain ASCII (below 0x80): read eight bytes at a time, as a name
/// from a file may be mebibytes long.
bool isAscii(std::string_view text);

/// True for a code point of the Unicode white-space set that is not a line break (blank, tab, …).
bool isWhitespace(char32_t codePoint);
/// True for a code point of the Unicode white-space set, line breaks included.
bool isWhitespaceOrNewline(char32_t codePoint);
/// `text` without white space (blanks and tabs, no line breaks) at both ends.
std::string trimmingWhitespace(std::string_view text);
/// `text` without white space and line breaks at both ends.
std::string trimmingWhitespaceAndNewlines(std::string_view text);
/// `trimmingWhitespaceAndNewlines` in place: plain ASCII text keeps its buffer.
void trimWhitespaceAndNewlines(std::string& text);
/// `lowercased(trimmingWhitespaceAndNewlines(text))`, plain ASCII changed in its own buffer: a name
/// from a file may be long, and each copy of it costs.
std::string lowercasedTrimmingWhitespaceAndNewlines(std::string text);

/// The grapheme clusters of `text`, in order.
std::vector<std::string> characters(std::string_view text);
/// The number of grapheme clusters of `text`.
std::size_t characterCount(std::string_view text);
/// `text` itself when it holds at most `characters` grapheme clusters, else its first ones and "…".
/// A cluster is cut only where it alone outgrows the bytes that many characters may take (a letter
/// under thousands of marks); only the start of `text` is read, so any length is cut at once.
std::string abbreviated(std::string_view text, std::size_t characters);

/// Splits `text` at every occurrence of `separator` (a non-empty text); empty pieces are kept.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// A stretch of UTF-8 text: byte offset and byte count.
struct ByteRange {
  std::size_t location = 0;
  std::size_t length = 0;
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};
/// Where `needle` occurs in `text`, compared letter for letter with case folded (each code point
/// by its simple folding), never read as a pattern; left to right, without overlaps. None for an
/// empty needle.
std::vector<ByteRange> caseInsensitiveMatches(std::string_view text, std::string_view needle);
/// Replaces every occurrence of `target` (non-empty) with `replacement`.
std::string replacingOccurrences(std::string_view text, std::string_view target,
                                 std::string_view replacement);

} // namespace platform::foundation
