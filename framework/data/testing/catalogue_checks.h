#pragma once

// Checks every catalogue test runs: the declaration order of `allCases`, the raw-value round trip
// of every case and unique raw values. Header only, for the test program.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorin::testing {

/// `allCases` holds `count` cases, each at the position of its enumerator; every raw value is
/// distinct and reads back, exactly, as its own case; a raw value with another letter case or a
/// trailing blank reads as nothing.
template <typename Type>
void expectCatalogueIsConsistent(std::size_t count) {
  const auto& cases = Type::allCases();
  ASSERT_EQ(cases.size(), count);
  std::set<std::string> rawValues;
  for (std::size_t position = 0; position < cases.size(); ++position) {
    const Type item = cases[position];
    const std::string raw = item.rawValue();
    SCOPED_TRACE(raw);
    EXPECT_EQ(static_cast<std::size_t>(item.value()), position);
    EXPECT_TRUE(rawValues.insert(raw).second) << "duplicate raw value";
    const auto readBack = Type::fromRawValue(raw);
    ASSERT_TRUE(readBack.has_value());
    EXPECT_TRUE(*readBack == item);
    std::string capitalised = raw;
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
    EXPECT_FALSE(Type::fromRawValue(capitalised).has_value());
    EXPECT_FALSE(Type::fromRawValue(raw + " ").has_value());
  }
  EXPECT_FALSE(Type::fromRawValue("").has_value());
}

/// The raw values of `items`, for comparing lists of cases in one expectation.
template <typename Type>
std::vector<std::string> rawValuesOf(const std::vector<Type>& items) {
  std::vector<std::string> raws;
  for (const Type& item : items)
    raws.push_back(item.rawValue());
  return raws;
}

/// A text and the case that a finder should give for it (none for no case).
template <typename Type>
struct NamedIn {
  std::string text;
  std::optional<Type> expected;
};

/// `find(text)` gives the expected case for every row; failures name the texts and raw values.
template <typename Type, typename Finder>
void expectFinds(Finder find, const std::vector<NamedIn<Type>>& rows) {
  for (const NamedIn<Type>& row : rows) {
    const std::optional<Type> found = find(row.text);
    EXPECT_EQ(found ? found->rawValue() : "none", row.expected ? row.expected->rawValue() : "none")
        << "for the text \"" << row.text << "\"";
  }
}

} // namespace quorin::testing
