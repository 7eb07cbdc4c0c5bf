/*
 * Drives the quick feature sheet through its own user callbacks and checks what it shows, stores
 * and hands back. The fixture presents a sheet over a root controller before a test body runs;
 * type and press then play the user. Saves and level answers arrive through queued work, so settle
 * has to run between a press and the checks on its result. Outcomes are read from the sheet's
 * temporary fields, the alerts in its view, the stored records and the two closure counters,
 * dismissals and created.
 */
#include "app/creators/features/vle_quick_create_feature_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_features.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/color.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/presentation.h"
#include "platform/ui/window.h"
#include "sheets/vle_keys.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::graphics::Color;
using quorin_alert::QuorinAlert;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using vle::VLEContent;
using vle::VLEElement;

constexpr std::int64_t kLevelElement = 2;
// Passed in place of an element position to address the action buttons; the secondary index then
// picks one by its place in the action stack, 0 for Cancel and 1 for Save.
constexpr std::int64_t kActionRow = -1;
constexpr std::int64_t kCancel = 0;
constexpr std::int64_t kSave = 1;

// Gives nullopt when the content has no such text, so a missing title can be compared directly
// with an expected one.
std::optional<std::string> textAt(const VLEContent& content, const char* key) {
  const auto* text = vle::contentValue<std::string>(content, key);
  return text ? std::optional(*text) : std::nullopt;
}

// The views need an application object; this test program makes none of its own.
class ApplicationForViews {
public:
  ApplicationForViews() {
    // Qt allows one application object at a time. If one exists already, application_ stays null
    // and this object neither replaces nor destroys it.
    if (QApplication::instance() == nullptr) application_ = std::make_unique<QApplication>(argc_, argv_);
  }

private:
  // QApplication keeps using argc and argv after construction, so they are members declared before
  // application_ and are destroyed after it. The name takes 9 characters plus the terminator,
  // hence 10.
  int argc_ = 1;
  char name_[10] = "VelmoraDM";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// A presented quick feature sheet over a root controller, against a fresh store, with counters
// for both closures.
class QuickCreateFeature : public velmora::testing::FeatureCacheTest {
protected:
  QuickCreateFeature() : window(platform::graphics::Size(1024, 768)) {
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    open();
  }

  // A new sheet in place of the last one, presented and built.
  void open() {
    // ASSERT_TRUE below leaves only this function, but a fatal failure while the fixture is being
    // constructed still makes gtest skip the test body.
    sheet.reset(); // a closed sheet lets the next one be made once it is gone
    sheet = vle::VLESheetVC::safeInit<VLEQuickCreateFeatureVC>();
    ASSERT_TRUE(sheet);
    sheet->isLevelFeature = true;
    // Both closures count into the fixture, not the sheet, so the results can still be read after
    // a test has released the sheet.
    sheet->dismissCompletion = [this] { ++dismissals; };
    sheet->editCompletion = [this](const std::shared_ptr<UVLFeatureContainer>& container) {
      created.push_back(container);
    };
    sheet->presentOn(*root);
    settle();
  }

  // Lets a second pass: the main queue and the animations together.
  void settle() {
    // 60 steps of 1/60 s make the second. Stepping both clocks in turn lets an animation's end
    // queue work, or queued work start an animation, and still have that finish in a later frame.
    for (int frame = 0; frame < 60; ++frame) {
      animations.advance(1.0 / 60);
      clock.advance(1.0 / 60);
    }
  }

  // Sends each text whole, replacing the earlier one, to positions 1 and 3; the level buttons sit
  // between them at position 2.
  void type(const std::string& name, const std::string& description) {
    sheet->VLESheetUserEdited(0, 0, 1, 0, name);
    sheet->VLESheetUserEdited(0, 0, 3, 0, description);
  }
  void press(std::int64_t element, std::optional<std::int64_t> secondaryIndex) {
    sheet->VLESheetUserInteractedWith(0, 0, element, secondaryIndex);
  }

  // Finds alerts among the direct subviews of the sheet's view. The pointers do not own them, so
  // fetch them again after an alert has been closed and settle has run.
  std::vector<QuorinAlert*> alerts() const {
    std::vector<QuorinAlert*> found;
    for (auto* view : sheet->view()->subviews())
      if (auto* alert = dynamic_cast<QuorinAlert*>(view)) found.push_back(alert);
    return found;
  }
  std::vector<std::string> alertTitles() const {
    std::vector<std::string> titles;
    // An alert without a title adds an empty string, so it still shows up in a comparison of
    // titles.
    for (const auto* alert : alerts())
      titles.push_back(alert->titleContent.value_or(""));
    return titles;
  }
  bool isOpen() const { return root->presentedViewController() == sheet.get(); }
  const VLEContent& levelContent() const { return sheet->sheet->elements[0][kLevelElement].content; }

