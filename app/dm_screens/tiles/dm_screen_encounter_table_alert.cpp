/*
 * Shows an encounter table as a full-window dialog that grows out of the tapped tile, rolls on
 * request and shrinks back into the tile when closed. The constructor builds the views, and
 * showIn() places them over the tile, attaches the alert to a host and starts the expansion. A
 * roll fades the result out, swaps its text and fades it in again, then refits the scroll area.
 * Closing uses the tile frame and colour kept in invisibleView, tells the delegate and deletes the
 * alert on a later turn. Window transitions lay everything out again.
 */
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"

#include "app/dm_screens/dm_screen_delegate.h"
#include "app/dm_screens/tiles/content_card_size.h"
#include "app/services/dm_screens/encounter_tables/dnd_dm_screen_encounter_table_tiles.h"
#include "app/services/dm_screens/encounter_tables/underdark_encounter_table.h"
#include "app/ui/views/rounded_views.h"
#include "framework/kit/alert_host.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/gradiant_view.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/scroll_view.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::FontLibrary;

namespace {

using EncounterTableSelf = QPointer<DMScreenEncounterTableAlert>;

constexpr double kShownBackgroundAlpha = 0.66;
constexpr double kMargin = 16;
constexpr double kCancelSide = 44;

// Taken from the alert host, both at construction and again after every transition.
Size windowSize() {
  return quorin::alertHostRect().size;
}

double bottomOf(const platform::ui::View& view) {
  return view.frame().maxY();
}

// The roll a first-level row of the table stands for; none for any table but the Underdark one.
std::optional<std::string> rolledText(const std::string& recoveryName) {
  const auto table = DnDDMScreenEncounterTableTiles::from(recoveryName);
  if (table != DnDDMScreenEncounterTableTiles::underdark) return std::nullopt;
  const UnderDarkEncounterTable& underdark = UnderDarkEncounterTable::shared();
  const auto row = underdark.rollBase(underdark.diceType());
  // A roll without a row gives no text, which showResult() takes as a reason to keep the old one.
  if (!row) return std::nullopt;
  return underdark.resultText(row->name);
}

} // namespace

// The order matters: the roll controls are added to scrollView, so it must exist first, and
// setUpDialog() measures resultsLabel, which setUpRollControls() creates.
DMScreenEncounterTableAlert::DMScreenEncounterTableAlert(const std::string& title,
                                                         std::pair<Color, Color> colors,
                                                         std::string recoveryName)
    : View(Rect{{0, 0}, windowSize()}), encounterTableRecoveryName(std::move(recoveryName)) {
  backgroundView = &add<platform::ui::View>(bounds());
  backgroundView->setBackgroundColor(Color::clear());
  backgroundView->setAlpha(0.6);
  dialogView = &add<platform::ui::View>(Rect{});
  scrollView = &dialogView->add<platform::ui::ScrollView>();
  setUpRollControls(colors);
  setUpDialog(title, colors);
  const EncounterTableSelf self(this);
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  // The notification can arrive after the alert is gone or while other views are still handling
  // it, so the layout is queued and the pointer tested when it runs.
  transitionObserver_ = singleton.notificationCenter().observe(
      singleton.notification, nullptr, [self](const platform::foundation::Notification&) {
        platform::services::MainQueue::main().async([self] {
          if (self) self->viewDidTransition();
        });
      });
}

DMScreenEncounterTableAlert::~DMScreenEncounterTableAlert() {
  platform::foundation::log("deinit DMScreenEncounterTableAlert");
}

// Stacks the button, the heading and the result from top to bottom, placing each by the bottom
// edge of the one before. Moving one therefore means keeping this order of creation.
void DMScreenEncounterTableAlert::setUpRollControls(std::pair<Color, Color> colors) {
  const double width = bounds().width();
  const Size buttonSize = contentCardSize(ContentCardKind::rollButton);
  diceButton = &scrollView->add<RoundedButton>(Rect{{0, kMargin}, buttonSize});
  // The button was placed at x 0; its own width decides the left edge once it is centred.
  diceButton->setCenter(Point{width / 2, diceButton->center().y});
  diceButton->setTitle("Roll");
  diceButton->setTitleColor(Color::white());
  diceButton->titleLabel()->setFont(FontLibrary::font("Montserrat-Medium", 20));
  quorin::addGradient(*diceButton, colors.first, colors.second);
  diceButton->setClipsToBounds(true);
  diceButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this](platform::ui::Control&) { rollButtonPressed(); });

  auto& heading =
      scrollView->add<platform::ui::Label>(Rect{kMargin, bottomOf(*diceButton) + 32, width - 32, 24});
  heading.setText("Result");
  heading.setTextColor(Color::black());
  heading.setFont(FontLibrary::font("Montserrat-Medium", 20));

  resultsLabel = &scrollView->add<platform::ui::Label>(Rect{kMargin, bottomOf(heading), width - 32, 24});
  resultsLabel->setText(kPlaceholder);
  resultsLabel->setTextColor(Color::black());
  // Zero lines means no limit, so a long result wraps instead of being cut off.
  resultsLabel->setNumberOfLines(0);
  resultsLabel->setFont(FontLibrary::font("Montserrat-Light", 20));
  resultsLabel->sizeToFit();
}

