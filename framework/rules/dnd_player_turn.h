#pragma once

// The four parts of a player's turn.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDPlayerTurn {
public:
  enum Case : std::uint8_t { move, action, communicate, interact };

  constexpr DnDPlayerTurn(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDPlayerTurn> fromRawValue(std::string_view raw);
  static const std::vector<DnDPlayerTurn>& allCases();
  friend constexpr bool operator==(DnDPlayerTurn, DnDPlayerTurn) = default;

  /// "Move", "Action", "Communicate", "Interact".
  std::string name() const;
  /// A one- or two-sentence summary.
  std::string description() const;

private:
  Case value_;
};

} // namespace quorin
