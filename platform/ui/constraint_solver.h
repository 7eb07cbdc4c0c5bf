#pragma once

// An incremental solver for linear equalities and inequalities with priorities, after the
// Cassowary algorithm (Badros, Borning and Stuckey): a simplex tableau kept in a solved form,
// required constraints as hard rows, and every other constraint softened by error variables
// whose weighted sum the solver minimises. Adding and removing constraints re-optimises from the
// current solution instead of starting over.
//
// A required equality that defines a variable nothing else holds yet (a view placed after the
// one before it) cannot change any other value, so it stays out of the tableau and the variable's
// value is worked out from the others when asked; it enters the tableau once another constraint
// holds the variable. Long chains of such definitions would otherwise make rows as long as the
// chain, and solving a screen from scratch would grow with the square of its views.
//
// Symbols are numbered densely within a solver in the order they were made (an absorbed solver's
// after the solver's own), so that the tables are arrays indexed by symbol and ties go to the
// oldest symbol. The tables live in the source file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::ui {

class ConstraintSolver {
public:
  /// Unique across all solvers, so that two solvers can become one (see `absorb`).
  using Variable = std::uint64_t;
  using ConstraintId = std::uint64_t;
  enum class Relation : std::uint8_t { lessOrEqual, equal, greaterOrEqual };

  /// Priorities go from 1 to 1000; 1000 is required. A higher priority wins over any number of
  /// lower ones in practice (their weights differ by orders of magnitude).
  static constexpr double requiredPriority = 1000;

  struct Term {
    Variable variable;
    double coefficient;
  };
  /// sum(terms) + constant  <relation>  0
  struct Constraint {
    std::vector<Term> terms;
    double constant = 0;
    Relation relation = Relation::equal;
    double priority = requiredPriority;
  };

  ConstraintSolver();
  ConstraintSolver(ConstraintSolver&& other) noexcept;
  ConstraintSolver& operator=(ConstraintSolver&& other) noexcept;
  ~ConstraintSolver();

  Variable addVariable();
  /// Adds the constraint; none when it is required and contradicts the required ones already
  /// present (the solution is then that of the constraints before).
  std::optional<ConstraintId> addConstraint(const Constraint& constraint);
  void removeConstraint(ConstraintId id);
  /// Gives the constraint a new constant (the `constant` of its `Constraint`) without removing
  /// it: cheap, and the usual way layouts move. False when the new value contradicts the
  /// required constraints; the old one then stays.
  bool setConstant(ConstraintId id, double constant);
  bool hasConstraint(ConstraintId id) const;
  /// Takes over every variable and constraint of `other`, which shares none with this solver,
  /// without solving anything again: two optimal solutions of unrelated systems are together the
  /// optimal solution of both. `other` is left empty.
  void absorb(ConstraintSolver&& other);
  /// Makes room for about `constraints` more constraints, so that adding a screen's worth at
  /// once does not grow the tables step by step.
  void reserve(std::size_t constraints);
  std::size_t constraintCount() const;

  /// The variable's value in the current solution (0 for a variable no constraint fixes).
  double value(Variable variable) const;
  bool isConsistent() const;

private:
  class Tableau;
  std::unique_ptr<Tableau> tableau_;
};

} // namespace platform::ui
