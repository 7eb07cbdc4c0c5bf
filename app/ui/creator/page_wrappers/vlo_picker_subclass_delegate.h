#pragma once

// What a decision wrapper (a yes-or-no picker page) tells the creator that hosts it.

namespace velmora {

class VLOPickerSubclassDelegate {
public:
  virtual ~VLOPickerSubclassDelegate() = default;
  /// The decision changed: the host rebuilds its review.
  virtual void VLOPickerSubclassDidUpdate() = 0;
  /// Sent after `VLOPickerSubclassDidUpdate` by a wrapper whose change can show or hide pages.
  virtual void VLOPickerSubclassUpdatePageVisibility() = 0;
};

} // namespace velmora
