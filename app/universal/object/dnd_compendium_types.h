#pragma once

// The kind of content list that the homebrew list shows (spells, monsters, … or the general
// compendium of every kind); the list chooses its content and its filter by it, and a DM-screen
// collection hands one to the list it opens.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class DnDCompendiumTypes : public quorin::CaseTable<DnDCompendiumTypes> {
public:
  enum Case : std::uint8_t {
#define DND_COMPENDIUM_TYPE(name) name,
#include "app/universal/object/dnd_compendium_types.def"
#undef DND_COMPENDIUM_TYPE
  };

  constexpr DnDCompendiumTypes(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DnDCompendiumTypes, DnDCompendiumTypes) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

/// Hashes as its raw value does.
template <>
struct std::hash<velmora::DnDCompendiumTypes> {
  std::size_t operator()(const velmora::DnDCompendiumTypes& kind) const noexcept {
    return std::hash<std::string>{}(kind.rawValue());
  }
};
