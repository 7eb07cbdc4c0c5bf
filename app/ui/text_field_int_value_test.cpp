/*
 * Checks intValue against a table of texts, all put in turn into one reused field.
 */
#include "app/ui/text_field_int_value.h"

#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextFieldIntValue, ReadsOneTrimmedSignedWholeNumber) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> expected;
  };
  // The two longest numbers test the 64-bit limits: the lowest value still fits, one above the
  // highest does not.
  const Case cases[] = {
      {" 42\n", 42},
      {"-7", -7},
      {"+7", 7},
      {"4 2", std::nullopt},
      {"", std::nullopt},
      {"\t", std::nullopt},
      {"7a", std::nullopt},
      {"1.0", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"+-1", std::nullopt},
  };
  platform::ui::TextField field;
  for (const Case& c : cases) {
    field.setText(c.text);
    EXPECT_EQ(velmora::intValue(field), c.expected) << "[" << c.text << "]";
  }
}

} // namespace
