/*
 * Keeps what CMIPages shows on each page in a constexpr table and reads it back by case. The
 * lookup index is made from the same rows, so raw values and page text come from one .def line.
 */
#include "app/universal/creator_pages/cmi_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CMIPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CMIPages::Case.
constexpr auto kCMIPagesRows = std::to_array<CMIPagesRow>({
#define CMI_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cmi_pages.def"
});

} // namespace

const CMIPages::Index& CMIPages::caseIndex() {
  static const Index index(kCMIPagesRows);
  return index;
}

std::int64_t CMIPages::index() const {
  return pagePosition(*this);
}

std::string CMIPages::title() const {
  return displayName();
}

std::string CMIPages::question() const {
  return std::string(kCMIPagesRows[static_cast<std::size_t>(value())].question);
}

// There is no range check: the value must be a declared case, as a larger number would read past
// the table.
CreatorPane CMIPages::pane() const {
  return kCMIPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
