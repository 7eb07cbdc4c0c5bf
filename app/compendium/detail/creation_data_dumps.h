#pragma once

// The administrator's data dumps of a creation: its features or its sub-items written as a
// two-line code snippet that declares the values and returns them with their count, ready to be
// pasted into a content fixture.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

/// The text between quotation marks, with quotation marks, backslashes and control characters
/// escaped (\t, \n, \r, \0, others as \u{hex}), so that any stored name gives a valid literal.
std::string quotedTextLiteral(const std::string& text);

/// "let values : [(Int, String)] = [(1, "Alpha"), …]\r\nreturn (values.count, values)".
std::string featureDataSnippet(const std::vector<std::pair<std::int64_t, std::string>>& features);
/// "let values : [String] = ["Alpha", …]\r\nreturn (values.count, values)".
std::string subDataSnippet(const std::vector<std::string>& names);

} // namespace velmora