  // Picks `row` in the open level picker and closes it with its cancel button.
  void pickLevelRow(std::int64_t row) {
    // Rows count from 0 and levels from 1, so row 4 means level 5. On return the alert has been
    // answered, but the sheet's level has not changed yet; the caller runs settle for that.
    const auto open = alerts();
    ASSERT_EQ(open.size(), 1U);
    open.front()->setPicker(std::vector<std::int64_t>{row});
    drain(); // the picker selects on the next turn
    open.front()->pressed(quorin_alert::QuorinAlertButton::singleIcon);
  }

  // Members are built from top to bottom and destroyed in reverse, so the application exists
  // before the window and outlives it, and root is ready when the constructor hands it to the
  // window.
  ApplicationForViews application;
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::TestClock animations;
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  platform::ui::Window window;
  std::shared_ptr<VLEQuickCreateFeatureVC> sheet;
  int dismissals = 0;
  // Shares ownership of the containers handed back, which keeps them readable after the sheet has
  // closed.
  UVLFeatureContainerList created;
};

TEST_F(QuickCreateFeature, OpensAsALargePageSheetWithItsFourElementsAndTwoActions) {
  ASSERT_TRUE(isOpen());
  EXPECT_EQ(sheet->modalPresentationStyle(), platform::ui::ModalPresentationStyle::pageSheet);
  EXPECT_EQ(sheet->sheetPresentationController()->detents(),
            std::vector<platform::ui::SheetDetent>{platform::ui::SheetDetent::large});

  const auto& elements = sheet->sheet->elements;
  ASSERT_EQ(elements.size(), 1U);
  ASSERT_EQ(elements[0].size(), 4U);
  const VLEElement kinds[] = {VLEElement::Kind::title, VLEElement::Kind::editableTextfield,
                              VLEElement::simpleButtons(2), VLEElement::Kind::editableTextbox};
  // The level row has no title of its own; its two texts are stored under leftTitle and rightTitle
  // and are checked after the loop.
  const char* titles[] = {"Quick Feature", "Name", nullptr, "Description"};
  for (std::size_t position = 0; position < 4; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(elements[0][position].type, kinds[position]);
    const auto title = titles[position] ? std::optional<std::string>(titles[position]) : std::nullopt;
    EXPECT_EQ(textAt(elements[0][position].content, "title"), title);
    EXPECT_EQ(elements[0][position].content.count("content"), 0U) << "fields start empty";
  }
  EXPECT_EQ(textAt(levelContent(), "leftTitle"), "Level");
  EXPECT_EQ(textAt(levelContent(), "rightTitle"), "1");
  EXPECT_EQ(*vle::contentValue<bool>(levelContent(), "leftHeavyButtons"), true);

  // This order is what makes kCancel 0 and kSave 1; moving a button would change what press
  // triggers.
  const auto& buttons = sheet->sheet->actionStack->arrangedSubviews();
  ASSERT_EQ(buttons.size(), 2U);
  auto* cancel = dynamic_cast<platform::ui::Button*>(buttons[0]);
  auto* save = dynamic_cast<platform::ui::Button*>(buttons[1]);
  ASSERT_TRUE(cancel && save);
  EXPECT_EQ(cancel->title(), "Cancel");
  EXPECT_EQ(cancel->backgroundColor(), Color(2.0 / 3, 2.0 / 3, 2.0 / 3));
  EXPECT_EQ(cancel->titleColor(), Color::white());
  EXPECT_EQ(save->title(), "Save");
  EXPECT_EQ(save->titleColor(), Color::white());
  // The components are 118, 156 and 71 divided by 255.
  EXPECT_EQ(save->backgroundColor(), Color(0.4627450980392157, 0.611764705882353, 0.2784313725490196));
}

TEST_F(QuickCreateFeature, KeepsTypedTextsExactlyAndIgnoresOtherElementsAndValues) {
  struct Edit {
    std::int64_t element;
    std::optional<vle::VLEValue> value;
  };
  // The order matters: the number and the empty value come after the real texts for elements 1 and
  // 3, so a sheet that cleared or overwrote a text on them would fail below.
  const Edit edits[] = {
      {1, std::string("  Shadow Step\n")},
      {3, std::string("Teleport 30 feet. ")},
      {0, std::string("title")},
      {2, std::string("level")},
      {1, std::int64_t{7}},
      {3, std::nullopt},
  };
  for (const Edit& edit : edits)
    sheet->VLESheetUserEdited(0, 0, edit.element, 0, edit.value);
  // Typing keeps blanks and line breaks as they are; trimming happens on saving.
  EXPECT_EQ(sheet->tempName, "  Shadow Step\n");
  EXPECT_EQ(sheet->tempDescription, "Teleport 30 feet. ");
  EXPECT_EQ(sheet->tempLevel, 1);
}

TEST_F(QuickCreateFeature, RefusesMissingTextsAndTakenNamesAndKeepsTheSheetOpen) {
  // The stored feature has level 3 while the sheet stays at 1, so a different level does not make
  // a taken name free.
  velmora::testing::insertFeature("Shadow Step", "leveledFeature", 3);
  // Asks a container for the name of the first built-in feature, so the last case follows the list
  // without a fixed text and shows that built-in names count as taken too.
  const std::string builtIn = UVLFeatureContainer(quorin::DnDFeatureType::leveledFeature, false, nullptr,
                                                  quorin::DnDFeatures::allCases().front(), std::nullopt)
                                  .name();
  struct Case {
    std::string name;
    std::string description;
    const char* alert;
  };
  const Case cases[] = {
      {"", "Teleport.", "No Name"},
      {" \t ", "Teleport.", "No Name"},
      // The writer trims line breaks too: such a name would be stored empty.
      {"\n\r\n", "Teleport.", "No Name"},
      {" \n ", "Teleport.", "No Name"},
      {"Blink", "", "No Description"},
      {"Blink", " \t", "No Description"},
      {"SHADOW STEP", "Teleport.", "Duplicate"},
      {"\n shadow step \t", "Teleport.", "Duplicate"},
      {builtIn, "Teleport.", "Duplicate"},
  };
  // Counted after the insert above, so that record is not mistaken for a save.
  const std::size_t storedBefore = storedCount<CustomPFeature>();
  // One sheet serves all the cases, so a refusal must also leave it ready for the next attempt.
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name + " / " + testCase.description);
    type(testCase.name, testCase.description);
    press(kActionRow, kSave);
    settle();
    EXPECT_EQ(alertTitles(), std::vector<std::string>{testCase.alert});
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(sheet->sheet->isUserInteractionEnabled()) << "the loading cover is stopped";
    EXPECT_EQ(sheet->tempName, testCase.name) << "a refusal keeps what was typed";
    // The refused alert has to be gone before the next case, which expects exactly one title. The
    // loop runs over a copied list, so a dismissal may change the subviews.
    for (auto* alert : alerts())
      alert->dismiss();
    settle();
  }
  EXPECT_EQ(storedCount<CustomPFeature>(), storedBefore);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(dismissals, 0);
}

