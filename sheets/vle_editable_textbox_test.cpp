#include "sheets/vle_editable_textbox.h"

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/services/pasteboard.h"
#include "platform/ui/appearance.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;
using testing::RecordingSheetDelegate;

// A cell showing row 0 of a one-element sheet, as the sheet's table sets it up.
class EditableTextboxTest : public ::testing::Test {
protected:
  EditableTextboxTest() {
    sheet.addElement(0, VLEElement(VLEElement::Kind::editableTextbox), std::nullopt, added);
    cell.setFrame(Rect(0, 0, 400, 150));
    cell.attach(sheet);
    box().section = 0;
    box().setTag(0);
    cell.setUp(added);
  }
  VLEEditableTextbox& box() { return *cell.child; }
  void paste(const std::string& text, std::int64_t cursor) {
    platform::services::Pasteboard::general().setString(text);
    box().textbox->setSelectedRange({cursor, 0});
    box().toolbarPastePressed();
  }
  std::vector<std::optional<std::string>> reportedTexts() const {
    std::vector<std::optional<std::string>> texts;
    for (const auto& edit : recorder.edits) {
      EXPECT_EQ(edit.at, (testing::Interaction{0, 0, 0, 0}));
      texts.push_back(edit.value ? std::optional(std::get<std::string>(*edit.value)) : std::nullopt);
    }
    return texts;
  }

  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  RecordingSheetDelegate recorder;
  VLESheet sheet{&recorder, 1};
  VLEContent added{{"title", std::string("Backstory")}, {"content", std::string("Born at sea.")}};
  VLECellEditableTextbox cell;
};

TEST_F(EditableTextboxTest, PasteClearAndEndReportTheWholeText) {
  paste(" \t", 4);
  EXPECT_TRUE(recorder.edits.empty()) << "blanks and tabs are not pasted";
  paste("far ", 8);
  EXPECT_EQ(box().textbox->text(), "Born at far sea.");
  paste("\n", 16);
  EXPECT_EQ(box().textbox->text(), "Born at far sea.\n") << "a line break is text";
  box().textViewDidEndEditing(*box().textbox);
  box().toolbarClearPressed();
  EXPECT_EQ(box().textbox->text(), "");
  using Texts = std::vector<std::optional<std::string>>;
  EXPECT_EQ(reportedTexts(), (Texts{"Born at far sea.", "Born at far sea.\n", "Born at far sea.\n", ""}));
  EXPECT_EQ(std::get<std::string>(sheet.elements[0][0].content.at("content")), "Born at sea.")
      << "the sheet passes the text on without keeping it";
}

TEST_F(EditableTextboxTest, ReuseWithoutKeysClearsCaptionAndText) {
  EXPECT_EQ(box().title->text(), "Backstory");
  cell.setUp({{"title", Color::white()}});
  EXPECT_EQ(box().title->text(), "");
  EXPECT_EQ(box().textbox->text(), "");
}

TEST_F(EditableTextboxTest, ColoursOfEachAppearance) {
  EXPECT_EQ(box().textbox->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(box().textbox->layer().borderColor(), Color::fromRgb255(226, 226, 226));
  EXPECT_DOUBLE_EQ(box().textbox->layer().borderWidth(), 0.5);
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(box().textbox->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(box().textbox->textColor(), Color::white());
}

} // namespace
} // namespace vle
