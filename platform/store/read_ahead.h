#pragma once

// Rows read ahead of the fetches that will ask for them, on a thread of its own through a
// read-only connection of its own, all in one read transaction: each read's rows with their
// values as the objects of their entity keep them, in the order its fetch gives them. The thread
// never touches a context or an object: the context takes the rows and makes the objects itself,
// on its own thread, and hands back what it did not keep, which the thread frees. Rows not taken
// soon after the reads end are dropped, and so are those left when this object ends.

#include "platform/foundation/expected.h"
#include "platform/store/attribute_type.h"
#include "platform/store/row_order.h"
#include "platform/store/row_values.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/stored_value.h"
#include "platform/store/value.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::store {

class ReadAhead {
public:
  /// Opens the connection the thread reads through; called on that thread.
  using Opener = std::function<foundation::Expected<std::unique_ptr<SqliteDatabase>>()>;

  /// Where a column of a read goes in the row an object keeps: the property, and its attribute
  /// type when its stored form may differ from the loaded one.
  struct ColumnTarget {
    std::size_t property = 0;
    std::optional<AttributeType> attribute;
  };

  /// How a read's rows are kept: the key (the first column), then one column for each of
  /// `targets`, laid out as `properties` values by property index (NULL where no column goes),
  /// then `extraColumns` columns kept as read.
  struct RowShape {
    std::size_t properties = 0;
    std::vector<ColumnTarget> targets;
    std::size_t extraColumns = 0;
  };

  /// One read: every row `sql` gives with `values` bound, ordered by `order` (columns of the
  /// statement, the key being 0), then by key.
  struct Read {
    std::string sql;
    std::vector<SqlValue> values;
    std::vector<RowOrder> order;
    RowShape shape;
  };

  /// The rows of one read, as the statement gave them: their keys, their values in the loaded
  /// form, and their extra columns; `order` lists the rows in the read's order.
  struct Rows {
    std::vector<std::int64_t> keys;
    RowValues values;
    std::vector<StoredValue> extras;
    std::size_t extraColumns = 0;
    std::vector<std::size_t> order;

    const StoredValue& extra(std::size_t row, std::size_t column) const {
      return extras[row * extraColumns + column];
    }
  };

  /// Starts the reads, in the order given.
  ReadAhead(Opener open, std::vector<Read> reads);
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  const std::vector<Read>& reads() const { return reads_; }
  /// The rows of read `index`, once. Waits while the thread is reading them, which costs less than
  /// reading them again; none when the thread has not come to them yet (it then leaves them), when
  /// their read or the connection failed, or when they were taken or dropped.
  std::optional<Rows> take(std::size_t index);
  /// Waits at most `most` while the thread has still to read, or is reading, the rows of read
  /// `index`; gives whether `take` would now answer at once.
  bool awaitRead(std::size_t index, std::chrono::microseconds most);
  /// Hands back taken rows, whatever values are left in them: the thread frees them, so that the
  /// taker does not spend its time on it.
  void discard(Rows rows);
  /// Waits until every read has ended and the thread's connection is closed (tests: a fetch never
  /// needs to).
  void awaitReads();
  /// How long rows wait to be taken once every read has ended.
  static constexpr std::chrono::milliseconds kKeepTime{2000};

private:
  enum class State { waiting, reading, ready, gone };

  void run(const Opener& open);
  void readAll(SqliteDatabase& database);
  void readInOneTransaction(SqliteDatabase& database);
  foundation::Expected<Rows> read(SqliteDatabase& database, const Read& read);
  void finish(std::size_t index, std::optional<Rows> rows);
  void loadValues(Rows& rows, const RowShape& shape) const;
  void freeLeftovers();

  const std::vector<Read> reads_;
  std::mutex mutex_; ///< of what follows
  std::condition_variable changed_;
  std::vector<State> states_;
  std::vector<Rows> rows_;
  std::vector<Rows> discarded_; ///< handed back, not freed yet
  std::size_t taken_ = 0;       ///< rows taken and not handed back yet
  bool readsEnded_ = false;
  bool stopping_ = false;
  bool freeing_ = true; ///< the thread still frees what is handed back
  std::atomic<bool> stop_{false};
  std::thread thread_; // last: it starts once the rest is made
};

} // namespace platform::store
