/*
 * Holds the character editor's page table and the separate, hand-ordered list of pages for its
 * review. A page's title, question and pane follow from its case, while the review takes its rows
 * from `reviewPages()` and their labels from `reviewTitles()`, which run in parallel.
 */
#include "app/universal/creator_pages/ncc_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct NccPagesPageRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Raises only a leading ASCII lowercase letter and leaves the rest alone: "stats" becomes "Stats",
// but "spellSlots" would become "SpellSlots", so a title of several words must be given in the
// page list. Empty text stays empty.
std::string nccPagesCapitalised(std::string_view rawValue) {
  std::string text(rawValue);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Indexed by NCCPages::Case; a page without a fixed title shows its raw value capitalised.
constexpr auto kNccPagesRows = std::to_array<NccPagesPageRow>({
#define NCC_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/ncc_pages.def"
#undef NCC_PAGES_CASE
});

} // namespace

const NCCPages::Index& NCCPages::caseIndex() {
  static const Index index(kNccPagesRows, [](const NccPagesPageRow& row) {
    return row.displayName.empty() ? nccPagesCapitalised(row.rawValue) : std::string(row.displayName);
  });
  return index;
}

// Written by hand, so a page added to the page list does not appear here by itself.
const std::vector<NCCPages>& NCCPages::reviewPages() {
  static const std::vector<NCCPages> pages{
      stats,
      initiativeBonus,
      ac,
      hp,
      passivePerception,
      inspiration,
      classes,
      race,
      background,
      savingThrows,
      skills,
      alignment,
      image,
      additionalNotes,
      spells,
      equipment,
      characterActions,
  };
  return pages;
}

std::vector<std::string> NCCPages::reviewTitles() {
  std::vector<std::string> titles;
  // Only the label changes for race; its own `title()` stays "Race".
  for (NCCPages page : reviewPages())
    titles.push_back(page == race ? "Race/Subrace" : page.title());
  return titles;
}

std::int64_t NCCPages::index() const {
  return pagePosition(*this);
}

std::string NCCPages::title() const {
  return displayName();
}

std::string NCCPages::question() const {
  return std::string(kNccPagesRows[static_cast<std::size_t>(value_)].question);
}

CreatorPane NCCPages::pane() const {
  return kNccPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
