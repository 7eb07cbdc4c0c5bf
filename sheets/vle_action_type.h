#pragma once

// One action button along the bottom of a sheet: a text title or an icon.

#include <string>
#include <variant>

#include "platform/graphics/image.h"

namespace vle {

struct VLEActionType {
  struct text {
    std::string title;
  };
  struct icon {
    platform::graphics::Image image;
  };

  std::variant<text, icon> action;
};

} // namespace vle
