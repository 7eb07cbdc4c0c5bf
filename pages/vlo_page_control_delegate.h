#pragma once

namespace vlo {

/// What a page control reports: taps left of the thumb, right of it, on it and on the total.
class VLOPageControlDelegate {
public:
  virtual ~VLOPageControlDelegate() = default;
  virtual void VLOPageControlMoveLeft() {}
  virtual void VLOPageControlMoveRight() {}
  virtual void VLOPageControlThumbPressed() {}
  virtual void VLOPageControlTotalPagesPressed() {}
};

} // namespace vlo
