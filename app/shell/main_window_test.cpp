#include "app/shell/main_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(MainWindow, OpensTitledAndClosesCleanly) {
  int argc = 1;
  char name[] = "VelmoraDM";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  velmora::MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "VelmoraDM");
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

} // namespace
