#pragma once

// The pages of the selection-group creator: page i of its paged form is the case at position i of
// `allCases()`; the creator titles each page and asks its question.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class CFGPages : public quorin::CaseTable<CFGPages> {
public:
  enum Case : std::uint8_t {
#define CFG_PAGES_CASE(name, pane) name,
#include "app/universal/creator_pages/cfg_pages.def"
  };

  constexpr CFGPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CFGPages, CFGPages) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::CFGPages> {
  std::size_t operator()(velmora::CFGPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
