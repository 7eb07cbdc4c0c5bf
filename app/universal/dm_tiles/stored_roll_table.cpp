/*
 * Turns the rows and cells of a stored roll table into the model that is listed and rolled. Rows
 * and cells are sorted before anything is picked by position. The first row then gives the die and
 * the title, the others become options, and a child table goes through the same recursive
 * function. One set of the tables being read is shared down the recursion, so a table that
 * contains itself ends the descent.
 */
#include "app/universal/dm_tiles/stored_roll_table.h"

#include "app/universal/roll_tables/roll_table_die.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>

namespace velmora {

namespace {

constexpr int kRollTableDeepestNesting = 32;
constexpr const char* kUntitledResults = "Result";

std::vector<CDMSTableRow*> rollTableByOrder(std::vector<CDMSTableRow*> rows) {
  std::ranges::stable_sort(rows, {}, [](const CDMSTableRow* row) { return row->order(); });
  return rows;
}

// A missing cell and a cell without content both read as empty text, so a short row is no error.
std::string cellText(const CDMSTableRow& row, std::size_t position) {
  const std::vector<CDMSTableRowEntry*> cells = sortEntriesByOrder(row.entries());
  return position < cells.size() ? cells[position]->content().value_or("") : std::string();
}

// The title of the results column: the header's second cell, "Result" where it has none.
std::string headerTitle(const std::vector<CDMSTableRow*>& rows) {
  const std::vector<CDMSTableRowEntry*> cells =
      rows.empty() ? std::vector<CDMSTableRowEntry*>{} : sortEntriesByOrder(rows.front()->entries());
  return cells.size() > 1 ? cells[1]->content().value_or(kUntitledResults) : kUntitledResults;
}

// A tile's model is named by its header, as the editor titles the results column with the name; a
// nested table keeps its own name beside its header's title, as an imported one does.
void nameTable(VLCustomRollTable& model, const CDMSRollTable& table, std::string title, int depth) {
  if (depth == 0) {
    model.name = std::move(title);
    return;
  }
  model.name = table.name().value_or("");
  if (title != model.name) model.headerTitle = std::move(title);
}

std::shared_ptr<VLCustomRollTable> readTable(const CDMSRollTable& table, int depth,
                                             std::unordered_set<const CDMSRollTable*>& open) {
  auto model = std::make_shared<VLCustomRollTable>();
  model->iconIndex = table.iconIndex();
  model->colorIndex = table.colorIndex();
  const std::vector<CDMSTableRow*> rows = rollTableByOrder(table.rows());
  nameTable(*model, table, headerTitle(rows), depth);
  // The name, icon and colour are already set here, so a table cut off at this point still carries
  // them.
  if (depth > kRollTableDeepestNesting || !open.insert(&table).second) return model;
  if (!rows.empty()) model->type = rollTableDieFaces(cellText(*rows.front(), 0));
  for (std::size_t position = 1; position < rows.size(); ++position) {
    const CDMSTableRow& row = *rows[position];
    // Equal bounds mean a single value: 7 and 7 give lower 7 without an upper bound, while 3 and 5
    // keep both.
    const std::int64_t lower = row.startProbability();
    const std::int64_t upper = row.endProbability();
    std::shared_ptr<VLCustomRollTable> nested;
    if (const CDMSRollTable* child = row.childRollTable()) nested = readTable(*child, depth + 1, open);
    model->options.push_back(std::make_shared<VLCustomRollTableOption>(
        lower, upper != lower ? std::optional(upper) : std::nullopt, cellText(row, 1), std::move(nested)));
  }
  // Taking the table off the path lets two rows share one child table; the set is there to catch a
  // table met again beneath itself.
  open.erase(&table);
  return model;
}

} // namespace

std::shared_ptr<VLCustomRollTable> customRollTableFrom(const CDMSRollTable& table) {
  std::unordered_set<const CDMSRollTable*> open;
  return readTable(table, 0, open);
}

std::vector<CDMSTableRow*> getTableRows(const CDMSGlossaryDropdown& glossary) {
  return rollTableByOrder(glossary.dropdowns());
}

std::vector<CDMSTableRowEntry*> sortEntriesByOrder(std::vector<CDMSTableRowEntry*> entries) {
  std::ranges::stable_sort(entries, {}, [](const CDMSTableRowEntry* entry) { return entry->order(); });
  return entries;
}

} // namespace velmora
