#include "platform/ui/constraint_solver.h"

#include "platform/foundation/assert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <unordered_map>

namespace platform::ui {
namespace {

// Solves ask for room a screen's worth ahead each time: growing by exactly what is asked would
// copy the whole table on every solve that adds a little.
template <class Vector>
void reserveAtLeast(Vector& vector, std::size_t count) {
  if (count > vector.capacity()) vector.reserve(std::max(count, 2 * vector.capacity()));
}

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

// Shared by all solvers (main thread only): variables and constraints keep their names when two
// solvers become one.
ConstraintSolver::Variable lastVariable = 0;
ConstraintSolver::ConstraintId lastConstraint = 0;

enum class Kind : std::uint8_t { external, slack, error, dummy };

/// A symbol's index in its solver's tables; 0 is no symbol.
using Symbol = std::uint32_t;

// Twelve bytes instead of sixteen: rows are most of the solver's memory.
#pragma pack(push, 4)
struct Cell {
  Symbol symbol;
  double coefficient;
};
#pragma pack(pop)
static_assert(sizeof(Cell) == 12);

const Cell* lowerBound(std::span<const Cell> cells, Symbol symbol) {
  return std::lower_bound(cells.data(), cells.data() + cells.size(), symbol,
                          [](const Cell& cell, Symbol s) { return cell.symbol < s; });
}

/// A row read where it lies, in the tableau or in a `Row`.
struct RowView {
  double constant = 0;
  std::span<const Cell> cells;

  double coefficientFor(Symbol symbol) const {
    const Cell* at = lowerBound(cells, symbol);
    return at != cells.data() + cells.size() && at->symbol == symbol ? at->coefficient : 0.0;
  }
};

/// constant + sum(cells) with the cells sorted by symbol, so that two rows merge in one pass.
struct Row {
  double constant = 0;
  std::vector<Cell> cells;

  std::vector<Cell>::iterator lowerBound(Symbol symbol) {
    return std::lower_bound(cells.begin(), cells.end(), symbol,
                            [](const Cell& cell, Symbol s) { return cell.symbol < s; });
  }
  std::vector<Cell>::iterator find(Symbol symbol) {
    const auto at = lowerBound(symbol);
    return at != cells.end() && at->symbol == symbol ? at : cells.end();
  }
  RowView view() const { return {constant, cells}; }
  double coefficientFor(Symbol symbol) const { return view().coefficientFor(symbol); }

  void erase(Symbol symbol) {
    if (const auto at = find(symbol); at != cells.end()) cells.erase(at);
  }

  void add(Symbol symbol, double coefficient) {
    auto at = lowerBound(symbol);
    if (at == cells.end() || at->symbol != symbol) at = cells.insert(at, Cell{symbol, 0.0});
    at->coefficient += coefficient;
    if (nearZero(at->coefficient)) cells.erase(at);
  }

  // One pass over both sorted rows, into a buffer kept between calls so that a substitution
  // allocates nothing once the buffers are large enough.
  void add(RowView row, double coefficient) {
    constant += row.constant * coefficient;
    static thread_local std::vector<Cell> merged;
    merged.clear();
    merged.reserve(cells.size() + row.cells.size());
    auto a = cells.begin();
    auto b = row.cells.begin();
    while (a != cells.end() || b != row.cells.end()) {
      if (b == row.cells.end() || (a != cells.end() && a->symbol < b->symbol)) {
        merged.push_back(*a++);
      } else if (a == cells.end() || b->symbol < a->symbol) {
        merged.push_back({b->symbol, b->coefficient * coefficient});
        ++b;
      } else {
        const double sum = a->coefficient + b->coefficient * coefficient;
        if (!nearZero(sum)) merged.push_back({a->symbol, sum});
        ++a, ++b;
      }
    }
    cells.swap(merged);
  }

  void reverseSign() {
    constant = -constant;
    for (Cell& cell : cells)
      cell.coefficient = -cell.coefficient;
  }

  // Turns `0 = constant + c·symbol + rest` into `symbol = (constant + rest) / -c`, dropping symbol.
  void solveFor(Symbol symbol) {
    const auto at = find(symbol);
    const double factor = -1.0 / at->coefficient;
    cells.erase(at);
    constant *= factor;
    for (Cell& cell : cells)
      cell.coefficient *= factor;
  }

  // Turns `lhs = row` into `rhs = …` with lhs moved into the row.
  void solveFor(Symbol lhs, Symbol rhs) {
    add(lhs, -1.0);
    solveFor(rhs);
  }

  void substitute(Symbol symbol, const Row& row) {
    const auto at = find(symbol);
    if (at == cells.end()) return;
    const double coefficient = at->coefficient;
    cells.erase(at);
    add(row.view(), coefficient);
  }
};

/// Where a basic symbol's row keeps its cells in its solver's arena of cells.
struct StoredRow {
  double constant = 0;
  std::uint32_t begin = 0;
  std::uint32_t size = 0;
  std::uint32_t capacity = 0;
};

/// The basic symbols of the rows that hold one symbol, in no order. Most symbols are in a few rows:
/// those few are kept in place, in the solver's array, and only a longer column takes memory of
/// its own, so that building a large layout does not allocate a column for every symbol.
class SymbolColumn {
public:
  SymbolColumn() = default;
  SymbolColumn(const SymbolColumn& other) { append(other); }
  SymbolColumn(SymbolColumn&& other) noexcept { take(other); }
  SymbolColumn& operator=(const SymbolColumn& other) {
    if (this != &other) clear(), append(other);
    return *this;
  }
  SymbolColumn& operator=(SymbolColumn&& other) noexcept {
    if (this != &other) release(), take(other);
    return *this;
  }
  ~SymbolColumn() { release(); }

