#include "sheets/vle_sheet.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/animator.h"
#include "platform/ui/device.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_button.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_loading.h"

namespace vle {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::IndexPath;
using platform::ui::input::VirtualTime;
using testing::Interaction;
using testing::RecordingSheetDelegate;
using Kind = VLEElement::Kind;

class SheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    sheet = std::make_unique<VLESheet>(Rect(0, 0, 400, 800));
    sheet->setTag(7);
    sheet->configureSheet(&delegate, 1);
  }
  void TearDown() override {
    if (!sheet) return;
    show();
    EXPECT_TRUE(sheet->isConsistent());
  }

  const VLESheetEntry& entry(std::int64_t section, std::int64_t position) const {
    return sheet->elements[static_cast<std::size_t>(section)][static_cast<std::size_t>(position)];
  }
  // Reloads and lays the table out, so that the rows on screen have cells.
  void show() {
    sheet->redrawAll();
    sheet->layoutIfNeeded();
    sheet->table->layoutIfNeeded();
  }
  double rowHeight(std::int64_t section, std::int64_t row) {
    return sheet->table->rectForRow(IndexPath{section, row}).height();
  }

  platform::foundation::ScopedUserDefaults defaults;
  VirtualTime time;
  RecordingSheetDelegate delegate;
  std::unique_ptr<VLESheet> sheet;
};

TEST_F(SheetTest, SectionsGrowWithoutReloadAndShrinkWithTheirElements) {
  VLESheet fresh;
  EXPECT_EQ(fresh.elements.size(), 1U);
  EXPECT_FALSE(fresh.didChangeSections);

  sheet->configureSheet(&delegate, 3);
  EXPECT_TRUE(sheet->didChangeSections);
  ASSERT_EQ(sheet->elements.size(), 3U);
  sheet->addElement(2, Kind::title, std::nullopt, titleDictionary("Gone"));
  sheet->configureSheet(&delegate, 1);
  EXPECT_EQ(sheet->elements.size(), 1U);
  EXPECT_EQ(sheet->table->numberOfSections(), 1) << "shrinking reloads at once";
  sheet->configureSheet(&delegate, 3);
  EXPECT_TRUE(sheet->elements[2].empty()) << "dropped elements do not come back";
}

TEST_F(SheetTest, AddingStoresTheHeightEachKindKeeps) {
  platform::ui::ScopedDevice device(platform::ui::Device::tablet());
  struct Case {
    VLEElement type;
    std::optional<double> given;
    std::optional<double> stored;
  };
  const std::vector<Case> cases{
      {Kind::title, std::nullopt, 50},
      {Kind::title, 30, 30},
      {Kind::description, std::nullopt, std::nullopt},
      {Kind::tableRow, 10, 10},
      {Kind::banner, std::nullopt, 400},
      {VLEElement::singles(2), std::nullopt, 90},
      {VLEElement::custom(44), std::nullopt, std::nullopt},
      {Kind::customFullScreen, 12, 800},
      {Kind::spacer, std::nullopt, 1},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    sheet->addElement(0, cases[index].type, cases[index].given, {});
    EXPECT_EQ(entry(0, static_cast<std::int64_t>(index)).height, cases[index].stored)
        << cases[index].type.simple();
  }
}

TEST_F(SheetTest, TextboxNeedsATitleTextAndMissingSectionsAreLogged) {
  LogCapture log;
  sheet->addElement(0, Kind::textbox, std::nullopt, contentDictionary("no title"));
  sheet->addElement(0, Kind::textbox, std::nullopt, {{"title", std::int64_t{4}}});
  EXPECT_TRUE(sheet->elements[0].empty());
  sheet->addElement(0, Kind::textbox, std::nullopt, titleDictionary("Name"));
  EXPECT_EQ(sheet->elements[0].size(), 1U);
  EXPECT_TRUE(log.lines().empty()) << "a skipped text box is not logged";

  sheet->addElement(5, Kind::title, std::nullopt, titleDictionary("Lost"));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"VLESheet addElement 5"});
  sheet->addElementKeyContent(0, Kind::title, std::nullopt, keyTitleDictionary("Keyed"));
  EXPECT_EQ(*contentValue<std::string>(entry(0, 1).content, "title"), "Keyed");
}

