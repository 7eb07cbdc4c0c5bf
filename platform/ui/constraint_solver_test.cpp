#include "platform/ui/constraint_solver.h"

#include <functional>
#include <optional>
#include <string>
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

// A wish at 999 weighs about 1e8, where a single rounding step is bigger than the solver's zero:
// the objective must not take the noise its cancellations leave for a way down that nothing
// bounds. Each step re-optimises with such a wish in play.
TEST(ConstraintSolverTest, WishesAt999StayBoundedThroughAddsAndRemovals) {
  ConstraintSolver solver;
  const auto a = solver.addVariable();
  const auto b = solver.addVariable();
  const auto c = solver.addVariable();
  const Constraint sumBelow{{{a, 2}, {c, 2}}, 4, Relation::lessOrEqual};        // a + c <= -2
  const Constraint tied{{{b, 2}, {c, 1}}, 5, Relation::equal, 750};             // 2b + c = -5
  const Constraint capped{{{c, 2}, {b, -1}}, -6, Relation::lessOrEqual, 750};   // 2c - b <= 6
  const Constraint apart{{{a, 1}, {c, -1}}, -1, Relation::greaterOrEqual, 999}; // a >= c + 1
  auto holdsAll = [&](const char* step) {
    EXPECT_TRUE(solver.isConsistent()) << step;
    const double va = solver.value(a), vb = solver.value(b), vc = solver.value(c);
    EXPECT_LE(va + vc, -2 + 1e-6) << step;
    EXPECT_NEAR(2 * vb + vc, -5, 1e-6) << step;
    EXPECT_LE(2 * vc - vb, 6 + 1e-6) << step;
    EXPECT_GE(va - vc, 1 - 1e-6) << step;
  };
  ASSERT_TRUE(solver.addConstraint(sumBelow));
  ASSERT_TRUE(solver.addConstraint(tied));
  const auto cappedId = solver.addConstraint(capped);
  ASSERT_TRUE(cappedId);
  const auto apartId = solver.addConstraint(apart);
  ASSERT_TRUE(apartId);
  holdsAll("all four added");
  solver.removeConstraint(*cappedId);
  holdsAll("the cap removed");
  ASSERT_TRUE(solver.addConstraint(capped));
  solver.removeConstraint(*apartId);
  ASSERT_TRUE(solver.addConstraint(apart));
  holdsAll("the 999 wish removed and added again");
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

// A column of boxes, each placed under the one before by a required equality, with heights that
// want 40 (compression 750, hugging 250) but must fit above a required bottom edge.
struct Column {
  ConstraintSolver solver;
  std::vector<ConstraintSolver::Variable> tops, heights;
  std::vector<ConstraintSolver::ConstraintId> placements; // top of box i from box i - 1
  std::optional<ConstraintSolver::ConstraintId> bottomEdge;

  // `heldFirst`: every top is first held by a required inequality that never binds, so that no
  // placement defines a variable nothing else holds.
  Column(int count, double bottom, bool heldFirst) {
    for (int i = 0; i < count; ++i)
      tops.push_back(solver.addVariable()), heights.push_back(solver.addVariable());
    for (int i = 0; i < count; ++i) {
      EXPECT_TRUE(solver.addConstraint(on(heights[i], Relation::lessOrEqual, 40, 250)));
      EXPECT_TRUE(solver.addConstraint(on(heights[i], Relation::greaterOrEqual, 40, 750)));
      EXPECT_TRUE(solver.addConstraint(on(heights[i], Relation::greaterOrEqual, 10)));
      if (heldFirst) {
        EXPECT_TRUE(solver.addConstraint(on(tops[i], Relation::greaterOrEqual, -1e6)));
      }
    }
    placements.push_back(solver.addConstraint(on(tops[0], Relation::equal, 5)).value());
    for (int i = 1; i < count; ++i) // top = previous top + previous height + 2
      placements.push_back(
          solver.addConstraint({{{tops[i], 1}, {tops[i - 1], -1}, {heights[i - 1], -1}}, -2, Relation::equal})
              .value());
    bottomEdge =
        solver.addConstraint({{{tops.back(), 1}, {heights.back(), 1}}, -bottom, Relation::lessOrEqual});
  }
  std::vector<double> values() const {
    std::vector<double> all;
    for (std::size_t i = 0; i < tops.size(); ++i)
      all.insert(all.end(), {solver.value(tops[i]), solver.value(heights[i])});
    return all;
  }
};

TEST(ConstraintSolverTest, PlacementChainsSolveAsIfEveryVariableWereHeldAlready) {
  struct Case {
    const char* name;
    int count;
    double bottom;
  };
  const std::vector<Case> cases = {
      {"room to spare", 10, 1000},
      {"exactly enough", 10, 5 + 10 * 40 + 9 * 2},
      {"the bottom edge squeezes the boxes", 10, 300},
      {"one box", 1, 30},
      {"a long column", 40, 1500},
  };
  for (const Case& c : cases) {
    Column chained(c.count, c.bottom, false);
    Column held(c.count, c.bottom, true);
    ASSERT_TRUE(chained.bottomEdge && held.bottomEdge) << c.name;
    const std::vector<double> expected = held.values();
    const std::vector<double> actual = chained.values();
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_NEAR(actual[i], expected[i], 1e-6) << c.name << ", value " << i;
    const double bottom =
        chained.solver.value(chained.tops.back()) + chained.solver.value(chained.heights.back());
    EXPECT_LE(bottom, c.bottom + 1e-6) << c.name;
    EXPECT_TRUE(chained.solver.isConsistent()) << c.name;
  }
}

TEST(ConstraintSolverTest, PlacementChainsFollowChangesAndRemovals) {
  Column column(4, 1000, false);
  ConstraintSolver& solver = column.solver;
  auto top = [&](int i) { return solver.value(column.tops[i]); };
  EXPECT_DOUBLE_EQ(top(3), 5 + 3 * 42);

  // A new constant at the head of the chain moves every box after it.
  ASSERT_TRUE(solver.setConstant(column.placements[0], -20));
  EXPECT_DOUBLE_EQ(top(0), 20);
  EXPECT_DOUBLE_EQ(top(3), 20 + 3 * 42);

  // A required constraint on a placed box sees the chain above it and is refused when it cannot
  // hold; the old solution stays.
  EXPECT_FALSE(solver.addConstraint(on(column.tops[2], Relation::equal, 30)));
  EXPECT_DOUBLE_EQ(top(2), 20 + 2 * 42);
  // One that can hold squeezes the boxes above through their heights.
  ASSERT_TRUE(solver.addConstraint(on(column.tops[2], Relation::lessOrEqual, 80)));
  EXPECT_NEAR(top(2), 80, 1e-9);
  EXPECT_NEAR(solver.value(column.heights[0]) + solver.value(column.heights[1]), 80 - 20 - 4, 1e-9);
  EXPECT_DOUBLE_EQ(top(3), 80 + 40 + 2);

  // Taking a placement out frees its box; the placements resting on it still hold.
  solver.removeConstraint(column.placements[1]);
  EXPECT_FALSE(solver.hasConstraint(column.placements[1]));
  EXPECT_NEAR(top(2) - top(1) - solver.value(column.heights[1]), 2, 1e-9);
  EXPECT_NEAR(top(3) - top(2) - solver.value(column.heights[2]), 2, 1e-9);
  // A placement nothing rests on or holds leaves its variable at rest when it goes.
  const auto tail = solver.addVariable();
  const auto tailPlacement = solver.addConstraint({{{tail, 1}, {column.tops[3], -1}}, -10, Relation::equal});
  ASSERT_TRUE(tailPlacement);
  EXPECT_DOUBLE_EQ(solver.value(tail), top(3) + 10);
  solver.removeConstraint(*tailPlacement);
  EXPECT_FALSE(solver.hasConstraint(*tailPlacement));
  EXPECT_DOUBLE_EQ(solver.value(tail), 0);
  EXPECT_EQ(solver.constraintCount(), 4 * 3 + 3 + 1 + 1);
  EXPECT_TRUE(solver.isConsistent());
}

TEST(ConstraintSolverTest, DefinitionsThatWouldFormACycleAreRefusedWhenTheyContradict) {
  ConstraintSolver solver;
  const auto a = solver.addVariable();
  const auto b = solver.addVariable();
  ASSERT_TRUE(solver.addConstraint({{{a, 1}, {b, -1}}, -1, Relation::equal})); // a = b + 1
  EXPECT_FALSE(solver.addConstraint({{{b, 1}, {a, -1}}, -1, Relation::equal})) << "b = a + 1";
  ASSERT_TRUE(solver.addConstraint({{{b, 1}, {a, -1}}, 1, Relation::equal})) << "b = a - 1 agrees";
  ASSERT_TRUE(solver.addConstraint(on(b, Relation::equal, 7)));
  EXPECT_DOUBLE_EQ(solver.value(a), 8);
  EXPECT_TRUE(solver.isConsistent());
}

TEST(ConstraintSolverTest, AbsorbedPlacementChainsCanBeTiedToTheOthers) {
  Column window(3, 1000, false);
  Column screen(3, 1000, false);
  window.solver.absorb(std::move(screen.solver));
  ConstraintSolver& solver = window.solver;
  EXPECT_DOUBLE_EQ(solver.value(screen.tops.back()), 5 + 2 * 42);
  // The screen's column moves under the window's.
  solver.removeConstraint(screen.placements[0]);
  ASSERT_TRUE(solver.addConstraint(
      {{{screen.tops[0], 1}, {window.tops.back(), -1}, {window.heights.back(), -1}}, -2, Relation::equal}));
  EXPECT_DOUBLE_EQ(solver.value(screen.tops.back()), 5 + 5 * 42);
  EXPECT_TRUE(solver.isConsistent());
}

// Boxes placed one after another inside a required right edge that their width wishes overrun;
// each wish has its own priority, so the solution is unique whatever the order of changes.
struct BoxRow {
  ConstraintSolver solver;
  std::vector<ConstraintSolver::Variable> lefts, widths;
  std::vector<ConstraintSolver::ConstraintId> wishes;

  explicit BoxRow(const std::vector<double>& wished) {
    for (std::size_t i = 0; i < wished.size(); ++i)
      lefts.push_back(solver.addVariable()), widths.push_back(solver.addVariable());
    EXPECT_TRUE(solver.addConstraint(on(lefts[0], Relation::equal, 0)));
    for (std::size_t i = 1; i < wished.size(); ++i)
      EXPECT_TRUE(solver.addConstraint(
          {{{lefts[i], 1}, {lefts[i - 1], -1}, {widths[i - 1], -1}}, -8, Relation::equal}));
    EXPECT_TRUE(solver.addConstraint({{{lefts.back(), 1}, {widths.back(), 1}}, -600, Relation::lessOrEqual}));
    for (std::size_t i = 0; i < wished.size(); ++i)
      wishes.push_back(solver.addConstraint(wish(i, wished[i])).value());
  }
  Constraint wish(std::size_t box, double width) const {
    return on(widths[box], Relation::equal, width, 250 + 10.0 * box);
  }
  void replaceWish(ConstraintSolver& holder, std::size_t box, double width) {
    holder.removeConstraint(wishes[box]);
    wishes[box] = holder.addConstraint(wish(box, width)).value();
  }
  void expectSolvedAsFresh(const ConstraintSolver& holder, const std::vector<double>& wished,
                           const char* when) const {
    const BoxRow fresh(wished);
    EXPECT_TRUE(holder.isConsistent()) << when;
    for (std::size_t i = 0; i < wished.size(); ++i) {
      EXPECT_NEAR(holder.value(lefts[i]), fresh.solver.value(fresh.lefts[i]), 1e-9) << when << ", box " << i;
      EXPECT_NEAR(holder.value(widths[i]), fresh.solver.value(fresh.widths[i]), 1e-9)
          << when << ", box " << i;
    }
  }
};

// Replaced constraints leave symbols behind that the solver takes back from time to time; the
// solution must not notice, nor must a solver made earlier that joins afterwards.
TEST(ConstraintSolverTest, ReplacingWishesManyTimesSolvesAsAFreshSolverWould) {
  std::vector<double> olderWished(6, 90);
  BoxRow older(olderWished);
  std::vector<double> wished(8, 60);
  BoxRow row(wished);
  for (int round = 0; round < 400; ++round) {
    const std::size_t box = round % wished.size();
    wished[box] = 40 + (round * 37) % 90;
    row.replaceWish(row.solver, box, wished[box]);
    if (round % 50 == 49) row.expectSolvedAsFresh(row.solver, wished, "while replacing");
  }

  row.solver.absorb(std::move(older.solver));
  row.expectSolvedAsFresh(row.solver, wished, "after absorbing");
  older.expectSolvedAsFresh(row.solver, olderWished, "absorbed");
  for (int round = 0; round < 200; ++round) {
    const std::size_t box = round % olderWished.size();
    olderWished[box] = 30 + (round * 53) % 100;
    older.replaceWish(row.solver, box, olderWished[box]);
    wished[box] = 40 + (round * 11) % 70;
    row.replaceWish(row.solver, box, wished[box]);
  }
  older.expectSolvedAsFresh(row.solver, olderWished, "absorbed, then replaced");
  row.expectSolvedAsFresh(row.solver, wished, "absorbing, then replaced");
}

// A layout pass asks for room before each solve, a little or a screen's worth: the tables grow
// while rows are replaced and taken back, and the solution must not notice.
TEST(ConstraintSolverTest, RoomAskedBeforeChangesSolvesAsAFreshSolverWould) {
  for (const std::size_t room : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{5000}}) {
    std::vector<double> wished(8, 60);
    BoxRow row(wished);
    for (int round = 0; round < 300; ++round) {
      row.solver.reserve(room * static_cast<std::size_t>(round % 3 + 1));
      const std::size_t box = round % wished.size();
      wished[box] = 40 + (round * 37) % 90;
      row.replaceWish(row.solver, box, wished[box]);
    }
    const std::string when = "room for " + std::to_string(room);
    row.expectSolvedAsFresh(row.solver, wished, when.c_str());
  }
}

