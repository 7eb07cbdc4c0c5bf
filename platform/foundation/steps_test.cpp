#include "platform/foundation/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform::foundation {
namespace {

Steps letters(std::string word, std::string& written) {
  for (const char letter : word) {
    written += letter;
    co_yield stepEnd;
  }
}

// Two words, the second after a part with no steps; a word of no letters ends in the step that
// begins it.
Steps words(std::string& written) {
  Steps first = letters("ab", written);
  co_await first;
  written += '-';
  Steps none = letters("", written);
  co_await none;
  Steps second = letters("cd", written);
  co_await second;
}

// Small steps, each putting down a mark: forty of them after a step, and five before the next.
Steps marks(std::string& written) {
  written += '[';
  co_yield stepEnd;
  for (int mark = 0; mark < 40; ++mark) {
    written += '.';
    co_yield smallStepEnd;
  }
  written += ']';
  co_yield stepEnd;
  for (int mark = 0; mark < 5; ++mark) {
    written += ',';
    co_yield smallStepEnd;
  }
  written += ';';
  co_yield stepEnd;
}

/// What `work` had written after each of its steps.
std::vector<std::string> writtenAfterEachStep(Steps work, const std::string& written) {
  std::vector<std::string> afterEachStep;
  bool done = false;
  while (!done) {
    done = work.step();
    afterEachStep.push_back(written);
  }
  EXPECT_TRUE(work.step()); // done stays done
  return afterEachStep;
}

// A step ends where the work says so, also inside the parts it awaits; nothing runs before the
// first step, and a part without steps takes none. Small steps make a step sixteen at a time, and
// the steps left of a run end with the next step.
TEST(StepsTest, EachStepEndsWhereTheWorkSaysSoInItsPartsToo) {
  std::string written;
  Steps work = words(written);
  EXPECT_EQ(written, "");
  EXPECT_EQ(writtenAfterEachStep(std::move(work), written),
            (std::vector<std::string>{"a", "ab", "ab-c", "ab-cd", "ab-cd"}));

  std::string marked;
  const std::string sixteen(16, '.');
  EXPECT_EQ(writtenAfterEachStep(marks(marked), marked),
            (std::vector<std::string>{
                "[", "[" + sixteen, "[" + sixteen + sixteen, "[" + sixteen + sixteen + "........]",
                "[" + sixteen + sixteen + "........],,,,,;", "[" + sixteen + sixteen + "........],,,,,;"}));
}

Steps failing(int& stepsTaken) {
  ++stepsTaken;
  co_yield stepEnd;
  throw std::runtime_error("no room");
}

Steps awaitingFailure(int& stepsTaken) {
  Steps part = failing(stepsTaken);
  co_await part;
  ++stepsTaken; // never reached
}

// What a part throws comes out of the step that met it.
TEST(StepsTest, WhatAPartThrowsComesOutOfItsStep) {
  int stepsTaken = 0;
  Steps work = awaitingFailure(stepsTaken);
  EXPECT_FALSE(work.step());
  EXPECT_THROW((void)work.step(), std::runtime_error);
  EXPECT_EQ(stepsTaken, 1);
}

Steps holding(std::shared_ptr<int> held) {
  while (held)
    co_yield stepEnd;
}

// Work left before its end lets go of what it holds.
TEST(StepsTest, WorkLeftUnfinishedLetsGoOfWhatItHolds) {
  auto held = std::make_shared<int>(1);
  {
    Steps work = holding(held);
    EXPECT_FALSE(work.step());
    EXPECT_EQ(held.use_count(), 2);
  }
  EXPECT_EQ(held.use_count(), 1);
}

// The sort in steps gives the order a stable sort gives, equal keys keeping their order, for lists
// of every length a merge can leave a short last run in.
TEST(StepsTest, ASortInStepsIsTheStableSort) {
  for (const std::size_t size : {0, 1, 2, 7, 100}) {
    SCOPED_TRACE(size);
    std::vector<std::pair<std::string, std::size_t>> items;
    for (std::size_t index = 0; index < size; ++index)
      items.emplace_back(std::string(1, static_cast<char>('a' + (index * 7) % 5)), index);
    auto expected = items;
    std::ranges::stable_sort(expected, {}, &std::pair<std::string, std::size_t>::first);
    stableSortSteps(items, &std::pair<std::string, std::size_t>::first).finish();
    EXPECT_EQ(items, expected);
  }
}

} // namespace
} // namespace platform::foundation
