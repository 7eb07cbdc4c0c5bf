#pragma once

// The built-in character backgrounds (the acolyte of the open rules). Stores and content files
// keep a background by its raw value. The cases come from tools/catalogues/dnd_backgrounds.txt.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDBackgrounds : public CaseTable<DnDBackgrounds> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/backgrounds/dnd_backgrounds_cases.inc"
  };

  constexpr DnDBackgrounds(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDBackgrounds, DnDBackgrounds) = default;

  /// Display name, the capitalised raw value ("Acolyte"); also the name by which the background
  /// owns features.
  std::string proper() const;

  struct actions {
    /// The first background whose display name equals the text once both are lower-cased; the
    /// raw value is not compared separately and nothing is trimmed.
    std::optional<DnDBackgrounds> getBackgroundFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    static const std::vector<DnDBackgrounds>& all();
    static const std::vector<std::string>& allNames();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