TEST_F(QuickCreateFeature, SavesALeveledFeatureHandsItBackAndClosesOnce) {
  velmora::testing::insertFeature("Shadow Step", "leveledFeature", 3);
  // Only letter case and surrounding blanks make a duplicate; another character does not.
  type(" Shadow Steps\n", "Teleport 30 feet.\n");
  press(kActionRow, kSave);
  settle();

  ASSERT_EQ(created.size(), 1U);
  const auto& container = *created.front();
  EXPECT_EQ(container.type, quorin::DnDFeatureType::leveledFeature);
  EXPECT_TRUE(container.isCustom);
  // A custom feature travels in customFeature alone; the built-in feature and feat stay empty.
  EXPECT_EQ(container.feature, std::nullopt);
  EXPECT_EQ(container.feat, std::nullopt);
  ASSERT_NE(container.customFeature, nullptr);
  EXPECT_EQ(container.customFeature->name(), "Shadow Steps");
  EXPECT_EQ(container.customFeature->featureDescription(), "Teleport 30 feet.");
  EXPECT_EQ(container.customFeature->type(), "leveledFeature");
  EXPECT_EQ(container.customFeature->level(), 1) << "an untouched level saves as 1";
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(dismissals, 1) << "the save's own close and the disappearance are one close";
  EXPECT_TRUE(alertTitles().empty());
}

// Line breaks alone pass the check for a missing description, unlike blanks and tabs, and are then
// trimmed away on storing.
TEST_F(QuickCreateFeature, ADescriptionOfLineBreaksIsStoredEmpty) {
  type("Blink", "\n\n");
  press(kActionRow, kSave);
  settle();
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front()->customFeature->featureDescription(), "");
}

