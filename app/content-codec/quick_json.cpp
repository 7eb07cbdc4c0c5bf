/*
 * Reads JSON in two runs of the same code: the first checks grammar, nesting and cost, and the
 * second builds the tree once the first has passed. A run moves one cursor forward through the
 * bytes; the methods that read a piece start at the cursor and leave it past what they took, and a
 * false from one of them ends the whole run. Repeated keys and numbers out of range come to light
 * only in the second run, because the first keeps neither keys nor values.
 */
#include "app/content-codec/quick_json.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/tree_cost.h"
#include "platform/foundation/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace velmora::record {
namespace {

using Json = nlohmann::json;

// JSON's four blanks and no others: std::isspace would also take a form feed or a vertical tab.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool within(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

/// The length of the well-formed UTF-8 sequence at `at` that starts past ASCII (the ranges the
/// general reader takes: no overlong forms, no surrogates, nothing past U+10FFFF); 0 for none.
std::size_t utf8Sequence(const char* at, const char* end) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
  const auto available = static_cast<std::size_t>(end - at);
  const auto follows = [&](std::size_t from, std::size_t to) {
    // Reads up to `to` but not including it; the callers compare `available` first, so this stays
    // within the bytes.
    for (std::size_t i = from; i < to; ++i)
      if (!within(byte(i), 0x80, 0xBF)) return false;
    return true;
  };
  const unsigned char first = byte(0);
  // Two-byte sequences start at C2, since C0 and C1 could only begin overlong forms.
  if (within(first, 0xC2, 0xDF)) return available >= 2 && follows(1, 2) ? 2 : 0;
  if (within(first, 0xE0, 0xEF)) {
    if (available < 3) return 0;
    // After E0 a second byte below A0 would be overlong, and after ED one above 9F would be a
    // surrogate: ED A0 80 would be U+D800 and gives 0.
    const unsigned char low = first == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = first == 0xED ? 0x9F : 0xBF;
    return within(byte(1), low, high) && follows(2, 3) ? 3 : 0;
  }
  if (within(first, 0xF0, 0xF4)) {
    if (available < 4) return 0;
    // The same for four bytes: below 90 after F0 is overlong, and F4 90 80 80 would be U+110000,
    // past the last code point.
    const unsigned char low = first == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = first == 0xF4 ? 0x8F : 0xBF;
    return within(byte(1), low, high) && follows(2, 4) ? 4 : 0;
  }
  // Reached by a continuation byte with no start before it, and by C0, C1 and F5 to FF.
  return 0;
}

// Lets the counting run add up a decoded length without encoding anything: U+20AC counts 3,
// U+1F600 counts 4.
std::size_t utf8Length(char32_t point) {
  return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
}

/// One run through the bytes. `Build` makes the tree; without it the run only counts what the tree
/// would cost and how deep it nests, and builds nothing.
template <bool Build>
class Pass {
public:
  Pass(std::string_view bytes, std::size_t mostTreeBytes)
      : at_(bytes.data()), end_(bytes.data() + bytes.size()), mostTreeBytes_(mostTreeBytes) {}

  /// Whether the bytes are one value and blanks around it, within the bounds.
  bool whole(Json& into) {
    if (!value(into)) return false;
    skipSpace();
    // A second value, a stray bracket or a zero byte after the value leaves the cursor short of
    // the end and refuses the file.
    return at_ == end_;
  }

private:
  bool value(Json& into) {
    skipSpace();
    if (at_ == end_) return false;
    switch (*at_) {
    case '{':
      return object(into);
    case '[':
      return list(into);
    case '"':
      return textValue(into);
    case 't':
      return literal("true", into, true);
    case 'f':
      return literal("false", into, false);
    case 'n':
      return literal("null", into, nullptr);
    default:
      // Takes every other character, and refuses one that is neither a minus nor a digit; the "]"
      // after the comma in "[1,]" ends here.
      return number(into);
    }
  }

