#include "framework/rules/dnd_gender.h"

#include <array>

namespace quorin {

namespace {

constexpr std::array<std::string_view, 2> kRawValues{"male", "female"};

static_assert(kRawValues.size() == DnDGender::female + 1, "one raw value per gender");

} // namespace

std::string DnDGender::rawValue() const {
  return std::string(kRawValues[value_]);
}

std::optional<DnDGender> DnDGender::fromRawValue(std::string_view raw) {
  for (std::size_t position = 0; position < kRawValues.size(); ++position) {
    if (kRawValues[position] == raw) return DnDGender(static_cast<Case>(position));
  }
  return std::nullopt;
}

} // namespace quorin
