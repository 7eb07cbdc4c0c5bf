#include "platform/ui/constraint_solver.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using Relation = ConstraintSolver::Relation;
using Constraint = ConstraintSolver::Constraint;

// x + constant <relation> 0 at a priority, for one-variable cases.
Constraint on(ConstraintSolver::Variable x, Relation relation, double value, double priority = 1000) {
  return Constraint{{{x, 1.0}}, -value, relation, priority};
}

TEST(ConstraintSolverTest, RequiredEqualitiesChain) {
  ConstraintSolver solver;
  const auto left = solver.addVariable();
  const auto width = solver.addVariable();
  const auto right = solver.addVariable();
  ASSERT_TRUE(solver.addConstraint(on(left, Relation::equal, 10)));
  ASSERT_TRUE(solver.addConstraint(on(width, Relation::equal, 80)));
  // right = left + width
  ASSERT_TRUE(solver.addConstraint({{{right, 1}, {left, -1}, {width, -1}}, 0, Relation::equal}));
  EXPECT_DOUBLE_EQ(solver.value(right), 90);
  EXPECT_TRUE(solver.isConsistent());
}

TEST(ConstraintSolverTest, PriorityDecidesBetweenConflictingWishes) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> wishes; // value, priority
    double expected;
  };
  const std::vector<Case> cases = {
      {"higher wins", {{100, 250}, {50, 750}}, 50},
      {"order does not matter", {{50, 750}, {100, 250}}, 50},
      {"999 over 998", {{10, 998}, {20, 999}}, 20},
      {"one high beats many low", {{1, 500}, {2, 250}, {2, 250}, {2, 250}, {2, 250}}, 1},
  };
  for (const Case& c : cases) {
    ConstraintSolver solver;
    const auto x = solver.addVariable();
    for (const auto& [value, priority] : c.wishes)
      ASSERT_TRUE(solver.addConstraint(on(x, Relation::equal, value, priority)));
    EXPECT_NEAR(solver.value(x), c.expected, 1e-9) << c.name;
  }
}

TEST(ConstraintSolverTest, InequalitiesBoundOptionalWishes) {
  ConstraintSolver solver;
  const auto x = solver.addVariable();
  ASSERT_TRUE(solver.addConstraint(on(x, Relation::greaterOrEqual, 30)));
  ASSERT_TRUE(solver.addConstraint(on(x, Relation::lessOrEqual, 60)));
  const auto wish = solver.addConstraint(on(x, Relation::equal, 100, 500));
  ASSERT_TRUE(wish);
  EXPECT_DOUBLE_EQ(solver.value(x), 60);
  solver.removeConstraint(*wish);
  ASSERT_TRUE(solver.addConstraint(on(x, Relation::equal, 0, 500)));
  EXPECT_DOUBLE_EQ(solver.value(x), 30);
}

TEST(ConstraintSolverTest, ContradictingRequiredConstraintIsRefusedAndOldSolutionKept) {
  ConstraintSolver solver;
  const auto x = solver.addVariable();
  const auto y = solver.addVariable();
  ASSERT_TRUE(solver.addConstraint(on(x, Relation::equal, 10)));
  ASSERT_TRUE(solver.addConstraint({{{y, 1}, {x, -1}}, -5, Relation::equal})); // y = x + 5
  ASSERT_TRUE(solver.addConstraint(on(y, Relation::lessOrEqual, 40)));
  EXPECT_FALSE(solver.addConstraint(on(x, Relation::equal, 20)));
  EXPECT_FALSE(solver.addConstraint(on(y, Relation::greaterOrEqual, 50)));
  EXPECT_DOUBLE_EQ(solver.value(x), 10);
  EXPECT_DOUBLE_EQ(solver.value(y), 15);
  EXPECT_TRUE(solver.isConsistent());
  // The solver still works after a refusal.
  ASSERT_TRUE(solver.addConstraint(on(y, Relation::equal, 30, 750)));
  EXPECT_DOUBLE_EQ(solver.value(y), 15);
}

TEST(ConstraintSolverTest, RemovingAConstraintRestoresTheOthers) {
  ConstraintSolver solver;
  const auto x = solver.addVariable();
  ASSERT_TRUE(solver.addConstraint(on(x, Relation::equal, 10, 250)));
  const auto strong = solver.addConstraint(on(x, Relation::equal, 70, 750));
  ASSERT_TRUE(strong);
  EXPECT_DOUBLE_EQ(solver.value(x), 70);
  solver.removeConstraint(*strong);
  EXPECT_FALSE(solver.hasConstraint(*strong));
  EXPECT_DOUBLE_EQ(solver.value(x), 10);
  solver.removeConstraint(*strong); // twice is harmless
  EXPECT_TRUE(solver.isConsistent());
}

