#pragma once

// The pages of the campaign character editor, and the one list of pages its review summarises.
// Both lists are defined here once; every reader shares them.

#include "app/universal/creator_pages/creator_pane.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class NCCPages : public quorin::CaseTable<NCCPages> {
public:
  enum Case : std::uint8_t {
#define NCC_PAGES_CASE(name, ...) name,
#include "app/universal/creator_pages/ncc_pages.def"
#undef NCC_PAGES_CASE
  };

  constexpr NCCPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(NCCPages, NCCPages) = default;

  /// Every page in editor order: page i is entry i.
  static const std::vector<NCCPages>& pages() {
    return allCases();
  }
  /// The pages the review page summarises, in its row order: `stats` first, and without the name,
  /// subrace, spell slots, player name, colour, icon and review pages.
  static const std::vector<NCCPages>& reviewPages();
  /// One row title per review page: each page's title, "Race/Subrace" for the race.
  static std::vector<std::string> reviewTitles();

  /// The page's position in `pages()`.
  std::int64_t index() const;
  std::string title() const;
  std::string question() const;
  /// The kind of pane the page shows.
  CreatorPane pane() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora
