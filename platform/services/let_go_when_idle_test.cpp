/*
 * Checks when `letGoWhenIdle` frees what it is given, by counting elements that are still alive.
 * Each `Kind` fills a container, notes a weak reference to each element and moves the container
 * away, so that no owner is left in the test. The tests then turn the main queue by hand and
 * compare the count after each turn. That queue is shared by the whole process, so a test must run
 * its idle tasks to the end before it finishes.
 */
#include "platform/services/let_go_when_idle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::services {
namespace {

// Elements that are shared: the test watches them go through weak references.
using Element = std::shared_ptr<int>;

struct Watched {
  std::vector<std::weak_ptr<int>> elements;
  std::size_t left() const {
    return static_cast<std::size_t>(std::count_if(elements.begin(), elements.end(),
                                                  [](const auto& element) { return !element.expired(); }));
  }
};

// A container of `count` elements, each watched, handed to `letGoWhenIdle`.
struct Kind {
  std::string name;
  std::function<void(std::size_t count, Watched& watched)> letGo;
};

// A vector has `pop_back` and an unordered map has not, so the two rows reach both branches of
// `letGoOfAPart`. The vector must stay first, because `AVectorGoesFromItsEnd` takes `front()`.
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> table{
      {"vector",
       [](std::size_t count, Watched& watched) {
         std::vector<Element> items;
         for (std::size_t index = 0; index < count; ++index) {
           items.push_back(std::make_shared<int>(static_cast<int>(index)));
           watched.elements.push_back(items.back());
         }
         letGoWhenIdle(std::move(items));
       }},
      {"unordered map",
       [](std::size_t count, Watched& watched) {
         std::unordered_map<std::size_t, Element> items;
         for (std::size_t index = 0; index < count; ++index) {
           items.emplace(index, std::make_shared<int>(static_cast<int>(index)));
           watched.elements.push_back(items[index]);
         }
         letGoWhenIdle(std::move(items));
       }},
  };
  return table;
}

class LetGoWhenIdleTest : public ::testing::Test {
protected:
  void TearDown() override { EXPECT_EQ(queue_.pendingIdleCount(), 0u) << "a test left idle tasks behind"; }

  MainQueue& queue_ = MainQueue::main();
  VirtualClock clock_;
};

TEST_F(LetGoWhenIdleTest, APartOrLessGoesAtOnce) {
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    Watched watched;
    // Exactly 8192 elements is the largest size that still goes at once; one more would queue an
    // idle task.
    kind.letGo(kLetGoPart, watched);
    EXPECT_EQ(watched.left(), 0u);
    EXPECT_EQ(queue_.pendingIdleCount(), 0u);
  }
}

// Two and a half parts: nothing goes in the call, then a part each idle turn, the rest with the last.
TEST_F(LetGoWhenIdleTest, MoreGoesAPartAnIdleTurnAndNotOnTurnsThatNeverWait) {
  // 8192 * 5 / 2 is 20480 elements, which leaves 12288, then 4096, then none.
  const std::size_t count = kLetGoPart * 5 / 2;
  for (const Kind& kind : kinds()) {
    SCOPED_TRACE(kind.name);
    Watched watched;
    kind.letGo(count, watched);
    EXPECT_EQ(watched.left(), count);
    ASSERT_TRUE(queue_.runUntilIdle());
    EXPECT_EQ(watched.left(), count) << "turns that never wait keep it";
    for (const std::size_t left : {count - kLetGoPart, count - 2 * kLetGoPart, std::size_t{0}}) {
      ASSERT_TRUE(queue_.runIdleTurn());
      EXPECT_EQ(watched.left(), left);
    }
    // The turn that empties the container queues no further one.
    EXPECT_FALSE(queue_.runIdleTurn());
  }
}

TEST_F(LetGoWhenIdleTest, AVectorGoesFromItsEnd) {
  Watched watched;
  // With 8193 elements the first turn frees the last 8192 and leaves only the one at the front.
  kinds().front().letGo(kLetGoPart + 1, watched);
  ASSERT_TRUE(queue_.runIdleTurn());
  EXPECT_FALSE(watched.elements.front().expired());
  EXPECT_TRUE(watched.elements.back().expired());
  ASSERT_TRUE(queue_.runIdleTasks());
  EXPECT_EQ(watched.left(), 0u);
}

} // namespace
} // namespace platform::services
