#include "app/shell/main_window.h"

namespace velmora {

MainWindow::MainWindow() {
  setTitle("VelmoraDM");
}

} // namespace velmora
