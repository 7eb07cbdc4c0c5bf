// The launch benchmark's started plain window: a Qt program of its own with one label, linking
// only Qt, which tells its first drawn frame as the started program does (first_frame_watch.h).
// Started from within the benchmark's own executable, the plain window would also pay for loading
// every library of the program.

#include "bench/first_frame_watch.h"
#include "bench/plain_window.h"

#include <cstdlib>

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  velmora::bench::FirstFrameWatch watch;
  application.installEventFilter(&watch);
  QWidget window;
  velmora::bench::addPlainWindowLabel(window);
  window.show();
  return QApplication::exec();
}
