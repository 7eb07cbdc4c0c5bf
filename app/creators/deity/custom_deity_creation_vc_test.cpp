// The deity creator in its navigation scene over a fresh store, as the homebrew list opens it: its
// thirteen pages, choosing and typing every value, the god-of and domain lists and their editor,
// the standard domains, a template, the name check, editing a stored deity, and the state kept
// across quitting the program.

#include "app/creators/deity/custom_deity_creation_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/universal/creator_pages/cd_pages.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page_button.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_picker_pane.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDAlignment;
using quorin::DnDTags;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;
using vlo::VLOPageButton;

struct DeityOpener : CompendiumDelegate {
  std::vector<bool> changes;
  int refreshes = 0;
  void compendiumContentChanged(bool changed) override { changes.push_back(changed); }
  void compendiumRefresh() override { ++refreshes; }
};

class DeityCreatorTest : public testing::CreatorScreenTest<CustomDeityCreationVC, CDPages> {
protected:
  DeityCreatorTest() : CreatorScreenTest("test.deity.creator") {}

  CustomDeityCreationVC& open(UVLObjectPtr record = nullptr) {
    return openCreator(scene::deityCreatorNavigation, opener_, std::move(record));
  }

  void pressEscape() {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window().nativeWindow(), &key);
    settle();
  }

  void pressButton(CDPages shown, VLOPageButton button) {
    creator_->VLOPagesButtonPressed(shown.index(), button);
    settle();
  }
  /// The alert that shows `text`; the god-of prompts repeat the page's own title and question.
  QuorinAlert* alertShowing(std::string_view text) {
    return CreatorScreenTest::alertShowing(text, quorin_alert::testing::AlertText::wholeAlsoUnder);
  }
  /// Writes `text` into the open prompt titled `title` and closes it by a tap beside it.
  void answer(std::string_view title, const std::string& text) {
    QuorinAlert* prompt = alertShowing(title);
    ASSERT_NE(prompt, nullptr) << title;
    platform::ui::findSubview<platform::ui::TextField>(*prompt)->setText(text);
    prompt->didTappedOnBackgroundView();
    settle();
  }
  void addGodOf(const std::string& text) {
    pressButton(CDPages::godOf, VLOPageButton::singleText);
    answer("What does this deity have influence over?", text);
  }
  std::vector<std::string> listRows(CDPages shown) {
    auto& list = pane<vlo::VLOListPane>(shown);
    std::vector<std::string> rows;
    for (std::int64_t row = 0; row < creator_->VLOListPaneNumberOfItems(list).value_or(0); ++row)
      rows.push_back(creator_->VLOListPaneItemFor(list, row)->title);
    return rows;
  }

  std::shared_ptr<DeityOpener> opener_ = std::make_shared<DeityOpener>();
};

TEST_F(DeityCreatorTest, ShowsItsThirteenPagesWithTheirQuestions) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    open();
    ASSERT_EQ(creator_->VLOPagesNumberOfPages(), 13);
    EXPECT_TRUE(shows("What is the name of this deity?"));
    EXPECT_TRUE(shows("Start from..."));
    const std::string suffix = look.name('_');
    snapshot("name_" + suffix);
    goTo(CDPages::alignment);
    EXPECT_EQ(creator_->VLOPickerPaneTitleFor(pane<vlo::VLOPickerPane>(CDPages::alignment), 8),
              "Chaotic Evil");
    goTo(CDPages::review);
    EXPECT_TRUE(shows("god"));
    snapshot("review_" + suffix);
    navigation_->dismiss(false);
    settle();
  });
}

// Two clicks on the page slider right of its thumb, 0.2 s apart on one spot as a user pages on:
// the second comes as a double click, and each turns a page.
TEST_F(DeityCreatorTest, TwoClicksOnThePageSliderAtAUsersPaceTurnTwoPages) {
  open();
  auto* control = platform::ui::findSubview<vlo::VLOPageControl>(*creator_->view());
  ASSERT_NE(control, nullptr);
  const platform::ui::View& cover = *control->rightButton;
  // Far into the cover right of the thumb: still in it once the thumb has moved a page on.
  const platform::graphics::Point spot =
      cover.convertPoint({cover.bounds().width() * 0.75, cover.bounds().height() / 2}, control);
  tapRepeatedly(*control, spot, 2, 0.2);
  settle();
  EXPECT_EQ(creator_->vloPages->currentPage(), 2);
}

