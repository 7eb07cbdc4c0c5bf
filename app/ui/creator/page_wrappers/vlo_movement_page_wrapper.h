#pragma once

// The movement page of the race, subrace and monster creators: one row per kind of movement (walk,
// climb, fly, hover, burrow, swim) in feet per round, a number prompt on each row, the row's icon
// clearing its speed, a question before resetting them all, and the review line.

#include "app/ui/creator/page_wrappers/vlo_list_subclass_delegate.h"
#include "pages/vlo_list_pane.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class VLOMovementPageWrapper : public vlo::VLOListPaneDelegate,
                               public std::enable_shared_from_this<VLOMovementPageWrapper> {
public:
  /// A speed that is not set.
  static constexpr std::int64_t kNoSpeed = -1;
  /// The largest speed the store holds.
  static constexpr std::int64_t kMostSpeed = 32'767;

  const std::vector<std::string> movementArray{"Speed", "Climb", "Fly", "Hover", "Burrow", "Swim"};
  /// The speeds in the order of `movementArray`; always six.
  std::vector<std::int64_t> movement = std::vector<std::int64_t>(6, kNoSpeed);
  std::string creationName;
  std::string pageName;
  /// The host, which owns the wrapper.
  VLOListSubclassDelegate* delegate = nullptr;

  /// Asks before setting every speed back to none; nothing to ask when none is set.
  void confirmReset();
  /// Stored speeds; a kind of movement they lack has none.
  void takeSpeeds(std::vector<std::int64_t> speeds);
  /// "SPD 30 ft., SWIM 15 ft.", or "None".
  std::string reviewText() const;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Asks for the row's speed; an emptied field clears it.
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Clears the row's speed.
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

private:
  bool isRow(std::int64_t index) const;
  void changed();
};

} // namespace velmora
