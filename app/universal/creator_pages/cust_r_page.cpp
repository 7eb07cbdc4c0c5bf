/*
 * Provides the title, question, pane and position of a CustRPage from one constexpr table. The
 * .def list fixes the row order, which question() and pane() depend on. The raw-value index is
 * built from the same rows when first needed.
 */
#include "app/universal/creator_pages/cust_r_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// The pane column is written as a bare name in the .def; the macro adds the CreatorPane:: prefix.
struct CustRPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CustRPage::Case.
constexpr auto kCustRPageRows = std::to_array<CustRPageRow>({
#define CUST_R_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_r_page.def"
});

} // namespace

const CustRPage::Index& CustRPage::caseIndex() {
  static const Index index(kCustRPageRows);
  return index;
}

std::int64_t CustRPage::index() const {
  return pagePosition(*this);
}

std::string CustRPage::title() const {
  return displayName();
}

std::string CustRPage::question() const {
  return std::string(kCustRPageRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CustRPage::pane() const {
  return kCustRPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
