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
// Invariants between calls: no basic symbol appears in any row; every row of a restricted
// (non-external) basic symbol has a constant >= 0, so the basic solution is feasible; `columns_`
// lists exactly the rows each symbol appears in; the objective has no negative coefficient on a
// pivotable symbol, so the solution is optimal. `isConsistent()` checks all but the last.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui/flat_map.h"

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

  Variable addVariable();
  /// Adds the constraint; none when it is required and contradicts the required ones already
  /// present (the solution is then that of the constraints before).
  std::optional<ConstraintId> addConstraint(const Constraint& constraint);
  void removeConstraint(ConstraintId id);
  /// Gives the constraint a new constant (the `constant` of its `Constraint`) without removing
  /// it: cheap, and the usual way layouts move. False when the new value contradicts the
  /// required constraints; the old one then stays.
  bool setConstant(ConstraintId id, double constant);
  bool hasConstraint(ConstraintId id) const {
    return constraints_.count(id) != 0 || definitions_.count(id) != 0;
  }
  /// Takes over every variable and constraint of `other`, which shares none with this solver,
  /// without solving anything again: two optimal solutions of unrelated systems are together the
  /// optimal solution of both. `other` is left empty.
  void absorb(ConstraintSolver&& other);
  /// Makes room for about `constraints` more constraints, so that adding a screen's worth at
  /// once does not grow the tables step by step.
  void reserve(std::size_t constraints);
  std::size_t constraintCount() const { return constraints_.size() + definitions_.size(); }

  /// The variable's value in the current solution (0 for a variable no constraint fixes).
  double value(Variable variable) const;
  bool isConsistent() const;

private:
  enum class Kind : std::uint8_t { external, slack, error, dummy };
  /// The id in the high bits and the kind in the two lowest: half the size of the two apart, and
  /// rows are mostly symbols. Ordered by id.
  struct Symbol {
    std::uint64_t bits = 0; // 0 is no symbol
    Symbol() = default;
    Symbol(std::uint64_t id, Kind kind) : bits(id << 2 | static_cast<std::uint64_t>(kind)) {}
    Kind kind() const { return static_cast<Kind>(bits & 3); }
    explicit operator bool() const { return bits != 0; }
    friend bool operator==(Symbol a, Symbol b) { return a.bits == b.bits; }
    friend bool operator<(Symbol a, Symbol b) { return a.bits < b.bits; }
  };
  struct Row {
    double constant = 0;
    FlatMap<Symbol, double> cells;
    void add(Symbol symbol, double coefficient);
    void add(const Row& row, double coefficient);
    double coefficientFor(Symbol symbol) const;
    void reverseSign();
    void solveFor(Symbol symbol);
    void solveFor(Symbol lhs, Symbol rhs);
    void substitute(Symbol symbol, const Row& row);
  };
  struct SymbolHash {
    std::size_t operator()(Symbol symbol) const { return symbol.bits >> 2; }
  };
  /// The objective holds every error symbol of the soft constraints, so it grows with the
  /// layout while each pivot changes only a few of its cells: a hash map keeps that change from
  /// costing a pass over the whole objective.
  struct Objective {
    std::unordered_map<Symbol, double, SymbolHash> cells;
    void add(Symbol symbol, double coefficient);
    void add(const Row& row, double coefficient);
    void add(const Objective& other, double coefficient);
    double coefficientFor(Symbol symbol) const;
    void substitute(Symbol symbol, const Row& row);
  };
  /// A required equality kept out of the tableau; `defined` is held by no row.
  struct Definition {
    Constraint constraint;
    Variable defined = 0;
    double coefficient = 0; // of `defined`
  };
  struct Tag {
    Symbol marker;
    Symbol other;
    double weight = 0;
    double markerCoefficient = 1; // of the marker in the row as first made
  };

  void insert(ConstraintId id, const Constraint& constraint);
  void rebuild();
  static Symbol newSymbol(Kind kind) { return {++lastSymbol_, kind}; }
  Row createRow(const Constraint& constraint, Tag& tag);
  Symbol chooseSubject(const Row& row, const Tag& tag) const;
  bool addWithArtificialVariable(const Row& row);
  void substitute(Symbol symbol, const Row& row, std::vector<Symbol>* infeasible = nullptr);
  bool shiftMarker(Symbol marker, double shift);
  bool dualOptimize(std::vector<Symbol>& infeasible);
  template <typename Goal>
  void optimize(Goal& objective);
  Symbol enteringSymbol(const Row& objective) const;
  Symbol enteringSymbol(const Objective& objective);
  void noteObjectiveChanges(const Row& row);
  Symbol leavingSymbol(Symbol entering) const;
  Symbol markerLeavingSymbol(Symbol marker) const;
  void pivot(Symbol leaving, Symbol entering, std::vector<Symbol>* infeasible = nullptr);
  void insertRow(Symbol basic, Row row);
  Row takeRow(Symbol basic);
  void index(Symbol basic, const Row& row);
  void substituteIndexed(Symbol basic, Row& target, Symbol symbol, const Row& row);
  void unindex(Symbol basic, const Row& row);
  void addToColumn(Symbol symbol, Symbol basic);
  void removeFromColumn(Symbol symbol, Symbol basic);
  bool inAnyRow(Symbol symbol) const;
  void dropColumn(Symbol symbol);
  void removeMarkerEffects(Symbol marker, double weight);
  std::optional<Variable> definableVariable(const Constraint& constraint) const;
  bool isFree(Variable variable) const;
  void define(ConstraintId id, const Constraint& constraint, Variable variable);
  Definition takeDefinition(ConstraintId id);
  void materialize(ConstraintId id);
  void materializeDefinitionsIn(const Constraint& constraint);
  void materializeDependents(Variable variable);
  double definedValue(Variable variable) const;

  // Shared by all solvers (main thread only), which keeps every symbol and id unique.
  static inline std::uint64_t lastSymbol_ = 0;
  static inline Variable lastVariable_ = 0;
  static inline ConstraintId lastConstraint_ = 0;
  std::unordered_map<Variable, Symbol> variables_;
  struct Entry {
    Constraint constraint;
    Tag tag;
  };
  std::unordered_map<ConstraintId, Entry> constraints_;
  std::unordered_map<Symbol, Row, SymbolHash> rows_;
  /// For each symbol, the basic symbols of the rows that contain it, so that a substitution or a
  /// ratio test visits only those rows. Unordered, so that a row joins a long column in constant
  /// time; where the order decides the result, ties go to the smallest symbol.
  std::unordered_map<Symbol, std::vector<Symbol>, SymbolHash> columns_;
  Objective objective_;
  /// Symbols whose coefficient in the objective changed since it was last optimal: only they can
  /// have turned negative, so the search for an entering symbol looks at them alone.
  std::vector<Symbol> objectiveChanges_;
  std::optional<Row> artificial_;

  std::unordered_map<ConstraintId, Definition> definitions_;
  std::unordered_map<Variable, ConstraintId> definedBy_;
  /// For each variable, the definitions that rest on it.
  std::unordered_map<Variable, std::vector<ConstraintId>> dependents_;
  /// Values of defined variables worked out since the last change (`generation_`).
  struct DefinedValue {
    std::uint64_t generation = 0;
    double value = 0;
  };
  mutable std::unordered_map<Variable, DefinedValue> definedValues_;
  std::uint64_t generation_ = 1;
};

} // namespace platform::ui
