#pragma once

// Where a creator finds a page in its paged form: the page's position in its enumeration's list of
// every case, compared by raw value.

#include <cstddef>
#include <cstdint>

namespace velmora {

/// 0 when the page is not in the list.
template <class Page>
std::int64_t pagePosition(const Page& page) {
  const auto& pages = Page::allCases();
  for (std::size_t position = 0; position < pages.size(); ++position)
    if (pages[position].rawValue() == page.rawValue()) return static_cast<std::int64_t>(position);
  return 0;
}

} // namespace velmora
