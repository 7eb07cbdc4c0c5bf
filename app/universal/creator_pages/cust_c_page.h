#pragma once

// The pages of the class creator. The cases are declared in an order of their own; the paged form
// shows `ordered()`, 23 of the 24 cases (the class creator has no languages page), and a page's
// position in it is its page index.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class CustCPage : public quorin::CaseTable<CustCPage> {
public:
  enum Case : std::uint8_t {
#define CUST_C_PAGE_CASE(name, title, question, pane) name,
#include "app/universal/creator_pages/cust_c_page.def"
  };

  constexpr CustCPage(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CustCPage, CustCPage) = default;

  /// The pages in the order the paged form shows them.
  static const std::vector<CustCPage>& ordered();
  /// The page's position in `ordered()`; 0 for a page that is not in it (`languages`).
  std::int64_t index() const;
  std::string title() const;
  /// What the page asks the user.
  std::string question() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