void DMScreenEncounterTableAlert::setUpDialog(const std::string& title, std::pair<Color, Color> colors) {
  const Size size = bounds().size;
  dialogView->setBackgroundColor(Color::white());
  dialogView->layer().setCornerRadius(10);
  dialogView->setClipsToBounds(true);
  backgroundColorView = &dialogView->add<quorin::GradiantView>(Rect{}, colors.first, colors.second);
  titleLabel = &dialogView->add<platform::ui::Label>();
  titleLabel->setText(title);
  titleLabel->setTextColor(Color::white());
  titleLabel->setFont(FontLibrary::font("Montserrat-SemiBold", 22));
  titleLabel->setNumberOfLines(3);
  dialogView->sendSubviewToBack(scrollView);
  // Starts one full window height down, out of sight, so that expand() can slide it up under the
  // header.
  scrollView->setFrame(Rect{0, size.height, size.width, size.height * 7 / 8});
  scrollView->setContentSize(Size{size.width, bottomOf(*resultsLabel) + 32});
  // The 60 points are the 44 point button plus a 16 point margin on the right.
  cancelButton = &dialogView->add<platform::ui::Button>(Rect{size.width - 60, 44, kCancelSide, kCancelSide});
  cancelButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon());
  cancelButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { didTappedOnBackgroundView(); });
}

// Prepares the collapsed state, with the dialog lying exactly over the tile, before the expansion
// starts. Without a navigation controller the general alert host is used; without any host nothing
// is changed or shown.
void DMScreenEncounterTableAlert::showIn(platform::ui::NavigationController* navigation, Color color,
                                         Rect tileFrame) {
  platform::ui::View* host = navigation != nullptr ? navigation->view() : quorin::alertHostView();
  if (host == nullptr) return;
  // Never visible; it keeps the tile's frame and colour for the closing animation.
  invisibleView = &add<platform::ui::View>(tileFrame);
  invisibleView->setAlpha(0);
  invisibleView->setBackgroundColor(color);
  backgroundView->setAlpha(0);
  dialogView->setFrame(tileFrame);
  backgroundColorView->setFrame(Rect{{0, 0}, tileFrame.size});
  titleLabel->setFrame(Rect{8, 8, tileFrame.width() - 16, titleLabel->frame().height()});
  titleLabel->setNumberOfLines(0);
  // Fits the height to the title at the tile's width, with no limit on lines, so a long title
  // wraps.
  titleLabel->sizeToFit();
  host->addSubview(this);
  host->bringSubviewToFront(this);
  expand();
}

// Runs two animations: the backdrop darkens at once, and the dialog follows 0.1 seconds later with
// a spring.
void DMScreenEncounterTableAlert::expand() {
  auto& animator = platform::ui::Animator::shared();
  animator.animate(
      kShowDuration, 0, {}, [this] { backgroundView->setAlpha(kShownBackgroundAlpha); }, nullptr);
  animator.animate(
      kShowDuration, 0.1, {},
      [this] {
        const Size size = bounds().size;
        dialogView->setFrame(Rect{{0, 0}, size});
        dialogView->layer().setCornerRadius(0);
        const double headerHeight = size.height / 8 + 40;
        backgroundColorView->setFrame(Rect{0, 0, size.width, headerHeight});
        // Leaves room for the cancel button. On a 400 point wide window the title is 308 wide and
        // ends at 324, 16 points before the button at 340.
        const double titleWidth = size.width - 32 - kCancelSide - 16;
        titleLabel->setFrame(Rect{kMargin, 0, titleWidth, headerHeight - 20});
        // Moves the title below the top edge: with a header of 140 the label is 120 high and
        // centred at 80, so it covers 20 to 140.
        titleLabel->setCenter(Point{titleLabel->center().x, headerHeight / 2 + 10});
        backgroundColorView->setAlpha(1);
        titleLabel->setAlpha(1);
        scrollView->setFrame(Rect{0, headerHeight, size.width, scrollView->frame().height()});
        // Ten points more than the visible height, so the content can be scrolled even when it
        // would fit.
        scrollView->setContentSize(Size{size.width, scrollView->frame().height() + 10});
      },
      nullptr, platform::ui::Spring{0.9, 10});
}