  Symbol* begin() { return data(); }
  Symbol* end() { return data() + size_; }
  const Symbol* begin() const { return data(); }
  const Symbol* end() const { return data() + size_; }
  bool empty() const { return size_ == 0; }
  Symbol& back() { return data()[size_ - 1]; }
  void push_back(Symbol symbol) {
    if (size_ == capacity_) grow();
    data()[size_++] = symbol;
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  /// Empties the column and lets go of any memory of its own.
  void release() {
    if (ownsMemory()) delete[] heap_;
    size_ = 0;
    capacity_ = kInPlace;
  }

private:
  static constexpr std::uint32_t kInPlace = 4;
  bool ownsMemory() const { return capacity_ > kInPlace; }
  Symbol* data() { return ownsMemory() ? heap_ : inPlace_; }
  const Symbol* data() const { return ownsMemory() ? heap_ : inPlace_; }
  void grow() {
    auto* grown = new Symbol[capacity_ * 2];
    std::copy(begin(), end(), grown);
    if (ownsMemory()) delete[] heap_;
    heap_ = grown;
    capacity_ *= 2;
  }
  void append(const SymbolColumn& other) {
    for (Symbol symbol : other)
      push_back(symbol);
  }
  void take(SymbolColumn& other) {
    size_ = other.size_;
    capacity_ = other.capacity_;
    if (ownsMemory())
      heap_ = other.heap_;
    else
      std::copy(other.inPlace_, other.inPlace_ + size_, inPlace_);
    other.size_ = 0;
    other.capacity_ = kInPlace;
  }

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInPlace;
  union {
    Symbol inPlace_[kInPlace];
    Symbol* heap_;
  };
};

/// What the solver knows of each symbol, one array per field so that a walk over one field
/// touches only it. Index 0 stands for no symbol.
struct Symbols {
  std::vector<Kind> kinds;
  std::vector<std::uint8_t> basic; // whether `rows` holds the symbol's row
  std::vector<std::uint8_t> inObjective;
  std::vector<double> objective; // the coefficient, where `inObjective`
  std::vector<StoredRow> rows;
  /// The rows' cells side by side, each row in a slot with a little room to grow, instead of a
  /// block of memory per row: a large layout's rows stay dense and cost no allocation each. A slot
  /// let go is taken back once such slots are most of the arena.
  std::vector<Cell> cells;
  std::size_t unusedCells = 0;
  /// The basic symbols of the rows that hold the symbol, so that a substitution or a ratio test
  /// visits only those rows. Unordered, so that a row joins a long column in constant time; where
  /// the order decides the result, ties go to the smallest symbol.
  std::vector<SymbolColumn> columns;

  Symbols() { resize(1); }
  std::size_t size() const { return kinds.size(); }
  void resize(std::size_t count) {
    kinds.resize(count);
    basic.resize(count);
    inObjective.resize(count);
    objective.resize(count);
    rows.resize(count);
    columns.resize(count);
  }
  void reserve(std::size_t count, std::size_t cellCount) {
    reserveAtLeast(cells, cellCount);
    reserveAtLeast(kinds, count);
    reserveAtLeast(basic, count);
    reserveAtLeast(inObjective, count);
    reserveAtLeast(objective, count);
    reserveAtLeast(rows, count);
    reserveAtLeast(columns, count);
  }
  Symbol add(Kind kind) {
    const auto symbol = static_cast<Symbol>(size());
    kinds.push_back(kind);
    basic.push_back(0);
    inObjective.push_back(0);
    objective.push_back(0.0);
    rows.emplace_back();
    columns.emplace_back();
    return symbol;
  }
  RowView row(Symbol symbol) const {
    const StoredRow& stored = rows[symbol];
    return {stored.constant, {cells.data() + stored.begin, stored.size}};
  }
  /// Makes `source`, which lies outside the arena, the cells of the symbol's row.
  void storeCells(Symbol symbol, std::span<const Cell> source) {
    StoredRow& stored = rows[symbol];
    if (source.size() > stored.capacity) {
      const std::size_t capacity = roomFor(source.size());
      if (stored.capacity && stored.begin + stored.capacity == cells.size()) {
        cells.resize(stored.begin + capacity);
      } else {
        letGo(stored);
        stored.begin = slotOf(capacity);
      }
      stored.capacity = static_cast<std::uint32_t>(capacity);
    }
    std::copy(source.begin(), source.end(), cells.begin() + stored.begin);
    stored.size = static_cast<std::uint32_t>(source.size());
  }
  void releaseRow(Symbol symbol) {
    letGo(rows[symbol]);
    rows[symbol] = {};
  }
  void eraseCell(Symbol symbol, Symbol cellSymbol) {
    StoredRow& stored = rows[symbol];
    const auto first = cells.begin() + stored.begin;
    const auto last = first + stored.size;
    const auto at =
        std::lower_bound(first, last, cellSymbol, [](const Cell& cell, Symbol s) { return cell.symbol < s; });
    if (at == last || at->symbol != cellSymbol) return;
    std::copy(at + 1, last, at);
    --stored.size;
  }
  void dropAllRows() {
    std::fill(rows.begin(), rows.end(), StoredRow{});
    cells.clear();
    forgetFreeSlots();
  }
  /// Moves symbol `from` of `source` to index `to` here, its row and column renamed by `map`.
  void moveFrom(Symbols& source, Symbol from, Symbol to, const std::vector<Symbol>& map) {
    kinds[to] = source.kinds[from];
    basic[to] = source.basic[from];
    inObjective[to] = source.inObjective[from];
    objective[to] = source.objective[from];
    const RowView moved = source.row(from);
    rows[to] = {moved.constant, 0, 0, 0};
    if (!moved.cells.empty()) {
      const std::size_t capacity = roomFor(moved.cells.size());
      rows[to].begin = slotOf(capacity);
      rows[to].size = static_cast<std::uint32_t>(moved.cells.size());
      rows[to].capacity = static_cast<std::uint32_t>(capacity);
      std::transform(moved.cells.begin(), moved.cells.end(), cells.begin() + rows[to].begin,
                     [&map](const Cell& cell) {
                       return Cell{map[cell.symbol], cell.coefficient};
                     });
    }
    columns[to] = std::move(source.columns[from]);
    for (Symbol& basicSymbol : columns[to])
      basicSymbol = map[basicSymbol];
  }

private:
  // A row usually grows by a cell or two when another is substituted into it. Slots come in
  // even sizes, so that one let go fits the next row of about its length.
  static std::size_t roomFor(std::size_t size) { return (size + 3) & ~std::size_t{1}; }
  static constexpr std::size_t kReusedSlots = 32; // slots up to this size are reused
  std::uint32_t slotOf(std::size_t capacity) {
    if (capacity < freeSlots.size() && !freeSlots[capacity].empty()) {
      const std::uint32_t begin = freeSlots[capacity].back();
      freeSlots[capacity].pop_back();
      unusedCells -= capacity;
      return begin;
    }
    if (unusedCells > 1024 && unusedCells * 2 > cells.size()) packCells();
    const auto begin = static_cast<std::uint32_t>(cells.size());
    cells.resize(cells.size() + capacity);
    return begin;
  }
  // The slot goes back to the arena's end when it is last, else to the free slots of its size.
  void letGo(StoredRow& stored) {
    const std::size_t capacity = stored.capacity;
    if (!capacity) return;
    if (stored.begin + capacity == cells.size()) {
      cells.resize(stored.begin);
    } else {
      unusedCells += capacity;
      if (capacity < kReusedSlots) {
        if (freeSlots.size() <= capacity) freeSlots.resize(kReusedSlots);
        freeSlots[capacity].push_back(stored.begin);
      }
    }
    stored.size = stored.capacity = 0;
  }
  void forgetFreeSlots() {
    for (auto& slots : freeSlots)
      slots.clear();
    unusedCells = 0;
  }
  void packCells() {
    std::vector<Cell> packed;
    packed.reserve(cells.size() - unusedCells);
    for (StoredRow& stored : rows) {
      if (!stored.capacity) continue;
      const auto begin = cells.begin() + stored.begin;
      const auto at = static_cast<std::uint32_t>(packed.size());
      packed.insert(packed.end(), begin, begin + stored.capacity);
      stored.begin = at;
    }
    cells.swap(packed);
    forgetFreeSlots();
  }
  std::vector<std::vector<std::uint32_t>> freeSlots; // by size, once a slot is let go
};

/// The slots an open-addressing table needs for `count` entries: a power of two, at least 16 and
/// at least `current`, filled to three quarters at most.
std::size_t slotCountFor(std::size_t count, std::size_t current) {
  std::size_t size = std::max<std::size_t>(16, current);
  while (count * 4 > size * 3)
    size *= 2;
  return size;
}

/// Variable to symbol by open addressing over one flat array, so that a lookup reads one place.
/// Variables are never taken out.
class VariableTable {
public:
  /// 0 for a variable of another solver.
  Symbol find(ConstraintSolver::Variable variable) const {
    if (slots_.empty()) return 0;
    for (std::size_t at = home(variable);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at].variable == variable) return slots_[at].symbol;
      if (slots_[at].variable == 0) return 0;
    }
  }
  void insert(ConstraintSolver::Variable variable, Symbol symbol) {
    reserve(count_ + 1);
    place(variable, symbol);
    ++count_;
  }
  void reserve(std::size_t count) {
    if (const std::size_t size = slotCountFor(count, slots_.size()); size > slots_.size()) resize(size);
  }
  void rename(const std::vector<Symbol>& map) {
    for (Slot& slot : slots_)
      if (slot.variable) slot.symbol = map[slot.symbol];
  }
  void merge(const VariableTable& other) {
    reserve(count_ + other.count_);
    for (const Slot& slot : other.slots_)
      if (slot.variable) insert(slot.variable, slot.symbol);
  }

private:
  struct Slot {
    ConstraintSolver::Variable variable = 0; // 0 is an empty slot; variables count from 1
    Symbol symbol = 0;
  };
  // A view's variables are made one after another and read together: side by side, they share
  // a cache line.
  std::size_t home(ConstraintSolver::Variable variable) const {
    return static_cast<std::size_t>(variable) & (slots_.size() - 1);
  }
  void place(ConstraintSolver::Variable variable, Symbol symbol) {
    std::size_t at = home(variable);
    while (slots_[at].variable)
      at = (at + 1) & (slots_.size() - 1);
    slots_[at] = {variable, symbol};
  }
  void resize(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.variable) place(slot.variable, slot.symbol);
  }

