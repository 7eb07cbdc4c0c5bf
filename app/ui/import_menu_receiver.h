#pragma once

// What a screen hands to the import menu when it opens it, without knowing the menu's class
// (features do not include each other); the segues that lead there are in dnd_segue.def.

#include <filesystem>
#include <functional>
#include <vector>

namespace velmora {

struct ImportMenuOpening {
  /// Files to read as picked files are read (a file the program was asked to open); with none the
  /// menu opens the file dialog when it first appears.
  std::vector<std::filesystem::path> files;
  /// Told when an import started from the menu has finished, so that the opener can reload; may
  /// be empty.
  std::function<void()> importMenuDidFinish;
  /// Told once the menu has read `files` (or they were set aside for other files): until then
  /// whoever handed them over keeps them, so that a program that quits first loses none. May be
  /// empty.
  std::function<void()> filesRead{};
};

class ImportMenuReceiver {
public:
  virtual ~ImportMenuReceiver() = default;
  /// Called before the menu loads.
  virtual void receive(ImportMenuOpening opening) = 0;
  /// The menu is closed for other files: the files it has not read yet are let go.
  virtual void setAside() {}
};

} // namespace velmora