// Boxes that must each stand right of one shared edge, which they all wish closer: the edge's
// variable is in every box's row, and stays so through changes, removals and an absorb.
TEST(ConstraintSolverTest, AVariableInManyRowsSolvesAsAFreshSolverWould) {
  constexpr int kBoxes = 20;
  auto wish = [](int box, double shift) { return 5.0 * box + shift; };
  struct Boxes {
    ConstraintSolver solver;
    ConstraintSolver::Variable edge = solver.addVariable();
    std::vector<ConstraintSolver::Variable> lefts;
    std::vector<std::optional<ConstraintSolver::ConstraintId>> wishes;
    Boxes(int from, const std::function<double(int)>& wished) {
      EXPECT_TRUE(solver.addConstraint(on(edge, Relation::greaterOrEqual, 0)));
      EXPECT_TRUE(solver.addConstraint(on(edge, Relation::equal, 10, 500)));
      for (int box = 0; box < kBoxes; ++box) {
        lefts.push_back(solver.addVariable());
        EXPECT_TRUE(
            solver.addConstraint({{{lefts[box], 1}, {edge, -1}}, -1.0 * box, Relation::greaterOrEqual}));
        wishes.push_back(box < from
                             ? std::nullopt
                             : solver.addConstraint(on(lefts[box], Relation::equal, wished(box), 250)));
      }
    }
  };
  Boxes boxes(0, [&](int box) { return wish(box, 0); });
  ASSERT_TRUE(boxes.solver.setConstant(*boxes.wishes[13], -wish(13, 7)));
  for (int box = 0; box < kBoxes / 2; ++box)
    boxes.solver.removeConstraint(*boxes.wishes[box]);
  Boxes into(kBoxes, [&](int box) { return wish(box, 0); });
  into.solver.absorb(std::move(boxes.solver));

  const Boxes fresh(kBoxes / 2, [&](int box) { return wish(box, box == 13 ? 7 : 0); });
  EXPECT_NEAR(into.solver.value(boxes.edge), fresh.solver.value(fresh.edge), 1e-9);
  for (int box = 0; box < kBoxes; ++box)
    EXPECT_NEAR(into.solver.value(boxes.lefts[box]), fresh.solver.value(fresh.lefts[box]), 1e-9) << box;
  EXPECT_TRUE(into.solver.isConsistent());
}