  // A power of two long, at most three quarters full: variables are numbered one after another, so
  // that they seldom meet in a slot.
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

bool isRestricted(Kind kind) {
  return kind == Kind::slack || kind == Kind::error;
}

/// A constraint in the tableau: its markers, and what starting over needs of it, its terms in its
/// table's arena of terms.
struct PlacedConstraint {
  ConstraintSolver::ConstraintId id = 0;
  double constant = 0;
  double priority = 0;
  Symbol marker = 0;
  Symbol other = 0;
  std::uint32_t termsBegin = 0;
  std::uint32_t termCount = 0;
  ConstraintSolver::Relation relation = ConstraintSolver::Relation::equal;
};

/// The constraints in the tableau side by side, found by id through open addressing; a large
/// layout's thousands cost no allocation each. Taking one out moves the last into its place.
class ConstraintTable {
public:
  std::size_t size() const { return entries_.size(); }
  PlacedConstraint* begin() { return entries_.data(); }
  PlacedConstraint* end() { return entries_.data() + entries_.size(); }
  const PlacedConstraint* begin() const { return entries_.data(); }
  const PlacedConstraint* end() const { return entries_.data() + entries_.size(); }

  bool contains(ConstraintSolver::ConstraintId id) const { return slotOf(id) != kNone; }
  PlacedConstraint* find(ConstraintSolver::ConstraintId id) {
    const std::size_t slot = slotOf(id);
    return slot == kNone ? nullptr : &entries_[slots_[slot]];
  }
  void add(ConstraintSolver::ConstraintId id, const ConstraintSolver::Constraint& constraint, Symbol marker,
           Symbol other) {
    makeRoom(entries_.size() + 1);
    if (unusedTerms_ > 1024 && unusedTerms_ * 2 > terms_.size()) packTerms();
    const auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({id, constraint.constant, constraint.priority, marker, other,
                        static_cast<std::uint32_t>(terms_.size()),
                        static_cast<std::uint32_t>(constraint.terms.size()), constraint.relation});
    terms_.insert(terms_.end(), constraint.terms.begin(), constraint.terms.end());
    place(index);
  }
  void erase(ConstraintSolver::ConstraintId id) {
    const std::size_t slot = slotOf(id);
    if (slot == kNone) return;
    const std::uint32_t index = slots_[slot];
    unusedTerms_ += entries_[index].termCount;
    removeSlot(slot);
    if (index + 1 != entries_.size()) {
      slots_[slotOf(entries_.back().id)] = index;
      entries_[index] = entries_.back();
    }
    entries_.pop_back();
  }
  ConstraintSolver::Constraint constraintOf(const PlacedConstraint& placed) const {
    const auto first = terms_.begin() + placed.termsBegin;
    return {{first, first + placed.termCount}, placed.constant, placed.relation, placed.priority};
  }
  void clear() {
    entries_.clear();
    terms_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmpty);
    unusedTerms_ = 0;
  }
  void reserve(std::size_t count, std::size_t termCount) {
    reserveAtLeast(entries_, count);
    reserveAtLeast(terms_, termCount);
    makeRoom(count);
  }
  /// Takes over `other`'s constraints, whose ids this table does not hold.
  void merge(const ConstraintTable& other) {
    makeRoom(size() + other.size());
    for (const PlacedConstraint& placed : other)
      add(placed.id, other.constraintOf(placed), placed.marker, placed.other);
  }

private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  std::size_t home(ConstraintSolver::ConstraintId id) const {
    return static_cast<std::size_t>(id) & (slots_.size() - 1);
  }
  std::size_t homeOfSlot(std::size_t at) const { return home(entries_[slots_[at]].id); }
  void makeRoom(std::size_t count) {
    if (const std::size_t size = slotCountFor(count, slots_.size()); size > slots_.size()) resize(size);
  }
  std::size_t slotOf(ConstraintSolver::ConstraintId id) const {
    if (slots_.empty()) return kNone;
    for (std::size_t at = home(id);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at] == kEmpty) return kNone;
      if (entries_[slots_[at]].id == id) return at;
    }
  }
  void place(std::uint32_t index) {
    std::size_t at = home(entries_[index].id);
    while (slots_[at] != kEmpty)
      at = (at + 1) & (slots_.size() - 1);
    slots_[at] = index;
  }
  // Shifts back the slots that probed past the emptied one, so that no search stops short.
  void removeSlot(std::size_t hole) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; slots_[next] != kEmpty; next = (next + 1) & mask) {
      if (((next - homeOfSlot(next)) & mask) < ((next - hole) & mask)) continue;
      slots_[hole] = slots_[next];
      hole = next;
    }
    slots_[hole] = kEmpty;
  }
  void resize(std::size_t size) {
    slots_.assign(size, kEmpty);
    for (std::uint32_t index = 0; index < entries_.size(); ++index)
      place(index);
  }
  void packTerms() {
    std::vector<ConstraintSolver::Term> packed;
    packed.reserve(terms_.size() - unusedTerms_);
    for (PlacedConstraint& placed : entries_) {
      const auto first = terms_.begin() + placed.termsBegin;
      placed.termsBegin = static_cast<std::uint32_t>(packed.size());
      packed.insert(packed.end(), first, first + placed.termCount);
    }
    terms_.swap(packed);
    unusedTerms_ = 0;
  }

  std::vector<PlacedConstraint> entries_;
  std::vector<ConstraintSolver::Term> terms_;
  std::size_t unusedTerms_ = 0;
  /// Places in `entries_`, so that a slot is small and a lookup reads little besides the entry it
  /// finds; a power of two long and at most three quarters full, ids being numbered in turn.
  std::vector<std::uint32_t> slots_;
};

