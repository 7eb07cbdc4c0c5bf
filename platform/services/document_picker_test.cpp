/*
 * Drives the picker with scripted dialogs in place of real ones: a test sets the answer, picks,
 * then compares the result or the requests the script kept. The completion runs before `present`
 * returns, so the results can be read straight away.
 */
#include "platform/services/document_picker.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"

namespace platform::services {
namespace {

using Paths = std::vector<std::filesystem::path>;

class DocumentPickerTest : public ::testing::Test {
protected:
  Paths pick(const std::vector<std::string>& types, bool multiple) {
    int calls = 0;
    Paths result;
    DocumentPicker(types, multiple).present([&](const Paths& picked) {
      ++calls;
      result = picked;
    });
    // Also holds for a cancelled pick, where the completion still gets an empty list.
    EXPECT_EQ(calls, 1);
    return result;
  }

  std::shared_ptr<testing::ScriptedFileDialogs> dialogs_ = std::make_shared<testing::ScriptedFileDialogs>();
  // Declared after `dialogs_` because it is built from it; members are built in the order they are
  // declared.
  ScopedFileDialogs scoped_{dialogs_};
};

TEST_F(DocumentPickerTest, AsksWithTheTypesFiltersAndSelectionMode) {
  dialogs_->filesAnswer = {"/home/dm/a.quorin", "/home/dm/b.txt"};
  EXPECT_EQ(pick({"public.text", "public.plain-text", "public.item"}, true), dialogs_->filesAnswer);
  ASSERT_EQ(dialogs_->filesRequests.size(), 1u);
  const auto& request = dialogs_->filesRequests.front();
  EXPECT_EQ(request.title, DocumentPicker::kTitle);
  EXPECT_TRUE(request.allowsMultiple);
  EXPECT_EQ(request.nameFilters,
            DocumentTypes({"public.text", "public.plain-text", "public.item"}).nameFilters());
}

TEST_F(DocumentPickerTest, PicksAreCheckedAgainstTheTypes) {
  struct Case {
    const char* name;
    bool multiple;
    Paths answer;
    Paths expected;
  };
  // In the mixed selection b.doc is dropped and c.PDF stays, since extensions are compared in
  // lower case. The last case answers two fitting files to a single pick, and only the first is
  // kept.
  const std::vector<Case> cases{
      {"cancelled", false, {}, {}},
      {"typed a name of another type", false, {"/maps/notes.txt"}, {}},
      {"mixed selection",
       true,
       {"/maps/a.png", "/maps/b.doc", "/maps/c.PDF"},
       {"/maps/a.png", "/maps/c.PDF"}},
      {"single selection keeps one", false, {"/maps/a.png", "/maps/c.pdf"}, {"/maps/a.png"}},
  };
  for (const Case& c : cases) {
    dialogs_->filesAnswer = c.answer;
    EXPECT_EQ(pick({"public.png", "public.pdf"}, c.multiple), c.expected) << c.name;
  }
}

TEST_F(DocumentPickerTest, UnknownTypesShowNoDialog) {
  foundation::LogCapture log;
  // An answer lies ready, so an empty result shows that it was not used.
  dialogs_->filesAnswer = {"/maps/a.png"};
  EXPECT_TRUE(pick({"com.example.nothing"}, false).empty());
  EXPECT_TRUE(dialogs_->filesRequests.empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace platform::services
