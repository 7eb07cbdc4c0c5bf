/*
 * Builds two-line snippets from lists: listText joins the rendered values between brackets,
 * quotedTextLiteral escapes a string character by character, and kReturn supplies the closing line
 * that both snippets share.
 */
#include "app/compendium/detail/creation_data_dumps.h"

#include <cstdio>

namespace velmora {

namespace {

constexpr const char* kReturn = "\r\nreturn (values.count, values)";

std::string escaped(char character) {
  switch (character) {
  case '"':
    return "\\\"";
  case '\\':
    return "\\\\";
  case '\t':
    return "\\t";
  case '\n':
    return "\\n";
  case '\r':
    return "\\r";
  case '\0':
    return "\\0";
  default:
    break;
  }
  const auto code = static_cast<unsigned char>(character);
  if (code < 0x20 || code == 0x7f) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "\\u{%x}", code);
    return buffer;
  }
  return std::string(1, character);
}

template <class Value, class Render>
std::string listText(const std::vector<Value>& values, Render render) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i)
    text += (i == 0 ? "" : ", ") + render(values[i]);
  return text + "]";
}

} // namespace

std::string quotedTextLiteral(const std::string& text) {
  std::string literal = "\"";
  for (const char character : text)
    literal += escaped(character);
  return literal + "\"";
}

std::string featureDataSnippet(const std::vector<std::pair<std::int64_t, std::string>>& features) {
  return "let values : [(Int, String)] = " +
         listText(features,
                  [](const auto& feature) {
                    return "(" + std::to_string(feature.first) + ", " + quotedTextLiteral(feature.second) +
                           ")";
                  }) +
         kReturn;
}

std::string subDataSnippet(const std::vector<std::string>& names) {
  return "let values : [String] = " + listText(names, quotedTextLiteral) + kReturn;
}

} // namespace velmora
