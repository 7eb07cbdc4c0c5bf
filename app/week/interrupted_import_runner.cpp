// The program the sharing test's interrupted import is taken from, not the product: runs the
// import half of the sharing scenario on the fresh data folder of a sharing root whose shared
// folder holds the files, and right after each save of the store stands still while the data
// folder is copied, as a kill at that moment would leave it, into "<root>/kept/save-<n>/".
// One run yields every kill point. Nothing else writes meanwhile: the store is written on this
// thread only.
//
//   velmora_interrupted_import_runner <sharing root>

#include "app/evening/first_evening.h"
#include "app/store/save_observer.h"
#include "app/week/week_sharing.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velmora_interrupted_import_runner <sharing root>\n";
    return 2;
  }
  const velmora::week::SharingFolders folders{std::filesystem::path(argv[1])};
  const std::filesystem::path kept = std::filesystem::path(argv[1]) / "kept";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  std::size_t saves = 0;
  velmora::setSaveObserver([&saves, &folders, &kept] {
    const std::filesystem::path copy = kept / ("save-" + std::to_string(++saves));
    std::filesystem::create_directories(copy);
    std::filesystem::copy(folders.second, copy, std::filesystem::copy_options::recursive);
  });
  int status = 0;
  try {
    velmora::evening::EveningProgram program(folders.second);
    velmora::week::runHomebrewWeekSharing(program, velmora::week::kFirstFreshFolderStep,
                                          velmora::week::homebrewWeekSharingSteps().size());
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    status = 1;
  }
  velmora::setSaveObserver(nullptr);
  std::cout << saves << " saves\n";
  return status;
}
