#pragma once

// The identifiers of the segues between the program's screens. A screen performs a segue by a
// case's raw value and recognises it in `prepare` by comparing raw values; the program's storyboard
// declares each one once.

#include "framework/support/case_table.h"

#include <cstdint>
#include <string>

namespace velmora {

class DnDSegue : public quorin::CaseTable<DnDSegue> {
public:
  enum Case : std::uint8_t {
#define DND_SEGUE_CASE(name) name,
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_CASE
  };

  constexpr DnDSegue(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  /// The identifier as a segue carries it.
  std::string identifier() const {
    return rawValue();
  }

  friend constexpr bool operator==(DnDSegue, DnDSegue) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
