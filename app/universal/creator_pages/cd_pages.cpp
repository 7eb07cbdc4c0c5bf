/*
 * Serves a creator's page titles, questions and pane kinds from a constant table generated from
 * its page list.
 */
#include "app/universal/creator_pages/cd_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CDPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CDPages::Case.
constexpr auto kCDPagesRows = std::to_array<CDPagesRow>({
#define CD_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cd_pages.def"
});

} // namespace

const CDPages::Index& CDPages::caseIndex() {
  // Built from the rows on the first call and shared by later ones.
  static const Index index(kCDPagesRows);
  return index;
}

std::int64_t CDPages::index() const {
  return pagePosition(*this);
}

std::string CDPages::title() const {
  return displayName();
}

std::string CDPages::question() const {
  // The case value picks the row, so the table must keep the order of the enum.
  return std::string(kCDPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CDPages::pane() const {
  return kCDPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
