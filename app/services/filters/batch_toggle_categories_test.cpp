// The categories of the batch export's toggles: one name and one state per category, and every
// kind a batch can hold in exactly one of them.

#include "app/services/filters/batch_toggle_categories.h"

#include "app/universal/object/uvl_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace velmora {
namespace {

std::size_t categoryNamed(const std::string& name) {
  const std::vector<std::string> names = toggleCategoryNames();
  return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
}

TEST(BatchToggleCategories, EveryRulesAndTableKindHasOneToggleWithAState) {
  const std::vector<std::string> names = toggleCategoryNames();
  ASSERT_EQ(names.size(), 21U);
  EXPECT_EQ(names.front(), "Classes");
  EXPECT_EQ(names.back(), "Dropdown Glossaries");
  for (const std::string& name : names)
    EXPECT_EQ(std::ranges::count(names, name), 1) << name << ": every category one kind's, in one place";
  for (const char* added : {"Armor", "Items", "Magic Items"})
    EXPECT_LT(categoryNamed(added), names.size()) << added;
  EXPECT_EQ(toggleCategoryStates({}, {}).size(), names.size());
  for (const UVLType kind : UVLType::allCases()) {
    std::size_t covering = 0;
    for (std::size_t category = 0; category < names.size(); ++category)
      covering += toggleCategoryCovers(category, kind) ? 1 : 0;
    const bool inNoBatch = kind == UVLType::pdfLocation || kind == UVLType::compendiumGroup;
    EXPECT_EQ(covering, inNoBatch ? 0U : 1U) << kind.rawValue();
  }
  EXPECT_TRUE(toggleCategoryCovers(categoryNamed("Features/Feats"), UVLType::feature));
}

TEST(BatchToggleCategories, ACategoryIsOnWhenAllItsRowsWithAStateAreChosen) {
  UVLObjectList objects;
  for (const UVLType::Case kind :
       {UVLType::spell, UVLType::spell, UVLType::spell, UVLType::classObject, UVLType::armor,
        UVLType::magicItem, UVLType::magicItem, UVLType::pdfLocation})
    objects.push_back(std::make_shared<UVLObject>(kind));
  const std::vector<std::optional<bool>> states{true, std::nullopt, true, false, true, true, false, true};
  const std::vector<bool> on = toggleCategoryStates(states, objects);
  EXPECT_TRUE(on[categoryNamed("Spells")]);   // the row without a state does not count
  EXPECT_FALSE(on[categoryNamed("Classes")]); // its only row is not chosen
  EXPECT_TRUE(on[categoryNamed("Armor")]);
  EXPECT_FALSE(on[categoryNamed("Magic Items")]); // one of two chosen
  EXPECT_FALSE(on[categoryNamed("Races")]);       // no rows at all
  EXPECT_EQ(std::ranges::count(on, true), 2);
  // Rows past the end of the states have none.
  EXPECT_EQ(toggleCategoryStates({true}, objects)[categoryNamed("Spells")], true);
}

} // namespace
} // namespace velmora
