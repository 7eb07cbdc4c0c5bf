#pragma once

// The pages of the table creator, where a feature's table effect is built. The creator keeps no
// list of its own: page i of its paged form is the case at position i of `allCases()`.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

class TPages : public quorin::CaseTable<TPages> {
public:
  enum Case : std::uint8_t {
#define T_PAGES_CASE(name) name,
#include "app/universal/creator_pages/t_pages.def"
  };

  constexpr TPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(TPages, TPages) = default;

  /// The page's position in `allCases()`, found by its raw value; 0 when it is not there.
  std::int64_t index() const;

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::TPages> {
  std::size_t operator()(velmora::TPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
