/*
 * Keeps the text and pane of each page in a constant table expanded from a page list, with the
 * case value as row number. The position in the form does not use that number: it is searched for
 * in `allCases()` by raw value.
 */
#include "app/universal/creator_pages/dmsgd_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// The macro fills these fields by position; swapping two of the text fields would still compile
// but would mix up their contents.
struct DmsgdPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSGDPages::Case.
constexpr auto kDmsgdPagesRows = std::to_array<DmsgdPagesRow>({
#define DMSGD_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmsgd_pages.def"
});

} // namespace

const DMSGDPages::Index& DMSGDPages::caseIndex() {
  static const Index index(kDmsgdPagesRows);
  return index;
}

std::int64_t DMSGDPages::index() const {
  return pagePosition(*this);
}

std::string DMSGDPages::title() const {
  return displayName();
}

std::string DMSGDPages::question() const {
  return std::string(kDmsgdPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSGDPages::pane() const {
  return kDmsgdPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
