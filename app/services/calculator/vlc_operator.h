#pragma once

// The four operators of a calculator expression.

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

enum class VLCOperator : std::uint8_t { add, subtract, multiply, divide };

/// "+", "-", "x", "/".
constexpr std::string_view operatorSymbol(VLCOperator op) {
  constexpr std::array<std::string_view, 4> kSymbols{"+", "-", "x", "/"};
  return kSymbols[static_cast<std::size_t>(op)];
}

} // namespace velmora
