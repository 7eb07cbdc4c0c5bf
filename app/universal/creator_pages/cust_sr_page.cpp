/*
 * Ties each CustSRPage to its question, pane and title through a single row table. The table is
 * constexpr, so it exists before any call, while the lookup index over it is built on first use.
 * Reordering the .def moves the rows.
 */
#include "app/universal/creator_pages/cust_sr_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CustSRPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CustSRPage::Case.
constexpr auto kCustSRPageRows = std::to_array<CustSRPageRow>({
#define CUST_SR_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_sr_page.def"
});

} // namespace

const CustSRPage::Index& CustSRPage::caseIndex() {
  static const Index index(kCustSRPageRows);
  return index;
}

std::int64_t CustSRPage::index() const {
  return pagePosition(*this);
}

std::string CustSRPage::title() const {
  return displayName();
}

// Returns an owned copy, while the table itself keeps only views of the text.
std::string CustSRPage::question() const {
  return std::string(kCustSRPageRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CustSRPage::pane() const {
  return kCustSRPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
