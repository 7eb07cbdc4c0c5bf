/*
 * Checks how effects are grouped by level and how a level is written at the end of a text.
 * effects() builds a list from names and levels, and summary() turns a grouping back into plain
 * names, so expected and actual groups compare by value and not by pointer. A separate test
 * compares the pointers, to show that the typed overload hands back the same objects.
 */
#include "framework/effects/vlse_protocol.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

/// The smallest effect: a name and a level.
class NamedEffect : public VLSEProtocol {
public:
  NamedEffect(std::string name, std::optional<std::int64_t> level)
      : VLSEProtocol(level), name(std::move(name)) {}
  std::string readable() const override { return name; }
  // Not a member of VLSEProtocol, so reading it through a group shows that the group kept the
  // concrete class.
  std::string name;
};

using Effects = std::vector<std::shared_ptr<VLSEProtocol>>;
/// A grouping written as (level, names).
using Summary = std::vector<std::pair<std::int64_t, std::vector<std::string>>>;

Effects effects(const std::vector<std::pair<std::string, std::optional<std::int64_t>>>& namedLevels) {
  Effects made;
  for (const auto& [name, level] : namedLevels)
    made.push_back(std::make_shared<NamedEffect>(name, level));
  return made;
}

template <typename Effect>
Summary summary(const std::vector<VLSELevelGroup<Effect>>& groups) {
  Summary written;
  for (const auto& [level, members] : groups) {
    std::vector<std::string> names;
    // A group may hold null entries, so they are written as a marker and not dereferenced.
    for (const auto& member : members)
      names.push_back(member ? member->readable() : "<null>");
    written.emplace_back(level, names);
  }
  return written;
}

TEST(VLSEProtocolTest, GroupsByLevel) {
  struct GroupCase {
    std::string what;
    Effects input;
    Summary groups;
  };
  const std::vector<GroupCase> cases{
      {"empty", {}, {}},
      {"levels 3, none, 1, 3",
       effects({{"A", 3}, {"B", std::nullopt}, {"C", 1}, {"D", 3}}),
       {{0, {"B"}}, {1, {"C"}}, {3, {"A", "D"}}}},
      {"level 0 and no level share group 0 in input order",
       effects({{"A", 0}, {"B", std::nullopt}, {"C", 0}}),
       {{0, {"A", "B", "C"}}}},
      {"a negative level comes first",
       effects({{"A", 2}, {"B", std::nullopt}, {"C", -4}}),
       {{-4, {"C"}}, {0, {"B"}}, {2, {"A"}}}},
      {"a null entry counts as no level",
       Effects{nullptr, std::make_shared<NamedEffect>("A", 1)},
       {{0, {"<null>"}}, {1, {"A"}}}},
  };
  for (const GroupCase& example : cases) {
    SCOPED_TRACE(example.what);
    // The input holds base-class pointers, so the non-template overload is chosen.
    EXPECT_EQ(summary(groupSpecialEffectsByLevel(example.input)), example.groups);
  }
}

TEST(VLSEProtocolTest, TypedGroupingKeepsTheClassAndTheObjects) {
  const auto first = std::make_shared<NamedEffect>("A", 5);
  const auto second = std::make_shared<NamedEffect>("B", 2);
  const auto third = std::make_shared<NamedEffect>("C", 5);
  // A vector of NamedEffect pointers does not convert to a vector of base pointers, so this call
  // takes the template overload.
  const std::vector<VLSELevelGroup<NamedEffect>> groups =
      groupSpecialEffectsByLevel(std::vector<std::shared_ptr<NamedEffect>>{first, second, third});
  // Ends the test on a wrong count, as the indexing below would run past a shorter result.
  ASSERT_EQ(groups.size(), 2u);
  // Groups ascend by level: index 0 is level 2, index 1 is level 5.
  EXPECT_EQ(groups[0].second.front(), second);
  EXPECT_EQ(groups[1].second, (std::vector<std::shared_ptr<NamedEffect>>{first, third}));
  EXPECT_EQ(groups[1].second.back()->name, "C");
}

TEST(VLSEProtocolTest, LevelSuffix) {
  EXPECT_EQ(levelSuffix(3), " @ level 3");
  EXPECT_EQ(levelSuffix(-1), " @ level -1");
  EXPECT_EQ(levelSuffix(std::nullopt), "");
}

} // namespace
} // namespace quorin
