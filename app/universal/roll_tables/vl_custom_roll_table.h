#pragma once

// A roll table the user made or imported: its name, the faces of the die rolled on it and its
// results. Shared by reference (std::shared_ptr).

#include "app/universal/roll_tables/vl_custom_roll_table_option.h"
#include "framework/models/vl_row.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class VLCustomRollTable {
public:
  std::string name;
  /// The number of faces of the die.
  std::int64_t type = 20;
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
  /// The look a table nested in a row keeps when stored; a tile's own look is the tile's.
  std::int64_t iconIndex = 0;
  std::int64_t colorIndex = 0;
  /// The header's title where a file gave a nested table one apart from its name; the name
  /// otherwise.
  std::optional<std::string> headerTitle;

  VLCustomRollTable() = default;
  VLCustomRollTable(std::string name, std::int64_t type,
                    std::vector<std::shared_ptr<VLCustomRollTableOption>> options);
  virtual ~VLCustomRollTable() = default;

  /// A header row ("d20", the title) and one row per option, each followed by the rows of its nested
  /// table.
  virtual std::vector<quorin::VLRow> rows() const;
  /// What the header row shows: `headerTitle` when there is one, else the name.
  const std::string& title() const;
  /// The value rolled and the text it gives, inline dice rolled. The last row holding the value
  /// wins; "None" when no row holds it. A die of fewer than one face rolls nothing: 0 and "None",
  /// whatever the rows hold.
  virtual std::pair<std::int64_t, std::string>
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

  /// An independent copy: options and nested tables are copied too.
  std::shared_ptr<VLCustomRollTable> deepCopy() const;
};

} // namespace velmora
