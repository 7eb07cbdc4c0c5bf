#include "platform/ui/constraint_solver.h"

#include "platform/foundation/assert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace platform::ui {
namespace {

constexpr double kEpsilon = 1.0e-8;
bool nearZero(double value) {
  return std::abs(value) < kEpsilon;
}

// Each hundred and twenty-five points of priority weigh ten times more, so that 750 outweighs
// a thousand constraints of 250 and 999 still ranks above 998.
double weightOf(double priority) {
  return std::pow(10.0, std::clamp(priority, 1.0, 999.0) / 125.0);
}

// The objective sums error symbols weighted up to weightOf(999), about 1e8, where one rounding
// step is already 1.5e-8: a cancellation there leaves rounding noise above kEpsilon, which would
// pass for a direction that lowers the objective and that no row bounds. Its own zero is
// relative to the largest weight; the smallest real coefficient (weight ~1 times a row's
// coefficient) stays far above it.
constexpr double kObjectiveEpsilon = 1.0e-4;
bool nearZeroInObjective(double value) {
  return std::abs(value) < kObjectiveEpsilon;
}

// cells += coefficient · added, cell by cell, as the merge of two rows does it: a new cell keeps
// even a tiny value, a sum near zero goes.
template <typename Cells, typename Added>
void addCells(Cells& cells, const Added& added, double coefficient) {
  for (const auto& [symbol, value] : added) {
    const auto [cell, inserted] = cells.try_emplace(symbol, value * coefficient);
    if (inserted) continue;
    cell->second += value * coefficient;
    if (nearZeroInObjective(cell->second)) cells.erase(cell);
  }
}

} // namespace

void ConstraintSolver::Row::add(Symbol symbol, double coefficient) {
  const auto [cell, inserted] = cells.tryEmplace(symbol, 0.0);
  cell->second += coefficient;
  if (nearZero(cell->second)) cells.erase(cell);
}

// One pass over both sorted rows instead of one search and insertion per cell, into a buffer
// kept between calls so that a substitution allocates nothing once the buffer is large enough.
void ConstraintSolver::Row::add(const Row& row, double coefficient) {
  constant += row.constant * coefficient;
  static thread_local std::vector<std::pair<Symbol, double>> merged;
  const auto& mine = cells.entries();
  const auto& theirs = row.cells.entries();
  merged.clear();
  merged.reserve(mine.size() + theirs.size());
  auto a = mine.begin();
  auto b = theirs.begin();
  while (a != mine.end() || b != theirs.end()) {
    if (b == theirs.end() || (a != mine.end() && a->first < b->first)) {
      merged.push_back(*a++);
    } else if (a == mine.end() || b->first < a->first) {
      merged.emplace_back(b->first, b->second * coefficient);
      ++b;
    } else {
      const double sum = a->second + b->second * coefficient;
      if (!nearZero(sum)) merged.emplace_back(a->first, sum);
      ++a, ++b;
    }
  }
  cells.entries().swap(merged);
}

double ConstraintSolver::Row::coefficientFor(Symbol symbol) const {
  const auto found = cells.find(symbol);
  return found == cells.end() ? 0.0 : found->second;
}

void ConstraintSolver::Row::reverseSign() {
  constant = -constant;
  for (auto& cell : cells)
    cell.second = -cell.second;
}

// Turns `0 = constant + c·symbol + rest` into `symbol = (constant + rest) / -c`, dropping symbol.
void ConstraintSolver::Row::solveFor(Symbol symbol) {
  const auto cell = cells.find(symbol);
  const double factor = -1.0 / cell->second;
  cells.erase(cell);
  constant *= factor;
  for (auto& cell : cells)
    cell.second *= factor;
}

// Turns `lhs = row` into `rhs = …` with lhs moved into the row.
void ConstraintSolver::Row::solveFor(Symbol lhs, Symbol rhs) {
  add(lhs, -1.0);
  solveFor(rhs);
}

void ConstraintSolver::Row::substitute(Symbol symbol, const Row& row) {
  const auto found = cells.find(symbol);
  if (found == cells.end()) return;
  const double coefficient = found->second;
  cells.erase(found);
  add(row, coefficient);
}

void ConstraintSolver::Objective::add(Symbol symbol, double coefficient) {
  const auto [cell, inserted] = cells.try_emplace(symbol, 0.0);
  cell->second += coefficient;
  if (nearZeroInObjective(cell->second)) cells.erase(cell);
}