// The text is swapped in the completion, while the label is invisible, so the old result never
// jumps to the new one in view.
void DMScreenEncounterTableAlert::rollButtonPressed() {
  platform::ui::Animator::shared().animate(
      kFadeDuration, 0, {}, [this] { resultsLabel->setAlpha(0); },
      [self = EncounterTableSelf(this)](bool) {
        if (self) self->showResult();
      });
}

// Runs once the label has faded out. It must fade back in even without a new text, otherwise the
// label would stay invisible after a roll on a table that has no rolls here.
void DMScreenEncounterTableAlert::showResult() {
  if (const auto text = rolledText(encounterTableRecoveryName)) {
    resultsLabel->setText(*text);
    // Resets the label to full width and no height before fitting, because the last fit may have
    // narrowed it and the new text would wrap too early.
    resultsLabel->setFrame(Rect{resultsLabel->frame().origin, Size{bounds().width() - 32, 0}});
    resultsLabel->sizeToFit();
    updateScrollContentSize();
  }
  platform::ui::Animator::shared().animate(
      kFadeDuration, 0, {}, [this] { resultsLabel->setAlpha(1); }, nullptr);
}

// Makes the content reach past the lowest subview. With a visible height of 700, a lowest edge of
// 500 gives 710 + 64 = 774, and one of 900 gives 964. It has to run after the result label is
// fitted, since it reads that frame.
void DMScreenEncounterTableAlert::updateScrollContentSize() {
  double lowest = scrollView->frame().height() + 10;
  for (const platform::ui::View* subview : scrollView->subviews())
    lowest = std::max(lowest, bottomOf(*subview));
  scrollView->setContentSize(Size{scrollView->frame().width(), lowest + 64});
}

// Plays the opening backwards: the backdrop fades, the dialog returns to the tile's frame and the
// scroll area drops below the window. The cancel button leads here too.
void DMScreenEncounterTableAlert::didTappedOnBackgroundView() {
  auto& animator = platform::ui::Animator::shared();
  animator.animate(
      kShowDuration, 0, {}, [this] { backgroundView->setAlpha(0); }, nullptr);
  animator.animate(
      kShowDuration, 0, {},
      [this] {
        // An alert that was never shown has no invisibleView, so it collapses to an empty
        // rectangle.
        const Rect tile = invisibleView != nullptr ? invisibleView->frame() : Rect{};
        dialogView->setFrame(tile);
        titleLabel->setFrame(Rect{kMargin, kMargin, tile.width() - 16, titleLabel->frame().height()});
        titleLabel->sizeToFit();
        backgroundColorView->setFrame(Rect{{0, 0}, tile.size});
        // Takes on the tile's colour so that the shrunken dialog blends into the tile beneath it.
        if (invisibleView != nullptr) dialogView->setBackgroundColor(invisibleView->backgroundColor());
        dialogView->layer().setCornerRadius(10);
        scrollView->setFrame(Rect{Point{0, bounds().height()}, scrollView->frame().size});
      },
      [self = EncounterTableSelf(this)](bool) {
        if (!self) return;
        // Leaves the view tree before the delegate is told, so the delegate finds the alert
        // already gone from the screen.
        self->removeFromSuperview();
        if (self->delegate != nullptr) self->delegate->tileAlertDidClose();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      },
      platform::ui::Spring{1, 10});
}

// Refits the alert to the new window size, keeping the origins of the views. The frames change at
// once, and just the horizontal moves of the two buttons are animated.
void DMScreenEncounterTableAlert::viewDidTransition() {
  const Size size = windowSize();
  setFrame(Rect{frame().origin, size});
  backgroundView->setFrame(Rect{backgroundView->frame().origin, size});
  dialogView->setFrame(Rect{dialogView->frame().origin, size});
  backgroundColorView->setFrame(Rect{backgroundColorView->frame().origin,
                                     Size{size.width, contentCardSize(ContentCardKind::headerBand).height}});
  // Rotating changes the wrapping width, so the result is fitted anew before the scroll content is
  // measured from it.
  resultsLabel->setFrame(Rect{resultsLabel->frame().origin, Size{size.width - 32, 0}});
  resultsLabel->sizeToFit();
  scrollView->setFrame(Rect{scrollView->frame().origin, Size{size.width, size.height * 7 / 8}});
  updateScrollContentSize();
  // Keeps the old origin for now; the animation below centres the resized button.
  diceButton->setFrame(Rect{diceButton->frame().origin, contentCardSize(ContentCardKind::rollButton)});
  platform::ui::Animator::shared().animate(
      0.2, 0, {},
      [this, size] {
        // Just the x position follows the new width, again 60 points from the right edge; height
        // and size stay.
        cancelButton->setFrame(
            Rect{Point{size.width - 60, cancelButton->frame().minY()}, cancelButton->frame().size});
        diceButton->setCenter(Point{size.width / 2, diceButton->center().y});
      },
      nullptr);
}

} // namespace velmora
