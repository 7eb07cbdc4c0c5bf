/*
 * Drives one editable text field in its cell and compares three things: the text on screen, the
 * content the sheet keeps, and the edits the recorder received. Tests begin with show(), which
 * adds the element and fills the cell, then set text or the pasteboard and call the field's
 * handlers directly, without a keyboard. A number field reports an int64 while the sheet's content
 * keeps a string, so the two are read with different std::get types.
 */
#include "sheets/vle_editable_textfield.h"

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
class EditableTextfieldTest : public ::testing::Test {
protected:
  // The element goes into the sheet before the cell is wired up, because edits are written back to
  // it. Section 0 and tag 0 must match the position given to addElement.
  void show(VLEContent content) {
    sheet.addElement(0, VLEElement(VLEElement::Kind::editableTextfield), std::nullopt, content);
    cell.setFrame(Rect(0, 0, 400, 83));
    cell.attach(sheet);
    field().section = 0;
    field().setTag(0);
    cell.setUp(content);
  }
  VLEEditableTextfield& field() { return *cell.child; }
  // Points into the sheet's own content, not at a copy, so call it afresh after each action.
  const VLEValue* stored() { return &sheet.elements[0][0].content.at("content"); }
  // The cursor decides where the text lands: with "12" in the field, 2 appends and 0 puts the
  // paste in front.
  void paste(const std::string& text, std::int64_t cursor) {
    platform::services::Pasteboard::general().setString(text);
    field().textfield->setCursorPosition(cursor);
    field().toolbarPastePressed();
  }

  // Members are built top down and destroyed bottom up, so the defaults and the style are in place
  // before the sheet and cell exist, and the recorder outlives the sheet that holds its address.
  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  RecordingSheetDelegate recorder;
  VLESheet sheet{&recorder, 1};
  VLECellEditableTextfield cell;
};

TEST_F(EditableTextfieldTest, NumberFieldReadsOnlyWholeNumbers) {
  show({{"title", std::string("Level")}, {"content", std::string("")}, {"isNumberfield", true}});
  const struct {
    const char* text;
    // Empty means the text must be refused. 9223372036854775808 is one above the int64 maximum and
    // must not wrap, and "+-5" must not pass by dropping the plus and reading the rest.
    std::optional<std::int64_t> number;
  } cases[] = {
      {"-042", -42},
      {"+5", 5},
      {"+", std::nullopt},
      {"12a", std::nullopt},
      {" 7", std::nullopt},
      {"1.5", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"", std::nullopt},
      {"+-5", std::nullopt},
  };
  for (const auto& row : cases) {
    field().textfield->setText(row.text);
    const auto value = field().value();
    if (row.number) {
      ASSERT_TRUE(value) << row.text;
      EXPECT_EQ(std::get<std::int64_t>(*value), *row.number) << row.text;
    } else {
      EXPECT_FALSE(value) << row.text;
    }
  }
}

TEST_F(EditableTextfieldTest, EndingAnEditStoresAndReportsTheValue) {
  show({{"title", std::string("Level")}, {"content", std::string("3")}, {"isNumberfield", true}});
  field().textfield->setText("-042");
  // Ending the edit goes through the number: "-042" is reported as -42 and stored as the string
  // "-42", without the leading zero.
  field().textFieldDidEndEditing(*field().textfield);
  ASSERT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(recorder.edits[0].at, (testing::Interaction{0, 0, 0, 0}));
  EXPECT_EQ(std::get<std::int64_t>(*recorder.edits[0].value), -42);
  EXPECT_EQ(std::get<std::string>(*stored()), "-42");

  // Cleared: nothing to keep, so the sheet keeps the last number and tells no one.
  field().toolbarClearPressed();
  EXPECT_EQ(field().textfield->text(), "");
  EXPECT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*stored()), "-42");
}

TEST_F(EditableTextfieldTest, TextFieldEndedEmptyStoresTheEmptyText) {
  show({{"title", std::string("Name")}, {"content", std::string("Ash")}});
  field().textfield->setText("");
  // For a plain text field the empty string is a value like any other, so it is reported and
  // replaces "Ash"; a cleared number field does neither.
  field().textFieldDidEndEditing(*field().textfield);
  ASSERT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*recorder.edits[0].value), "");
  EXPECT_EQ(std::get<std::string>(*stored()), "");
}

TEST_F(EditableTextfieldTest, PasteStoresAndReportsTheWholeField) {
  show({{"title", std::string("Level")}, {"content", std::string("12")}, {"isNumberfield", true}});
  paste("7", 2);
  EXPECT_EQ(field().textfield->text(), "127");
  ASSERT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(std::get<std::int64_t>(*recorder.edits[0].value), 127) << "not just the pasted 7";
  EXPECT_EQ(std::get<std::string>(*stored()), "127");

  paste("007", 0);
  EXPECT_EQ(field().textfield->text(), "7127") << "a pasted number goes in as its plain digits";
  paste("abc", 1);
  EXPECT_EQ(field().textfield->text(), "7127") << "letters do not go into a number field";
  // Three pastes, three edits: pasteInto counts "abc" as pasted because it isn't blank, so the
  // unchanged 7127 is reported once more.
  EXPECT_EQ(recorder.edits.size(), 3U);
}

TEST_F(EditableTextfieldTest, TextPasteOfBlanksChangesNothing) {
  show({{"title", std::string("Name")}, {"content", std::string("Ash")}});
  paste(" \t ", 3);
  EXPECT_EQ(field().textfield->text(), "Ash");
  EXPECT_TRUE(recorder.edits.empty());

  // The leading blank survives, since trimming only decides whether there is anything to paste.
  paste(" Ketch", 3);
  EXPECT_EQ(field().textfield->text(), "Ash Ketch");
  ASSERT_EQ(recorder.edits.size(), 1U);
  EXPECT_EQ(std::get<std::string>(*recorder.edits[0].value), "Ash Ketch");
  EXPECT_EQ(std::get<std::string>(*stored()), "Ash Ketch");
}

TEST_F(EditableTextfieldTest, ReuseResetsEveryPart) {
  show({{"title", std::string("Level")}, {"content", std::string("4")}, {"isNumberfield", true}});
  EXPECT_EQ(field().textfield->keyboardType(), platform::ui::KeyboardType::numberPad);
  // Another kind under a key counts as absent.
  cell.setUp(
      {{"title", std::string("Name")}, {"content", std::int64_t{4}}, {"isNumberfield", std::string("yes")}});
  // Flag, keypad and the old "4" must all go, or a reused cell would show the previous element's
  // state.
  EXPECT_FALSE(field().isNumberfield);
  EXPECT_EQ(field().textfield->keyboardType(), platform::ui::KeyboardType::default_);
  EXPECT_EQ(field().textfield->text(), "");
  EXPECT_EQ(field().title->text(), "Name");
}

TEST_F(EditableTextfieldTest, ColoursOfEachAppearance) {
  show({});
  EXPECT_EQ(field().textfield->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(field().textfield->textColor(), Color::black());
  // Nothing is set up again after the switch; the view's own appearance observation has to
  // recolour the field.
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(field().textfield->backgroundColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(field().textfield->textColor(), Color::white());
}

} // namespace
} // namespace vle
