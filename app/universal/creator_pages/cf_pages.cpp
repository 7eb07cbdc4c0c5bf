/*
 * Looks up the text and pane of a feature page in a compile-time table expanded from the .def
 * list. The header expands the same list into Case, which keeps row i and case i together.
 */
#include "app/universal/creator_pages/cf_pages.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// rawValue has its own column in the .def here, so renaming a case leaves its raw value unchanged.
struct CfPagesPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CFPages::Case.
constexpr auto kCfPagesRows = std::to_array<CfPagesPageRow>({
#define CF_PAGES_CASE(name, rawValue, title, question, pane) {rawValue, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cf_pages.def"
});

} // namespace

const CFPages::Index& CFPages::caseIndex() {
  static const Index index(kCfPagesRows);
  return index;
}

std::string CFPages::title() const {
  return displayName();
}

std::string CFPages::question() const {
  return std::string(kCfPagesRows[value_].question);
}

CreatorPane CFPages::pane() const {
  return kCfPagesRows[value_].pane;
}

} // namespace velmora
