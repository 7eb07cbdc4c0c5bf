#include "app/content-file/import/roll_table_contents.h"

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "platform/foundation/log.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

constexpr std::int64_t kDefaultFaces = 20;

// The header's die text with its first "d" removed, read as a whole number with an optional sign:
// "d20" is 20, "12" is 12, "2d6" is 26; "D8" is no number.
std::optional<std::int64_t> facesFrom(std::string text) {
  if (const auto letter = text.find('d'); letter != std::string::npos) text.erase(letter, 1);
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int64_t faces = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), faces);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return faces;
}

bool hasTwoCells(const DnDImportTableRow& row, std::size_t position) {
  if (row.entries.size() >= 2) return true;
  platform::foundation::log("roll table row " + std::to_string(position + 1) +
                            " has fewer than two cells and is skipped");
  return false;
}

std::shared_ptr<VLCustomRollTable> nestedTable(const DnDImportTableRow& row) {
  if (!row.rollTable || row.rollTable->rollTables.empty()) return nullptr;
  RollTableContents nested = rollTableContents(row.rollTable->rollTables.front());
  auto table = std::make_shared<VLCustomRollTable>();
  table->name = row.rollTable->name;
  table->type = nested.dice->type;
  table->options = std::move(nested.options);
  return table;
}

} // namespace

RollTableContents rollTableContents(const std::vector<DnDImportTableRow>& rows) {
  RollTableContents contents{std::make_shared<quorin::VLDice>(1, kDefaultFaces, std::nullopt), "Result", {}};
  if (rows.empty()) return contents;
  if (const DnDImportTableRow& header = rows.front(); hasTwoCells(header, 0)) {
    contents.dice->type = facesFrom(header.entries[0].content).value_or(kDefaultFaces);
    contents.name = header.entries[1].content;
  }
  for (std::size_t position = 1; position < rows.size(); ++position) {
    const DnDImportTableRow& row = rows[position];
    if (!hasTwoCells(row, position)) continue;
    auto option = std::make_shared<VLCustomRollTableOption>();
    option->lower = row.startProb;
    option->upper = row.endProb;
    option->result = row.entries[1].content;
    option->table = nestedTable(row);
    contents.options.push_back(std::move(option));
  }
  return contents;
}

} // namespace velmora
