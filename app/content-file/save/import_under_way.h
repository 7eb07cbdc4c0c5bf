#pragma once

// An import the user has asked for, from the choice to its result, named by its file as the user
// knows it: closing the program before it is stored asks first, and the next start names the files
// whose import the close left undone. The flow that imports holds one while it runs, on the main
// thread; a file handed over waits for every one.

#include <string>
#include <vector>

namespace velmora {

class ImportUnderWay {
public:
  /// `files`: {"Goblins.quorin"}; none when the import has no file of its own.
  explicit ImportUnderWay(std::vector<std::string> files);
  ~ImportUnderWay();
  ImportUnderWay(const ImportUnderWay&) = delete;
  ImportUnderWay& operator=(const ImportUnderWay&) = delete;

  /// The import's one save has stored it: a close from now on drops nothing of it, though its
  /// result is still to show.
  void stored() { stored_ = true; }

  /// The files of the imports under way and not stored, in the order they were asked for; an empty
  /// name for an import of no file of its own.
  static std::vector<std::string> fileNames();
  /// Whether an import is under way, stored or not, until its result.
  static bool any();

private:
  std::vector<std::string> files_;
  bool stored_ = false;
};

/// The files as a message names them: "\"Goblins.quorin\"", "\"A.quorin\" and \"B.quorin\"", each by
/// its first characters; "a file" for none named.
std::string importedFilesText(const std::vector<std::string>& files);

} // namespace velmora
