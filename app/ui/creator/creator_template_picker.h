#pragma once

// The "Start from..." list of a creator: every item of its kind, one chosen as the template, each row
// able to open the item's card. The choice reaches `chosen` on a later turn, dropped when the
// creator is gone. `title` replaces the picker's own title.

#include "app/universal/forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::ui {
class ViewController;
}

namespace velmora {

void showCreatorTemplatePicker(platform::ui::ViewController& creator, const UVLObjectList& objects,
                               std::function<void(const UVLObjectPtr&)> chosen,
                               const std::optional<std::string>& title = std::nullopt);

} // namespace velmora
