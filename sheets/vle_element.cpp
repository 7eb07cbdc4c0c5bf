/*
 * Answers questions about a kind from a table expanded from the same .def list as the Kind enum,
 * so an enumerator's value is its row's index.
 */
#include "sheets/vle_element.h"

#include <array>
#include <cstddef>

#include "platform/ui/device.h"

namespace vle {

namespace {

struct ElementRow {
  std::string_view simple;
  VLEElement::Payload payload;
  double defaultHeight;
};

// Indexed by VLEElement::Kind.
constexpr auto kElementRows = std::to_array<ElementRow>({
#define VLE_ELEMENT(name, payload, height) {#name, VLEElement::Payload::payload, height},
#include "sheets/vle_element.def"
#undef VLE_ELEMENT
});

constexpr double kTabletBannerHeight = 400;

// There is no bounds check, so `kind` must be a real enumerator.
const ElementRow& rowOf(VLEElement::Kind kind) {
  return kElementRows[static_cast<std::size_t>(kind)];
}

} // namespace

VLEElement VLEElement::custom(double height) {
  // The payload goes into height_, not count_; equality compares both, so custom(10) and
  // custom(20) differ.
  VLEElement element(Kind::custom);
  element.height_ = height;
  return element;
}

VLEElement::Payload VLEElement::payloadOf(Kind kind) {
  return rowOf(kind).payload;
}

std::string_view VLEElement::simple() const {
  return rowOf(kind_).simple;
}

std::string VLEElement::nameWithCount() const {
  std::string name(simple());
  if (payloadOf(kind_) == Payload::count) name += " " + std::to_string(count_);
  return name;
}

double VLEElement::defaultHeight() const {
  if (kind_ == Kind::custom) return height_;
  // This must come before the table lookup, which knows only the height for other devices.
  if (kind_ == Kind::banner && platform::ui::Device::current().model() == "iPad") return kTabletBannerHeight;
  return rowOf(kind_).defaultHeight;
}

} // namespace vle
