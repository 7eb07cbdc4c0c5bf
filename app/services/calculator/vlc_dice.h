#pragma once

// The kinds of term of a calculator expression: dice of fixed faces, a die whose faces the user
// types (`dx`) and a plain number (`base`).

#include <array>
#include <cstdint>

namespace velmora {

enum class VLCDice : std::uint8_t { d2, d3, d4, d6, d8, d10, d12, d20, d100, dx, base };

/// The faces of a fixed die; 0 for `dx` and `base`, whose faces are not fixed.
constexpr std::int64_t fixedFaces(VLCDice dice) {
  constexpr std::array<std::int64_t, 11> kFaces{2, 3, 4, 6, 8, 10, 12, 20, 100, 0, 0};
  return kFaces[static_cast<std::size_t>(dice)];
}

constexpr bool isFixedDie(VLCDice dice) {
  return fixedFaces(dice) > 0;
}

} // namespace velmora