TEST_F(SheetTest, UpdatesMergeOrReplaceAndIgnoreMissingPlaces) {
  sheet->addElement(0, Kind::textbox, std::nullopt, simpleDictContent("Name", "Old"));
  sheet->update(0, contentDictionary("New"), 0, false, false);
  EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "title"), "Name");
  EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "content"), "New");
  sheet->update(0, contentDictionary("Only"), 0, true, true);
  EXPECT_EQ(contentValue<std::string>(entry(0, 0).content, "title"), nullptr);
  EXPECT_EQ(entry(0, 0).height, std::nullopt) << "kind and height never change";

  sheet->update(0, contentDictionary("x"), 1, true, false);
  sheet->update(3, contentDictionary("x"), 0, true, false);
  sheet->update(0, std::nullopt, 0, true, false);
  sheet->updateKeyContent(0, std::nullopt, 0, true, false);
  EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "content"), "Only");

  sheet->updateMultiple(0, {{0, titleDictionary("A")}, {4, titleDictionary("B")}});
  EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "title"), "A");
}

TEST_F(SheetTest, InsertRemoveAndRefreshStayInsideTheContent) {
  sheet->addElement(0, Kind::title, std::nullopt, titleDictionary("A"));
  sheet->addElement(0, Kind::title, std::nullopt, titleDictionary("C"));
  sheet->insertElement(0, 1, Kind::title, std::nullopt, titleDictionary("B"));
  sheet->insertElement(0, 3, Kind::title, std::nullopt, titleDictionary("end"));
  sheet->insertElement(0, -1, Kind::title, std::nullopt, titleDictionary("before"));
  ASSERT_EQ(sheet->elements[0].size(), 3U);
  EXPECT_EQ(*contentValue<std::string>(entry(0, 1).content, "title"), "B");
  sheet->removeElement(0, 3);
  sheet->removeElement(0, 0);
  EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "title"), "B");

  LogCapture log;
  sheet->refreshSheetUsing(2, {{Kind::title, std::nullopt, {}}, {Kind::spacer, std::nullopt, {}}});
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"clearElements section mismatch", "VLESheet addElement 2",
                                                   "VLESheet addElement 2"}));
  sheet->refreshSheetUsing(0, {{Kind::spacer, std::nullopt, {}}});
  EXPECT_EQ(sheet->elements[0].size(), 1U);
  EXPECT_EQ(sheet->table->numberOfRowsInSection(0), 1);
}

TEST_F(SheetTest, RowHeightsFollowTheStoredHeightAndTheKind) {
  sheet->configureSheet(&delegate, 1);
  sheet->elements[0] = {
      {Kind::spacer, std::nullopt, {}},
      {Kind::spacer, 20, {}},
      {Kind::tableRow, 10, {}},
      {Kind::title, 80, {}},
      {Kind::title, 30, titleDictionary("Low")},
  };
  show();
  EXPECT_DOUBLE_EQ(rowHeight(0, 0), 1);
  EXPECT_DOUBLE_EQ(rowHeight(0, 1), 20);
  EXPECT_DOUBLE_EQ(rowHeight(0, 2), 24);
  EXPECT_DOUBLE_EQ(rowHeight(0, 3), 80);
  EXPECT_DOUBLE_EQ(rowHeight(0, 4), 50);
}

TEST_F(SheetTest, EmptySheetHasNoSectionsAndNoRows) {
  sheet->elements.clear();
  show();
  EXPECT_EQ(sheet->table->numberOfSections(), 0);
  EXPECT_TRUE(sheet->table->visibleCells().empty());
}

// A pager five superviews above the sheet, as the multi-sheet container holds its pages.
class FakePager : public platform::ui::View, public VLESheetPager {
public:
  using View::View;
  double headerHeightConstant() const override { return 120; }
};

