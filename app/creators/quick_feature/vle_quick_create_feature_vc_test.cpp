// The screen test to copy: the fixture gives the window, virtual time and a user's taps and typing;
// the test fills the sheet as a user would, checks what the window shows and what the store holds,
// and keeps a snapshot of each state that matters.

#include "app/creators/quick_feature/vle_quick_create_feature_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "alert/testing/window_keys.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_features.h"
#include "platform/graphics/color.h"
#include "platform/ui/button.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/presentation.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"
#include "sheets/vle_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::graphics::Color;
using platform::ui::Button;
using platform::ui::findSubview;
using platform::ui::subviewsOf;
using quorin_alert::QuorinAlert;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

constexpr std::int64_t kNameElement = 1;
constexpr std::int64_t kDescriptionElement = 3;

// The quick feature sheet presented over the window's root, against a fresh store and an empty
// feature cache, with counters for both closures.
class QuickFeatureSheet : public quorin_alert::testing::AlertScreenTest {
protected:
  QuickFeatureSheet() { open(); }

  // A new sheet in place of the last one (closed first when still open), presented and built.
  void open() {
    if (root().presentedViewController() != nullptr) {
      root().dismiss(false);
      settle();
    }
    sheet.reset(); // a closed sheet lets the next one be made once it is gone
    sheet = vle::VLESheetVC::safeInit<VLEQuickCreateFeatureVC>();
    ASSERT_TRUE(sheet);
    sheet->isLevelFeature = true;
    sheet->dismissCompletion = [this] { ++dismissals; };
    sheet->editCompletion = [this](const std::shared_ptr<UVLFeatureContainer>& container) {
      created.push_back(container);
    };
    sheet->presentOn(root());
    settle();
  }

  platform::ui::TextField& nameField() { return *findSubview<platform::ui::TextField>(*sheet->view()); }
  platform::ui::TextView& descriptionBox() { return *findSubview<platform::ui::TextView>(*sheet->view()); }
  Button* actionButton(const std::string& title) {
    return findSubview<Button>(*sheet->sheet->actionStack,
                               [&title](const Button& button) { return button.currentTitle() == title; });
  }

  // Types into each field as a user does and ends editing with the keyboard bar's Done; an empty
  // text leaves its field untouched.
  void fill(std::string_view name, std::string_view description) {
    if (!name.empty()) {
      tap(nameField());
      type(name);
    }
    if (!description.empty()) {
      tap(descriptionBox());
      type(description);
    }
    if (!name.empty() || !description.empty()) tap("Done");
  }
  void save() {
    tap("Save");
    settle();
  }
  // Saving looks the name up on a later turn of the main queue; the sheet may be gone by then.
  void tapSaveWithoutWaiting() { tap("Save"); }

  std::vector<QuorinAlert*> alerts() const { return subviewsOf<QuorinAlert>(*sheet->view()); }
  bool isOpen() { return root().presentedViewController() == sheet.get(); }

  // Picks the level in the open picker by turning its wheel, and closes the picker with its button.
  void pickLevel(std::int64_t from, std::int64_t to) {
    const auto open = alerts();
    ASSERT_EQ(open.size(), 1U);
    auto* wheel = findSubview<platform::ui::PickerView>(*open.front());
    ASSERT_NE(wheel, nullptr);
    const auto middle = wheel->bounds().center();
    const double rowHeight = open.front()->rowHeightForComponent(*wheel, 0).value_or(0);
    drag(*wheel, middle, {middle.x, middle.y - static_cast<double>(to - from) * rowHeight - 5});
    settle();
    tapButton(open.front(), quorin_alert::QuorinAlertButton::singleIcon,
              quorin_alert::testing::AfterTap::nothing);
  }

  velmora::testing::ScopedStore store;
  velmora::testing::ScopedFeatureCache featureCache{[this](double seconds) { settle(seconds); }};
  std::shared_ptr<VLEQuickCreateFeatureVC> sheet;
  int dismissals = 0;
  UVLFeatureContainerList created;
};