TEST_F(DeityCreatorTest, AFullDeityIsChosenTypedReviewedAndStored) {
  open();
  creator_->values.name = "Lunara";
  creator_->fillPanes();
  pick(CDPages::godGoddess, 1);
  pick(CDPages::isRuler, 1);
  pick(CDPages::alignment, 8);
  addGodOf("the moon");
  addGodOf("tides");
  addGodOf("tides"); // the same entry once
  creator_->VLOColorPickerPaneSelected(pane<vlo::VLOColorPickerPane>(CDPages::color), 25);
  creator_->values.pantheon = "Sea Court  ";
  EXPECT_EQ(listRows(CDPages::godOf), (std::vector<std::string>{"the moon", "tides"}));
  EXPECT_EQ(creator_->godOfDescription(), "goddess of the moon and tides, ruler of the gods");
  EXPECT_EQ(creator_->alignment, DnDAlignment(DnDAlignment::chaoticEvil));
  goTo(CDPages::godOf);
  snapshot("god_of_filled");
  goTo(CDPages::review);
  EXPECT_TRUE(shows("goddess of the moon and tides, ruler of the gods"));
  EXPECT_TRUE(shows("Chaotic Evil"));
  snapshot("review_full");
  save();

  const auto stored = storedRecords<CustomPDeity>();
  ASSERT_EQ(stored.size(), 1U);
  EXPECT_EQ(stored[0]->name(), "Lunara");
  EXPECT_TRUE(stored[0]->isGoddess());
  EXPECT_TRUE(stored[0]->isRuler());
  EXPECT_EQ(stored[0]->godOf(), "the moon#####tides");
  EXPECT_EQ(stored[0]->alignment(), "Chaotic Evil");
  EXPECT_EQ(stored[0]->color(), 25);
  EXPECT_EQ(stored[0]->pantheon(), "Sea Court");
  // The homebrew list reloads after a write and hears nothing else, neither then nor on "Exit".
  EXPECT_EQ(opener_->refreshes, 1);
  EXPECT_TRUE(opener_->changes.empty());
  open();
  pressEscape();
  press(alertShowing("Exiting"), QuorinAlertButton::doubleTextLeft);
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(opener_->changes.empty());
  EXPECT_EQ(opener_->refreshes, 1);
}

