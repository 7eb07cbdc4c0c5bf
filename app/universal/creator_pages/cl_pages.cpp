/*
 * Gives CLPages its titles, questions, panes and raw-value index from a single table. A new page
 * needs only a line in the .def, since the macro writes its row. The row's place in the list is
 * what question() and pane() rely on.
 */
#include "app/universal/creator_pages/cl_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct ClPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CLPages::Case.
constexpr auto kClPagesRows = std::to_array<ClPagesRow>({
#define CL_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cl_pages.def"
});

} // namespace

const CLPages::Index& CLPages::caseIndex() {
  static const Index index(kClPagesRows);
  return index;
}

std::int64_t CLPages::index() const {
  return pagePosition(*this);
}

std::string CLPages::title() const {
  return displayName();
}

// The text is copied out of the table, so the caller owns the string it gets.
std::string CLPages::question() const {
  return std::string(kClPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CLPages::pane() const {
  return kClPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