// The marker's coefficient in the row as `createRow` first makes it.
double markerCoefficientOf(const PlacedConstraint& placed) {
  switch (placed.relation) {
  case ConstraintSolver::Relation::lessOrEqual:
    return 1.0;
  case ConstraintSolver::Relation::greaterOrEqual:
    return -1.0;
  case ConstraintSolver::Relation::equal:
    return placed.priority >= ConstraintSolver::requiredPriority ? 1.0 : -1.0;
  }
  return 1.0;
}

} // namespace

class ConstraintSolver::Tableau {
public:
  Variable addVariable();
  std::optional<ConstraintId> addConstraint(const Constraint& constraint);
  void removeConstraint(ConstraintId id);
  bool setConstant(ConstraintId id, double constant);
  bool hasConstraint(ConstraintId id) const { return constraints_.contains(id) || definitions_.count(id); }
  void absorb(Tableau& other);
  void reserve(std::size_t constraints);
  std::size_t constraintCount() const { return constraints_.size() + definitions_.size(); }
  double value(Variable variable) const;
  bool isConsistent() const;

private:
  /// A required equality kept out of the tableau; `defined` is held by no row.
  struct Definition {
    Constraint constraint;
    Variable defined = 0;
    double coefficient = 0; // of `defined`
  };
  struct Tag {
    Symbol marker = 0;
    Symbol other = 0;
    double weight = 0;
  };

  Symbol symbolOf(Variable variable) const {
    const Symbol symbol = variables_.find(variable);
    if (!symbol) foundation::unreachable("a variable of another solver");
    return symbol;
  }
  Kind kind(Symbol symbol) const { return symbols_.kinds[symbol]; }
  bool isBasic(Symbol symbol) const { return symbols_.basic[symbol] != 0; }
  bool inAnyRow(Symbol symbol) const { return !symbols_.columns[symbol].empty(); }
  void insert(ConstraintId id, const Constraint& constraint);
  void rebuild();
  Row createRow(const Constraint& constraint, Tag& tag);
  Symbol chooseSubject(const Row& row, const Tag& tag) const;
  bool allDummies(const Row& row) const;
  bool addWithArtificialVariable(const Row& row);
  void substitute(Symbol symbol, const Row& row, std::vector<Symbol>* infeasible = nullptr);
  bool shiftMarker(Symbol marker, double shift);
  bool dualOptimize(std::vector<Symbol>& infeasible);
  void optimize(const Row* artificial = nullptr);
  Symbol enteringSymbol(const Row& artificial) const;
  Symbol enteringSymbol();
  void noteObjectiveChanges(std::span<const Cell> cells);
  Symbol leavingSymbol(Symbol entering) const;
  Symbol markerLeavingSymbol(Symbol marker) const;
  void pivot(Symbol leaving, Symbol entering, std::vector<Symbol>* infeasible = nullptr);
  void insertRow(Symbol basic, Row row);
  Row takeRow(Symbol basic);
  void index(Symbol basic, std::span<const Cell> cells);
  void substituteIndexed(Symbol basic, Symbol symbol, const Row& row);
  void unindex(Symbol basic, std::span<const Cell> cells);
  void addToColumn(Symbol symbol, Symbol basic) { symbols_.columns[symbol].push_back(basic); }
  void removeFromColumn(Symbol symbol, Symbol basic);
  void dropColumn(Symbol symbol);
  double objectiveCoefficient(Symbol symbol) const {
    return symbols_.inObjective[symbol] ? symbols_.objective[symbol] : 0.0;
  }
  void addToObjective(Symbol symbol, double coefficient);
  void addToObjective(std::span<const Cell> cells, double coefficient);
  void removeFromObjective(Symbol symbol);
  void substituteInObjective(Symbol symbol, const Row& row);
  void removeMarkerEffects(Symbol marker, double weight);
  void retire(Symbol symbol);
  void compactIfSparse();
  void renameSymbols(const std::vector<Symbol>& map);
  void renameReferences(const std::vector<Symbol>& map);
  std::optional<Variable> definableVariable(const Constraint& constraint) const;
  bool isFree(Variable variable) const;
  void define(ConstraintId id, const Constraint& constraint, Variable variable);
  Definition takeDefinition(ConstraintId id);
  void materialize(ConstraintId id);
  void materializeDefinitionsIn(const Constraint& constraint);
  void materializeDependents(Variable variable);
  double definedValue(Variable variable) const;

  Symbols symbols_;
  /// Symbols that no row, column, objective or constraint holds any more; their places are
  /// taken back once they are half of the tables.
  std::size_t retired_ = 0;
  VariableTable variables_;
  ConstraintTable constraints_;
  /// Symbols whose coefficient in the objective changed since it was last optimal: only they can
  /// have turned negative, so the search for an entering symbol looks at them alone.
  std::vector<Symbol> objectiveChanges_;
  std::optional<Row> artificial_;
  std::vector<Cell> merged_; // scratch for substituting into a row of the tableau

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
  mutable std::vector<Variable> definedStack_; // scratch for working a defined value out
  std::uint64_t generation_ = 1;
};

