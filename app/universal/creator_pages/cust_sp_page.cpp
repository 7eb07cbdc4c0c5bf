/*
 * Answers for a CustSpPage from a table expanded from the .def list. The case value selects the
 * row for question() and pane(), displayName() supplies the title, and pagePosition() supplies the
 * index. Raw-value lookup uses an index made from the same rows.
 */
#include "app/universal/creator_pages/cust_sp_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CustSpPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CustSpPage::Case.
constexpr auto kCustSpPageRows = std::to_array<CustSpPageRow>({
#define CUST_SP_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_sp_page.def"
});

} // namespace

// Returned by reference to one shared static, so later calls don't rebuild it.
const CustSpPage::Index& CustSpPage::caseIndex() {
  static const Index index(kCustSpPageRows);
  return index;
}

std::int64_t CustSpPage::index() const {
  return pagePosition(*this);
}

std::string CustSpPage::title() const {
  return displayName();
}

std::string CustSpPage::question() const {
  return std::string(kCustSpPageRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CustSpPage::pane() const {
  return kCustSpPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
