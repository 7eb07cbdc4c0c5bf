/*
 * Converts the rows that getRollTableRows gathers for a stored table into sheet rows and passes
 * them as one section to a table alert, titled with the stored name or, without one, "name error -
 * Roll Table".
 */
#include "app/creators/roll_tables/roll_table_preview.h"

#include "app/universal/stored_effects/stored_table_rows.h"
#include "framework/support/text_lists.h"

#include <vector>

namespace velmora {

std::unique_ptr<NVLTableAlert> makeRollTablePreview(const CDMSRollTable& rollTable) {
  std::vector<vle::VLERow> rows;
  for (const quorin::VLRow& row : getRollTableRows(rollTable))
    rows.push_back(sheetRow(row));
  const std::string title =
      rollTable.name().value_or("name error - " + quorin::camelCaseToWords("rollTable"));
  return NVLTableAlert::make(
      title, rollTable.tableDescription(),
      std::vector<NVLTableAlert::Section>{{std::nullopt, std::nullopt, std::move(rows)}});
}

} // namespace velmora
