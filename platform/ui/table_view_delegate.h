#pragma once

// What a table tells, and asks of, its delegate beyond scrolling. Every method has a default, so
// a delegate overrides only what it needs. The table observes its delegate and never owns it.

#include <memory>
#include <optional>

#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"
#include "platform/ui/scroll_view_delegate.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/view.h"

namespace platform::ui {

class TableViewDelegate : public ScrollViewDelegate {
public:
  /// A row's height; none takes the table's `rowHeight` (which may be `TableView::automaticDimension`).
  virtual std::optional<double> heightForRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {
    return std::nullopt;
  }
  /// One height for every row of a section, asked once as the section is read instead of
  /// `heightForRowAt` row by row (a long list of like rows); none asks row by row. When given, it
  /// is what `heightForRowAt` answers for each of those rows.
  virtual std::optional<double> heightForRowsInSection(TableView& /*tableView*/, std::int64_t /*section*/) {
    return std::nullopt;
  }
  /// A new header or footer view for a section, asked for at every reload of the section; the
  /// table owns it from then on and deletes it at the next reload. None shows the data source's
  /// title, if any.
  virtual std::unique_ptr<View> viewForHeaderInSection(TableView& /*tableView*/, std::int64_t /*section*/) {
    return nullptr;
  }
  virtual std::unique_ptr<View> viewForFooterInSection(TableView& /*tableView*/, std::int64_t /*section*/) {
    return nullptr;
  }
  /// None takes the table's section header or footer height.
  virtual std::optional<double> heightForHeaderInSection(TableView& /*tableView*/, std::int64_t /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> heightForFooterInSection(TableView& /*tableView*/, std::int64_t /*section*/) {
    return std::nullopt;
  }
  virtual void didSelectRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
  virtual void didDeselectRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
  /// The row's detail button was tapped.
  virtual void accessoryButtonTappedForRowWith(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
  /// The actions that swiping the row toward its leading edge reveals; none offers no swipe.
  virtual std::optional<SwipeActionsConfiguration>
  trailingSwipeActionsConfigurationForRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {
    return std::nullopt;
  }
};

} // namespace platform::ui
