#pragma once

// Rows fixed when the screen is built (a settings page, a grouped form): sections of ready-made
// cells with optional header and footer titles. Each cell is shown for its row every time; the
// table keeps it in its pool while it is off screen, under an identifier of its own that no
// dequeue asks for.
//
// Ownership: the data source owns the cells until a table first shows them; from then on that
// table does (Qt parenting). Use one data source with one table.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

#include "platform/ui/table_view_cell.h"
#include "platform/ui/table_view_data_source.h"

namespace platform::ui {

class StaticTableDataSource : public TableViewDataSource {
public:
  StaticTableDataSource();
  ~StaticTableDataSource() override;
  StaticTableDataSource(const StaticTableDataSource&) = delete;
  StaticTableDataSource& operator=(const StaticTableDataSource&) = delete;

  /// Adds a section of `cells` (taken over by the data source).
  void addSection(std::optional<std::string> headerTitle, std::vector<TableViewCell*> cells,
                  std::optional<std::string> footerTitle = std::nullopt);
  /// Adds an empty section; `addRow` fills it.
  void addSection(std::optional<std::string> headerTitle,
                  std::optional<std::string> footerTitle = std::nullopt) {
    addSection(std::move(headerTitle), {}, std::move(footerTitle));
  }
  /// Adds a row of a new `Cell` made from `args` to the last section (a first section without
  /// titles when there is none). The cell lives while the data source or the table that shows it
  /// does.
  template <class Cell, class... Args>
  Cell& addRow(Args&&... args) {
    auto cell = std::make_unique<Cell>(std::forward<Args>(args)...);
    Cell& made = *cell;
    adopt(std::move(cell));
    return made;
  }
  /// The cell of a row, shown or not; null out of range.
  TableViewCell* cellAt(IndexPath indexPath) const;

  std::int64_t numberOfSections(TableView& tableView) override;
  std::int64_t numberOfRowsInSection(TableView& tableView, std::int64_t section) override;
  TableViewCell* cellForRowAt(TableView& tableView, IndexPath indexPath) override;
  std::optional<std::string> titleForHeaderInSection(TableView& tableView, std::int64_t section) override;
  std::optional<std::string> titleForFooterInSection(TableView& tableView, std::int64_t section) override;

private:
  struct Row {
    std::unique_ptr<TableViewCell> owned; // until a table shows it
    QPointer<TableViewCell> cell;
  };
  struct Section {
    std::optional<std::string> headerTitle;
    std::optional<std::string> footerTitle;
    std::vector<Row> rows;
  };
  const Row* rowAt(IndexPath indexPath) const;
  void adopt(std::unique_ptr<TableViewCell> cell);

  std::vector<Section> sections_;
  std::int64_t made_ = 0;
};

} // namespace platform::ui
