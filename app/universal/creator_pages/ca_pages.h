#pragma once

// The pages of the armor creator. The creator keeps no table of its own: page i of its paged form
// is the case at position i of `allCases()`, built once and shared by every reader.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <string>

namespace velmora {

class CAPages : public quorin::CaseTable<CAPages> {
public:
  enum Case : std::uint8_t {
#define CA_PAGES_CASE(name, ...) name,
#include "app/universal/creator_pages/ca_pages.def"
  };

  constexpr CAPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CAPages, CAPages) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;
  /// The raw value in capitalised words, but "Base AC" and "Bonus AC" for the armor-class pages.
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
