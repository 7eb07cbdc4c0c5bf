/*
 * Puts a table at the root of a controller that is also its data source and delegate, and keeps
 * the table's editing mode in step with the controller's flag. The table is built when the view is
 * loaded, and takes over a flag set before that.
 */
#include "platform/ui/table_view_controller.h"

#include "platform/ui/device.h"

namespace platform::ui {

TableViewController::TableViewController(TableView::Style style) : style_(style) {}

TableViewController::~TableViewController() {
  // The table may outlive this controller inside a superview; it must not call back into it.
  if (TableView* table = dynamic_cast<TableView*>(viewIfLoaded())) {
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
  }
}

TableView* TableViewController::tableView() {
  return dynamic_cast<TableView*>(view());
}

void TableViewController::loadView() {
  auto* table = new TableView(graphics::Rect{{}, Device::current().screenBounds().size}, style_);
  table->setDataSource(this);
  table->setDelegate(this);
  table->setEditing(editing_);
  setView(table); // owned by this controller
}

void TableViewController::viewWillAppear(bool animated) {
  if (!clearsSelectionOnViewWillAppear_) return;
  TableView* table = tableView();
  for (const IndexPath& indexPath : table->indexPathsForSelectedRows())
    table->deselectRow(indexPath, animated);
}

void TableViewController::setEditing(bool editing, bool animated) {
  editing_ = editing;
  // Asks for the view only if it is loaded, so switching modes does not build the table early;
  // loadView applies the stored flag later.
  if (TableView* table = dynamic_cast<TableView*>(viewIfLoaded())) table->setEditing(editing, animated);
}

std::int64_t TableViewController::numberOfRowsInSection(TableView&, std::int64_t) {
  return 0;
}

// Not reached for a bare controller, which reports no rows; a subclass that reports some must
// override this too.
TableViewCell* TableViewController::cellForRowAt(TableView&, IndexPath) {
  return nullptr;
}

} // namespace platform::ui