TEST_F(SheetTest, FullScreenRowFillsThePagerBelowItsHeader) {
  FakePager pager(Rect(0, 0, 400, 800));
  platform::ui::View* level = &pager;
  for (int depth = 0; depth < 4; ++depth)
    level = &level->add<platform::ui::View>(Rect(0, 0, 400, 800));
  auto& nested = level->add<VLESheet>(Rect(0, 0, 400, 500));
  ASSERT_EQ(nested.parent(), &pager);
  nested.addElement(0, Kind::customFullScreen, std::nullopt, {});
  EXPECT_EQ(nested.elements[0][0].height, 680) << "no window: no safe area to leave";
  EXPECT_EQ(sheet->parent(), nullptr);
  EXPECT_DOUBLE_EQ(sheet->fullScreenHeight(), 800);
}

TEST_F(SheetTest, ElementReportsCarryTheirCoordinatesAfterReuse) {
  sheet->configureSheet(&delegate, 2);
  sheet->addElement(0, Kind::title, std::nullopt, titleChevronDictionary("Spells", true));
  sheet->addElement(1, Kind::description, std::nullopt, contentDictionary("Text"));
  sheet->addElement(1, Kind::title, std::nullopt, titleDictionary("Feats"));
  show();
  auto* heading = dynamic_cast<VLETitle*>(sheet->getElementView(1, 1));
  ASSERT_NE(heading, nullptr);
  heading->coverPressed();
  heading->actionButtonPressed();
  auto* description = dynamic_cast<VLEDescription*>(sheet->getElementView(1, 0));
  ASSERT_NE(description, nullptr);
  platform::ui::input::tap(*description->cover);
  EXPECT_EQ(delegate.interactions, (std::vector<Interaction>{{7, 1, 1, 0}, {7, 1, 1, 1}, {7, 1, 0, 0}}));

  // Dropping the first section moves the title cells to other rows; reports follow.
  delegate.interactions.clear();
  sheet->elements.erase(sheet->elements.begin());
  show();
  auto* moved = dynamic_cast<VLETitle*>(sheet->getElementView(0, 1));
  ASSERT_NE(moved, nullptr);
  moved->coverPressed();
  EXPECT_EQ(delegate.interactions, (std::vector<Interaction>{{7, 0, 1, 0}}));
}

TEST_F(SheetTest, ReportsWithoutADelegateAreDropped) {
  sheet->addElement(0, Kind::title, std::nullopt, titleDictionary("Alone"));
  show();
  {
    RecordingSheetDelegate shortLived;
    sheet->configureSheet(&shortLived, 1);
  }
  auto* heading = dynamic_cast<VLETitle*>(sheet->getElementView(0, 0));
  ASSERT_NE(heading, nullptr);
  heading->coverPressed();
  EXPECT_EQ(sheet->delegate.get(), nullptr);
  EXPECT_TRUE(delegate.interactions.empty());
}

TEST_F(SheetTest, CustomElementsHostTheDelegatesViewOrLogTheirFailure) {
  delegate.makeCustomView = [](std::int64_t, std::int64_t element) {
    if (element == 1) return std::unique_ptr<platform::ui::View>();
    return std::make_unique<platform::ui::View>(Rect(0, 0, 10, 10));
  };
  sheet->addElement(0, VLEElement::custom(60), 60, {});
  sheet->addElement(0, VLEElement::custom(60), 60, {});
  LogCapture log;
  show();
  platform::ui::View* hosted = sheet->getElementView(0, 0);
  ASSERT_NE(hosted, nullptr);
  EXPECT_EQ(hosted->tag(), 0);
  EXPECT_DOUBLE_EQ(hosted->frame().width(), sheet->table->bounds().width());
  EXPECT_EQ(sheet->getElementView(0, 1), nullptr);
  EXPECT_TRUE(log.contains("VLESheetGetNewCustomElementView FAILED: [0, 1]"));
  EXPECT_GE(delegate.customRequests, 2);
}

