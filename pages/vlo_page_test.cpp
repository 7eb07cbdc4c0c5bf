#include "pages/vlo_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/kit/kit_colors.h"
#include "pages/kit/quorin_buttons.h"
#include "pages/kit/quorin_views.h"
#include "pages/testing/kind_pane.h"
#include "pages/vlo_page_delegate.h"
#include "pages/vlo_pane.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/button.h"
#include "platform/ui/confetti_view.h"
#include "platform/ui/device.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/virtual_time.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::ControlEvent;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;
using platform::ui::input::VirtualTime;
using Strings = std::vector<std::string>;

const Color kOrange = Color::fromRgb255(241, 90, 37);

class RecordingPageDelegate : public VLOPageDelegate {
public:
  void pageButtonPressedWith(VLOPage& page, VLOPageButton type) override {
    calls.push_back(std::to_string(page.tag()) + " " + std::string(rawValue(type)));
  }
  void titleSubtitlePressedwith(VLOPage&) override { calls.emplace_back("title"); }
  void statusPressedFor(VLOPage& pane) override { calls.push_back("status " + std::to_string(pane.tag())); }
  void VLOPaneMoveLeft() override { calls.emplace_back("move left"); }
  void VLOPaneMoveRight() override { calls.emplace_back("move right"); }
  Strings calls;
};

using testing::KindPane;

class VLOPageTest : public ::testing::Test {
protected:
  ScopedUserDefaults defaults;
  VirtualTime time;
  VLOPage page{Rect(0, 0, 390, 700)};

  std::vector<Button*> buttons() const {
    std::vector<Button*> found;
    for (platform::ui::View* view : page.buttonStack->arrangedSubviews())
      found.push_back(dynamic_cast<Button*>(view));
    return found;
  }
};

