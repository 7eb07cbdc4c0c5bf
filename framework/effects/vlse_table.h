#pragma once

// A table that belongs to a feature (a roll table of effects): a name, a text shown with it and
// its rows.

#include "framework/effects/vlse_protocol.h"
#include "framework/models/vl_row.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class VLSETable : public VLSEProtocol {
public:
  std::optional<std::string> name;
  /// Free text shown with the table.
  std::optional<std::string> additionalInfo;
  std::vector<VLRow> rows;

  /// No level; the three values as given.
  VLSETable(std::string name, std::string additionalInformation, std::vector<VLRow> rows);

  /// Rows first, then a name that is not empty.
  VLSEValidity isValid() const;
  /// "This special effect has the following related table : Effects, 3 row(s)", or the message of
  /// `isValid()`.
  std::string readable() const override;
  /// Any number of tables may stand together.
  VLSEValidity isValidWith(const std::vector<std::shared_ptr<VLSETable>>& others) const;
};

} // namespace quorin