TEST_F(QuickFeatureSheet, OpensAsALargePageSheetShowingItsFieldsAndActions) {
  ASSERT_TRUE(isOpen());
  EXPECT_EQ(sheet->modalPresentationStyle(), platform::ui::ModalPresentationStyle::pageSheet);
  EXPECT_EQ(sheet->sheetPresentationController()->detents(),
            std::vector<platform::ui::SheetDetent>{platform::ui::SheetDetent::large});
  for (const char* text : {"Quick Feature", "Name", "Level", "1", "Description", "Cancel", "Save"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_EQ(nameField().text(), "");
  EXPECT_EQ(descriptionBox().text(), "");

  struct ActionLook {
    const char* title;
    Color background;
  };
  const ActionLook looks[] = {{"Cancel", Color(2.0 / 3, 2.0 / 3, 2.0 / 3)},
                              {"Save", Color(0.4627450980392157, 0.611764705882353, 0.2784313725490196)}};
  for (const ActionLook& look : looks) {
    Button* button = actionButton(look.title);
    ASSERT_NE(button, nullptr) << look.title;
    EXPECT_EQ(button->backgroundColor(), look.background) << look.title;
    EXPECT_EQ(button->titleColor(), Color::white()) << look.title;
  }
  snapshot("opened");

  openWindow(platform::ui::testing::ScreenSize::phone, platform::ui::InterfaceStyle::dark);
  open();
  ASSERT_TRUE(isOpen());
  EXPECT_TRUE(shows("Save"));
  snapshot("opened");
}

// The keyboard is on the name as the form opens: the first keys the user types go into it.
TEST_F(QuickFeatureSheet, TheFirstKeysTypedGoIntoTheName) {
  quorin_alert::testing::typeKeys(window(), "Blink");
  EXPECT_EQ(nameField().text(), "Blink");
  tap("Done");
  EXPECT_EQ(sheet->tempName, "Blink");
}

// A description still being typed when the level is chosen stays on view and is saved as shown.
TEST_F(QuickFeatureSheet, ChoosingTheLevelKeepsTheTextsTyped) {
  tap(descriptionBox());
  quorin_alert::testing::typeKeys(window(), "Teleport 30 feet.");
  tap("1");
  settle();
  pickLevel(1, 3);
  settle();
  EXPECT_EQ(nameField().text(), "");
  EXPECT_EQ(descriptionBox().text(), "Teleport 30 feet.");
  tap(nameField());
  quorin_alert::testing::typeKeys(window(), "Blink");
  tap(descriptionBox());
  tap("Done");
  snapshot("level-chosen-after-typing");
  save();
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front()->customFeature->featureDescription(), "Teleport 30 feet.");
  EXPECT_EQ(created.front()->customFeature->level(), 3);
}

TEST_F(QuickFeatureSheet, KeepsTypedTextsExactlyAndIgnoresOtherElementsAndValues) {
  fill("  Shadow Step ", "Teleport 30 feet. ");
  EXPECT_EQ(sheet->tempName, "  Shadow Step ");
  EXPECT_EQ(sheet->tempDescription, "Teleport 30 feet. ");

  // What reaches the sheet from its other elements, or carries no text, changes nothing.
  struct Edit {
    std::int64_t element;
    std::optional<vle::VLEValue> value;
  };
  const Edit edits[] = {
      {0, std::string("title")},
      {2, std::string("level")},
      {kNameElement, std::int64_t{7}},
      {kDescriptionElement, std::nullopt},
  };
  for (const Edit& edit : edits)
    sheet->VLESheetUserEdited(0, 0, edit.element, 0, edit.value);
  EXPECT_EQ(sheet->tempName, "  Shadow Step ");
  EXPECT_EQ(sheet->tempDescription, "Teleport 30 feet. ");
  EXPECT_EQ(sheet->tempLevel, 1);
}

TEST_F(QuickFeatureSheet, RefusesMissingTextsAndTakenNamesAndKeepsTheSheetOpen) {
  velmora::testing::insertFeature("Shadow Step", "leveledFeature", 3);
  const std::string builtIn = UVLFeatureContainer(quorin::DnDFeatureType::leveledFeature, false, nullptr,
                                                  quorin::DnDFeatures::allCases().front(), std::nullopt)
                                  .name();
  struct Case {
    std::string name;
    std::string description;
    const char* alert;
    const char* message;
    const char* snapshot; // the first case of each refusal keeps its picture
  };
  const char* noName = "Please enter a non-empty value for the name of this feature.";
  const char* noDescription = "Please enter a non-empty value for the description of this feature.";
  const char* duplicate = "Please enter a unique value for the name of this feature. A feature with this "
                          "name already exists in your compendium.";
  const std::size_t storedBefore = storedCount<CustomPFeature>();
  const Case cases[] = {
      {"", "Teleport.", "No Name", noName, "refused-no-name"},
      {"   ", "Teleport.", "No Name", noName, nullptr},
      {"Blink", "", "No Description", noDescription, "refused-no-description"},
      {"Blink", "   ", "No Description", noDescription, nullptr},
      {"SHADOW STEP", "Teleport.", "Duplicate", duplicate, "refused-duplicate"},
      {"  shadow step ", "Teleport.", "Duplicate", duplicate, nullptr},
      {builtIn, "Teleport.", "Duplicate", duplicate, nullptr},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name + " / " + testCase.description);
    open();
    fill(testCase.name, testCase.description);
    save();
    EXPECT_EQ(alerts().size(), 1U);
    EXPECT_TRUE(shows(testCase.alert));
    EXPECT_TRUE(shows(testCase.message));
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(sheet->sheet->isUserInteractionEnabled()) << "the loading cover is stopped";
    EXPECT_EQ(nameField().text(), testCase.name) << "a refusal keeps what was typed";
    if (testCase.snapshot) snapshot(testCase.snapshot);
  }
  EXPECT_EQ(storedCount<CustomPFeature>(), storedBefore);
  EXPECT_TRUE(created.empty());
}

