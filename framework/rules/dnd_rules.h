#pragma once

// The rules glossary: one entry per topic of the open rules, with its display name and rules text.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDRules : public CaseTable<DnDRules> {
public:
  // The cases come from tools/generate_glossary.py. The order is the order of the glossary and of
  // the search in `getRuleFrom`. Three keys keep their historic spelling (encumberance,
  // practicingAProfesssion, planesOfExistance): they are the raw values and the display names
  // follow them.
  enum Case : std::uint8_t {
#include "framework/rules/dnd_rules_cases.inc"
  };

  constexpr DnDRules(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDRules, DnDRules) = default;

  /// Display name: the readable key ("Level Up"), "Advantage/Disadvantage" for that entry.
  std::string proper() const;
  /// The rules text: plain text, "\r\n" between lines of a block, "\r\n\r\n" between paragraphs.
  std::string content() const;
  /// The lower-cased words of a display name with blanks; otherwise the display name itself.
  std::vector<std::string> keywords() const;

  struct actions {
    /// Display names of all entries, ascending in plain code-point order.
    std::vector<std::string> names() const;
    /// The first entry (declaration order) whose key or display name equals the text ignoring
    /// letter case; nothing is trimmed.
    std::optional<DnDRules> getRuleFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 141 entries in declaration order.
    static const std::vector<DnDRules>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
