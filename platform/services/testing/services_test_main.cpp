// Test entry point for the services: one QApplication on the offscreen platform, and a data
// folder of its own so that nothing a test writes lands in the user's real one.

#include <cstdlib>

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir dataFolder;
  if (!dataFolder.isValid()) return EXIT_FAILURE;
  setenv("VELMORA_DATA_DIR", dataFolder.path().toLocal8Bit().constData(), 1);
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