// A single-line field takes tabs and line breaks only when pasted; the writer would trim such a
// name to nothing, so it is refused like a blank one.
TEST_F(QuickFeatureSheet, ANameOfTabsAndLineBreaksIsRefused) {
  for (const char* name : {"\n\r\n", " \n ", " \t "}) {
    open();
    fill("", "Teleport.");
    sheet->VLESheetUserEdited(0, 0, kNameElement, 0, std::string(name));
    save();
    EXPECT_TRUE(shows("No Name")) << name;
  }
  EXPECT_EQ(storedCount<CustomPFeature>(), 0U);
}

TEST_F(QuickFeatureSheet, SavesALeveledFeatureHandsItBackAndClosesOnce) {
  velmora::testing::insertFeature("Shadow Step", "leveledFeature", 3);
  // Only letter case and surrounding blanks make a duplicate; another character does not.
  fill(" Shadow Steps ", "Teleport 30 feet.\n");
  snapshot("filled");
  save();

  const auto stored = storedRecords<CustomPFeature>();
  ASSERT_EQ(stored.size(), 2U);
  ASSERT_EQ(created.size(), 1U);
  const auto& container = *created.front();
  EXPECT_EQ(container.type, quorin::DnDFeatureType::leveledFeature);
  EXPECT_TRUE(container.isCustom);
  EXPECT_EQ(container.feature, std::nullopt);
  EXPECT_EQ(container.feat, std::nullopt);
  ASSERT_NE(container.customFeature, nullptr);
  EXPECT_NE(std::ranges::find(stored, container.customFeature), stored.end())
      << "the stored one is handed back";
  EXPECT_EQ(container.customFeature->name(), "Shadow Steps");
  EXPECT_EQ(container.customFeature->featureDescription(), "Teleport 30 feet.");
  EXPECT_EQ(container.customFeature->type(), "leveledFeature");
  EXPECT_EQ(container.customFeature->level(), 1) << "an untouched level saves as 1";
  EXPECT_FALSE(isOpen());
  EXPECT_FALSE(shows("Quick Feature"));
  EXPECT_EQ(dismissals, 1) << "the save's own close and the disappearance are one close";
  EXPECT_TRUE(alerts().empty());
}