  bool object(Json& into) {
    ++at_;
    // Cost and depth are checked before going further down, which also bounds the recursion: the
    // 32nd open object passes, the 33rd does not.
    if (!cost(tree_cost::kObject) || ++objects_ > maximumNesting) return false;
    if constexpr (Build) into = Json::object();
    // An empty object has to be taken here, because the loop wants a key on every turn; that is
    // also what refuses {"a":1,}.
    if (skipSpace(); at_ != end_ && *at_ == '}') return closes(objects_);
    while (true) {
      if (skipSpace(); at_ == end_ || *at_ != '"') return false;
      std::string name;
      std::size_t length = 0;
      if (!text(name, length) || !cost(tree_cost::ofKey(length))) return false;
      if (skipSpace(); at_ == end_ || *at_ != ':') return false;
      ++at_;
      Json* member = &unused_;
      if constexpr (Build) {
        const auto [place, added] = into.get_ref<Json::object_t&>().try_emplace(std::move(name));
        if (!added) return false;
        member = &place->second;
      }
      if (!value(*member)) return false;
      if (skipSpace(); at_ == end_) return false;
      if (*at_ == '}') return closes(objects_);
      if (*at_++ != ',') return false;
    }
  }

  bool list(Json& into) {
    ++at_;
    if (!cost(tree_cost::kList) || ++lists_ > maximumListNesting) return false;
    Json::array_t* values = nullptr;
    if constexpr (Build) {
      into = Json::array();
      values = &into.get_ref<Json::array_t&>();
    }
    if (skipSpace(); at_ != end_ && *at_ == ']') return closes(lists_);
    while (true) {
      Json* slot = &unused_;
      // Growing the list may move its earlier values, so a slot is good only until the next turn;
      // nothing is added to this list while its value is being read.
      if constexpr (Build) slot = &values->emplace_back();
      if (!value(*slot)) return false;
      if (skipSpace(); at_ == end_) return false;
      if (*at_ == ']') return closes(lists_);
      if (*at_++ != ',') return false;
    }
  }

  // Gives the level back so that neighbours do not add up: [[],[]] reaches a depth of two, not
  // three. A failing run leaves its depth as it is, since nothing more is read with it.
  bool closes(int& depth) {
    ++at_;
    --depth;
    return true;
  }

  template <class V>
  bool literal(std::string_view word, Json& into, V value) {
    // The length comes first so that memcmp stays within the bytes. What follows the word is left
    // to the caller, which refuses the x in "truex".
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
      return false;
    at_ += word.size();
    if constexpr (Build) into = value;
    return cost(tree_cost::kScalar);
  }

  bool textValue(Json& into) {
    std::string decoded;
    std::size_t length = 0;
    if (!text(decoded, length)) return false;
    if constexpr (Build) into = std::move(decoded);
    return cost(tree_cost::ofText(length));
  }

  /// A text from its opening quote: `decoded` gets it when building, `length` its size decoded.
  bool text(std::string& decoded, std::size_t& length) {
    ++at_;
    const char* run = at_;
    // Plain stretches between escapes are copied in one piece. For a\nb the stretch "a" is kept,
    // the escape adds one byte, `run` moves past it and "b" is kept at the closing quote: length
    // 3.
    const auto keepRun = [&] {
      length += static_cast<std::size_t>(at_ - run);
      if constexpr (Build) decoded.append(run, at_);
    };
    while (at_ != end_) {
      // Unsigned, so that bytes past ASCII compare as 0x80 and up even where char is signed.
      const auto byte = static_cast<unsigned char>(*at_);
      if (byte == '"') {
        keepRun();
        ++at_;
        return true;
      }
      if (byte == '\\') {
        keepRun();
        if (!escape(decoded, length)) return false;
        run = at_;
      } else if (byte < 0x20) {
        // JSON wants control characters escaped; a raw tab or line break inside a text is refused.
        return false;
      } else if (byte < 0x80) {
        ++at_;
      } else {
        const std::size_t sequence = utf8Sequence(at_, end_);
        if (sequence == 0) return false;
        at_ += sequence;
      }
    }
    return false;
  }

  /// The escape at the backslash, into `decoded`.
  bool escape(std::string& decoded, std::size_t& length) {
    ++at_;
    if (at_ == end_) return false;
    const char marker = *at_++;
    char plain = 0;
    switch (marker) {
    case '"':
    case '\\':
    case '/':
      plain = marker;
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u':
      return codePoint(decoded, length);
    default:
      return false;
    }
    ++length;
    if constexpr (Build) decoded += plain;
    return true;
  }

