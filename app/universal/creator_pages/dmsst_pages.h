#pragma once

// The pages of the simple-text tile creator: page i of its paged form is the case at position i of
// `allCases()`, with its title, its question as the subtitle and the kind of pane it shows.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class DMSSTPages : public quorin::CaseTable<DMSSTPages> {
public:
  enum Case : std::uint8_t {
#define DMSST_PAGES_CASE(name, title, question, pane) name,
#include "app/universal/creator_pages/dmsst_pages.def"
  };

  constexpr DMSSTPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(DMSSTPages, DMSSTPages) = default;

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
struct std::hash<velmora::DMSSTPages> {
  std::size_t operator()(velmora::DMSSTPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
