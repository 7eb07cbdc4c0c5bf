#pragma once

// The identifiers of the segues between the program's screens, each declared once in
// dnd_segue.def. A screen whose destination is built names its segue by a typed constant beside
// its scenes (the destination's class and the sender it carries); a segue to a screen still to be
// built is performed by its case here, and the storyboard logs once that it leads nowhere yet.

#include "framework/support/case_table.h"
#include "platform/ui/forward.h"
#include "platform/ui/storyboard_ids.h"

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
  /// The segue as a view controller performs it, without the destination's class.
  platform::ui::SegueId<platform::ui::ViewController> id() const;

  friend constexpr bool operator==(DnDSegue, DnDSegue) = default;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