TEST_F(QuickCreateFeature, TheLevelPickerSetsTheLevelShowsItAndPreselectsIt) {
  // The secondary index picks the half of the level row: 0 is the title on the left, 1 the button
  // on the right showing the level.
  press(kLevelElement, 0);
  EXPECT_TRUE(alerts().empty()) << "the Level title itself does nothing";

  press(kLevelElement, 1);
  drain();
  ASSERT_EQ(alerts().size(), 1U);
  QuorinAlert& picker = *alerts().front();
  EXPECT_EQ(picker.titleContent, "Level");
  EXPECT_EQ(picker.subTitleContent, "What level is this feature?");
  // Row 0 is preselected because the level starts at 1.
  EXPECT_EQ(picker.getIntArrayResult(), std::vector<std::int64_t>{0});
  ASSERT_EQ(picker.stringComponents.size(), 1U);
  EXPECT_EQ(picker.stringComponents[0].size(), 20U);
  EXPECT_EQ(picker.stringComponents[0].front(), "1");
  EXPECT_EQ(picker.stringComponents[0].back(), "20");

  pickLevelRow(4);
  EXPECT_EQ(sheet->tempLevel, 1) << "the answer waits for the next turn of the main queue";
  settle();
  EXPECT_EQ(sheet->tempLevel, 5);
  EXPECT_EQ(textAt(levelContent(), "rightTitle"), "5");
  ASSERT_TRUE(alerts().empty());

  // Opening the picker again must start from the chosen level: 5 is row 4.
  press(kLevelElement, 1);
  drain();
  ASSERT_EQ(alerts().size(), 1U);
  EXPECT_EQ(alerts().front()->getIntArrayResult(), std::vector<std::int64_t>{4});
  // The last row, 19, gives level 20, the top of the range, which is then followed through to the
  // stored feature.
  pickLevelRow(19);
  settle();

  type("Blink", "Teleport.");
  press(kActionRow, kSave);
  settle();
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front()->customFeature->level(), 20);
}

TEST_F(QuickCreateFeature, EveryWayOfClosingRunsTheDismissCompletionOnce) {
  // Cancel is any action but Save, or none.
  const std::optional<std::int64_t> cancels[] = {kCancel, std::nullopt, 5};
  for (const auto& index : cancels) {
    SCOPED_TRACE(index.value_or(-99));
    // Cleared before open, so a completion triggered by replacing the previous sheet would also be
    // counted and break the expected 1.
    dismissals = 0;
    open();
    // Both texts are valid, so nothing being stored is due to the way of closing and not to a
    // refusal.
    type("Blink", "Teleport.");
    press(kActionRow, index);
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dismissals, 1);
  }
  // A swipe down closes through the presenter alone.
  dismissals = 0;
  open();
  root->dismiss(true);
  settle();
  EXPECT_EQ(dismissals, 1);
  EXPECT_EQ(storedCount<CustomPFeature>(), 0U);
  EXPECT_TRUE(created.empty());
}

TEST_F(QuickCreateFeature, ASheetGoneBeforeTheFeatureListArrivesStoresNothing) {
  type("Blink", "Teleport.");
  press(kActionRow, kSave);
  // No settle comes before this, so the save is still waiting for the feature list when the sheet
  // goes away.
  root->dismiss(false);
  const int closes = dismissals;
  std::weak_ptr<VLEQuickCreateFeatureVC> watched = sheet;
  sheet.reset();
  // The fixture held the last strong reference; were the pending save to own the sheet, it would
  // still be alive here.
  ASSERT_TRUE(watched.expired());
  settle();
  EXPECT_EQ(storedCount<CustomPFeature>(), 0U);
  EXPECT_TRUE(created.empty());
  // Compared with the count taken at closing, so the late list must not run the completion again.
  EXPECT_EQ(dismissals, closes);
}

TEST_F(QuickCreateFeature, ASheetGoneBeforeTheLevelAnswerLandsIsLeftAlone) {
  press(kLevelElement, 1);
  // Leaves the level answer queued: the picker has been closed, but the main queue has not yet
  // delivered row 9 to the sheet.
  pickLevelRow(9);
  root->dismiss(false);
  std::weak_ptr<VLEQuickCreateFeatureVC> watched = sheet;
  sheet.reset();
  ASSERT_TRUE(watched.expired());
  settle(); // the queued level update finds nothing to change
  EXPECT_TRUE(created.empty());
}

} // namespace
