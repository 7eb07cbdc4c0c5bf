/*
 * Serves the class creator's pages from two separate orders. The table follows the declaration
 * order, and question() and pane() read it by case value. The paged form follows the hand-written
 * list in ordered(), and index() searches that list. The two numbers for one page may differ, so a
 * page index must not be used as a row number.
 */
#include "app/universal/creator_pages/cust_c_page.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CustCPageRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CustCPage::Case.
constexpr auto kCustCPageRows = std::to_array<CustCPageRow>({
#define CUST_C_PAGE_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/cust_c_page.def"
});

} // namespace

const CustCPage::Index& CustCPage::caseIndex() {
  static const Index index(kCustCPageRows);
  return index;
}

const std::vector<CustCPage>& CustCPage::ordered() {
  // Built once and shared. A case added to the .def does not appear here by itself: until it is
  // listed, the form leaves it out and index() gives 0 for it.
  static const std::vector<CustCPage> pages{name,
                                            description,
                                            primaryStats,
                                            secondaryStats,
                                            hitDice,
                                            armorProficiencies,
                                            weaponProficiencies,
                                            toolProficiencies,
                                            savingThrows,
                                            numSkills,
                                            skills,
                                            startingEquipment,
                                            abilityScoreIncrease,
                                            features,
                                            unlockLevel,
                                            subclasses,
                                            spells,
                                            customSpellList,
                                            icon,
                                            color,
                                            source,
                                            tags,
                                            review};
  return pages;
}

std::int64_t CustCPage::index() const {
  const auto& pages = ordered();
  // A linear search by raw value: startingEquipment, for example, is found after eleven other
  // pages and gives 11.
  for (std::size_t position = 0; position < pages.size(); ++position)
    if (pages[position].rawValue() == rawValue()) return static_cast<std::int64_t>(position);
  // Also the position of name, so a caller can't tell an unlisted page from the first one by this
  // result.
  return 0;
}

std::string CustCPage::title() const {
  return displayName();
}

std::string CustCPage::question() const {
  return std::string(kCustCPageRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CustCPage::pane() const {
  return kCustCPageRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
