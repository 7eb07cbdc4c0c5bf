/*
 * Drives the alert on a test screen and checks what it shows, what it answers and whether it stays
 * open. Most tests type and tap like a user and then compare the collected answers. The last one
 * calls the sheet callbacks directly, to pass values that typing would not produce. One test also
 * watches the sheet's position while its fields are edited.
 */
#include "app/ui/nvl_name_description_alert.h"

#include "alert/quorin_alert.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::graphics::Color;
using platform::ui::Button;
using platform::ui::findSubview;
using velmora::NVLNameDescriptionAlert;
using NameAndDescription = std::pair<std::string, std::string>;

// Opens alerts with fixed labels and collects their answers. The list keeps growing over a test,
// so a test that opens several alerts checks all of them together.
class NameDescriptionAlert : public platform::ui::testing::ScreenTest {
protected:
  void open(std::optional<std::string> name, std::optional<std::string> content) {
    alert = &vle::VLESheetAlert::present(
        NVLNameDescriptionAlert::make(
            std::move(name), std::move(content), "Edit Simple Option", "Name", "Content",
            [this](std::optional<NameAndDescription> texts) { answers.push_back(texts); }),
        &root());
    settle();
  }
  platform::ui::TextField& nameField() { return *findSubview<platform::ui::TextField>(*alert); }
  platform::ui::TextView& contentBox() { return *findSubview<platform::ui::TextView>(*alert); }
  void press(const char* title) {
    tap(title);
    settle();
  }
  // The QPointer turns null once the alert is destroyed, so open here means that the object still
  // exists.
  bool isOpen() const { return !alert.isNull(); }
  bool showsRefusal() { return shows(NVLNameDescriptionAlert::kMissingNameMessage); }

  QPointer<NVLNameDescriptionAlert> alert;
  // One element per call of the completion; an empty list means that it was never called.
  std::vector<std::optional<NameAndDescription>> answers;
};

TEST_F(NameDescriptionAlert, ShowsTheValuesBeingEditedAndSavesThemUntouched) {
  open("Torch", "Sheds light.");
  for (const char* text : {"Edit Simple Option", "Name", "Content", "Cancel", "Save"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_EQ(nameField().text(), "Torch");
  EXPECT_EQ(contentBox().text(), "Sheds light.");
  // The title picks out "Save" among the buttons, so its colour is not confused with that of
  // "Cancel".
  const Button* save =
      findSubview<Button>(*alert, [](const Button& b) { return b.currentTitle() == "Save"; });
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->backgroundColor(), Color(0.4627450980392157, 0.611764705882353, 0.2784313725490196));
  snapshot("editing");

  press("Save");
  EXPECT_EQ(answers,
            (std::vector<std::optional<NameAndDescription>>{NameAndDescription{"Torch", "Sheds light."}}));
  EXPECT_FALSE(isOpen());
}

TEST_F(NameDescriptionAlert, TypedTextsComeBackTrimmedInsideBlanksKept) {
  open(std::nullopt, std::nullopt);
  tap(nameField());
  // The two blanks inside the name must survive, while the outer blanks and the line break go.
  type("  Rope  of Hemp \n");
  tap(contentBox());
  type("\n 50 feet. ");
  // The content box is still being edited at this point. Its text arrives only because the press
  // ends the editing before the texts are read.
  press("Save");
  EXPECT_EQ(answers, (std::vector<std::optional<NameAndDescription>>{
                         NameAndDescription{"Rope  of Hemp", "50 feet."}}));
}

TEST_F(NameDescriptionAlert, CancelAndTheBackdropNeverAnswer) {
  open("Torch", "Sheds light.");
  press("Cancel");
  EXPECT_FALSE(isOpen());
  open("Torch", "Sheds light.");
  // The background handler is called directly instead of tapping beside the sheet.
  alert->didTappedOnBackgroundView();
  settle();
  // Checked once for both ways of closing, as either one would have left an answer in the list.
  EXPECT_TRUE(answers.empty());
}

TEST_F(NameDescriptionAlert, ABlankNameIsRefusedAndWhatWasTypedStays) {
  // The first case never touches the name field, and the second types three blanks, which trim to
  // nothing. Both must be refused alike.
  for (const char* typed : {"", "   "}) {
    SCOPED_TRACE(std::string("[") + typed + "]");
    open(std::nullopt, std::nullopt);
    tap(contentBox());
    type("Notes kept.");
    if (*typed != '\0') {
      tap(nameField());
      type(typed);
    }
    press("Save");
    // A refusal has three sides: no answer, an alert still open and a message shown. The text
    // already typed must also remain.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(showsRefusal());
    EXPECT_EQ(contentBox().text(), "Notes kept.");
    if (*typed == '\0') snapshot("refused-no-name");
    // A refused alert does not close by itself, so it is closed here before the next case opens
    // its own.
    alert->dismissView();
    settle();
  }
}

// On the desktop, whose keyboard takes no room, the sheet stays where it rests, on a notched phone
// too, while its fields edit: clicked into and typed into key by key, one after the other.
TEST_F(NameDescriptionAlert, TheSheetStaysInPlaceWhileItsFieldsEditOnTheDesktop) {
  for (const auto size :
       {platform::ui::testing::ScreenSize::tablet, platform::ui::testing::ScreenSize::phone}) {
    SCOPED_TRACE(size == platform::ui::testing::ScreenSize::phone ? "phone" : "tablet");
    openWindow(size);
    const platform::ui::testing::DesktopProgram desktop(window());
    open(std::nullopt, std::nullopt);
    // Taken once the opened sheet has settled, so every later step is compared with its place at
    // rest.
    const platform::graphics::Rect resting = alert->view->frame();
    // Checks both the resulting frame and the offset of the vertical alignment, which must stay 0,
    // and names the step in a failure.
    const auto expectResting = [&](const char* step) {
      settle();
      EXPECT_EQ(alert->view->frame(), resting) << step;
      EXPECT_DOUBLE_EQ(alert->view->yAxisAlignment->constant(), 0) << step;
    };
    tap(nameField());
    expectResting("its name clicked into");
    type("Rope", 0.2);
    expectResting("typed into");
    tap(contentBox());
    type("50 feet.", 0.2);
    expectResting("its content typed into");
    alert->dismissView();
    settle();
  }
}

TEST_F(NameDescriptionAlert, EditsOfOtherElementsOrNonTextValuesChangeNothing) {
  open("Torch", "Sheds light.");
  // In order: text for the title, a number for the name, no value for the description, and text
  // for an element past the last field.
  const struct {
    std::int64_t element;
    std::optional<vle::VLEValue> value;
  } edits[] = {{0, std::string("title")}, {1, std::int64_t{3}}, {2, std::nullopt}, {3, std::string("x")}};
  for (const auto& edit : edits)
    alert->VLESheetUserEdited(0, 0, edit.element, std::nullopt, edit.value);
  EXPECT_EQ(alert->previousName, "Torch");
  EXPECT_EQ(alert->previousContent, "Sheds light.");
  // With an element other than -1 the handler ends the editing and returns, so nothing closes or
  // answers.
  alert->VLESheetUserInteractedWith(0, 0, 1, std::nullopt); // a press on an element, not a button
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(answers.empty());
}

} // namespace
