#pragma once

// An import the user has asked for, from the choice to its result, named by its file as the user
// knows it: closing the program meanwhile asks first, and the next start names the files whose
// import the close left undone. The flow that imports holds one while it runs, on the main thread.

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

  /// The files of the imports under way, in the order they were asked for; an empty name for an
  /// import of no file of its own.
  static std::vector<std::string> fileNames();

private:
  std::vector<std::string> files_;
};

/// The files as a message names them: "\"Goblins.quorin\"", "\"A.quorin\" and \"B.quorin\"", each by
/// its first characters; "a file" for none named.
std::string importedFilesText(const std::vector<std::string>& files);

} // namespace velmora
