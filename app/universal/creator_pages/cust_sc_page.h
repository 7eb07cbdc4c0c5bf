#pragma once

// The pages of the subclass creator. The creator keeps no table of its own: page i of its paged form
// is the case at position i of `allCases()`, built once and shared by every reader.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <string_view>

namespace velmora {

class CustSCPage : public quorin::CaseTable<CustSCPage> {
public:
  enum Case : std::uint8_t {
#define CUST_SC_PAGE_CASE(name, title, question, pane) name,
#include "app/universal/creator_pages/cust_sc_page.def"
  };

  constexpr CustSCPage(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CustSCPage, CustSCPage) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  std::string_view title() const;
  /// The page's prompt, under its title.
  std::string_view question() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
