#pragma once

// What a table asks of the object that holds its rows. The table observes its data source and
// never owns it.
//
// Invariant the table relies on: between two reloads or batch updates the counts answered here
// stay the same; every change of the rows is told to the table by `reloadData`, `reloadSections`,
// `reloadRows`, `insertRows`/`deleteRows` (inside `performBatchUpdates` when several go together)
// or comes from the table itself (`moveRowAt`). The table checks the counts at the end of each
// batch and reloads everything when they disagree.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"

namespace platform::ui {

class TableViewDataSource {
public:
  virtual ~TableViewDataSource() = default;

  virtual std::int64_t numberOfSections(TableView& /*tableView*/) { return 1; }
  virtual std::int64_t numberOfRowsInSection(TableView& tableView, std::int64_t section) = 0;
  /// The cell for a row, normally from `TableView::dequeueReusableCell`. The table owns the cell
  /// from then on.
  virtual TableViewCell* cellForRowAt(TableView& tableView, IndexPath indexPath) = 0;
  virtual std::optional<std::string> titleForHeaderInSection(TableView& /*tableView*/,
                                                             std::int64_t /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<std::string> titleForFooterInSection(TableView& /*tableView*/,
                                                             std::int64_t /*section*/) {
    return std::nullopt;
  }
  /// Whether the row offers swipe actions.
  virtual bool canEditRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) { return true; }
  /// Whether the row shows a reorder handle while the table is editing.
  virtual bool canMoveRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) { return false; }
  /// The user dragged a row from `source` to `destination`; the table has already moved it.
  virtual void moveRowAt(TableView& /*tableView*/, IndexPath /*source*/, IndexPath /*destination*/) {}
};

} // namespace platform::ui
