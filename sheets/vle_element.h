#pragma once

// The kind of one sheet element. Six kinds carry a count (how many boxes, bubbles or buttons the
// element shows), `custom` carries its row height, the rest carry nothing.

#include <cstdint>
#include <string>
#include <string_view>

namespace vle {

class VLEElement {
public:
  enum class Kind : std::uint8_t {
#define VLE_ELEMENT(name, payload, height) name,
#include "sheets/vle_element.def"
#undef VLE_ELEMENT
  };
  enum class Payload : std::uint8_t { none, count, height };

  /// A kind without payload; a counted kind gets count 0 and `custom` height 0.
  constexpr VLEElement(Kind kind) : kind_(kind) {}
  static VLEElement bigSingles(std::int64_t count) {
    return {Kind::bigSingles, count};
  }
  static VLEElement bubbleLine(std::int64_t count) {
    return {Kind::bubbleLine, count};
  }
  static VLEElement fixedTextboxes(std::int64_t count) {
    return {Kind::fixedTextboxes, count};
  }
  static VLEElement singles(std::int64_t count) {
    return {Kind::singles, count};
  }
  static VLEElement toggleBoxes(std::int64_t count) {
    return {Kind::toggleBoxes, count};
  }
  static VLEElement simpleButtons(std::int64_t count) {
    return {Kind::simpleButtons, count};
  }
  static VLEElement custom(double height);

  Kind kind() const {
    return kind_;
  }
  static Payload payloadOf(Kind kind);
  /// The count of a counted kind; 0 for the others.
  std::int64_t count() const {
    return count_;
  }

  /// The case name without payload; the reuse identifier of the element's cell.
  std::string_view simple() const;
  /// For diagnostics: a counted kind's name, a blank and the count ("bigSingles 3"); otherwise
  /// `simple()` ("custom" without its height).
  std::string nameWithCount() const;
  /// The default row height in points; a banner's asks the device each time (400 on an "iPad",
  /// else 255), `custom` gives its payload and `customFullScreen` 0 (the sheet computes that one).
  double defaultHeight() const;

  friend bool operator==(const VLEElement&, const VLEElement&) = default;

private:
  VLEElement(Kind kind, std::int64_t count) : kind_(kind), count_(count) {}

  Kind kind_;
  std::int64_t count_ = 0;
  double height_ = 0;
};

} // namespace vle
