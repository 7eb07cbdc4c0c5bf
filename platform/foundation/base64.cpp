/*
 * Converts bytes to padded Base64 text and back, working on groups of three bytes and four
 * characters packed into one integer. Decoding first settles length and padding for the whole
 * text, then passes each group to `appendGroup`, which looks characters up in a table built at
 * compile time. One bad group discards everything decoded so far.
 */
#include "platform/foundation/base64.h"

#include <array>
#include <cstdint>

namespace platform::foundation {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real sextets run from 0 to 63, so this value cannot be mistaken for one. "=" maps to it as well.
constexpr std::uint8_t notInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> makeSextets() {
  std::array<std::uint8_t, 256> sextets{};
  sextets.fill(notInAlphabet);
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    sextets[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  return sextets;
}
constexpr auto sextets = makeSextets();

std::uint8_t sextetOf(char c) {
  // Plain `char` may be signed; without the cast a byte above 0x7F could become a negative index.
  return sextets[static_cast<unsigned char>(c)];
}

/// The four characters of one group, with `padding` trailing "=" (0, 1 or 2) allowed only in the
/// last group; nothing when the group is malformed.
bool appendGroup(std::string_view group, std::size_t padding, Data& out) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const bool padded = i >= 4 - padding;
    const auto sextet = padded ? std::uint8_t{0} : sextetOf(group[i]);
    if (sextet == notInAlphabet) return false;
    bits = (bits << 6) | sextet;
  }
  const std::size_t byteCount = 3 - padding;
  // The bits below the last byte must be zero, or two texts would read as the same bytes.
  const std::uint32_t strayBits = bits & ((1u << (8 * padding)) - 1);
  if (strayBits != 0) return false;
  for (std::size_t i = 0; i < byteCount; ++i)
    out.push_back(static_cast<std::uint8_t>(bits >> (16 - 8 * i)));
  return true;
}

std::size_t trailingPadding(std::string_view text) {
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=')
    ++padding;
  return padding;
}

} // namespace

std::string encodeBase64(const Data& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 3; ++k)
      bits = (bits << 8) | (k < count ? bytes[i + k] : 0u);
    for (std::size_t k = 0; k < 4; ++k)
      text.push_back(k <= count ? alphabet[(bits >> (18 - 6 * k)) & 0x3F] : '=');
  }
  return text;
}

std::optional<Data> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  const std::size_t padding = trailingPadding(text);
  if (padding > 2) return std::nullopt;
  Data bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t start = 0; start < text.size(); start += 4) {
    const bool last = start + 4 == text.size();
    // Groups before the last get a padding of 0, so an "=" in them fails the lookup.
    if (!appendGroup(text.substr(start, 4), last ? padding : 0, bytes)) return std::nullopt;
  }
  return bytes;
}

} // namespace platform::foundation
