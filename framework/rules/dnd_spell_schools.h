#pragma once

// The eight schools of magic, with their rules descriptions.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

class DnDSpellSchools : public CaseTable<DnDSpellSchools> {
public:
  // Declaration order is also alphabetical.
  enum Case : std::uint8_t {
#define DND_SPELL_SCHOOLS_CASE(name, ...) name,
#include "framework/rules/dnd_spell_schools.def"
  };

  constexpr DnDSpellSchools(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDSpellSchools, DnDSpellSchools) = default;

  /// Display name: the raw value with a capital first letter ("Evocation").
  std::string proper() const;
  /// The school's palette colour.
  platform::graphics::Color color() const;
  /// The paragraphs of the school's rules text, in reading order (one or two).
  std::vector<std::string> description() const;

  struct actions {
    /// Display names of `constants::all()`, in its order.
    std::vector<std::string> allNames() const;
    /// The first paragraph of each school, parallel to `allNames()`.
    std::vector<std::string> descriptions() const;
    /// The school whose display name equals the text ignoring letter case; none otherwise.
    std::optional<DnDSpellSchools> getSpellSchoolFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The eight schools in declaration order.
    static const std::vector<DnDSpellSchools>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
