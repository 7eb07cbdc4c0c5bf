/*
 * Derives its rows from the page list that also generates the header's enum, which lets the case
 * value serve as the row number. That number selects the question and the pane, and the position
 * in the form is found separately by raw value.
 */
#include "app/universal/creator_pages/dmsst_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmsstPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSSTPages::Case.
constexpr auto kDmsstPagesRows = std::to_array<DmsstPagesRow>({
#define DMSST_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmsst_pages.def"
});

} // namespace

const DMSSTPages::Index& DMSSTPages::caseIndex() {
  // A local static is initialised once, even when several threads make the first call together.
  static const Index index(kDmsstPagesRows);
  return index;
}

std::int64_t DMSSTPages::index() const {
  return pagePosition(*this);
}

std::string DMSSTPages::title() const {
  return displayName();
}

std::string DMSSTPages::question() const {
  return std::string(kDmsstPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSSTPages::pane() const {
  return kDmsstPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
