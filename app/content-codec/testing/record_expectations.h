#pragma once

// Test helpers for records: a record survives writing and reading back, and a bad file is refused
// at the key it should be.

#include "app/content-codec/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora::record::testing {

/// Writes the record to file text and reads it back; the result must hold the same contents
/// (record::equal, so that nested records behind pointers compare by value).
template <class T>
void expectRoundTrip(const T& record) {
  const auto text = encodeFile(record);
  SCOPED_TRACE(text);
  const auto back = decodeFile<T>(text);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_TRUE(equal(*back, record)) << "read back differs, written again as " << encodeFile(*back);
}

/// The file must be refused at `failingKey` ("features[2].name"); empty: refused anywhere.
template <class T>
void expectRefused(std::string_view jsonText, std::string_view failingKey) {
  SCOPED_TRACE(jsonText);
  const auto result = decodeFile<T>(jsonText);
  ASSERT_FALSE(result.ok()) << "accepted: " << encodeFile(*result);
  const auto& message = result.error().message;
  if (!failingKey.empty()) {
    EXPECT_EQ(message.rfind(std::string(failingKey) + ": ", 0), 0u) << message;
  }
}

} // namespace velmora::record::testing
