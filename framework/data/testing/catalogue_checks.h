#pragma once

// Helpers the catalogue tests share. Header only, for the test program.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorin::testing {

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
