/*
 * Backs CIPages with a constexpr row table built from the .def list. question() and pane() use the
 * case value as the row number, title() asks displayName(), and index() hands the page to
 * pagePosition().
 */
#include "app/universal/creator_pages/ci_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CIPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CIPages::Case.
constexpr auto kCIPagesRows = std::to_array<CIPagesRow>({
#define CI_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/ci_pages.def"
});

} // namespace

// The function-local static is initialised once, even when several threads make the first call
// together.
const CIPages::Index& CIPages::caseIndex() {
  static const Index index(kCIPagesRows);
  return index;
}

std::int64_t CIPages::index() const {
  return pagePosition(*this);
}

std::string CIPages::title() const {
  return displayName();
}

std::string CIPages::question() const {
  return std::string(kCIPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CIPages::pane() const {
  return kCIPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
