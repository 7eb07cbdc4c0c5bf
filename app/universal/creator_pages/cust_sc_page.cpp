/*
 * Hands out the subclass pages' texts as views into a compile-time table, without copying. title()
 * reads its row directly and does not go through displayName().
 */
#include "app/universal/creator_pages/cust_sc_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct ScPagePageRow {
  std::string_view rawValue;
  std::string_view title;
  std::string_view question;
  CreatorPane pane;
};

// The views returned by title() and question() stay valid for the whole run, because this table
// and its text have static storage.
constexpr auto kScPageRows = std::to_array<ScPagePageRow>({
#define CUST_SC_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_sc_page.def"
});

} // namespace

const CustSCPage::Index& CustSCPage::caseIndex() {
  static const Index index(kScPageRows);
  return index;
}

std::int64_t CustSCPage::index() const {
  return pagePosition(*this);
}

std::string_view CustSCPage::title() const {
  return kScPageRows[value_].title;
}

std::string_view CustSCPage::question() const {
  return kScPageRows[value_].question;
}

CreatorPane CustSCPage::pane() const {
  return kScPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