TEST_F(SheetTest, ElementViewLookUpsLogWhatTheyCannotGive) {
  sheet->addElement(0, Kind::spacer, std::nullopt, {});
  show();
  LogCapture log;
  EXPECT_EQ(sheet->getElementView(1, 9), nullptr);
  EXPECT_EQ(sheet->getElementView(0, 9), nullptr);
  EXPECT_EQ(sheet->getElementView(0, 0), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"getElementView(s1 i9)", "getElementView(s0 i9)",
                                                   "getElementView(in:at:) not implemented: spacer"}));
}

TEST_F(SheetTest, TextFieldEditsStoreWhatTheFieldTakes) {
  struct Case {
    bool isNumberfield;
    std::optional<VLEValue> value;
    std::optional<std::string> stored;
  };
  const std::vector<Case> cases{
      {true, std::string("+42"), "42"},
      {true, std::string("-7"), "-7"},
      {true, std::string(""), "0"},
      {true, std::string("4a"), "0"},
      {true, std::string("99999999999999999999"), "0"},
      {true, std::int64_t{5}, "5"},
      {true, std::nullopt, std::nullopt},
      {true, 2.5, std::nullopt},
      {false, std::string("Sword"), "Sword"},
      {false, std::nullopt, ""},
      {false, std::int64_t{3}, ""},
  };
  for (const auto& testCase : cases) {
    sheet->elements[0] = {{Kind::editableTextfield, 83, contentDictionary("before")}};
    delegate.edits.clear();
    VLEElementView field;
    field.section = 0;
    field.setTag(0);
    sheet->VLEEditableTextfieldDidEndEditing(field, testCase.isNumberfield, testCase.value);
    const std::string expected = testCase.stored.value_or("before");
    EXPECT_EQ(*contentValue<std::string>(entry(0, 0).content, "content"), expected);
    ASSERT_EQ(delegate.edits.size(), testCase.stored ? 1U : 0U) << expected;
    if (!testCase.stored) continue;
    EXPECT_EQ(delegate.edits.front().at, (Interaction{7, 0, 0, 0}));
    EXPECT_EQ(delegate.edits.front().value.has_value(), testCase.value.has_value())
        << "the value as received";
    if (testCase.value) {
      EXPECT_EQ(delegate.edits.front().value->index(), testCase.value->index());
    }
  }
}

TEST_F(SheetTest, TextBoxEditsReportWithoutStoringAndScrollAfterAPause) {
  for (int row = 0; row < 40; ++row)
    sheet->addElement(0, Kind::title, std::nullopt, titleDictionary("Row"));
  show();
  VLEElementView box;
  box.section = 0;
  box.setTag(20);
  sheet->VLEEditableTextboxDidEndEditing(box, std::nullopt);
  ASSERT_EQ(delegate.edits.size(), 1U);
  EXPECT_FALSE(delegate.edits.front().value);
  EXPECT_EQ(*contentValue<std::string>(entry(0, 20).content, "title"), "Row");

  LogCapture log;
  sheet->VLEEditableTextboxDidBeginEditing(box);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"20"});
  time.advance(0.1);
  EXPECT_DOUBLE_EQ(sheet->table->contentOffset().y, 0);
  time.advance(1);
  EXPECT_DOUBLE_EQ(sheet->table->contentOffset().y, sheet->table->rectForRow({0, 20}).origin.y);
}

