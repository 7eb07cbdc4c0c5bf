#pragma once

// The built-in features keep each kind of special effect as a table of rows, one row per record,
// in the order the records are handed out. Reading a feature's effects makes a new record of every
// row that names the feature.

#include "framework/data/classes/dnd_features.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorin::feature_effects {

/// New records of the rows whose `feature` is `feature`, in table order; none when no row names it.
template <typename Row, typename Make>
auto recordsOf(DnDFeatures feature, const std::vector<Row>& rows, Make make)
    -> std::optional<std::vector<decltype(make(rows.front()))>> {
  std::vector<decltype(make(rows.front()))> records;
  for (const Row& row : rows) {
    if (row.feature == feature) records.push_back(make(row));
  }
  if (records.empty()) return std::nullopt;
  return records;
}

} // namespace quorin::feature_effects
