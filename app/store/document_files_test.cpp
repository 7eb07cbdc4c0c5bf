/*
 * Runs removeDocumentFile on real files in a scoped data folder and checks both the disk and the
 * captured log.
 */
#include "app/store/document_files.h"

#include "app/store/testing/scoped_store.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using velmora::removeDocumentFile;
using velmora::testing::ScopedStore;
namespace fs = std::filesystem;

void touch(const fs::path& path) {
  std::ofstream(path) << "x";
}

TEST(DocumentFiles, RemovesTheNamedFileAndSaysSo) {
  ScopedStore store; // a fresh data folder
  const fs::path picture = platform::foundation::documentsDirectory() / "ABC-1.png";
  touch(picture);
  // Capturing starts after the setup, so the expected lines hold just what the removal itself
  // logs.
  platform::foundation::LogCapture console;
  removeDocumentFile("ABC-1", "png");
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_EQ(console.lines(), std::vector<std::string>{"Removed ABC-1.png from storage"});

  // Without this, the line from the first call would still be there and hide the second call's
  // silence.
  console.clear();
  removeDocumentFile("ABC-1", "png"); // already gone: nothing to say
  EXPECT_TRUE(console.lines().empty());
}

TEST(DocumentFiles, NamesThatLeaveTheDocumentsFolderRemoveNothing) {
  ScopedStore store;
  const fs::path documents = platform::foundation::documentsDirectory();
  const fs::path outside = documents.parent_path() / "keep.png";
  const fs::path nested = documents / "sub";
  fs::create_directories(nested);
  touch(outside);
  touch(nested / "inner.png");
  touch(documents / "subinner.png");
  // The third pair climbs out through its extension: it joins to "keep.png/../../keep.png", which
  // leads to the file beside the documents folder. Dropping the separator from "sub/inner.png"
  // would give "subinner.png", hence that file.
  for (const auto& [name, extension] :
       {std::pair{"../keep", "png"}, std::pair{"sub/inner", "png"}, std::pair{"keep", "png/../../keep.png"},
        std::pair{"sub\\inner", "png"}})
    removeDocumentFile(name, extension);
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(nested / "inner.png"));
  EXPECT_TRUE(fs::exists(documents / "subinner.png")); // a cleaned name is not taken for another file
}

} // namespace