TEST_F(SheetTest, ActionPagesNumberTheirButtonsAndReportThem) {
  sheet->addPage(std::vector<VLEActionType>{}, std::nullopt, std::nullopt);
  EXPECT_TRUE(sheet->actionStack->isHidden());
  EXPECT_DOUBLE_EQ(sheet->table->contentInset().bottom, 0);

  sheet->addPage({{VLEActionType::text{"Cancel"}}, {VLEActionType::text{"Save"}}}, Color(0, 0, 1),
                 Color::white());
  const auto& buttons = sheet->actionStack->arrangedSubviews();
  ASSERT_EQ(buttons.size(), 2U);
  EXPECT_FALSE(sheet->actionStack->isHidden());
  EXPECT_EQ(buttons[0]->tag(), 0);
  EXPECT_EQ(buttons[1]->tag(), 1);
  EXPECT_DOUBLE_EQ(sheet->table->contentInset().bottom, 80);
  EXPECT_DOUBLE_EQ(sheet->originalBottomInset, 80);
  dynamic_cast<VLEButton*>(buttons[1])->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.interactions, (std::vector<Interaction>{{7, -1, -1, 1}}));

  // A new page without colour keeps the last page's background.
  sheet->addPage({{VLEActionType::text{"Done"}}}, std::nullopt, std::nullopt);
  ASSERT_EQ(sheet->actionStack->arrangedSubviews().size(), 1U);
  EXPECT_EQ(sheet->actionStack->arrangedSubviews()[0]->backgroundColor(), Color(0, 0, 1));

  sheet->addPage(std::vector<VLEActionWithColors>{
      VLEActionWithColors{VLEActionType{VLEActionType::text{"A"}}, std::nullopt, std::nullopt}});
  EXPECT_EQ(sheet->actionStack->arrangedSubviews()[0]->backgroundColor(), Color::fromRgb255(241, 90, 37));
  sheet->updateActionColor(Color(0, 1, 0));
  EXPECT_EQ(sheet->actionStack->arrangedSubviews()[0]->backgroundColor(), Color(0, 1, 0));
}

TEST_F(SheetTest, GoToScrollsAndFlashesTheRowWhateverBlinkIs) {
  for (int row = 0; row < 40; ++row)
    sheet->addElement(0, Kind::title, std::nullopt, titleDictionary("Row"));
  show();
  LogCapture log;
  sheet->goTo(0, 30, true);
  EXPECT_EQ(log.lines().front(), "goTo: section 0/ element 30");
  EXPECT_GT(sheet->table->contentOffset().y, 0) << "blink scrolls without animation";
  time.advance(0.35);
  platform::ui::TableViewCell* cell = sheet->table->cellForRow({0, 30});
  ASSERT_NE(cell, nullptr);
  EXPECT_DOUBLE_EQ(cell->layer().borderWidth(), 2);
  time.advance(3);
  EXPECT_DOUBLE_EQ(cell->layer().borderWidth(), 0);
  EXPECT_DOUBLE_EQ(cell->alpha(), 1);
}

TEST_F(SheetTest, LoaderTakesAndGivesTouchesOnTheMainQueue) {
  sheet->startLoader();
  EXPECT_TRUE(sheet->isUserInteractionEnabled());
  time.runUntilIdle();
  EXPECT_FALSE(sheet->isUserInteractionEnabled());
  EXPECT_FALSE(sheet->loader->isHidden());
  EXPECT_EQ(sheet->loader->title->text(), "Loading...");
  sheet->stopLoader();
  time.runUntilIdle();
  EXPECT_TRUE(sheet->isUserInteractionEnabled());
  time.advance(0.5);
  EXPECT_TRUE(sheet->loader->isHidden());
}

TEST_F(SheetTest, ConfettiComesAndGoesBehindTheContent) {
  sheet->startConfetti();
  ASSERT_TRUE(sheet->confetti);
  EXPECT_EQ(sheet->contentView->subviews().front(), sheet->confetti.data());
  EXPECT_TRUE(sheet->clipsToBounds());
  sheet->stopConfetti();
  EXPECT_FALSE(sheet->confetti);
  EXPECT_TRUE(platform::ui::subviewsOf<platform::ui::ConfettiView>(*sheet->contentView).empty());
}

TEST_F(SheetTest, BackgroundFollowsTheAppearanceOnTheVisibleTarget) {
  platform::ui::ScopedInterfaceStyle style(platform::ui::InterfaceStyle::light);
  sheet->configureDarkMode();
  EXPECT_EQ(sheet->table->backgroundColor(), Color::white());
  sheet->setHideBackers(false);
  EXPECT_FALSE(sheet->topBacker->isHidden());
  platform::ui::Appearance::current().setStyle(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(sheet->bottomBacker->backgroundColor(), Color::fromRgb255(53, 65, 71));
  sheet->updatePageWith(Color(1, 0, 0));
  EXPECT_EQ(sheet->topBacker->backgroundColor(), Color(1, 0, 0));
}

} // namespace
} // namespace vle
