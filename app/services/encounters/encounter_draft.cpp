/*
 * Keeps an encounter's rows in memory while they are added, recounted, renamed and removed by
 * position. A row's label is set when it is added or renamed and does not follow later count
 * changes. The checks and texts for saving, the entries and the list's columns are derived from
 * the rows on each call, and the columns share one template so that position i in each belongs to
 * row i.
 */
#include "app/services/encounters/encounter_draft.h"

#include "app/store/velmora_model.h"

#include <numeric>

namespace velmora {

namespace {

std::string groupLabel(std::int64_t count, const std::string& name) {
  return "(" + std::to_string(count) + ") " + name;
}

template <class Read>
auto encounterDraftColumn(const std::vector<EncounterRow>& rows, Read read) {
  // The call inside decltype is not evaluated, so front() does no harm when there are no rows. The
  // reader has to return by value, since a vector cannot hold references.
  std::vector<decltype(read(rows.front()))> values;
  values.reserve(rows.size());
  for (const EncounterRow& row : rows)
    values.push_back(read(row));
  return values;
}

EncounterMonsterValues valuesOf(const EncounterRow& row) {
  // A row without a monster shows default values instead of dereferencing null.
  return row.monster ? encounterValues(*row.monster) : EncounterMonsterValues{};
}

} // namespace

std::string EncounterDraft::defaultName(const Session* session) {
  const std::size_t existing = session != nullptr ? session->encounters().size() : 0;
  return "Encounter " + std::to_string(existing + 1);
}

std::string EncounterDraft::monsterName(const EncounterRow& row) {
  return row.monster ? row.monster->name() : "error";
}

void EncounterDraft::add(const std::vector<MonsterCount>& monsters, bool grouped) {
  for (const auto& [monster, count] : monsters) {
    const std::string monsterName = monster ? monster->name() : "error";
    if (grouped) {
      // Grouped adding makes a row even for a count of 0, while the loop below makes none.
      rows.push_back({count < 2 ? monsterName : groupLabel(count, monsterName), monster, count});
      continue;
    }
    // Numbering starts at 1 on each call, so adding two bats twice gives "Bat 1", "Bat 2", "Bat
    // 1", "Bat 2".
    for (std::int64_t k = 1; k <= count; ++k)
      rows.push_back({monsterName + " " + std::to_string(k), monster, 1});
  }
}

void EncounterDraft::setCounts(const std::vector<std::int64_t>& counts) {
  // Stops at the shorter list: rows without a count keep theirs, and surplus counts are ignored.
  for (std::size_t index = 0; index < rows.size() && index < counts.size(); ++index)
    rows[index].count = counts[index];
}

bool EncounterDraft::rename(std::int64_t index, const std::optional<std::string>& label) {
  // Tested while still signed, because -1 cast to std::size_t would become a huge index.
  if (index < 0 || index >= std::ssize(rows)) return false;
  EncounterRow& row = rows[static_cast<std::size_t>(index)];
  if (label && !label->empty()) {
    row.label = *label;
  } else {
    // The row's own position, so that a reset label names this row and no other.
    row.label = row.count < 2 ? monsterName(row) + " " + std::to_string(index + 1)
                              : groupLabel(row.count, monsterName(row));
  }
  return true;
}

bool EncounterDraft::remove(std::int64_t index) {
  if (index < 0 || index >= std::ssize(rows)) return false;
  // Later rows move up by one, so positions held by a caller are out of date after this; their
  // labels stay as they were.
  rows.erase(rows.begin() + index);
  return true;
}

std::optional<std::pair<std::string, std::string>> EncounterDraft::refusal() const {
  // Checked first, so a draft with neither name nor monsters is refused for its name.
  if (name.empty())
    return std::pair<std::string, std::string>{"Name", "Please set a name for this encounter!"};
  const std::int64_t total = std::accumulate(
      rows.begin(), rows.end(), std::int64_t{0},
      [](std::int64_t sum, const EncounterRow& row) { return sum + std::max<std::int64_t>(row.count, 0); });
  if (total <= 0)
    return std::pair<std::string, std::string>{"Monsters", "Please add some monsters to this encounter!"};
  return std::nullopt;
}

std::string EncounterDraft::saveQuestion() const {
  std::string lines;
  for (const EncounterRow& row : rows)
    lines += (lines.empty() ? "" : "\r\n") + row.label + " - (" + std::to_string(row.count) + ") " +
             monsterName(row);
  return "Would you like to save the following encounter?\r\n\r\nEncounter : " + name + "\r\n" + lines;
}

std::vector<EncounterEntry> EncounterDraft::entries() const {
  // Rows with a count of 0 still give an entry, which keeps entries and rows aligned by index.
  return encounterDraftColumn(rows, [](const EncounterRow& row) {
    return EncounterEntry{
        .name = row.label, .monster = row.monster, .count = row.count, .isGrouped = row.count > 1};
  });
}

std::vector<std::string> EncounterDraft::labels() const {
  return encounterDraftColumn(rows, [](const EncounterRow& row) { return row.label; });
}

std::vector<std::string> EncounterDraft::races() const {
  return encounterDraftColumn(rows, [](const EncounterRow& row) { return valuesOf(row).race; });
}

std::vector<std::string> EncounterDraft::challengeRatingTexts() const {
  return encounterDraftColumn(rows,
                              [](const EncounterRow& row) { return valuesOf(row).challengeRatingText; });
}

std::vector<platform::graphics::Color> EncounterDraft::challengeRatingColors() const {
  return encounterDraftColumn(rows,
                              [](const EncounterRow& row) { return valuesOf(row).challengeRatingColor; });
}

std::vector<std::int64_t> EncounterDraft::counts() const {
  return encounterDraftColumn(rows, [](const EncounterRow& row) { return row.count; });
}

} // namespace velmora