ConstraintSolver::Variable ConstraintSolver::Tableau::addVariable() {
  const Variable variable = ++lastVariable;
  variables_.insert(variable, symbols_.add(Kind::external));
  return variable;
}

bool ConstraintSolver::Tableau::allDummies(const Row& row) const {
  return std::all_of(row.cells.begin(), row.cells.end(),
                     [this](const Cell& cell) { return kind(cell.symbol) == Kind::dummy; });
}

std::optional<ConstraintSolver::ConstraintId>
ConstraintSolver::Tableau::addConstraint(const Constraint& constraint) {
  ++generation_;
  if (const auto defined = definableVariable(constraint)) {
    const ConstraintId id = ++lastConstraint;
    define(id, constraint, *defined);
    return id;
  }
  materializeDefinitionsIn(constraint);
  Tag tag;
  Row row = createRow(constraint, tag);
  Symbol subject = chooseSubject(row, tag);
  if (!subject && allDummies(row)) {
    if (!nearZero(row.constant)) { // a required contradiction, e.g. 0 = 5
      retire(tag.marker);
      return std::nullopt;
    }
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
  const ConstraintId id = ++lastConstraint;
  constraints_.add(id, constraint, tag.marker, tag.other);
  optimize();
  return id;
}

// `other`'s symbols follow this solver's, in their order, so that only they are renamed. When
// they are newer, as when a subtree made after a tree joins it, the order is the one they were
// made in; otherwise ties between the two systems go to this solver's symbols.
void ConstraintSolver::Tableau::absorb(Tableau& other) {
  ++generation_;
  const auto offset = static_cast<Symbol>(symbols_.size() - 1);
  const std::size_t theirs = other.symbols_.size();
  std::vector<Symbol> map(theirs, 0);
  for (Symbol symbol = 1; symbol < theirs; ++symbol)
    map[symbol] = symbol + offset;
  symbols_.resize(symbols_.size() + theirs - 1);
  for (Symbol symbol = 1; symbol < theirs; ++symbol)
    symbols_.moveFrom(other.symbols_, symbol, map[symbol], map);
  other.renameReferences(map);
  objectiveChanges_.insert(objectiveChanges_.end(), other.objectiveChanges_.begin(),
                           other.objectiveChanges_.end());
  retired_ += other.retired_;

  definitions_.merge(other.definitions_);
  definedBy_.merge(other.definedBy_);
  dependents_.merge(other.dependents_);
  variables_.merge(other.variables_);
  constraints_.merge(other.constraints_);
  other.constraints_.clear();
}

void ConstraintSolver::Tableau::reserve(std::size_t constraints) {
  const std::size_t total = constraintCount() + constraints;
  // About five cells a row, and room for each to grow.
  symbols_.reserve(symbols_.size() + 2 * constraints, symbols_.cells.size() + 7 * constraints);
  constraints_.reserve(total, 3 * total);
}

void ConstraintSolver::Tableau::insert(ConstraintId id, const Constraint& constraint) {
  Tag tag;
  Row row = createRow(constraint, tag);
  Symbol subject = chooseSubject(row, tag);
  if (!subject && allDummies(row)) subject = tag.marker;
  if (subject) {
    row.solveFor(subject);
    substitute(subject, row);
    insertRow(subject, std::move(row));
  } else {
    foundation::check(addWithArtificialVariable(row), "a constraint that held before no longer does");
  }
  constraints_.add(id, constraint, tag.marker, tag.other);
}

void ConstraintSolver::Tableau::rebuild() {
  std::map<ConstraintId, Constraint> kept;
  for (const PlacedConstraint& placed : constraints_)
    kept.emplace(placed.id, constraints_.constraintOf(placed));
  constraints_.clear();
  symbols_.dropAllRows();
  for (Symbol symbol = 1; symbol < symbols_.size(); ++symbol) {
    symbols_.basic[symbol] = 0;
    symbols_.columns[symbol].clear();
    symbols_.inObjective[symbol] = 0;
    symbols_.objective[symbol] = 0;
    if (kind(symbol) != Kind::external) retire(symbol);
  }
  objectiveChanges_.clear();
  compactIfSparse();
  for (const auto& [id, constraint] : kept)
    insert(id, constraint);
  optimize();
}

Row ConstraintSolver::Tableau::createRow(const Constraint& constraint, Tag& tag) {
  Row row;
  row.constant = constraint.constant;
  for (const Term& term : constraint.terms) {
    if (nearZero(term.coefficient)) continue;
    const Symbol symbol = symbolOf(term.variable);
    if (isBasic(symbol))
      row.add(symbols_.row(symbol), term.coefficient);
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
    tag.marker = symbols_.add(Kind::slack);
    row.add(tag.marker, sign);
    if (!required) {
      tag.other = symbols_.add(Kind::error);
      row.add(tag.other, -sign);
      addToObjective(tag.other, tag.weight);
    }
    break;
  }
  case Relation::equal:
    if (required) {
      tag.marker = symbols_.add(Kind::dummy);
      row.add(tag.marker, 1.0);
    } else {
      tag.marker = symbols_.add(Kind::error);
      tag.other = symbols_.add(Kind::error);
      row.add(tag.marker, -1.0);
      row.add(tag.other, 1.0);
      addToObjective(tag.marker, tag.weight);
      addToObjective(tag.other, tag.weight);
    }
    break;
  }
  if (row.constant < 0) row.reverseSign();
  return row;
}

Symbol ConstraintSolver::Tableau::chooseSubject(const Row& row, const Tag& tag) const {
  // The newest variable: it usually appears in no other row yet, so solving for it leaves the
  // tableau as sparse as it was.
  for (auto cell = row.cells.end(); cell != row.cells.begin();)
    if (kind((--cell)->symbol) == Kind::external) return cell->symbol;
  if (tag.marker && isRestricted(kind(tag.marker)) && row.coefficientFor(tag.marker) < 0) return tag.marker;
  if (tag.other && isRestricted(kind(tag.other)) && row.coefficientFor(tag.other) < 0) return tag.other;
  return 0;
}

// Phase one of the simplex: finds a feasible place for a row that has no easy subject.
bool ConstraintSolver::Tableau::addWithArtificialVariable(const Row& row) {
  const Symbol artificial = symbols_.add(Kind::slack);
  insertRow(artificial, row);
  artificial_ = row;
  optimize(&*artificial_);
  const bool feasible = nearZero(artificial_->constant);
  artificial_.reset();

  // A basic symbol is in no other row and not in the objective: taking its row takes it out.
  retire(artificial);
  if (isBasic(artificial)) {
    Row basic = takeRow(artificial);
    if (basic.cells.empty()) return feasible;
    Symbol entering = 0;
    for (const Cell& cell : basic.cells)
      if (isRestricted(kind(cell.symbol))) {
        entering = cell.symbol;
        break;
      }
    if (!entering) return false;
    basic.solveFor(artificial, entering);
    substitute(entering, basic);
    insertRow(entering, std::move(basic));
  }
  for (Symbol basic : symbols_.columns[artificial])
    symbols_.eraseCell(basic, artificial);
  symbols_.columns[artificial].clear();
  removeFromObjective(artificial);
  return feasible;
}

