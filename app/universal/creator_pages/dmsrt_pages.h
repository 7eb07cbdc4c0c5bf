#pragma once

// The pages of the roll-table tile creator: page i of its paged form is the case at position i of
// `allCases()`, with its title, its question as the subtitle and the kind of pane it shows.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class DMSRTPages : public quorin::CaseTable<DMSRTPages> {
public:
  enum Case : std::uint8_t {
#define DMSRT_PAGES_CASE(name, title, question, pane) name,
#include "app/universal/creator_pages/dmsrt_pages.def"
  };

  constexpr DMSRTPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DMSRTPages, DMSRTPages) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  std::string title() const;
  /// What the page asks the user.
  std::string question() const;
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::DMSRTPages> {
  std::size_t operator()(velmora::DMSRTPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