void ConstraintSolver::Objective::add(const Row& row, double coefficient) {
  addCells(cells, row.cells, coefficient);
}

void ConstraintSolver::Objective::add(const Objective& other, double coefficient) {
  addCells(cells, other.cells, coefficient);
}

double ConstraintSolver::Objective::coefficientFor(Symbol symbol) const {
  const auto found = cells.find(symbol);
  return found == cells.end() ? 0.0 : found->second;
}

void ConstraintSolver::Objective::substitute(Symbol symbol, const Row& row) {
  const auto found = cells.find(symbol);
  if (found == cells.end()) return;
  const double coefficient = found->second;
  cells.erase(found);
  add(row, coefficient);
}

ConstraintSolver::Variable ConstraintSolver::addVariable() {
  const Variable variable = ++lastVariable_;
  variables_[variable] = newSymbol(Kind::external);
  return variable;
}

std::optional<ConstraintSolver::ConstraintId> ConstraintSolver::addConstraint(const Constraint& constraint) {
  ++generation_;
  if (const auto defined = definableVariable(constraint)) {
    const ConstraintId id = ++lastConstraint_;
    define(id, constraint, *defined);
    return id;
  }
  materializeDefinitionsIn(constraint);
  Tag tag;
  Row row = createRow(constraint, tag);
  Symbol subject = chooseSubject(row, tag);
  const bool allDummies = std::all_of(row.cells.begin(), row.cells.end(),
                                      [](const auto& cell) { return cell.first.kind() == Kind::dummy; });
  if (!subject && allDummies) {
    if (!nearZero(row.constant)) return std::nullopt; // a required contradiction, e.g. 0 = 5
    subject = tag.marker;
  }
  if (!subject) {
    if (!addWithArtificialVariable(row)) {
      // The search for a feasible point pivoted the tableau; start again from the constraints
      // that hold.
      rebuild();
      return std::nullopt;
    }
  } else {
    row.solveFor(subject);
    substitute(subject, row);
    insertRow(subject, std::move(row));
  }
  const ConstraintId id = ++lastConstraint_;
  constraints_[id] = Entry{constraint, tag};
  optimize(objective_);
  return id;
}

void ConstraintSolver::absorb(ConstraintSolver&& other) {
  ++generation_;
  definitions_.merge(other.definitions_);
  definedBy_.merge(other.definedBy_);
  dependents_.merge(other.dependents_);
  variables_.merge(other.variables_);
  constraints_.merge(other.constraints_);
  rows_.merge(other.rows_);
  columns_.merge(other.columns_);
  objective_.add(other.objective_, 1.0);
  objectiveChanges_.insert(objectiveChanges_.end(), other.objectiveChanges_.begin(),
                           other.objectiveChanges_.end());
  other = ConstraintSolver();
}

void ConstraintSolver::reserve(std::size_t constraints) {
  const std::size_t total = constraintCount() + constraints;
  rows_.reserve(total);
  columns_.reserve(2 * total);
  constraints_.reserve(total);
  objective_.cells.reserve(total);
}

void ConstraintSolver::insert(ConstraintId id, const Constraint& constraint) {
  Tag tag;
  Row row = createRow(constraint, tag);
  Symbol subject = chooseSubject(row, tag);
  if (!subject && std::all_of(row.cells.begin(), row.cells.end(),
                              [](const auto& cell) { return cell.first.kind() == Kind::dummy; }))
    subject = tag.marker;
  if (subject) {
    row.solveFor(subject);
    substitute(subject, row);
    insertRow(subject, std::move(row));
  } else {
    foundation::check(addWithArtificialVariable(row), "a constraint that held before no longer does");
  }
  constraints_[id] = Entry{constraint, tag};
}

void ConstraintSolver::rebuild() {
  std::map<ConstraintId, Constraint> kept;
  for (const auto& [id, entry] : constraints_)
    kept.emplace(id, entry.constraint);
  constraints_.clear();
  rows_.clear();
  columns_.clear();
  objective_ = Objective{};
  objectiveChanges_.clear();
  for (const auto& [id, constraint] : kept)
    insert(id, constraint);
  optimize(objective_);
}

