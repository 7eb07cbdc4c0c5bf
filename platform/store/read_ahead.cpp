#include "platform/store/read_ahead.h"

#include "platform/foundation/thread_priority.h"

#include <sqlite3.h>

#include <algorithm>
#include <span>
#include <utility>

namespace platform::store {

ReadAhead::ReadAhead(Opener open, std::vector<Read> reads)
    : reads_(std::move(reads)), states_(reads_.size(), State::waiting), rows_(reads_.size()),
      thread_([this, open = std::move(open)] { run(open); }) {}

ReadAhead::~ReadAhead() {
  stop_ = true;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

namespace {

/// Waits on `changed` until `done` holds or `until` has passed; gives whether `done` holds. A wake
/// that leaves `done` false is told to the threads of short turns: the wait goes on.
template <typename Done>
bool awaitChange(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                 foundation::WaitingForShortTurns& waiting,
                 std::optional<std::chrono::steady_clock::time_point> until, const Done& done) {
  while (!done()) {
    if (!until) {
      changed.wait(lock);
    } else if (changed.wait_until(lock, *until) == std::cv_status::timeout) {
      return done();
    }
    if (!done()) waiting.waitsOn();
  }
  return true;
}

} // namespace

std::optional<ReadAhead::Rows> ReadAhead::take(std::size_t index) {
  foundation::WaitingForShortTurns waiting;
  std::unique_lock lock(mutex_);
  awaitChange(changed_, lock, waiting, std::nullopt, [&] { return states_[index] != State::reading; });
  const State state = std::exchange(states_[index], State::gone);
  if (state != State::ready) return std::nullopt;
  ++taken_;
  return std::move(rows_[index]);
}

bool ReadAhead::awaitRead(std::size_t index, std::chrono::microseconds most) {
  const auto until = std::chrono::steady_clock::now() + most;
  foundation::WaitingForShortTurns waiting(most);
  std::unique_lock lock(mutex_);
  return awaitChange(changed_, lock, waiting, until, [&] {
    return readsEnded_ || (states_[index] != State::waiting && states_[index] != State::reading);
  });
}

void ReadAhead::discard(Rows rows) {
  {
    std::lock_guard lock(mutex_);
    if (taken_ > 0) --taken_;
    if (freeing_) {
      discarded_.push_back(std::move(rows));
      changed_.notify_all();
      return;
    }
  }
  // The thread has ended: they go here, outside the lock.
}

void ReadAhead::awaitReads() {
  foundation::WaitingForShortTurns waiting;
  std::unique_lock lock(mutex_);
  awaitChange(changed_, lock, waiting, std::nullopt, [&] { return readsEnded_; });
}

void ReadAhead::run(const Opener& open) {
  // The program may wait for these rows: a lower share would starve them beside a busy program.
  foundation::giveProcessorBackOften();
  if (auto database = open()) {
    readAll(**database);
  }
  // A connection that failed leaves every read to its fetch.
  for (std::size_t index = 0; index < reads_.size(); ++index)
    finish(index, std::nullopt);
  {
    std::lock_guard lock(mutex_);
    readsEnded_ = true; // and the connection closed
    foundation::wokeTheWaitingProgram();
  }
  changed_.notify_all();
  freeLeftovers();
}

namespace {

/// SQLite's steps between two calls of the progress handler: a few microseconds.
constexpr int kInstructionsBetweenTurns = 16;

int giveWayInAStep(void* turns) {
  static_cast<foundation::ShortTurns*>(turns)->step();
  return 0; // go on
}

} // namespace

void ReadAhead::readAll(SqliteDatabase& database) {
  // A step that reads many rows runs inside SQLite: it gives way there too.
  foundation::ShortTurns inSqlite;
  sqlite3_progress_handler(database.handle(), kInstructionsBetweenTurns, giveWayInAStep, &inSqlite);
  readInOneTransaction(database);
  sqlite3_progress_handler(database.handle(), 0, nullptr, nullptr);
}

void ReadAhead::readInOneTransaction(SqliteDatabase& database) {
  // One read transaction: every read sees the file as it was when the first began.
  if (!database.execute("BEGIN")) return;
  for (std::size_t index = 0; index < reads_.size() && !stop_; ++index) {
    {
      std::lock_guard lock(mutex_);
      if (states_[index] != State::waiting) continue; // its fetch came first and read it itself
      states_[index] = State::reading;
    }
    auto rows = read(database, reads_[index]);
    finish(index, rows ? std::optional<Rows>(std::move(*rows)) : std::nullopt);
  }
  database.rollBackIfOpen();
}

foundation::Expected<ReadAhead::Rows> ReadAhead::read(SqliteDatabase& database, const Read& read) {
  auto statement = database.statement(read.sql);
  if (!statement) return statement.error();
  SqliteStatement& rows = **statement;
  rows.bindAll(read.values);
  const RowShape& shape = read.shape;
  Rows result{.values = RowValues(shape.properties), .extraColumns = shape.extraColumns};
  const int entityColumns = static_cast<int>(shape.targets.size()) + 1;
  const int extraColumns = static_cast<int>(shape.extraColumns);
  foundation::ShortTurns turns;
  while (!stop_) {
    auto row = rows.step();
    if (!row) return row.error();
    if (!*row) break;
    result.keys.push_back(rows.integerColumn(0));
    std::span<StoredValue> values = result.values.appendRow();
    for (int column = 1; column < entityColumns; ++column)
      values[shape.targets[static_cast<std::size_t>(column - 1)].property] = rows.storedColumn(column);
    for (int column = 0; column < extraColumns; ++column)
      result.extras.push_back(rows.storedColumn(entityColumns + column));
    turns.step();
  }
  rows.reset();
  if (stop_) return foundation::Error{"the read ahead was stopped"};
  result.values.shrinkToFit();
  // Ordered by the values as stored, as SQLite orders them; loaded after.
  const auto stored = [&](std::size_t row, std::size_t sort) -> const StoredValue& {
    const int column = read.order[sort].column;
    if (column >= entityColumns) return result.extra(row, static_cast<std::size_t>(column - entityColumns));
    return result.values.row(row)[shape.targets[static_cast<std::size_t>(column - 1)].property];
  };
  const auto key = [&](std::size_t row) { return result.keys[row]; };
  result.order = positionsInOrder(result.keys.size(), read.order, stored, key);
  loadValues(result, shape);
  return result;
}

void ReadAhead::loadValues(Rows& rows, const RowShape& shape) const {
  foundation::ShortTurns turns;
  for (std::size_t row = 0; row < rows.keys.size(); ++row) {
    std::span<StoredValue> values = rows.values.row(row);
    for (const ColumnTarget& target : shape.targets) {
      StoredValue& value = values[target.property];
      if (target.attribute && value.kind() == StoredValue::Kind::data)
        value = loadedForm(*target.attribute, std::move(value));
    }
    turns.step();
  }
}

void ReadAhead::finish(std::size_t index, std::optional<Rows> rows) {
  {
    std::lock_guard lock(mutex_);
    if (states_[index] == State::reading) {
      states_[index] = rows ? State::ready : State::gone;
      if (rows) rows_[index] = std::move(*rows);
    } else if (states_[index] == State::waiting) {
      states_[index] = State::gone;
    }
    foundation::wokeTheWaitingProgram();
  }
  changed_.notify_all();
}

void ReadAhead::freeLeftovers() {
  const auto deadline = std::chrono::steady_clock::now() + kKeepTime;
  const auto isReady = [](State state) { return state == State::ready; };
  std::unique_lock lock(mutex_);
  while (true) {
    std::vector<Rows> freed = std::exchange(discarded_, {});
    if (stopping_ || std::chrono::steady_clock::now() >= deadline) {
      for (std::size_t index = 0; index < states_.size(); ++index) {
        if (states_[index] != State::ready) continue;
        states_[index] = State::gone;
        freed.push_back(std::move(rows_[index]));
      }
    }
    if (!freed.empty()) {
      // Outside the lock: a fetch may be waiting for it.
      lock.unlock();
      freed.clear();
      lock.lock();
      continue;
    }
    const bool anyReady = std::ranges::any_of(states_, isReady);
    if (stopping_ || (!anyReady && taken_ == 0)) break;
    if (anyReady) {
      changed_.wait_until(lock, deadline);
    } else {
      changed_.wait(lock);
    }
  }
  freeing_ = false;
}

} // namespace platform::store
