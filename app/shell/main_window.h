#pragma once

#include <QMainWindow>

namespace velmora {

/// The program's top-level window.
class MainWindow : public QMainWindow {
public:
  explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace velmora
