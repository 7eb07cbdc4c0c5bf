#pragma once

// The class spell lists a spell can belong to. The cases and their order come from
// tools/catalogues/dnd_spell_casting_classes.txt.

#include "framework/support/case_table.h"

#include "framework/data/classes/dnd_classes.h"
#include "platform/graphics/forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpellCastingClasses : public CaseTable<DnDSpellCastingClasses> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint8_t {
#include "framework/data/spells/dnd_spell_casting_classes_cases.inc"
  };

  constexpr DnDSpellCastingClasses(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDSpellCastingClasses, DnDSpellCastingClasses) = default;

  /// Display name, the capitalised raw value ("Wizard").
  std::string proper() const;
  /// Short code ("WIZ", "RANG").
  std::string short_() const;
  /// The class of the same name.
  DnDClasses correspondingClass() const;
  /// The list's colour in tables and filters (opaque).
  platform::graphics::Color color() const;

  struct actions {
    /// Display names in declaration order.
    std::vector<std::string> allNames() const;
    /// The first list whose display name equals the text once both are lower-cased; nothing is
    /// trimmed.
    std::optional<DnDSpellCastingClasses> getCasterFrom(const std::optional<std::string>& string) const;
    /// The short codes of `classes`, in the order given, joined by ", "; empty for no lists.
    std::string readableShorts(const std::vector<DnDSpellCastingClasses>& classes) const;
  };

  struct constants {
    /// The eight lists in declaration order.
    static const std::vector<DnDSpellCastingClasses>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
