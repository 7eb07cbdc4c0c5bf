#pragma once

// A controller whose root view is a table, and which is the table's data source and delegate.
// Subclasses override the data source and delegate methods they need (a bare controller shows no
// rows). The table reads its rows when it is first laid out; on each appearance the controller
// clears the table's selection unless told not to (subclasses that override `viewWillAppear`
// call this one).

#include <cstdint>

#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view_controller.h"

namespace platform::ui {

class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
  explicit TableViewController(TableView::Style style = TableView::Style::plain);
  ~TableViewController() override;

  /// The root view, loaded first when needed.
  TableView* tableView();
  TableView::Style style() const { return style_; }

  bool clearsSelectionOnViewWillAppear() const { return clearsSelectionOnViewWillAppear_; }
  void setClearsSelectionOnViewWillAppear(bool clears) { clearsSelectionOnViewWillAppear_ = clears; }
  bool isEditing() const { return editing_; }
  /// Also puts the table in or out of editing mode.
  virtual void setEditing(bool editing, bool animated);

  void loadView() override;
  void viewWillAppear(bool animated) override;

  std::int64_t numberOfRowsInSection(TableView& tableView, std::int64_t section) override;
  TableViewCell* cellForRowAt(TableView& tableView, IndexPath indexPath) override;

private:
  TableView::Style style_;
  bool clearsSelectionOnViewWillAppear_ = true;
  bool editing_ = false;
};

} // namespace platform::ui
