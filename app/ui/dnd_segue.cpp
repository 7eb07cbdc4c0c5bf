/*
 * Expands dnd_segue.def into a table of segue names and not-built flags, which the accessors index
 * by the case's value. The rows follow the enum's order because the header expands the same list.
 */
#include "app/ui/dnd_segue.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace velmora {

namespace {

using platform::ui::NotBuiltYet;

struct DnDSegueRow {
  std::string_view rawValue;
  bool leadsToScreenNotBuilt;
};

// A shown segue's source and destination are dropped, so both macros yield the same kind of row.
constexpr auto kSegueRows = std::to_array<DnDSegueRow>({
#define DND_SEGUE_CASE(name, Destination, Sender) {#name, std::is_same_v<Destination, NotBuiltYet>},
#define DND_SEGUE_SHOWN(name, Destination, Sender, source, destination)                                      \
  DND_SEGUE_CASE(name, Destination, Sender)
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_SHOWN
#undef DND_SEGUE_CASE
});

} // namespace

const DnDSegue::Index& DnDSegue::caseIndex() {
  // Built from the rows on the first call, then shared.
  static const Index index(kSegueRows);
  return index;
}

platform::ui::SegueId<platform::ui::ViewController> DnDSegue::id() const {
  return {kSegueRows[value_].rawValue};
}

bool DnDSegue::leadsToScreenNotBuilt() const {
  return kSegueRows[value_].leadsToScreenNotBuilt;
}

} // namespace velmora
