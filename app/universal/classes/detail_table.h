#pragma once

// One table a class or subclass offers in its detail view: a title, an optional text shown with
// it, and its rows.

#include "framework/models/vl_row.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DetailTable {
  std::string title;
  std::optional<std::string> text;
  std::vector<quorin::VLRow> rows;
};

} // namespace velmora