ConstraintSolver::Row ConstraintSolver::createRow(const Constraint& constraint, Tag& tag) {
  Row row;
  row.constant = constraint.constant;
  for (const Term& term : constraint.terms) {
    if (nearZero(term.coefficient)) continue;
    const Symbol symbol = variables_.at(term.variable);
    if (const auto basic = rows_.find(symbol); basic != rows_.end())
      row.add(basic->second, term.coefficient);
    else
      row.add(symbol, term.coefficient);
  }
  const bool required = constraint.priority >= requiredPriority;
  tag.weight = required ? 0.0 : weightOf(constraint.priority);
  switch (constraint.relation) {
  case Relation::lessOrEqual:
  case Relation::greaterOrEqual: {
    // expression <= 0 becomes expression + slack = 0 with slack >= 0.
    const double sign = constraint.relation == Relation::lessOrEqual ? 1.0 : -1.0;
    tag.marker = newSymbol(Kind::slack);
    tag.markerCoefficient = sign;
    row.add(tag.marker, sign);
    if (!required) {
      tag.other = newSymbol(Kind::error);
      row.add(tag.other, -sign);
      objective_.add(tag.other, tag.weight);
    }
    break;
  }
  case Relation::equal:
    if (required) {
      tag.marker = newSymbol(Kind::dummy);
      row.add(tag.marker, 1.0);
    } else {
      tag.marker = newSymbol(Kind::error);
      tag.other = newSymbol(Kind::error);
      tag.markerCoefficient = -1.0;
      row.add(tag.marker, -1.0);
      row.add(tag.other, 1.0);
      objective_.add(tag.marker, tag.weight);
      objective_.add(tag.other, tag.weight);
    }
    break;
  }
  if (row.constant < 0) row.reverseSign();
  return row;
}

ConstraintSolver::Symbol ConstraintSolver::chooseSubject(const Row& row, const Tag& tag) const {
  // The newest variable: it usually appears in no other row yet, so solving for it leaves the
  // tableau as sparse as it was.
  for (auto cell = row.cells.end(); cell != row.cells.begin();)
    if ((--cell)->first.kind() == Kind::external) return cell->first;
  auto restricted = [](Symbol s) { return s && (s.kind() == Kind::slack || s.kind() == Kind::error); };
  if (restricted(tag.marker) && row.coefficientFor(tag.marker) < 0) return tag.marker;
  if (restricted(tag.other) && row.coefficientFor(tag.other) < 0) return tag.other;
  return {};
}

// Phase one of the simplex: finds a feasible place for a row that has no easy subject.
bool ConstraintSolver::addWithArtificialVariable(const Row& row) {
  const Symbol artificial = newSymbol(Kind::slack);
  insertRow(artificial, row);
  artificial_ = row;
  optimize(*artificial_);
  const bool feasible = nearZero(artificial_->constant);
  artificial_.reset();

  if (rows_.count(artificial)) {
    Row basic = takeRow(artificial);
    if (basic.cells.empty()) return feasible;
    Symbol entering;
    for (const auto& cell : basic.cells)
      if (cell.first.kind() == Kind::slack || cell.first.kind() == Kind::error) {
        entering = cell.first;
        break;
      }
    if (!entering) return false;
    basic.solveFor(artificial, entering);
    substitute(entering, basic);
    insertRow(entering, std::move(basic));
  }
  const auto column = columns_.find(artificial);
  if (column != columns_.end()) {
    for (Symbol basic : column->second)
      rows_.at(basic).cells.erase(artificial);
    columns_.erase(column);
  }
  objective_.cells.erase(artificial);
  return feasible;
}

void ConstraintSolver::substitute(Symbol symbol, const Row& row, std::vector<Symbol>* infeasible) {
  if (const auto column = columns_.find(symbol); column != columns_.end()) {
    // Stays valid while other columns grow; `row` does not hold `symbol`, so this one does not.
    std::vector<Symbol>& containing = column->second;
    // The order rows turn infeasible in decides the dual simplex's pivots.
    if (infeasible) std::sort(containing.begin(), containing.end());
    for (Symbol basic : containing) {
      Row& target = rows_.at(basic);
      substituteIndexed(basic, target, symbol, row);
      if (infeasible && basic.kind() != Kind::external && target.constant < 0) infeasible->push_back(basic);
    }
    containing.clear();
  }
  if (objective_.cells.find(symbol) != objective_.cells.end()) {
    noteObjectiveChanges(row);
    objective_.substitute(symbol, row);
  }
  if (artificial_) artificial_->substitute(symbol, row);
}

