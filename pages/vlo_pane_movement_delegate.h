#pragma once

namespace vlo {

/// Moving the input focus from a pane to the pane of the neighbouring page.
class VLOPaneMovementDelegate {
public:
  virtual ~VLOPaneMovementDelegate() = default;
  virtual void VLOPaneMoveLeft() {}
  virtual void VLOPaneMoveRight() {}
};

} // namespace vlo
