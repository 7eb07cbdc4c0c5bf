/*
 * Serves the armor creator's page texts and pane kinds from a constant table generated from the
 * page list.
 */
#include "app/universal/creator_pages/ca_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

namespace {

struct CaPagesPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// The raw value is the case's identifier turned into text, so renaming a case changes it. The pane
// entry must name a CreatorPane enumerator.
constexpr auto kCaPagesRows = std::to_array<CaPagesPageRow>({
#define CA_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/ca_pages.def"
});

} // namespace

const CAPages::Index& CAPages::caseIndex() {
  static const Index index(kCaPagesRows);
  return index;
}

std::int64_t CAPages::index() const {
  return pagePosition(*this);
}

std::string CAPages::title() const {
  return displayName();
}

std::string CAPages::question() const {
  // The case value is the row position, as enum and table expand the same list.
  return std::string(kCaPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CAPages::pane() const {
  return kCaPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
