#pragma once

// What the search alert asks of its host. Every requirement has a default, so a host overrides
// only what it needs. The alert holds its delegate weakly.

#include <cstdint>
#include <functional>

#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"

namespace quorin {

class VLSearchAlert;

class VLSearchAlertDelegate {
public:
  using NumCompletion = std::function<void(std::int64_t)>;

  virtual ~VLSearchAlertDelegate() = default;

  /// Not called by the alert; kept for hosts that filter on their own.
  virtual void processFilter(VLSearchAlert& /*alert*/) {}
  /// A row's count button was pressed: show a count editor and answer with the new count. By
  /// default the count stays.
  virtual void VLSearchAlertEditNum(VLSearchAlert& /*alert*/, std::int64_t /*current*/,
                                    NumCompletion /*numCompletion*/) {}
  /// The row shown when a search finds nothing; by default the cell registered as "emptyCell".
  virtual platform::ui::TableViewCell* VLSearchAlertEmptyCell(VLSearchAlert& alert,
                                                              platform::ui::TableView& tableView,
                                                              platform::ui::IndexPath indexPath);

  /// The default empty row: the table's cell of "emptyCell" for the index path.
  static platform::ui::TableViewCell* registeredEmptyCell(platform::ui::TableView& tableView,
                                                          platform::ui::IndexPath indexPath);
};

} // namespace quorin
