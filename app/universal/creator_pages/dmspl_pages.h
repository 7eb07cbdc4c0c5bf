#pragma once

// The pages of the creator of PDF-location tiles, which reopen a library PDF at a chosen place.
// The creator keeps no list of its own: page i of its paged form is the case at position i of
// `allCases()`. Pages are compared and stored by raw value, the case name.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class DMSPLPages : public quorin::CaseTable<DMSPLPages> {
public:
  enum Case : std::uint8_t {
#define DMSPL_PAGES_CASE(name, ...) name,
#include "app/universal/creator_pages/dmspl_pages.def"
  };

  constexpr DMSPLPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DMSPLPages, DMSPLPages) = default;

  /// The raw value in capitalised words, except "Additional Information", "PDF" and "Location".
  std::string title() const;
  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t pageIndex() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::DMSPLPages> {
  std::size_t operator()(velmora::DMSPLPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