// The editor's cancel icon leaves the entry as it was; only a confirmed trash removes it.
TEST_F(DeityCreatorTest, AnEntrysEditorCommitsOnlyWhenClosedWithoutItsIcons) {
  open();
  addGodOf("war");
  addGodOf("wisdom");
  auto& list = pane<vlo::VLOListPane>(CDPages::godOf);
  creator_->VLOListPanePressedFor(list, 0);
  settle();
  QuorinAlert* editor = alertShowing("What does this deity have influence over?");
  ASSERT_NE(editor, nullptr);
  platform::ui::findSubview<platform::ui::TextField>(*editor)->setText("battle");
  press(editor, QuorinAlertButton::doubleIconLeft);
  EXPECT_EQ(creator_->values.godOf, (std::vector<std::string>{"war", "wisdom"}));

  // Into another entry's text: both stay; the entry's own text in other letters replaces it.
  creator_->VLOListPanePressedFor(list, 0);
  settle();
  answer("What does this deity have influence over?", "wisdom");
  creator_->VLOListPanePressedFor(list, 0);
  settle();
  answer("What does this deity have influence over?", "War");
  EXPECT_EQ(creator_->values.godOf, (std::vector<std::string>{"War", "wisdom"}));
  // An entry holding the lists' separator would come back split: it is refused.
  addGodOf("storms#####seas");
  EXPECT_TRUE(shows("Not Added"));
  press(alertShowing("Not Added"), QuorinAlertButton::singleIcon);

  creator_->VLOListPanePressedFor(list, 1);
  settle();
  press(alertShowing("What does this deity have influence over?"), QuorinAlertButton::doubleIconRight);
  press(alertShowing("Are you sure you want to remove this entry?"), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(creator_->values.godOf.size(), 2U);
  creator_->VLOListPanePressedFor(list, 1);
  settle();
  press(alertShowing("What does this deity have influence over?"), QuorinAlertButton::doubleIconRight);
  press(alertShowing("Are you sure you want to remove this entry?"), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(creator_->values.godOf, std::vector<std::string>{"War"});
  creator_->VLOListPaneDetailPressedFor(list, 0);
  EXPECT_TRUE(listRows(CDPages::godOf).empty());
}

TEST_F(DeityCreatorTest, StandardDomainsToggleIntoTheTypedOnes) {
  open();
  pressButton(CDPages::domains, VLOPageButton::doubleTextLeft);
  answer("What domain would you like to associate with this deity?", "Stars");
  pressButton(CDPages::domains, VLOPageButton::doubleTextRight);
  QuorinAlert* standard = alertShowing("What standard domains would you like to add?");
  ASSERT_NE(standard, nullptr);
  tap("Death");
  settle();
  tap("War");
  settle();
  tap("Death");
  settle();
  press(standard, QuorinAlertButton::singleIcon);
  EXPECT_FALSE(shows("What standard domains would you like to add?"));
  EXPECT_EQ(creator_->values.domains, (std::vector<std::string>{"Stars", "War"}));
  EXPECT_EQ(listRows(CDPages::domains), (std::vector<std::string>{"Stars", "War"}));
}

// A template brings the rules of a deity, never its name or the mark of built-in content.
TEST_F(DeityCreatorTest, ABuiltInTemplateCopiesItsRulesButNotItsName) {
  open();
  creator_->values.name = "Owl Mother";
  creator_->applyTemplate(UVLDeity{false, quorin::DnDDeity::athena, nullptr});
  settle();
  EXPECT_TRUE(shows("Your creation is now using the Athena deity as a template."));
  snapshot("template_copied");
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  EXPECT_EQ(creator_->values.name, "Owl Mother");
  EXPECT_TRUE(creator_->values.isGoddess);
  EXPECT_EQ(creator_->values.godOf, (std::vector<std::string>{"wisdom", "civilization"}));
  EXPECT_EQ(creator_->values.domains, (std::vector<std::string>{"Knowledge", "War"}));
  EXPECT_EQ(creator_->values.symbol, "Owl");
  EXPECT_EQ(creator_->alignment, DnDAlignment(DnDAlignment::lawfulGood));
  for (const UVLTag& tag : creator_->tagsWrapper->tags)
    EXPECT_NE(tag.tag, DnDTags(DnDTags::hardcodedContent));
  EXPECT_EQ(listRows(CDPages::godOf), (std::vector<std::string>{"wisdom", "civilization"}));
  save();
  ASSERT_EQ(storedRecords<CustomPDeity>().size(), 1U);
  EXPECT_EQ(storedRecords<CustomPDeity>()[0]->tags().value_or("").find("Hardcoded"), std::string::npos);

  // The stored deity as a template; and the name of a built-in deity is taken.
  open();
  creator_->values.name = " athena ";
  creator_->applyTemplate(UVLDeity{true, std::nullopt, storedRecords<CustomPDeity>()[0]});
  settle();
  EXPECT_EQ(creator_->values.godOf, (std::vector<std::string>{"wisdom", "civilization"}));
  press(alertShowing("Copied"), QuorinAlertButton::singleIcon);
  save();
  EXPECT_TRUE(shows("There seems to be a custom or standard deity with this name already. Please change the "
                    "name to something unique."));
  EXPECT_EQ(storedRecords<CustomPDeity>().size(), 1U);
}

TEST_F(DeityCreatorTest, EditingFillsEveryPageAndUpdatesTheSameDeity) {
  DeityValues kept;
  kept.name = "Brine";
  kept.isRuler = true;
  kept.godOf = {"salt"};
  kept.alignment = "Neutral Evil";
  kept.domains = {"Tempest"};
  kept.color = 4;
  CustomPDeity* stored = *mastermind(nullptr, kept);
  open(UVLDeity{true, std::nullopt, stored}.asObject());
  EXPECT_EQ(pane<vlo::VLOTextfieldPane>(CDPages::name).textfield->text(), "Brine");
  EXPECT_EQ(creator_->alignment, DnDAlignment(DnDAlignment::neutralEvil));
  EXPECT_EQ(listRows(CDPages::domains), std::vector<std::string>{"Tempest"});
  EXPECT_EQ(creator_->values.color, 4);
  addGodOf("drowning");
  save();
  ASSERT_EQ(storedRecords<CustomPDeity>().size(), 1U);
  EXPECT_EQ(stored->godOf(), "salt#####drowning");
  EXPECT_TRUE(stored->isRuler());
}

TEST_F(DeityCreatorTest, ARestartReopensTheUnfinishedDeity) {
  open();
  creator_->values.name = "Vesper";
  creator_->fillPanes();
  pick(CDPages::godGoddess, 1);
  pick(CDPages::alignment, 4);
  addGodOf("dusk");
  addGodOf("dusk lights");
  pressButton(CDPages::domains, VLOPageButton::doubleTextLeft);
  answer("What domain would you like to associate with this deity?", "Twilight");
  goTo(CDPages::domains);
  creator_ = restart();
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->values.name, "Vesper");
  EXPECT_TRUE(creator_->values.isGoddess);
  EXPECT_EQ(creator_->alignment, DnDAlignment(DnDAlignment::neutralNeutral));
  EXPECT_EQ(creator_->values.godOf, (std::vector<std::string>{"dusk", "dusk lights"}));
  EXPECT_EQ(listRows(CDPages::domains), std::vector<std::string>{"Twilight"});
  EXPECT_EQ(creator_->vloPages->currentPage(), CDPages(CDPages::domains).index());
  snapshot("restored");
}

// Launched again, the creator is on the page it was left on at its first frames, not scrolling
// there from its first page.
TEST_F(DeityCreatorTest, ARestartShowsTheKeptPageAtOnce) {
  open();
  goTo(CDPages::domains);
  creator_ = restart({}, Store::reopened, 0.1);
  ASSERT_NE(creator_, nullptr);
  EXPECT_EQ(creator_->vloPages->currentPage(), CDPages(CDPages::domains).index());
  EXPECT_EQ(creator_->vloPages->scrollview->contentOffset().x,
            creator_->visibleIndex("domains").value_or(-1) *
                creator_->vloPages->scrollview->bounds().width());
  EXPECT_NE(find("What domains are associated with this deity?"), nullptr);
}

} // namespace
} // namespace velmora