void ConstraintSolver::Tableau::substitute(Symbol symbol, const Row& row, std::vector<Symbol>* infeasible) {
  // Stays valid while other columns grow; `row` does not hold `symbol`, so this one does not.
  SymbolColumn& containing = symbols_.columns[symbol];
  if (!containing.empty()) {
    // The order rows turn infeasible in decides the dual simplex's pivots.
    if (infeasible) std::sort(containing.begin(), containing.end());
    for (Symbol basic : containing) {
      substituteIndexed(basic, symbol, row);
      if (infeasible && kind(basic) != Kind::external && symbols_.rows[basic].constant < 0)
        infeasible->push_back(basic);
    }
    containing.clear();
  }
  if (symbols_.inObjective[symbol]) {
    noteObjectiveChanges(row.cells);
    substituteInObjective(symbol, row);
  }
  if (artificial_) artificial_->substitute(symbol, row);
}

void ConstraintSolver::Tableau::index(Symbol basic, std::span<const Cell> cells) {
  for (const Cell& cell : cells)
    addToColumn(cell.symbol, basic);
}

void ConstraintSolver::Tableau::unindex(Symbol basic, std::span<const Cell> cells) {
  for (const Cell& cell : cells)
    removeFromColumn(cell.symbol, basic);
}

void ConstraintSolver::Tableau::removeFromColumn(Symbol symbol, Symbol basic) {
  SymbolColumn& basics = symbols_.columns[symbol];
  if (const auto at = std::find(basics.begin(), basics.end(), basic); at != basics.end()) {
    *at = basics.back();
    basics.pop_back();
  }
}

// An emptied column keeps its memory while its symbol may join rows again; this lets it go once
// the symbol's constraint is gone.
void ConstraintSolver::Tableau::dropColumn(Symbol symbol) {
  if (!symbol || inAnyRow(symbol)) return;
  symbols_.columns[symbol].release();
  if (!isBasic(symbol) && !symbols_.inObjective[symbol]) retire(symbol);
}

// Row::substitute for a row of the tableau, keeping the column index in step cell by cell.
void ConstraintSolver::Tableau::substituteIndexed(Symbol basic, Symbol symbol, const Row& row) {
  const RowView target = symbols_.row(basic);
  const Cell* found = lowerBound(target.cells, symbol);
  const Cell* const targetEnd = target.cells.data() + target.cells.size();
  if (found == targetEnd || found->symbol != symbol) return;
  const double coefficient = found->coefficient;
  symbols_.rows[basic].constant += row.constant * coefficient;
  merged_.clear();
  const Cell* kept = target.cells.data();
  for (const Cell& added : row.cells) {
    for (; kept != targetEnd && kept->symbol < added.symbol; ++kept)
      if (kept != found) merged_.push_back(*kept);
    if (kept != targetEnd && kept->symbol == added.symbol) {
      const double sum = kept->coefficient + added.coefficient * coefficient;
      if (nearZero(sum))
        removeFromColumn(added.symbol, basic);
      else
        merged_.push_back({added.symbol, sum});
      ++kept;
      continue;
    }
    const double product = added.coefficient * coefficient;
    if (nearZero(product)) continue;
    merged_.push_back({added.symbol, product});
    addToColumn(added.symbol, basic);
  }
  for (; kept != targetEnd; ++kept)
    if (kept != found) merged_.push_back(*kept);
  symbols_.storeCells(basic, merged_);
}

void ConstraintSolver::Tableau::insertRow(Symbol basic, Row row) {
  index(basic, row.cells);
  symbols_.rows[basic].constant = row.constant;
  symbols_.storeCells(basic, row.cells);
  symbols_.basic[basic] = 1;
}

Row ConstraintSolver::Tableau::takeRow(Symbol basic) {
  const RowView stored = symbols_.row(basic);
  Row row{stored.constant, {stored.cells.begin(), stored.cells.end()}};
  symbols_.releaseRow(basic);
  symbols_.basic[basic] = 0;
  unindex(basic, row.cells);
  return row;
}

void ConstraintSolver::Tableau::pivot(Symbol leaving, Symbol entering, std::vector<Symbol>* infeasible) {
  Row row = takeRow(leaving);
  row.solveFor(leaving, entering);
  substitute(entering, row, infeasible);
  insertRow(entering, std::move(row));
}

void ConstraintSolver::Tableau::optimize(const Row* artificial) {
  while (true) {
    const Symbol entering = artificial ? enteringSymbol(*artificial) : enteringSymbol();
    if (!entering) return;
    const Symbol leaving = leavingSymbol(entering);
    // The objective is bounded below by zero (a sum of weighted non-negative errors).
    if (!foundation::check(leaving != 0, "objective is unbounded")) return;
    pivot(leaving, entering);
  }
}

void ConstraintSolver::Tableau::noteObjectiveChanges(std::span<const Cell> cells) {
  for (const Cell& cell : cells)
    objectiveChanges_.push_back(cell.symbol);
}

// The smallest symbol with a negative coefficient.
Symbol ConstraintSolver::Tableau::enteringSymbol(const Row& artificial) const {
  for (const Cell& cell : artificial.cells)
    if (kind(cell.symbol) != Kind::dummy && cell.coefficient < 0) return cell.symbol;
  return 0;
}

// As for a row, but only the symbols whose coefficients changed are looked at.
Symbol ConstraintSolver::Tableau::enteringSymbol() {
  auto negative = [this](Symbol symbol) {
    return kind(symbol) != Kind::dummy && objectiveCoefficient(symbol) <= -kObjectiveEpsilon;
  };
  std::erase_if(objectiveChanges_, [&](Symbol symbol) { return !negative(symbol); });
  if (objectiveChanges_.empty()) return 0;
  std::sort(objectiveChanges_.begin(), objectiveChanges_.end());
  objectiveChanges_.erase(std::unique(objectiveChanges_.begin(), objectiveChanges_.end()),
                          objectiveChanges_.end());
  return objectiveChanges_.front();
}

Symbol ConstraintSolver::Tableau::leavingSymbol(Symbol entering) const {
  double best = std::numeric_limits<double>::max();
  Symbol leaving = 0;
  for (Symbol symbol : symbols_.columns[entering]) {
    if (kind(symbol) == Kind::external) continue;
    const RowView row = symbols_.row(symbol);
    const double coefficient = row.coefficientFor(entering);
    if (coefficient >= 0) continue;
    const double ratio = -row.constant / coefficient;
    if (ratio < best || (ratio == best && symbol < leaving)) best = ratio, leaving = symbol;
  }
  return leaving;
}

