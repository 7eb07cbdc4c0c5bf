#include "app/content-file/export/shared_export.h"

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/temporary_data_folder.h"
#include "platform/services/testing/scripted_file_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Whatever the user does with the sheet, the dated export leaves the documents folder; only a
// copy saved onto the export itself, or a file that is no export of the documents folder, stays.
TEST(SharedExport, TheExportLeavesTheDocumentsFolderOnceTheSheetHasClosed) {
  struct Case {
    const char* name;
    bool cancel;
    bool ontoItself;
    bool outsideDocuments;
    bool kept;
  };
  const Case cases[] = {
      {"saved elsewhere", false, false, false, false},
      {"cancelled", true, false, false, false},
      {"saved onto the export itself", false, true, false, true},
      {"a file outside the documents folder", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::foundation::TemporaryDataFolder data;
    ASSERT_TRUE(data.isValid());
    const fs::path folder = c.outsideDocuments ? data.path() : platform::foundation::documentsDirectory();
    const fs::path file = folder / "Gloomfang_customMonster_12-29-2026_13-05.quorin";
    std::ofstream(file) << "{}";
    const fs::path savedFolder = data.path() / "saved";
    fs::create_directories(savedFolder);
    const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
    platform::services::ScopedFileDialogs scoped(dialogs);
    if (!c.cancel) dialogs->folderAnswer = savedFolder;
    if (c.ontoItself) dialogs->saveAnswer = file;

    int calls = 0;
    std::optional<bool> existedAtCompletion;
    platform::foundation::LogCapture log;
    shareExportedFileOnce(file, [&](const platform::services::ShareResult&) {
      ++calls;
      existedAtCompletion = fs::exists(file);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(existedAtCompletion, c.kept) << "removed before the completion runs";
    EXPECT_EQ(fs::exists(file), c.kept);
    if (!c.cancel && !c.ontoItself)
      EXPECT_TRUE(fs::exists(savedFolder / file.filename())) << "the copy stays";
    const std::vector<std::string> removalLines{"activity controller dismissed", "dumby file deleted"};
    if (!c.kept) EXPECT_EQ(log.lines(), removalLines);
  }
}

} // namespace
} // namespace velmora