TEST(ConstraintSolverTest, SetConstantMovesTheSolutionInPlace) {
  ConstraintSolver solver;
  const auto left = solver.addVariable();
  const auto right = solver.addVariable();
  const auto pin = solver.addConstraint(on(left, Relation::equal, 10));
  // right = left + 50, and right <= 100
  const auto gap = solver.addConstraint({{{right, 1}, {left, -1}}, -50, Relation::equal});
  const auto limit = solver.addConstraint(on(right, Relation::lessOrEqual, 100));
  const auto wish = solver.addConstraint(on(left, Relation::equal, 0, 250));
  ASSERT_TRUE(pin && gap && limit && wish);

  struct Step {
    const char* name;
    ConstraintSolver::ConstraintId id;
    double constant; // the Constraint form: sum(terms) + constant
    bool accepted;
    double left, right;
  };
  const std::vector<Step> steps = {
      {"move the pin", *pin, -30, true, 30, 80},
      {"widen the gap", *gap, -70, true, 30, 100},
      {"past the limit is refused", *pin, -40, false, 30, 100},
      {"loosen the limit", *limit, -200, true, 30, 100},
      {"now the pin can move", *pin, -40, true, 40, 110},
      {"an optional wish moves too", *wish, -5, true, 40, 110},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(solver.setConstant(step.id, step.constant), step.accepted) << step.name;
    EXPECT_NEAR(solver.value(left), step.left, 1e-9) << step.name;
    EXPECT_NEAR(solver.value(right), step.right, 1e-9) << step.name;
    EXPECT_TRUE(solver.isConsistent()) << step.name;
  }
  solver.removeConstraint(*pin);
  EXPECT_NEAR(solver.value(left), 5, 1e-9) << "the wish, with its new constant, now decides";
}

TEST(ConstraintSolverTest, AbsorbingASolvedSystemKeepsBothSolutionsAndLinksLater) {
  ConstraintSolver window;
  const auto left = window.addVariable();
  const auto width = window.addVariable();
  ASSERT_TRUE(window.addConstraint(on(left, Relation::equal, 10)));
  ASSERT_TRUE(window.addConstraint(on(width, Relation::greaterOrEqual, 40)));
  ASSERT_TRUE(window.addConstraint(on(width, Relation::equal, 30, 250))); // a wish the minimum beats
  ConstraintSolver screen;
  const auto x = screen.addVariable();
  const auto wish = screen.addConstraint(on(x, Relation::equal, 70, 500));
  ASSERT_TRUE(wish);
  ASSERT_TRUE(screen.addConstraint(on(x, Relation::lessOrEqual, 100)));

  window.absorb(std::move(screen));
  EXPECT_TRUE(window.isConsistent());
  EXPECT_DOUBLE_EQ(window.value(left), 10);
  EXPECT_DOUBLE_EQ(window.value(width), 40);
  EXPECT_DOUBLE_EQ(window.value(x), 70);
  EXPECT_EQ(window.constraintCount(), 5u);
  EXPECT_EQ(screen.constraintCount(), 0u);

  // The absorbed constraints and variables work on as the solver's own.
  ASSERT_TRUE(window.setConstant(*wish, -90));
  EXPECT_DOUBLE_EQ(window.value(x), 90);
  ASSERT_TRUE(window.addConstraint({{{x, 1}, {left, -1}, {width, -1}}, 0, Relation::equal}));
  EXPECT_DOUBLE_EQ(window.value(x), 90) << "x = left + width: the stronger wish on x sizes the width";
  EXPECT_DOUBLE_EQ(window.value(width), 80);
  window.removeConstraint(*wish);
  EXPECT_DOUBLE_EQ(window.value(width), 40) << "without it the minimum wins over the weak wish";
  EXPECT_TRUE(window.isConsistent());
}

TEST(ConstraintSolverTest, ManyViewsInARowShareTheSpaceEqually) {
  // n boxes between 0 and 1000 with spacing 10 and equal widths.
  ConstraintSolver solver;
  const int count = 50;
  std::vector<ConstraintSolver::Variable> lefts, widths;
  for (int i = 0; i < count; ++i)
    lefts.push_back(solver.addVariable()), widths.push_back(solver.addVariable());
  ASSERT_TRUE(solver.addConstraint(on(lefts[0], Relation::equal, 0)));
  for (int i = 1; i < count; ++i) {
    ASSERT_TRUE(solver.addConstraint(
        {{{lefts[i], 1}, {lefts[i - 1], -1}, {widths[i - 1], -1}}, -10, Relation::equal}));
    ASSERT_TRUE(solver.addConstraint({{{widths[i], 1}, {widths[0], -1}}, 0, Relation::equal}));
  }
  ASSERT_TRUE(solver.addConstraint({{{lefts.back(), 1}, {widths.back(), 1}}, -1000, Relation::equal}));
  EXPECT_NEAR(solver.value(widths[7]), (1000.0 - 10 * (count - 1)) / count, 1e-6);
  EXPECT_NEAR(solver.value(lefts.back()) + solver.value(widths.back()), 1000, 1e-6);
  EXPECT_TRUE(solver.isConsistent());
}

} // namespace
} // namespace platform::ui
