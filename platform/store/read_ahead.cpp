#include "platform/store/read_ahead.h"

#include <algorithm>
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

std::optional<ReadAhead::Rows> ReadAhead::take(std::size_t index) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return states_[index] != State::reading; });
  const State state = std::exchange(states_[index], State::gone);
  if (state != State::ready) return std::nullopt;
  return std::move(rows_[index]);
}

void ReadAhead::awaitReads() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return readsEnded_; });
}

void ReadAhead::run(const Opener& open) {
  if (auto database = open()) {
    readAll(**database);
  }
  // A connection that failed leaves every read to its fetch.
  for (std::size_t index = 0; index < reads_.size(); ++index)
    finish(index, std::nullopt);
  {
    std::lock_guard lock(mutex_);
    readsEnded_ = true; // and the connection closed
  }
  changed_.notify_all();
  dropUntaken();
}

void ReadAhead::readAll(SqliteDatabase& database) {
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
  Rows result{.columns = read.columns};
  const int columns = static_cast<int>(read.columns);
  while (!stop_) {
    auto row = rows.step();
    if (!row) return row.error();
    if (!*row) break;
    for (int column = 0; column < columns; ++column)
      result.values.push_back(rows.column(column));
  }
  rows.reset();
  if (stop_) return foundation::Error{"the read ahead was stopped"};
  const std::size_t count = read.columns == 0 ? 0 : result.values.size() / read.columns;
  const auto stored = [&](std::size_t row, std::size_t sort) -> const SqlValue& {
    return result.values[row * read.columns + static_cast<std::size_t>(read.order[sort].column)];
  };
  const auto key = [&](std::size_t row) { return std::get<std::int64_t>(result.values[row * read.columns]); };
  result.order = positionsInOrder(count, read.order, stored, key);
  return result;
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
  }
  changed_.notify_all();
}

void ReadAhead::dropUntaken() {
  std::vector<Rows> dropped;
  {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kKeepTime, [&] {
      return stopping_ || std::ranges::none_of(states_, [](State state) { return state == State::ready; });
    });
    for (std::size_t index = 0; index < states_.size(); ++index) {
      if (states_[index] != State::ready) continue;
      states_[index] = State::gone;
      dropped.push_back(std::move(rows_[index]));
    }
  }
  // Freed here, outside the lock: a fetch may be waiting for it.
}

} // namespace platform::store