TEST_F(VLOPageTest, EachLayoutBuildsItsButtonsAndReportsThem) {
  struct Case {
    VLOPageButtonType type;
    Strings titles; // one per button, "" for an icon button
    Strings reports;
  };
  const std::vector<Case> cases{
      {VLOPageButtonType::singleText, {"Back"}, {"4 singleText"}},
      {VLOPageButtonType::singleTextRightIcon,
       {"Back", ""},
       {"4 singleTextRightIconText", "4 singleTextRightIconIcon"}},
      {VLOPageButtonType::doubleTextRightIcon,
       {"Back", "Next", ""},
       {"4 doubleTextRightIconLeftText", "4 doubleTextRightIconRightText", "4 doubleTextRightIconIcon"}},
      {VLOPageButtonType::doubleText, {"Back", "Next"}, {"4 doubleTextLeft", "4 doubleTextRight"}},
      {VLOPageButtonType::singleTextDoubleIcon, {}, {}},
      {VLOPageButtonType::none, {}, {}},
  };
  RecordingPageDelegate delegate;
  page.delegate = &delegate;
  page.setTag(4);
  const std::vector<Image> icons{Image::filled(Color::black())};
  for (const Case& c : cases) {
    page.setButtonType(c.type, Strings{"Back", "Next"}, icons, std::nullopt, std::nullopt, false);
    ASSERT_EQ(buttons().size(), c.titles.size()) << rawValue(c.type);
    EXPECT_EQ(page.buttonType, c.type);
    EXPECT_DOUBLE_EQ(page.buttonStack->spacing(), 12);
    delegate.calls.clear();
    for (std::size_t index = 0; index < c.titles.size(); ++index) {
      Button* button = buttons()[index];
      ASSERT_NE(button, nullptr);
      const bool icon = c.titles[index].empty();
      EXPECT_EQ(button->title().value_or(""), c.titles[index]) << rawValue(c.type) << " " << index;
      EXPECT_EQ(button->image().has_value(), icon) << rawValue(c.type) << " " << index;
      if (icon) {
        EXPECT_EQ(button->image()->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
      }
      EXPECT_EQ(button->backgroundColor(), kOrange);
      EXPECT_EQ(button->layer().borderColor(), Color::white());
      button->sendActions(ControlEvent::touchUpInside);
    }
    EXPECT_EQ(delegate.calls, c.reports) << rawValue(c.type);
    time.runUntilIdle();
  }
}

TEST_F(VLOPageTest, SingleTitleTitlesOnlyTheLeftButton) {
  page.setButtonType(VLOPageButtonType::doubleText, Strings{"Only"}, std::nullopt, std::nullopt, std::nullopt,
                     false);
  ASSERT_EQ(buttons().size(), 2u);
  EXPECT_EQ(buttons()[0]->title(), "Only");
  EXPECT_EQ(buttons()[1]->title(), std::nullopt);
  EXPECT_EQ(buttons()[0]->titleColor(), Color::white());
  EXPECT_DOUBLE_EQ(buttons()[0]->layer().borderWidth(), 0);
}

TEST_F(VLOPageTest, OutlinedButtonsAreClearWithBorderAndKeepTheirBackground) {
  const Color blue = Color::fromRgb255(51, 119, 204);
  page.setButtonType(VLOPageButtonType::doubleText, Strings{"A", "B"}, std::nullopt, blue, Color::black(),
                     true);
  EXPECT_TRUE(page.isOutlinedButtons);
  for (Button* button : buttons()) {
    EXPECT_NE(dynamic_cast<QuorinRoundButton*>(button), nullptr);
    EXPECT_EQ(button->backgroundColor(), Color::clear());
    EXPECT_EQ(button->titleColor(), blue);
    EXPECT_EQ(button->layer().borderColor(), blue);
    EXPECT_DOUBLE_EQ(button->layer().borderWidth(), 2);
  }
  page.setButtonBackgroundColor(Color::white());
  page.setButtonHighlightColor(Color::black());
  for (Button* button : buttons()) {
    EXPECT_EQ(button->backgroundColor(), Color::clear());
    EXPECT_EQ(button->titleColor(), Color::black());
    EXPECT_EQ(button->layer().borderColor(), Color::black());
  }
  // Filled buttons take a background and lose the border colour on recolouring.
  page.setButtonType(VLOPageButtonType::singleText, Strings{"A"}, std::nullopt, std::nullopt, std::nullopt,
                     false);
  EXPECT_NE(dynamic_cast<QuorinButton*>(buttons()[0]), nullptr);
  page.setButtonHighlightColor(blue);
  page.setButtonBackgroundColor(std::nullopt);
  EXPECT_EQ(buttons()[0]->layer().borderColor(), Color::clear());
  EXPECT_EQ(buttons()[0]->backgroundColor(), Color::clear());
  page.clearPageButtons();
  EXPECT_TRUE(page.buttonStack->arrangedSubviews().empty());
  EXPECT_EQ(page.buttonType, VLOPageButtonType::singleText);
  time.runUntilIdle();
}

TEST_F(VLOPageTest, ASubtitleOfThreeLinesIsShownWholeAndShorterOnesKeepTheirPlace) {
  page.subtitle->setText("How does everything look?");
  page.layoutIfNeeded();
  const platform::graphics::Rect short_ = page.subtitle->frame();
  page.subtitle->setText("Check out the latest updates to Velmora above. You can use the buttons below to "
                         "check out previous updates");
  page.setNeedsLayout();
  page.layoutIfNeeded();
  const std::vector<std::string> lines = page.subtitle->displayedLines();
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines.back().find("\u2026"), std::string::npos) << "not cut: " << lines.back();
  EXPECT_EQ(page.subtitle->frame().minY(), short_.minY());
  EXPECT_LE(page.subtitle->frame().maxY(), page.paddedDetail->frame().minY()) << "above the pane";
}

TEST_F(VLOPageTest, EditingBannerFollowsTheFlagAndTheTitle) {
  auto* field = new KindPane(VLOPaneType::textfield);
  page.addAndConstrainTo(VLOPaneConstraintOptions::padded, field);
  ASSERT_EQ(field->editingDelegate(), &page);
  // Off by default: editing shows nothing.
  field->editingDelegate()->paneDidBeginEditing();
  time.advance(0.5);
  EXPECT_DOUBLE_EQ(page.bannerBacker->alpha(), 0);
  page.showBanner(true);
  field->editingDelegate()->paneDidBeginEditing();
  time.advance(0.5);
  EXPECT_EQ(page.banner->text(), "Editing error...");
  EXPECT_DOUBLE_EQ(page.bannerBacker->alpha(), 1);
  field->editingDelegate()->paneDidEndEditing();
  time.advance(0.5);
  EXPECT_DOUBLE_EQ(page.bannerBacker->alpha(), 0);
  page.title->setText("Name");
  page.showEditingBanner();
  EXPECT_EQ(page.banner->text(), "Editing Name...");
}