void ConstraintSolver::index(Symbol basic, const Row& row) {
  for (const auto& cell : row.cells)
    addToColumn(cell.first, basic);
}

void ConstraintSolver::unindex(Symbol basic, const Row& row) {
  for (const auto& cell : row.cells)
    removeFromColumn(cell.first, basic);
}

// Only for a row that does not hold the symbol yet. An emptied column keeps its place and memory
// until its symbol is gone for good (see `dropColumn`): symbols leave and join rows all the time.
void ConstraintSolver::addToColumn(Symbol symbol, Symbol basic) {
  columns_[symbol].push_back(basic);
}

void ConstraintSolver::removeFromColumn(Symbol symbol, Symbol basic) {
  const auto column = columns_.find(symbol);
  if (column == columns_.end()) return;
  std::vector<Symbol>& basics = column->second;
  if (const auto at = std::find(basics.begin(), basics.end(), basic); at != basics.end()) {
    *at = basics.back();
    basics.pop_back();
  }
}

bool ConstraintSolver::inAnyRow(Symbol symbol) const {
  const auto column = columns_.find(symbol);
  return column != columns_.end() && !column->second.empty();
}

void ConstraintSolver::dropColumn(Symbol symbol) {
  if (symbol && !inAnyRow(symbol)) columns_.erase(symbol);
}

// Row::substitute for a row of the tableau, keeping the column index in step cell by cell.
void ConstraintSolver::substituteIndexed(Symbol basic, Row& target, Symbol symbol, const Row& row) {
  const auto found = target.cells.find(symbol);
  if (found == target.cells.end()) return;
  const double coefficient = found->second;
  target.cells.erase(found);
  target.constant += row.constant * coefficient;
  for (const auto& [cellSymbol, value] : row.cells) {
    const auto [cell, inserted] = target.cells.tryEmplace(cellSymbol, 0.0);
    cell->second += value * coefficient;
    if (!nearZero(cell->second)) {
      if (inserted) addToColumn(cellSymbol, basic);
      continue;
    }
    target.cells.erase(cell);
    if (!inserted) removeFromColumn(cellSymbol, basic);
  }
}

void ConstraintSolver::insertRow(Symbol basic, Row row) {
  index(basic, row);
  rows_[basic] = std::move(row);
}

ConstraintSolver::Row ConstraintSolver::takeRow(Symbol basic) {
  const auto found = rows_.find(basic);
  Row row = std::move(found->second);
  rows_.erase(found);
  unindex(basic, row);
  return row;
}

// The leaving row's node becomes the entering symbol's, so that a pivot allocates nothing.
void ConstraintSolver::pivot(Symbol leaving, Symbol entering, std::vector<Symbol>* infeasible) {
  auto node = rows_.extract(leaving);
  unindex(leaving, node.mapped());
  node.mapped().solveFor(leaving, entering);
  substitute(entering, node.mapped(), infeasible);
  node.key() = entering;
  index(entering, node.mapped());
  rows_.insert(std::move(node));
}

template <typename Goal>
void ConstraintSolver::optimize(Goal& objective) {
  while (true) {
    const Symbol entering = enteringSymbol(objective);
    if (!entering) return;
    const Symbol leaving = leavingSymbol(entering);
    // The objective is bounded below by zero (a sum of weighted non-negative errors).
    if (!foundation::check(static_cast<bool>(leaving), "objective is unbounded")) return;
    pivot(leaving, entering);
  }
}

void ConstraintSolver::noteObjectiveChanges(const Row& row) {
  for (const auto& cell : row.cells)
    objectiveChanges_.push_back(cell.first);
}

// The smallest symbol with a negative coefficient.
ConstraintSolver::Symbol ConstraintSolver::enteringSymbol(const Row& objective) const {
  for (const auto& [symbol, coefficient] : objective.cells)
    if (symbol.kind() != Kind::dummy && coefficient < 0) return symbol;
  return {};
}

