#include "app/shell/main_window.h"

namespace velmora {

namespace {
// A tablet in landscape, in points.
constexpr int kDefaultWidth = 1180;
constexpr int kDefaultHeight = 820;
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle("VelmoraDM");
  resize(kDefaultWidth, kDefaultHeight);
}

} // namespace velmora
