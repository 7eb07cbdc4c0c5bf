// `make tour`: writes one picture per screen state of the program into the folder named on the
// command line, from a fresh data folder seeded with the tour's fixture.

#include "app/tour/tour.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmora_tour <picture folder>\n";
    return 2;
  }
  const std::filesystem::path pictures = std::filesystem::absolute(argv[1]);
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-tour-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  setenv("VELMORA_DATA_DIR", pattern.c_str(), 1);
  // Qt's file dialog keeps its history and last folder in the user's settings: the pictured dialog
  // reads and writes a fresh set instead, so that it looks the same on every run.
  setenv("XDG_CONFIG_HOME", (std::filesystem::path(pattern) / "config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int status = 0;
  {
    QApplication application(argc, argv);
    const velmora::TourReport report = velmora::runTour(pictures, std::nullopt, true);
    for (const std::string& problem : report.unreachable)
      std::cerr << "unreachable: " << problem << "\n";
    for (const std::string& problem : report.unreadable)
      std::cerr << "unreadable: " << problem << "\n";
    std::cout << report.visited.size() << " screen states written to " << pictures.string() << "\n";
    status = report.unreachable.empty() ? 0 : 1;
  }
  std::filesystem::remove_all(pattern);
  return status;
}
