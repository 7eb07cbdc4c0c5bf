#pragma once

// The kinds of spell component named by the rules reference, with their rules texts. A spell's
// components line is free text and is never parsed into these.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpellComponents {
public:
  enum Case : std::uint8_t {
    verbal,
    somatic,
    material,
    focus,
    divineFocus,
    xp,
  };

  constexpr DnDSpellComponents(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The stored form, the case name ("divineFocus").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value; anything else gives none.
  static std::optional<DnDSpellComponents> fromRawValue(std::string_view raw);
  /// The six kinds in declaration order.
  static const std::vector<DnDSpellComponents>& allCases();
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
  Case value_;
};

} // namespace quorin
