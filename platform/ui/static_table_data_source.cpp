/*
 * Hands a table ready-made cells, looked up by section and row, instead of making or refilling
 * them on request. Both addSection and addRow end in adopt, which files each cell under the last
 * section; rowAt checks the indexes, and cellForRowAt passes ownership on. Sections and rows are
 * only appended, so an index path goes on naming the same row.
 */
#include "platform/ui/static_table_data_source.h"

namespace platform::ui {

StaticTableDataSource::StaticTableDataSource() = default;
StaticTableDataSource::~StaticTableDataSource() = default;

void StaticTableDataSource::addSection(std::optional<std::string> headerTitle,
                                       std::vector<TableViewCell*> cells,
                                       std::optional<std::string> footerTitle) {
  sections_.push_back({std::move(headerTitle), std::move(footerTitle), {}});
  // Each pointer must be non-null, made with new and listed once, since each gets a unique_ptr of
  // its own.
  for (TableViewCell* cell : cells)
    adopt(std::unique_ptr<TableViewCell>(cell));
}

void StaticTableDataSource::adopt(std::unique_ptr<TableViewCell> cell) {
  if (sections_.empty()) sections_.emplace_back();
  // A pool of its own in the table, so that no dequeue hands it to another row.
  cell->reuseIdentifier_ = "static row " + std::to_string(made_++);
  // Read before the move below, which leaves `cell` empty; the QPointer built from it still finds
  // the cell once `owned` has let go.
  TableViewCell* shown = cell.get();
  sections_.back().rows.push_back({std::move(cell), shown});
}

const StaticTableDataSource::Row* StaticTableDataSource::rowAt(IndexPath indexPath) const {
  // With 2 sections, 0 and 1 pass, while -1 and 2 give null before anything is indexed.
  if (indexPath.section < 0 || indexPath.section >= static_cast<std::int64_t>(sections_.size()))
    return nullptr;
  const auto& rows = sections_[indexPath.section].rows;
  if (indexPath.row < 0 || indexPath.row >= static_cast<std::int64_t>(rows.size())) return nullptr;
  return &rows[indexPath.row];
}

TableViewCell* StaticTableDataSource::cellAt(IndexPath indexPath) const {
  const Row* row = rowAt(indexPath);
  return row ? row->cell.data() : nullptr;
}

std::int64_t StaticTableDataSource::numberOfSections(TableView&) {
  return static_cast<std::int64_t>(sections_.size());
}

std::int64_t StaticTableDataSource::numberOfRowsInSection(TableView&, std::int64_t section) {
  if (section < 0 || section >= static_cast<std::int64_t>(sections_.size())) return 0;
  return static_cast<std::int64_t>(sections_[section].rows.size());
}

TableViewCell* StaticTableDataSource::cellForRowAt(TableView&, IndexPath indexPath) {
  const Row* found = rowAt(indexPath);
  if (!found) return nullptr;
  Row& row = const_cast<Row&>(*found);
  // Only the first showing has something to release; later calls release an already empty pointer
  // and return the same cell.
  static_cast<void>(row.owned.release()); // the table owns it from now on
  return row.cell.data();
}

std::optional<std::string> StaticTableDataSource::titleForHeaderInSection(TableView&, std::int64_t section) {
  if (section < 0 || section >= static_cast<std::int64_t>(sections_.size())) return std::nullopt;
  return sections_[section].headerTitle;
}

std::optional<std::string> StaticTableDataSource::titleForFooterInSection(TableView&, std::int64_t section) {
  if (section < 0 || section >= static_cast<std::int64_t>(sections_.size())) return std::nullopt;
  return sections_[section].footerTitle;
}

} // namespace platform::ui