TEST_F(QuickFeatureSheet, ADescriptionOfLineBreaksIsStoredEmpty) {
  fill("Blink", "\n\n");
  save();
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front()->customFeature->featureDescription(), "");
}

TEST_F(QuickFeatureSheet, TheLevelPickerSetsTheLevelShowsItAndPreselectsIt) {
  tap("Level");
  settle();
  EXPECT_TRUE(alerts().empty()) << "the Level title itself does nothing";

  tap("1");
  settle();
  ASSERT_EQ(alerts().size(), 1U);
  EXPECT_TRUE(shows("What level is this feature?"));
  EXPECT_EQ(alerts().front()->getIntArrayResult(), std::vector<std::int64_t>{0});
  ASSERT_EQ(alerts().front()->stringComponents.size(), 1U);
  EXPECT_EQ(alerts().front()->stringComponents[0].size(), 20U);
  EXPECT_EQ(alerts().front()->stringComponents[0].front(), "1");
  EXPECT_EQ(alerts().front()->stringComponents[0].back(), "20");
  snapshot("level-picker");

  pickLevel(1, 5);
  EXPECT_EQ(sheet->tempLevel, 1) << "the answer waits for the next turn of the main queue";
  settle();
  EXPECT_TRUE(alerts().empty());
  EXPECT_TRUE(shows("5"));
  EXPECT_EQ(sheet->tempLevel, 5);
  snapshot("level-chosen");

  tap("5");
  settle();
  ASSERT_EQ(alerts().size(), 1U);
  EXPECT_EQ(alerts().front()->getIntArrayResult(), std::vector<std::int64_t>{4})
      << "the level is preselected";
  pickLevel(5, 20);
  settle();

  fill("Blink", "Teleport.");
  save();
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front()->customFeature->level(), 20);
}

TEST_F(QuickFeatureSheet, EveryWayOfClosingRunsTheDismissCompletionOnce) {
  // Cancel is any action but Save, or none.
  const std::optional<std::int64_t> cancels[] = {0, std::nullopt, 5};
  for (const auto& index : cancels) {
    SCOPED_TRACE(index.value_or(-99));
    open(); // closing a sheet still open from before counts for that sheet, not this one
    dismissals = 0;
    fill("Blink", "Teleport.");
    sheet->VLESheetUserInteractedWith(0, 0, -1, index);
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dismissals, 1);
  }
  // The user's Cancel button, and a swipe down, which closes through the presenter alone.
  for (const bool swipe : {false, true}) {
    open();
    dismissals = 0;
    if (swipe)
      root().dismiss(true);
    else
      tap("Cancel");
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(dismissals, 1) << (swipe ? "swipe" : "Cancel");
  }
  EXPECT_EQ(storedCount<CustomPFeature>(), 0U);
  EXPECT_TRUE(created.empty());
}

TEST_F(QuickFeatureSheet, ASheetGoneBeforeTheFeatureListArrivesStoresNothing) {
  fill("Blink", "Teleport.");
  tapSaveWithoutWaiting();
  root().dismiss(false);
  const int closes = dismissals;
  std::weak_ptr<VLEQuickCreateFeatureVC> watched = sheet;
  sheet.reset();
  ASSERT_TRUE(watched.expired());
  settle();
  EXPECT_EQ(storedCount<CustomPFeature>(), 0U);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(dismissals, closes);
}

TEST_F(QuickFeatureSheet, ASheetGoneBeforeTheLevelAnswerLandsIsLeftAlone) {
  tap("1");
  settle();
  pickLevel(1, 10);
  root().dismiss(false);
  std::weak_ptr<VLEQuickCreateFeatureVC> watched = sheet;
  sheet.reset();
  ASSERT_TRUE(watched.expired());
  settle(); // the queued level update finds nothing to change
  EXPECT_TRUE(created.empty());
}

} // namespace
