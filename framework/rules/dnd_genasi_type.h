#pragma once

// Selects one of the four genasi name lists of the random name generator. It has no raw value or
// display name: equality goes by the case itself.

#include <cstdint>

namespace quorin {

class DnDGenasiType {
public:
  enum Case : std::uint8_t { water, fire, earth, air };

  constexpr DnDGenasiType(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  friend constexpr bool operator==(DnDGenasiType, DnDGenasiType) = default;

private:
  Case value_;
};

} // namespace quorin
