#include "app/universal/selection_groups/uvl_selection_group.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> tagNames(const std::vector<UVLTag>& tags) {
  std::vector<std::string> names;
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  return names;
}

TEST(UVLSelectionGroupTest, NamesAndTagsOfEachSource) {
  testing::ScopedStore store;
  auto* stored = store.context().insert<CustomPSelectionGroup>();
  stored->setName("Boons");
  stored->setTags("Darkvision");
  auto* unnamed = store.context().insert<CustomPSelectionGroup>();

  const UVLSelectionGroup homeMade{true, std::nullopt, stored};
  EXPECT_EQ(homeMade.name(), "Boons");
  EXPECT_EQ(tagNames(homeMade.tags()), (std::vector<std::string>{"Darkvision", "Type: Selection Group"}));
  const UVLSelectionGroup builtIn{false, quorin::DnDSelectionGroup::rangerFightingStyles, nullptr};
  EXPECT_EQ(builtIn.name(), "Ranger Fighting Styles");
  EXPECT_EQ(tagNames(builtIn.tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Selection Group"}));

  EXPECT_EQ((UVLSelectionGroup{true, std::nullopt, unnamed}.name()), "custom selection group - error");
  EXPECT_EQ((UVLSelectionGroup{false, std::nullopt, nullptr}.name()), "std selection group - error");
  ASSERT_TRUE(store.context().deleteObject(stored));
  EXPECT_EQ(homeMade.name(), "custom selection group - error");
  EXPECT_TRUE(homeMade.tags().empty());
}

TEST(UVLSelectionGroupTest, AllGroupsAreSortedByNameBuiltInFirst) {
  testing::ScopedStore store;
  store.context().insert<CustomPSelectionGroup>()->setName("Ranger Fighting Styles");
  store.context().insert<CustomPSelectionGroup>()->setName("aardvark tricks");
  const UVLSelectionGroup::List all = UVLSelectionGroup::allSelectionGroups(true, true);
  ASSERT_EQ(all.size(), quorin::DnDSelectionGroup::allCases().size() + 2);
  EXPECT_EQ(all.back()->name(), "aardvark tricks");
  for (std::size_t position = 1; position < all.size(); ++position) {
    if (all[position]->name() == all[position - 1]->name()) {
      EXPECT_FALSE(all[position - 1]->isCustom);
      EXPECT_TRUE(all[position]->isCustom);
    }
  }
  EXPECT_EQ(UVLSelectionGroup::allSelectionGroups(false, true).size(), 2u);
  EXPECT_EQ(UVLSelectionGroup::allSelectionGroups(true, false).size(),
            quorin::DnDSelectionGroup::allCases().size());
}

} // namespace
} // namespace velmora
