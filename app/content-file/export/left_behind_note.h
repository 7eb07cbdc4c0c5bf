#pragma once

// The note an export shows once its file is shared, about what content files have no place for.

#include <string>

namespace velmora {

struct LeftBehindNote {
  std::string title;
  std::string text;
};

} // namespace velmora