  /// "\uXXXX" past its "\u", with the second half of a surrogate pair.
  bool codePoint(std::string& decoded, std::size_t& length) {
    char32_t point = 0;
    if (!hex(point)) return false;
    // The second half of a pair with no first half before it stands for no character.
    if (point >= 0xDC00 && point <= 0xDFFF) return false;
    if (point >= 0xD800 && point <= 0xDBFF) {
      char32_t low = 0;
      if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
      at_ += 2;
      if (!hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    }
    length += utf8Length(point);
    if constexpr (Build) platform::foundation::appendUtf8(decoded, point);
    return true;
  }

  /// Four hex digits exactly.
  bool hex(char32_t& point) {
    if (end_ - at_ < 4) return false;
    point = 0;
    // For 20ac `point` goes 2, 32, 522, 8364.
    for (const char* past = at_ + 4; at_ != past; ++at_) {
      const char c = *at_;
      const int digit = isDigit(c)             ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      point = point * 16 + static_cast<char32_t>(digit);
    }
    return true;
  }

  bool number(Json& into) {
    const char* start = at_;
    // Reading the first byte needs no check: value() has seen that one is there.
    if (*at_ == '-') ++at_;
    if (at_ == end_ || !isDigit(*at_)) return false;
    // Nothing more is taken after a leading zero, so 01 stops before the 1, which the caller then
    // refuses.
    if (*at_ == '0') {
      ++at_;
    } else {
      skipDigits();
    }
    bool whole = true;
    if (at_ != end_ && *at_ == '.') {
      whole = false;
      if (++at_ == end_ || !isDigit(*at_)) return false;
      skipDigits();
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      whole = false;
      if (++at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (at_ == end_ || !isDigit(*at_)) return false;
      skipDigits();
    }
    // The counting run looks at the form alone, so 1e400 passes it and is refused here.
    if constexpr (Build) {
      if (!read(start, whole, into)) return false;
    }
    return cost(tree_cost::kScalar);
  }

  /// The number's value as the general reader keeps it: a whole number without a sign as unsigned,
  /// with one as signed, and one out of range, a fraction or an exponent as floating point.
  bool read(const char* start, bool whole, Json& into) const {
    // A whole number that does not fit falls through to floating point: 18446744073709551615 stays
    // unsigned, while 18446744073709551616 becomes a double.
    if (whole && *start == '-' && readWhole<std::int64_t>(start, into)) return true;
    if (whole && *start != '-' && readWhole<std::uint64_t>(start, into)) return true;
    double number = 0;
    const auto [past, error] = std::from_chars(start, at_, number);
    if (error != std::errc{} || past != at_ || !std::isfinite(number)) return false;
    into = number;
    return true;
  }

  template <class Whole>
  bool readWhole(const char* start, Json& into) const {
    Whole number = 0;
    const auto [past, error] = std::from_chars(start, at_, number);
    if (error != std::errc{} || past != at_) return false;
    into = number;
    return true;
  }

  void skipDigits() {
    while (at_ != end_ && isDigit(*at_))
      ++at_;
  }

  void skipSpace() {
    while (at_ != end_ && isSpace(*at_))
      ++at_;
  }

  // The sum only grows, since a closed list or object stays in the tree. A cost equal to the bound
  // is still accepted.
  bool cost(std::size_t bytes) {
    treeBytes_ += bytes;
    return treeBytes_ <= mostTreeBytes_;
  }

  const char* at_;
  const char* end_;
  std::size_t mostTreeBytes_;
  std::size_t treeBytes_ = 0;
  // Counted apart because their limits differ: 32 objects and 64 lists may be open at the same
  // time.
  int objects_ = 0;
  int lists_ = 0;
  /// Where a run that builds nothing reads its values.
  Json unused_;
};

} // namespace

std::optional<nlohmann::json> quickJsonTree(std::string_view bytes, std::size_t mostTreeBytes) {
  Json nothing;
  if (!Pass<false>(bytes, mostTreeBytes).whole(nothing)) return std::nullopt;
  Json tree;
  // A second Pass is needed because the cursor and the totals of the first are used up. The costs
  // are the same, so this run cannot meet the bound where the first did not.
  if (!Pass<true>(bytes, mostTreeBytes).whole(tree)) return std::nullopt;
  return tree;
}

} // namespace velmora::record
