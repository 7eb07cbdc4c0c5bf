/*
 * Serves the title, question and pane of a CEIPages value from one compile-time table. The .def
 * list expands into the rows, and the rows feed the lookup index. question() and pane() pick a row
 * by the case's numeric value, while title() goes through displayName().
 */
#include "app/universal/creator_pages/cei_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// #name makes rawValue the case's own identifier, so renaming a case in the .def changes its raw
// value.
struct CEIPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CEIPages::Case.
constexpr auto kCEIPagesRows = std::to_array<CEIPagesRow>({
#define CEI_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cei_pages.def"
});

} // namespace

const CEIPages::Index& CEIPages::caseIndex() {
  static const Index index(kCEIPagesRows);
  return index;
}

std::int64_t CEIPages::index() const {
  return pagePosition(*this);
}

std::string CEIPages::title() const {
  return displayName();
}

std::string CEIPages::question() const {
  return std::string(kCEIPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CEIPages::pane() const {
  return kCEIPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
