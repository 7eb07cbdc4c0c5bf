#pragma once

// The pages of the feature creator: the feature's name, kind, level and text, then one page per
// kind of special effect a feature can grant, then its source, tags and a review. Pages are compared
// and stored by raw value, the case name.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class CFPages : public quorin::CaseTable<CFPages> {
public:
  enum Case : std::uint8_t {
#define CF_PAGES_CASE(name, ...) name,
#include "app/universal/creator_pages/cf_pages.def"
  };

  constexpr CFPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CFPages, CFPages) = default;

  /// The title of the page's kind: the raw value in capitalised words, except
  /// "Conditions/Resistances" and "Spell Save DC".
  std::string title() const;
  /// The page's question, shown under its title.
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
struct std::hash<velmora::CFPages> {
  std::size_t operator()(velmora::CFPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
