#pragma once

// What the DM screen offers the tile alerts it opens.

namespace velmora {

class DMScreenDelegate {
public:
  virtual ~DMScreenDelegate() = default;
  /// A tile alert closed: the screen's search field stops editing.
  virtual void tileAlertDidClose() {}
};

} // namespace velmora
