#pragma once

#include "platform/ui/window.h"

namespace velmora {

/// The program's key window: the size of the device's screen in points, titled "VelmoraDM".
class MainWindow : public platform::ui::Window {
public:
  MainWindow();
};

} // namespace velmora
