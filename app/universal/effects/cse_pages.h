#pragma once

// The pages the special-effect creator can show while one effect is built: each a question about
// the effect (its level, abilities, numbers, spells, equipment, group ...) with its page title.
// Pages are compared and stored by raw value, the case name.

#include "framework/support/case_table.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CSEPages : public quorin::CaseTable<CSEPages> {
public:
  enum Case : std::uint8_t {
#define CSE_PAGES_CASE(name, ...) name,
#include "app/universal/effects/cse_pages.def"
  };

  constexpr CSEPages(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  friend constexpr bool operator==(CSEPages, CSEPages) = default;

  /// The page title: a fixed text for five pages, otherwise the raw value in capitalised words.
  std::string title() const;
  /// The page's question, or "How does everything look?" for the pages without one.
  std::string question() const;

  /// The position of the first entry equal to `page`; none when the list does not hold it.
  static std::optional<std::size_t> firstIndex(const std::vector<CSEPages>& pages, CSEPages page);

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace velmora

template <>
struct std::hash<velmora::CSEPages> {
  std::size_t operator()(velmora::CSEPages page) const noexcept {
    return std::hash<std::string>()(page.rawValue());
  }
};
