#pragma once

// The kinds of spell component named by the rules reference, with their rules texts. A spell's
// components line is free text and is never parsed into these.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpellComponents : public CaseTable<DnDSpellComponents> {
public:
  enum Case : std::uint8_t {
#define DND_SPELL_COMPONENTS_CASE(name, ...) name,
#include "framework/rules/dnd_spell_components.def"
  };

  constexpr DnDSpellComponents(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSpellComponents, DnDSpellComponents) = default;

  /// Display name with the abbreviation ("Divine Focus (DF)").
  std::string proper() const;
  /// The paragraphs of the rules text, in reading order (two to four).
  std::vector<std::string> description() const;

  // Both lists are in ascending order of the display names and pair up by position.
  struct actions {
    std::vector<std::string> names() const;
    /// Each kind's paragraphs joined by "\r\n\r\n".
    std::vector<std::string> descriptions() const;
  };

  struct constants {
    /// The six kinds in declaration order.
    static const std::vector<DnDSpellComponents>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
