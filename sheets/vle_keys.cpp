/*
 * Maps keys to their names and back through one table. The table and the enum expand the same key
 * list, so a case's number is also the index of its name, and both must keep the same order.
 */
#include "sheets/vle_keys.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vle {

namespace {

constexpr auto kRawValues = std::to_array<std::string_view>({
#define VLE_KEY(name) #name,
#include "sheets/vle_keys.def"
#undef VLE_KEY
});

} // namespace

std::string_view VLEKeys::rawValue() const {
  return kRawValues[static_cast<std::size_t>(value_)];
}

std::optional<VLEKeys> VLEKeys::fromRawValue(std::string_view rawValue) {
  for (std::size_t index = 0; index < kRawValues.size(); ++index) {
    if (kRawValues[index] == rawValue) return VLEKeys(static_cast<Case>(index));
  }
  return std::nullopt;
}

const std::vector<VLEKeys>& VLEKeys::allCases() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<VLEKeys> cases = [] {
    std::vector<VLEKeys> all;
    for (std::size_t index = 0; index < kRawValues.size(); ++index)
      all.emplace_back(static_cast<Case>(index));
    return all;
  }();
  return cases;
}

} // namespace vle