// As for a row, but only the symbols whose coefficients changed are looked at.
ConstraintSolver::Symbol ConstraintSolver::enteringSymbol(const Objective& objective) {
  auto negative = [&objective](Symbol symbol) {
    return symbol.kind() != Kind::dummy && objective.coefficientFor(symbol) <= -kObjectiveEpsilon;
  };
  std::erase_if(objectiveChanges_, [&](Symbol symbol) { return !negative(symbol); });
  if (objectiveChanges_.empty()) return {};
  std::sort(objectiveChanges_.begin(), objectiveChanges_.end());
  objectiveChanges_.erase(std::unique(objectiveChanges_.begin(), objectiveChanges_.end()),
                          objectiveChanges_.end());
  return objectiveChanges_.front();
}

ConstraintSolver::Symbol ConstraintSolver::leavingSymbol(Symbol entering) const {
  double best = std::numeric_limits<double>::max();
  Symbol leaving;
  const auto column = columns_.find(entering);
  if (column == columns_.end()) return leaving;
  for (Symbol symbol : column->second) {
    if (symbol.kind() == Kind::external) continue;
    const Row& row = rows_.at(symbol);
    const double coefficient = row.coefficientFor(entering);
    if (coefficient >= 0) continue;
    const double ratio = -row.constant / coefficient;
    if (ratio < best || (ratio == best && symbol < leaving)) best = ratio, leaving = symbol;
  }
  return leaving;
}

void ConstraintSolver::removeMarkerEffects(Symbol marker, double weight) {
  if (!marker || marker.kind() != Kind::error) return;
  if (const auto found = rows_.find(marker); found != rows_.end()) {
    noteObjectiveChanges(found->second);
    objective_.add(found->second, -weight);
  } else {
    objectiveChanges_.push_back(marker);
    objective_.add(marker, -weight);
  }
}

ConstraintSolver::Symbol ConstraintSolver::markerLeavingSymbol(Symbol marker) const {
  double firstRatio = std::numeric_limits<double>::max();
  double secondRatio = std::numeric_limits<double>::max();
  Symbol first, second, third;
  const auto column = columns_.find(marker);
  if (column == columns_.end()) return first;
  for (Symbol symbol : column->second) {
    const Row& row = rows_.at(symbol);
    const double coefficient = row.coefficientFor(marker);
    if (coefficient == 0) continue;
    if (symbol.kind() == Kind::external) {
      if (third < symbol) third = symbol;
    } else if (coefficient < 0) {
      const double ratio = -row.constant / coefficient;
      if (ratio < firstRatio || (ratio == firstRatio && symbol < first)) firstRatio = ratio, first = symbol;
    } else {
      const double ratio = row.constant / coefficient;
      if (ratio < secondRatio || (ratio == secondRatio && symbol < second))
        secondRatio = ratio, second = symbol;
    }
  }
  return first ? first : second ? second : third;
}

// A new constant is a shift of the constraint's marker: with the original row
// constant + terms + k·marker = 0, raising the constant by d is the same as putting
// marker + d/k in place of the marker. The rows change only in their constants, so the
// solution stays optimal and the dual simplex restores any feasibility lost.
bool ConstraintSolver::setConstant(ConstraintId id, double constant) {
  ++generation_;
  if (const auto definition = definitions_.find(id); definition != definitions_.end()) {
    definition->second.constraint.constant = constant;
    return true;
  }
  const auto found = constraints_.find(id);
  if (found == constraints_.end()) return false;
  Entry& entry = found->second;
  const double shift = (constant - entry.constraint.constant) / entry.tag.markerCoefficient;
  if (shift == 0) return true;
  if (!shiftMarker(entry.tag.marker, shift)) {
    foundation::check(shiftMarker(entry.tag.marker, -shift), "the old constant held before");
    return false;
  }
  entry.constraint.constant = constant;
  return true;
}

bool ConstraintSolver::shiftMarker(Symbol marker, double shift) {
  std::vector<Symbol> infeasible;
  if (const auto basic = rows_.find(marker); basic != rows_.end()) {
    basic->second.constant -= shift;
    if (marker.kind() != Kind::external && basic->second.constant < 0) infeasible.push_back(marker);
  } else if (const auto column = columns_.find(marker); column != columns_.end()) {
    std::vector<Symbol> containing = column->second;
    std::sort(containing.begin(), containing.end());
    for (Symbol symbol : containing) {
      Row& row = rows_.at(symbol);
      row.constant += row.coefficientFor(marker) * shift;
      if (symbol.kind() != Kind::external && row.constant < 0) infeasible.push_back(symbol);
    }
  }
  return dualOptimize(infeasible);
}

