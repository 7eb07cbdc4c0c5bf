#pragma once

// The question what kind of relationship joins two tokens: "Friend", "Neutral" and "Enemy", each in
// its colour, or a type of the user's own ("Other") and a free colour ("Color"). For a line that
// exists the other type and colour are stored at once and reported; a list choice is reported and
// closes the alert (the caller stores it).

#include "alert/quorin_alert.h"
#include "app/store/velmora_model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmora {

class NewConnectionTypeSelectionAlert {
public:
  using Completion = std::function<void(const std::string& type, std::int64_t colorIndex)>;

  struct Relationship {
    const char* type;
    std::int64_t colorIndex;
  };
  /// The fixed relationships in list order, with the positions of their colours.
  static const std::array<Relationship, 3>& relationships();

  /// The configured alert for `line` (none: a connection still to be made); the caller shows it.
  static std::unique_ptr<quorin_alert::QuorinAlert> make(CWLine* line, Completion completion);
};

} // namespace velmora
