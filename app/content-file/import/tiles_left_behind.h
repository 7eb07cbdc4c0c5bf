#pragma once

// The user's own tiles that a shared DM screen names and the receiving store does not hold. A
// file's option carries only its tile's name and kind, so such an option stays without its tile,
// which the screen leaves out until a batch stores it; this tally names them for the message that
// closes the import.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TilesLeftBehind {
public:
  /// One option whose tile, `name` of the kind `type` (as the file names both), is not stored.
  void keep(std::string_view name, std::string_view type);
  bool empty() const { return count_ == 0; }
  /// One sentence naming a screenful of them, the rest counted; empty when none stayed behind.
  std::string message() const;

private:
  std::vector<std::string> named_;
  std::size_t count_ = 0;
};

} // namespace velmora