bool ConstraintSolver::dualOptimize(std::vector<Symbol>& infeasible) {
  while (!infeasible.empty()) {
    const Symbol leaving = infeasible.back();
    infeasible.pop_back();
    const auto found = rows_.find(leaving);
    if (found == rows_.end() || found->second.constant >= 0) continue;
    double best = std::numeric_limits<double>::max();
    Symbol entering;
    for (const auto& [symbol, coefficient] : found->second.cells) {
      if (coefficient <= 0 || symbol.kind() == Kind::dummy) continue;
      const double ratio = objective_.coefficientFor(symbol) / coefficient;
      if (ratio < best) best = ratio, entering = symbol;
    }
    if (!entering) return false; // no way back to feasibility: a required contradiction
    pivot(leaving, entering, &infeasible);
  }
  return true;
}

void ConstraintSolver::removeConstraint(ConstraintId id) {
  ++generation_;
  if (const auto definition = definitions_.find(id); definition != definitions_.end()) {
    const Variable defined = definition->second.defined;
    if (!dependents_.count(defined)) {
      takeDefinition(id);
      return;
    }
    // Other definitions rest on it: in the tableau, taking it out decides how they change.
    materializeDependents(defined);
  }
  const auto found = constraints_.find(id);
  if (found == constraints_.end()) return;
  const Tag tag = found->second.tag;
  constraints_.erase(found);
  removeMarkerEffects(tag.marker, tag.weight);
  removeMarkerEffects(tag.other, tag.weight);
  if (rows_.count(tag.marker)) {
    takeRow(tag.marker);
  } else if (const Symbol leaving = markerLeavingSymbol(tag.marker)) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, tag.marker);
    substitute(tag.marker, row);
  }
  dropColumn(tag.marker);
  dropColumn(tag.other);
  optimize(objective_);
}

// Most variables are basic; a defined one never is.
double ConstraintSolver::value(Variable variable) const {
  const auto symbol = variables_.find(variable);
  if (symbol == variables_.end()) return 0;
  if (const auto row = rows_.find(symbol->second); row != rows_.end()) return row->second.constant;
  return definedBy_.count(variable) ? definedValue(variable) : 0.0;
}

bool ConstraintSolver::isConsistent() const {
  for (const auto& [variable, id] : definedBy_)
    if (!definitions_.count(id) || rows_.count(variables_.at(variable)) || inAnyRow(variables_.at(variable)))
      return false;
  for (const auto& [symbol, row] : rows_) {
    if (symbol.kind() != Kind::external && row.constant < -kEpsilon) return false;
    if (row.cells.contains(symbol)) return false;
    for (const auto& cell : row.cells) {
      const auto column = columns_.find(cell.first);
      if (column == columns_.end() || std::count(column->second.begin(), column->second.end(), symbol) != 1)
        return false;
    }
  }
  return true;
}

// The variable a required equality can define outside the tableau: the one the tableau would
// solve the row for (the newest that is neither basic nor defined), when nothing holds it yet.
std::optional<ConstraintSolver::Variable>
ConstraintSolver::definableVariable(const Constraint& constraint) const {
  if (constraint.relation != Relation::equal || constraint.priority < requiredPriority) return std::nullopt;
  std::optional<Variable> newest;
  Symbol newestSymbol;
  for (const Term& term : constraint.terms) {
    if (nearZero(term.coefficient) || definedBy_.count(term.variable)) continue;
    const Symbol symbol = variables_.at(term.variable);
    if (rows_.count(symbol)) continue;
    if (newestSymbol < symbol) newest = term.variable, newestSymbol = symbol;
  }
  if (!newest || !isFree(*newest)) return std::nullopt;
  double coefficient = 0;
  for (const Term& term : constraint.terms)
    if (term.variable == *newest && !nearZero(term.coefficient)) coefficient += term.coefficient;
  if (nearZero(coefficient)) return std::nullopt;
  return newest;
}

bool ConstraintSolver::isFree(Variable variable) const {
  const Symbol symbol = variables_.at(variable);
  return !rows_.count(symbol) && !inAnyRow(symbol) && !objective_.cells.count(symbol) &&
         !definedBy_.count(variable) && !dependents_.count(variable);
}

