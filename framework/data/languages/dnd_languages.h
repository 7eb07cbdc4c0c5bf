#pragma once

// The built-in languages that races, subraces and effects grant, plus two choice markers for "a
// language (or two) of the player's choice". Stores and content files keep a language by its raw
// value. The cases and their order come from tools/catalogues/dnd_languages.txt.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDTags;

class DnDLanguages : public CaseTable<DnDLanguages> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/languages/dnd_languages_cases.inc"
  };

  constexpr DnDLanguages(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDLanguages, DnDLanguages) = default;

  /// Display name ("Common", "Deep Speech", "Thieves' Cant", "Any Two Choices").
  std::string proper() const;
  /// Always empty.
  std::vector<DnDTags> tags() const;

  struct actions {
    /// Display names of all 28 cases, the choice markers included.
    std::vector<std::string> allNames() const;
    /// The display names in the order given, joined by ", "; empty for no languages.
    std::string stringFrom(const std::vector<DnDLanguages>& languages) const;
    /// The first language whose display name or raw value equals the text once apostrophes
    /// (' and ’) are removed, letters lower-cased and white space trimmed at both ends.
    std::optional<DnDLanguages> getLanguageFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 26 real languages: declaration order, except that druidic stands fourth.
    static const std::vector<DnDLanguages>& standard();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
