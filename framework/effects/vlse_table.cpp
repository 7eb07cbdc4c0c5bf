/*
 * Checks a feature's table for rows and a name, and words it as one sentence or as the first
 * failed check's message.
 */
#include "framework/effects/vlse_table.h"

#include <utility>

namespace quorin {

VLSETable::VLSETable(std::string name, std::string additionalInformation, std::vector<VLRow> rows)
    : name(std::move(name)), additionalInfo(std::move(additionalInformation)), rows(std::move(rows)) {}

VLSEValidity VLSETable::isValid() const {
  // A table lacking both rows and a name reports the rows.
  if (rows.empty()) return {false, "❌ Please add some rows to your table."};
  if (!name || name->empty()) return {false, "❌ Please give your table a name"};
  return {true, std::nullopt};
}

std::string VLSETable::readable() const {
  const auto [valid, message] = isValid();
  if (!valid) return message.value_or("");
  // Validity guarantees a name, so `*name` needs no test here.
  return "This special effect has the following related table : " + *name + ", " +
         std::to_string(rows.size()) + " row(s)";
}

VLSEValidity VLSETable::isValidWith(const std::vector<std::shared_ptr<VLSETable>>& /*others*/) const {
  return {true, std::nullopt};
}

} // namespace quorin
