#include "app/ui/dnd_segue.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DnDSegueRow {
  std::string_view rawValue;
};

constexpr auto kSegueRows = std::to_array<DnDSegueRow>({
#define DND_SEGUE_CASE(name) {#name},
#include "app/ui/dnd_segue.def"
#undef DND_SEGUE_CASE
});

} // namespace

const DnDSegue::Index& DnDSegue::caseIndex() {
  static const Index index(kSegueRows);
  return index;
}

platform::ui::SegueId<platform::ui::ViewController> DnDSegue::id() const {
  return {kSegueRows[value_].rawValue};
}

} // namespace velmora
