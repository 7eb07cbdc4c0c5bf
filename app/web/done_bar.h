#pragma once

// The keyboard's bar of the web's text inputs: a "Done" button at the right that ends editing.

#include "platform/ui/view.h"

#include <functional>
#include <memory>

namespace velmora {

std::unique_ptr<platform::ui::View> makeDoneBar(std::function<void()> done);

} // namespace velmora