TEST_F(VLOPageTest, PanesAreFoundFullSizeFirst) {
  {
    LogCapture capture;
    EXPECT_EQ(page.getPaneType(), std::nullopt);
    EXPECT_EQ(capture.lines(), Strings{"VLOPage getPaneType nil"});
  }
  const double bannerTop = page.bannerConstraint->constant();
  KindPane list(VLOPaneType::list);
  // No option: nothing is added and the banner stays where it was.
  page.addAndConstrainTo(std::nullopt, &list);
  page.addAndConstrainTo(VLOPaneConstraintOptions::full, nullptr);
  EXPECT_EQ(page.getPane(), nullptr);
  EXPECT_DOUBLE_EQ(page.bannerConstraint->constant(), bannerTop);
  EXPECT_EQ(list.superview(), nullptr);

  auto* stats = new KindPane(VLOPaneType::stats);
  page.addAndConstrainTo(VLOPaneConstraintOptions::padded, stats);
  EXPECT_EQ(stats->superview(), page.paddedDetail);
  EXPECT_EQ(page.getPaneType(), VLOPaneType::stats);
  EXPECT_EQ(stats->editingDelegate(), nullptr);
  // The tablet has no notch, so the banner moves down.
  EXPECT_DOUBLE_EQ(page.bannerConstraint->constant(), 20);
  auto* picker = new KindPane(VLOPaneType::picker);
  page.addAndConstrainTo(VLOPaneConstraintOptions::full, picker);
  EXPECT_EQ(page.getPane(), picker);
  page.layoutIfNeeded();
  EXPECT_EQ(picker->frame(), Rect({0, 0}, page.fullSizeDetail->bounds().size));
  EXPECT_EQ(stats->frame(), Rect({0, 0}, page.paddedDetail->bounds().size));
}

TEST_F(VLOPageTest, StatusAndMovesReachTheDelegate) {
  EXPECT_TRUE(page.status->isHidden());
  page.shouldShowStatus(true);
  EXPECT_FALSE(page.status->isHidden());
  EXPECT_DOUBLE_EQ(page.status->alpha(), 1);
  page.updateStatusWith("3 left");
  EXPECT_EQ(page.status->title(), "3 left");
  page.status->sendActions(ControlEvent::touchUpInside); // no delegate: dropped
  page.VLOPaneMoveLeft();
  RecordingPageDelegate delegate;
  page.delegate = &delegate;
  page.setTag(2);
  page.status->sendActions(ControlEvent::touchUpInside);
  page.VLOPaneMoveLeft();
  page.VLOPaneMoveRight();
  EXPECT_EQ(delegate.calls, (Strings{"status 2", "move left", "move right"}));
  page.shouldShowStatus(false);
  EXPECT_TRUE(page.status->isHidden());
  EXPECT_DOUBLE_EQ(page.status->alpha(), 0);
}

TEST(VLOPageLookTest, ColoursAreDecidedAtCreation) {
  ScopedUserDefaults defaults;
  {
    ScopedInterfaceStyle style(InterfaceStyle::dark);
    VLOPage dark;
    EXPECT_EQ(dark.status->titleColor(), Color::white());
    EXPECT_EQ(dark.status->backgroundColor(), Color::fromRgb255(83, 95, 101));
    EXPECT_EQ(dark.bannerBacker->backgroundColor(), Color::fromRgb255(83, 95, 101));
    EXPECT_EQ(dark.banner->textColor(), Color::white());
  }
  ScopedInterfaceStyle style(InterfaceStyle::light);
  VLOPage light;
  EXPECT_EQ(light.status->titleColor(), Color::black());
  EXPECT_EQ(light.bannerBacker->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(light.banner->textColor(), Color::black());
}

TEST_F(VLOPageTest, ConfettiRunsBehindTheContentUntilStopped) {
  page.startConfetti();
  ASSERT_NE(page.confetti, nullptr);
  EXPECT_TRUE(page.confetti->isActive());
  EXPECT_EQ(page.contentView->subviews().front(), page.confetti);
  EXPECT_TRUE(page.layer().masksToBounds());
  QPointer<platform::ui::ConfettiView> first = page.confetti;
  page.startConfetti();
  EXPECT_TRUE(first.isNull());
  page.stopConfetti();
  EXPECT_EQ(page.confetti, nullptr);
  page.stopConfetti();
}

} // namespace
} // namespace vlo
