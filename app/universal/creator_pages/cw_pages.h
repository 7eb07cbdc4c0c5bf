#pragma once

// The pages of the weapon creator. The creator keeps no table of its own: page i of its paged form
// is the case at position i of `allCases()`, titled by its raw value in words, with its question
// as the subtitle.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class CWPages : public quorin::CaseTable<CWPages> {
public:
  enum Case : std::uint8_t {
#define CW_PAGES_CASE(name, question, pane) name,
#include "app/universal/creator_pages/cw_pages.def"
  };

  constexpr CWPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CWPages, CWPages) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  /// The raw value in capitalised words ("toHitAbility" is "To Hit Ability").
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

template <>
struct std::hash<velmora::CWPages> {
  std::size_t operator()(velmora::CWPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
