#pragma once

// How creators, the creation detail screen and a DM screen tell the screen that opened them that
// stored content changed. The list, the detail screen and the DM screen live in different features,
// so the interface sits in the shared band; the opener is held weakly by whoever reports to it.

namespace velmora {

class CompendiumDelegate {
public:
  virtual ~CompendiumDelegate() = default;
  /// The stored content behind the receiver changed (true) or not (false).
  virtual void compendiumContentChanged(bool /*changed*/) {}
  /// The receiver should rebuild what it shows now.
  virtual void compendiumRefresh() {}
};

} // namespace velmora
