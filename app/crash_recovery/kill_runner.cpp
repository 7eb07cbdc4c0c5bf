// The program the random-kill test kills, not the product: runs the kill scenario of a seed on a
// data folder, journalling each save once it is stored, until the test kills it or it quits.
//
//   velmora_kill_runner <seed> <data folder> <files folder> <journal folder>

#include "app/crash_recovery/kill_scenario.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: velmora_kill_runner <seed> <data folder> <files folder> <journal folder>\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  try {
    velmora::evening::runKillScenario(std::stoull(argv[1]), argv[2], argv[3], argv[4]);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    return 1;
  }
  return 0;
}
