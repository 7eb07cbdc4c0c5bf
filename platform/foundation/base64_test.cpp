#include "platform/foundation/base64.h"

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

Data bytesOf(std::string_view text) {
  return Data(text.begin(), text.end());
}

TEST(Base64, EncodesAndReadsBackEveryTailLength) {
  struct Case {
    std::string_view bytes;
    std::string_view text;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFB\xFF\xBF", "+/+/"},
      {std::string_view("\0\0\0", 3), "AAAA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(encodeBase64(bytesOf(c.bytes)), c.text);
    EXPECT_EQ(decodeBase64(c.text), bytesOf(c.bytes));
  }
}

TEST(Base64, ReadsEveryByteValueBack) {
  Data all;
  for (int value = 0; value < 256; ++value)
    all.push_back(static_cast<std::uint8_t>(value));
  EXPECT_EQ(decodeBase64(encodeBase64(all)), all);
}

TEST(Base64, RefusesAnythingButPaddedStandardText) {
  const std::vector<std::string_view> refused = {
      "Zg",         // padding left out
      "Zg=",        // padding cut short
      "Zm9",        // length not a multiple of four
      "Zg===",      // three padding characters
      "====",       // padding only
      "Z===",       // one character cannot make a byte
      "Zh==",       // stray bits below the byte
      "Zm9=",       // stray bits below the two bytes
      "Zg==Zg==",   // padding inside the text
      "Zm=v",       // padding in the middle of a group
      "Zm9\n",      // line break
      "Z 9v",       // blank
      "-_-_",       // the URL alphabet
      "Zm\xC3\xA9", // a character outside ASCII
  };
  for (const auto text : refused) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decodeBase64(text), std::nullopt);
  }
}

} // namespace
} // namespace platform::foundation
