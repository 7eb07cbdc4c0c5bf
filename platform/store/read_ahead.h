#pragma once

// Rows read ahead of the fetches that will ask for them, on a thread of its own through a
// read-only connection of its own, all in one read transaction: each read's rows with their
// columns decoded, in the order its fetch gives them. The thread never touches a context or an
// object: the context takes the rows and makes the objects itself, on its own thread. Rows not
// taken soon after the reads end are dropped, and so are those left when this object ends.

#include "platform/foundation/expected.h"
#include "platform/store/row_order.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/value.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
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

  /// One read: every row `sql` gives with `values` bound, `columns` values a row (the key first),
  /// ordered by `order`, then by key.
  struct Read {
    std::string sql;
    std::vector<SqlValue> values;
    std::size_t columns = 0;
    std::vector<RowOrder> order;
  };

  /// The rows of one read: `columns` values a row, one row after another as the statement gave
  /// them; `order` lists the rows in the read's order.
  struct Rows {
    std::vector<SqlValue> values;
    std::size_t columns = 0;
    std::vector<std::size_t> order;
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
  /// Waits until every read has ended and the thread's connection is closed (tests: a fetch never
  /// needs to).
  void awaitReads();
  /// How long rows wait to be taken once every read has ended.
  static constexpr std::chrono::milliseconds kKeepTime{2000};

private:
  enum class State { waiting, reading, ready, gone };

  void run(const Opener& open);
  void readAll(SqliteDatabase& database);
  foundation::Expected<Rows> read(SqliteDatabase& database, const Read& read);
  void finish(std::size_t index, std::optional<Rows> rows);
  void dropUntaken();

  const std::vector<Read> reads_;
  std::mutex mutex_; ///< of what follows
  std::condition_variable changed_;
  std::vector<State> states_;
  std::vector<Rows> rows_;
  bool readsEnded_ = false;
  bool stopping_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_; // last: it starts once the rest is made
};

} // namespace platform::store