// Like the objective's cells in a map: a new cell keeps even a tiny value, a sum near zero goes.
void ConstraintSolver::Tableau::addToObjective(Symbol symbol, double coefficient) {
  if (!symbols_.inObjective[symbol]) symbols_.inObjective[symbol] = 1, symbols_.objective[symbol] = 0;
  symbols_.objective[symbol] += coefficient;
  if (nearZeroInObjective(symbols_.objective[symbol])) removeFromObjective(symbol);
}

void ConstraintSolver::Tableau::addToObjective(std::span<const Cell> cells, double coefficient) {
  for (const Cell& cell : cells) {
    if (!symbols_.inObjective[cell.symbol]) {
      symbols_.inObjective[cell.symbol] = 1;
      symbols_.objective[cell.symbol] = cell.coefficient * coefficient;
      continue;
    }
    symbols_.objective[cell.symbol] += cell.coefficient * coefficient;
    if (nearZeroInObjective(symbols_.objective[cell.symbol])) removeFromObjective(cell.symbol);
  }
}

void ConstraintSolver::Tableau::removeFromObjective(Symbol symbol) {
  symbols_.inObjective[symbol] = 0;
  symbols_.objective[symbol] = 0;
}

void ConstraintSolver::Tableau::substituteInObjective(Symbol symbol, const Row& row) {
  const double coefficient = symbols_.objective[symbol];
  removeFromObjective(symbol);
  addToObjective(row.cells, coefficient);
}

void ConstraintSolver::Tableau::removeMarkerEffects(Symbol marker, double weight) {
  if (!marker || kind(marker) != Kind::error) return;
  if (isBasic(marker)) {
    noteObjectiveChanges(symbols_.row(marker).cells);
    addToObjective(symbols_.row(marker).cells, -weight);
  } else {
    objectiveChanges_.push_back(marker);
    addToObjective(marker, -weight);
  }
}

