#include "app/shell/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("VelmoraDM");
  velmora::MainWindow window;
  window.show();
  return QApplication::exec();
}