void ConstraintSolver::define(ConstraintId id, const Constraint& constraint, Variable variable) {
  Definition definition{constraint, variable, 0};
  for (const Term& term : constraint.terms) {
    if (nearZero(term.coefficient)) continue;
    if (term.variable == variable) {
      definition.coefficient += term.coefficient;
      continue;
    }
    std::vector<ConstraintId>& dependents = dependents_[term.variable];
    if (dependents.empty() || dependents.back() != id) dependents.push_back(id);
  }
  definedBy_[variable] = id;
  definitions_.emplace(id, std::move(definition));
}

ConstraintSolver::Definition ConstraintSolver::takeDefinition(ConstraintId id) {
  const auto found = definitions_.find(id);
  Definition definition = std::move(found->second);
  definitions_.erase(found);
  definedBy_.erase(definition.defined);
  for (const Term& term : definition.constraint.terms) {
    const auto dependents = dependents_.find(term.variable);
    if (dependents == dependents_.end()) continue;
    std::erase(dependents->second, id);
    if (dependents->second.empty()) dependents_.erase(dependents);
  }
  return definition;
}

// Moves the definition into the tableau, after the definitions it rests on. Its variable is free,
// so the row is solved for it and no other row changes.
void ConstraintSolver::materialize(ConstraintId first) {
  std::vector<ConstraintId> stack{first};
  while (!stack.empty()) {
    const auto found = definitions_.find(stack.back());
    if (found == definitions_.end()) { // moved already
      stack.pop_back();
      continue;
    }
    bool ready = true;
    for (const Term& term : found->second.constraint.terms)
      if (const auto below = definedBy_.find(term.variable); below != definedBy_.end() &&
                                                             term.variable != found->second.defined &&
                                                             !nearZero(term.coefficient)) {
        stack.push_back(below->second);
        ready = false;
      }
    if (!ready) continue;
    const ConstraintId id = stack.back();
    stack.pop_back();
    Definition definition = takeDefinition(id);
    Tag tag;
    Row row = createRow(definition.constraint, tag);
    const Symbol subject = variables_.at(definition.defined);
    row.solveFor(subject);
    insertRow(subject, std::move(row));
    constraints_[id] = Entry{std::move(definition.constraint), tag};
  }
}

void ConstraintSolver::materializeDefinitionsIn(const Constraint& constraint) {
  for (const Term& term : constraint.terms)
    if (const auto found = definedBy_.find(term.variable);
        found != definedBy_.end() && !nearZero(term.coefficient))
      materialize(found->second);
}

// The variable's definition and every definition resting on it, directly or not.
void ConstraintSolver::materializeDependents(Variable variable) {
  std::vector<ConstraintId> dependents;
  std::vector<Variable> pending{variable};
  while (!pending.empty()) {
    const auto found = dependents_.find(pending.back());
    pending.pop_back();
    if (found == dependents_.end()) continue;
    for (ConstraintId id : found->second) {
      dependents.push_back(id);
      pending.push_back(definitions_.at(id).defined);
    }
  }
  for (ConstraintId id : dependents)
    materialize(id);
}

// Worked out after the definitions it rests on, each once per generation.
double ConstraintSolver::definedValue(Variable variable) const {
  std::vector<Variable> stack{variable};
  while (!stack.empty()) {
    const Variable top = stack.back();
    if (const auto known = definedValues_.find(top);
        known != definedValues_.end() && known->second.generation == generation_) {
      stack.pop_back();
      continue;
    }
    const Definition& definition = definitions_.at(definedBy_.at(top));
    double sum = definition.constraint.constant;
    bool ready = true;
    for (const Term& term : definition.constraint.terms) {
      if (term.variable == top || nearZero(term.coefficient)) continue;
      if (!definedBy_.count(term.variable)) {
        sum += term.coefficient * value(term.variable);
        continue;
      }
      const auto known = definedValues_.find(term.variable);
      if (known == definedValues_.end() || known->second.generation != generation_) {
        stack.push_back(term.variable);
        ready = false;
      } else {
        sum += term.coefficient * known->second.value;
      }
    }
    if (!ready) continue;
    definedValues_[top] = {generation_, -sum / definition.coefficient};
    stack.pop_back();
  }
  return definedValues_.at(variable).value;
}

} // namespace platform::ui