Symbol ConstraintSolver::Tableau::markerLeavingSymbol(Symbol marker) const {
  double firstRatio = std::numeric_limits<double>::max();
  double secondRatio = std::numeric_limits<double>::max();
  Symbol first = 0, second = 0, third = 0;
  for (Symbol symbol : symbols_.columns[marker]) {
    const RowView row = symbols_.row(symbol);
    const double coefficient = row.coefficientFor(marker);
    if (coefficient == 0) continue;
    if (kind(symbol) == Kind::external) {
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
bool ConstraintSolver::Tableau::setConstant(ConstraintId id, double constant) {
  ++generation_;
  if (const auto definition = definitions_.find(id); definition != definitions_.end()) {
    definition->second.constraint.constant = constant;
    return true;
  }
  PlacedConstraint* const placed = constraints_.find(id);
  if (!placed) return false;
  const double shift = (constant - placed->constant) / markerCoefficientOf(*placed);
  if (shift == 0) return true;
  // Shifting pivots the tableau only; the constraint stays where it is.
  if (!shiftMarker(placed->marker, shift)) {
    foundation::check(shiftMarker(placed->marker, -shift), "the old constant held before");
    return false;
  }
  placed->constant = constant;
  return true;
}

bool ConstraintSolver::Tableau::shiftMarker(Symbol marker, double shift) {
  std::vector<Symbol> infeasible;
  if (isBasic(marker)) {
    StoredRow& row = symbols_.rows[marker];
    row.constant -= shift;
    if (kind(marker) != Kind::external && row.constant < 0) infeasible.push_back(marker);
  } else {
    SymbolColumn containing = symbols_.columns[marker];
    std::sort(containing.begin(), containing.end());
    for (Symbol symbol : containing) {
      StoredRow& row = symbols_.rows[symbol];
      row.constant += symbols_.row(symbol).coefficientFor(marker) * shift;
      if (kind(symbol) != Kind::external && row.constant < 0) infeasible.push_back(symbol);
    }
  }
  return dualOptimize(infeasible);
}

bool ConstraintSolver::Tableau::dualOptimize(std::vector<Symbol>& infeasible) {
  while (!infeasible.empty()) {
    const Symbol leaving = infeasible.back();
    infeasible.pop_back();
    if (!isBasic(leaving) || symbols_.rows[leaving].constant >= 0) continue;
    double best = std::numeric_limits<double>::max();
    Symbol entering = 0;
    for (const Cell& cell : symbols_.row(leaving).cells) {
      if (cell.coefficient <= 0 || kind(cell.symbol) == Kind::dummy) continue;
      const double ratio = objectiveCoefficient(cell.symbol) / cell.coefficient;
      if (ratio < best) best = ratio, entering = cell.symbol;
    }
    if (!entering) return false; // no way back to feasibility: a required contradiction
    pivot(leaving, entering, &infeasible);
  }
  return true;
}

void ConstraintSolver::Tableau::removeConstraint(ConstraintId id) {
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
  const PlacedConstraint* const placed = constraints_.find(id);
  if (!placed) return;
  const Tag tag{placed->marker, placed->other,
                placed->priority >= requiredPriority ? 0.0 : weightOf(placed->priority)};
  constraints_.erase(id);
  removeMarkerEffects(tag.marker, tag.weight);
  removeMarkerEffects(tag.other, tag.weight);
  if (isBasic(tag.marker)) {
    takeRow(tag.marker);
  } else if (const Symbol leaving = markerLeavingSymbol(tag.marker)) {
    Row row = takeRow(leaving);
    row.solveFor(leaving, tag.marker);
    substitute(tag.marker, row);
  }
  dropColumn(tag.marker);
  dropColumn(tag.other);
  optimize();
  compactIfSparse();
}

void ConstraintSolver::Tableau::retire(Symbol symbol) {
  if (symbol) ++retired_;
}

// Renames the live symbols to 1, 2, … in the order they have, once the retired ones are half of
// the tables: a layout that keeps replacing constraints then keeps its tables small.
void ConstraintSolver::Tableau::compactIfSparse() {
  if (retired_ < 64 || retired_ * 2 < symbols_.size()) return;
  std::vector<std::uint8_t> live(symbols_.size(), 0);
  for (Symbol symbol = 1; symbol < symbols_.size(); ++symbol)
    live[symbol] =
        kind(symbol) == Kind::external || isBasic(symbol) || inAnyRow(symbol) || symbols_.inObjective[symbol];
  for (const PlacedConstraint& placed : constraints_)
    live[placed.marker] = live[placed.other] = 1;
  live[0] = 0;
  std::vector<Symbol> map(symbols_.size(), 0);
  Symbol next = 1;
  for (Symbol symbol = 1; symbol < symbols_.size(); ++symbol)
    if (live[symbol]) map[symbol] = next++;
  renameSymbols(map);
  retired_ = 0;
}

// `map` keeps the order of the symbols it keeps; a symbol mapped to 0 is dropped.
void ConstraintSolver::Tableau::renameSymbols(const std::vector<Symbol>& map) {
  Symbols renamed;
  renamed.resize(1 + std::count_if(map.begin(), map.end(), [](Symbol symbol) { return symbol != 0; }));
  for (Symbol symbol = 1; symbol < map.size(); ++symbol)
    if (map[symbol]) renamed.moveFrom(symbols_, symbol, map[symbol], map);
  symbols_ = std::move(renamed);
  renameReferences(map);
}

void ConstraintSolver::Tableau::renameReferences(const std::vector<Symbol>& map) {
  variables_.rename(map);
  for (PlacedConstraint& placed : constraints_)
    placed.marker = map[placed.marker], placed.other = map[placed.other];
  std::erase_if(objectiveChanges_, [&map](Symbol symbol) { return map[symbol] == 0; });
  for (Symbol& symbol : objectiveChanges_)
    symbol = map[symbol];
}

// Most variables are basic; a defined one never is.
double ConstraintSolver::Tableau::value(Variable variable) const {
  const Symbol symbol = variables_.find(variable);
  if (!symbol) return 0;
  if (isBasic(symbol)) return symbols_.rows[symbol].constant;
  return definedBy_.count(variable) ? definedValue(variable) : 0.0;
}

bool ConstraintSolver::Tableau::isConsistent() const {
  for (const auto& [variable, id] : definedBy_)
    if (!definitions_.count(id) || isBasic(symbolOf(variable)) || inAnyRow(symbolOf(variable))) return false;
  for (Symbol symbol = 1; symbol < symbols_.size(); ++symbol) {
    if (!isBasic(symbol)) continue;
    const RowView row = symbols_.row(symbol);
    if (kind(symbol) != Kind::external && row.constant < -kEpsilon) return false;
    if (!std::is_sorted(row.cells.begin(), row.cells.end(),
                        [](const Cell& a, const Cell& b) { return a.symbol <= b.symbol; }))
      return false;
    for (const Cell& cell : row.cells) {
      if (cell.symbol == symbol || isBasic(cell.symbol)) return false;
      const auto& column = symbols_.columns[cell.symbol];
      if (std::count(column.begin(), column.end(), symbol) != 1) return false;
    }
  }
  return true;
}

// The variable a required equality can define outside the tableau: the one the tableau would
// solve the row for (the newest that is neither basic nor defined), when nothing holds it yet.
std::optional<ConstraintSolver::Variable>
ConstraintSolver::Tableau::definableVariable(const Constraint& constraint) const {
  if (constraint.relation != Relation::equal || constraint.priority < requiredPriority) return std::nullopt;
  std::optional<Variable> newest;
  Symbol newestSymbol = 0;
  for (const Term& term : constraint.terms) {
    if (nearZero(term.coefficient) || definedBy_.count(term.variable)) continue;
    const Symbol symbol = symbolOf(term.variable);
    if (isBasic(symbol)) continue;
    if (newestSymbol < symbol) newest = term.variable, newestSymbol = symbol;
  }
  if (!newest || !isFree(*newest)) return std::nullopt;
  double coefficient = 0;
  for (const Term& term : constraint.terms)
    if (term.variable == *newest && !nearZero(term.coefficient)) coefficient += term.coefficient;
  if (nearZero(coefficient)) return std::nullopt;
  return newest;
}

bool ConstraintSolver::Tableau::isFree(Variable variable) const {
  const Symbol symbol = symbolOf(variable);
  return !isBasic(symbol) && !inAnyRow(symbol) && !symbols_.inObjective[symbol] &&
         !definedBy_.count(variable) && !dependents_.count(variable);
}

void ConstraintSolver::Tableau::define(ConstraintId id, const Constraint& constraint, Variable variable) {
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

ConstraintSolver::Tableau::Definition ConstraintSolver::Tableau::takeDefinition(ConstraintId id) {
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
void ConstraintSolver::Tableau::materialize(ConstraintId first) {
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
    const Symbol subject = symbolOf(definition.defined);
    row.solveFor(subject);
    insertRow(subject, std::move(row));
    constraints_.add(id, definition.constraint, tag.marker, tag.other);
  }
}

void ConstraintSolver::Tableau::materializeDefinitionsIn(const Constraint& constraint) {
  for (const Term& term : constraint.terms)
    if (const auto found = definedBy_.find(term.variable);
        found != definedBy_.end() && !nearZero(term.coefficient))
      materialize(found->second);
}

// The variable's definition and every definition resting on it, directly or not.
void ConstraintSolver::Tableau::materializeDependents(Variable variable) {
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
double ConstraintSolver::Tableau::definedValue(Variable variable) const {
  // A layout pass reads each frame's values again and again between two changes.
  if (const auto known = definedValues_.find(variable);
      known != definedValues_.end() && known->second.generation == generation_)
    return known->second.value;
  // Only this reads values of other defined variables (`value` of an undefined one comes back
  // at once), so the scratch is never in use twice.
  std::vector<Variable>& stack = definedStack_;
  stack.assign(1, variable);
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

ConstraintSolver::ConstraintSolver() : tableau_(std::make_unique<Tableau>()) {}
ConstraintSolver::ConstraintSolver(ConstraintSolver&& other) noexcept = default;
ConstraintSolver& ConstraintSolver::operator=(ConstraintSolver&& other) noexcept = default;
ConstraintSolver::~ConstraintSolver() = default;

ConstraintSolver::Variable ConstraintSolver::addVariable() {
  return tableau_->addVariable();
}

std::optional<ConstraintSolver::ConstraintId> ConstraintSolver::addConstraint(const Constraint& constraint) {
  return tableau_->addConstraint(constraint);
}

void ConstraintSolver::removeConstraint(ConstraintId id) {
  tableau_->removeConstraint(id);
}

bool ConstraintSolver::setConstant(ConstraintId id, double constant) {
  return tableau_->setConstant(id, constant);
}

bool ConstraintSolver::hasConstraint(ConstraintId id) const {
  return tableau_->hasConstraint(id);
}

void ConstraintSolver::absorb(ConstraintSolver&& other) {
  tableau_->absorb(*other.tableau_);
  other = ConstraintSolver();
}

void ConstraintSolver::reserve(std::size_t constraints) {
  tableau_->reserve(constraints);
}

std::size_t ConstraintSolver::constraintCount() const {
  return tableau_->constraintCount();
}

double ConstraintSolver::value(Variable variable) const {
  return tableau_->value(variable);
}

bool ConstraintSolver::isConsistent() const {
  return tableau_->isConsistent();
}

} // namespace platform::ui