// Thousands of constraints, their ids far apart among other solvers', taken out in a scrambled
// order and put back: the solver must still find each one left, solve as a fresh one would, and
// start over from them when a contradiction makes it.
TEST(ConstraintSolverTest, ScrambledRemovalsAmongThousandsKeepEveryOtherConstraint) {
  constexpr int kCount = 2000;
  ConstraintSolver solver;
  ConstraintSolver other;
  ConstraintSolver scratch;
  const auto z = scratch.addVariable();
  std::vector<ConstraintSolver::Variable> xs;
  std::vector<ConstraintSolver::Variable> ys;
  std::vector<ConstraintSolver::ConstraintId> bounds;
  std::vector<ConstraintSolver::ConstraintId> wishes;
  for (int i = 0; i < kCount; ++i) {
    xs.push_back(solver.addVariable());
    bounds.push_back(*solver.addConstraint(on(xs[i], Relation::greaterOrEqual, i)));
    wishes.push_back(*solver.addConstraint(on(xs[i], Relation::equal, i + 5, 250)));
    ys.push_back(other.addVariable());
    ASSERT_TRUE(other.addConstraint(on(ys[i], Relation::lessOrEqual, -i)));
    ASSERT_TRUE(other.addConstraint(on(ys[i], Relation::equal, -i - 2, 250)));
    for (int skipped = 0; skipped < 12; ++skipped)
      scratch.removeConstraint(*scratch.addConstraint(on(z, Relation::equal, 1)));
  }
  std::vector<bool> taken(kCount, false);
  for (int step = 0; step < kCount * 3 / 4; ++step) {
    const int i = static_cast<int>((step * 7919L) % kCount);
    taken[i] = true;
    solver.removeConstraint(wishes[i]);
    solver.removeConstraint(bounds[i]);
  }
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(solver.hasConstraint(wishes[i]), !taken[i]) << i;
    if (!taken[i]) {
      ASSERT_TRUE(solver.setConstant(wishes[i], -(i + 3.0))) << i;
      continue;
    }
    bounds[i] = *solver.addConstraint(on(xs[i], Relation::greaterOrEqual, i));
    wishes[i] = *solver.addConstraint(on(xs[i], Relation::equal, i + 1, 500));
  }
  solver.absorb(std::move(other));
  EXPECT_FALSE(solver.addConstraint(on(xs[0], Relation::lessOrEqual, -10)));

  EXPECT_EQ(solver.constraintCount(), 4u * kCount);
  for (int i = 0; i < kCount; ++i) {
    EXPECT_NEAR(solver.value(xs[i]), taken[i] ? i + 1.0 : i + 3.0, 1e-9) << i;
    EXPECT_NEAR(solver.value(ys[i]), -i - 2.0, 1e-9) << i;
    EXPECT_TRUE(solver.hasConstraint(bounds[i]) && solver.hasConstraint(wishes[i])) << i;
  }
  EXPECT_TRUE(solver.isConsistent());
}

} // namespace
} // namespace platform::ui
