/*
 * Supplies the texts, pane and position of a CustBPage. One .def line becomes one table row, and
 * that row serves both the lookup index and the direct reads in question() and pane(). title() is
 * left to displayName().
 */
#include "app/universal/creator_pages/cust_b_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CustBPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CustBPage::Case.
constexpr auto kCustBPageRows = std::to_array<CustBPageRow>({
#define CUST_B_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_b_page.def"
});

} // namespace

const CustBPage::Index& CustBPage::caseIndex() {
  static const Index index(kCustBPageRows);
  return index;
}

std::int64_t CustBPage::index() const {
  return pagePosition(*this);
}

std::string CustBPage::title() const {
  return displayName();
}

// Indexing is by case value, not by index(), so row order must match the order of Case.
std::string CustBPage::question() const {
  return std::string(kCustBPageRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CustBPage::pane() const {
  return kCustBPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
