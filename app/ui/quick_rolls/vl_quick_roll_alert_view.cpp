/*
 * Builds and runs the composer, the panel where a quick roll is put together, thrown and shown.
 * The list in objects is the central state: code that changes it must then call updateButtons and
 * reload the table, as neither watches the list. Throwing passes the list and randomSource to free
 * group functions, fills the results card and sets showingResults as the card replaces the table.
 * Closing, saving and opening saved rolls go out through delegate, which may be null. Prompts and
 * timers answer later, so their callbacks reach the composer through a QPointer.
 */
#include "app/ui/quick_rolls/vl_quick_roll_alert_view.h"

#include "alert/quorin_alert.h"
#include "app/services/quick_rolls/quick_roll_groups.h"
#include "app/services/quick_rolls/saved_roll_lines.h"
#include "app/ui/color_scheme.h"
#include "app/ui/program_nib.h"
#include "app/ui/quick_rolls/vl_quick_roll_cell.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"
#include "platform/ui/tap_gesture_recognizer.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::FontLibrary;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertType;

namespace {

const Color kSlate = Color::fromRgb255(53, 65, 71);
const Color kQuickRollOrange(0.9450980392156862, 0.35294117647058826, 0.1450980392156863);
constexpr double kQuickRollMargin = 16;
constexpr double kMostBodyWidth = 520;
constexpr double kMostBodyHeight = 620;
constexpr double kHeadHeight = 64;
constexpr double kQuickRollButtonSize = 44;
constexpr double kRollButtonWidth = 96;

// The parent owns the button, so the returned reference lasts only as long as the parent keeps it.
// The icon is a template image and takes its colour from the white tint.
quorin::QuorinButton& iconButton(platform::ui::View& parent, ZiVUzeri::Case icon) {
  auto& button = parent.add<quorin::QuorinButton>();
  button.setImage(ZiVUzeri(icon).template_());
  button.setTintColor(Color::white());
  button.setBackgroundColor(kQuickRollOrange);
  return button;
}

// Builds the view tree and gives the composer pointers into it; the tree owns the views and the
// composer only observes them. The body is a sibling of the backer and not its child, so a tap on
// the body does not count as a tap beside it.
std::unique_ptr<platform::ui::View> buildComposer(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<platform::ui::View>();
  auto* composer = owner.as<VLQuickRollAlertView>();
  auto& backer = root->add<platform::ui::View>();
  auto& body = root->add<quorin::QuorinSoftRoundView>();
  auto& title = body.add<platform::ui::Label>();
  title.setFont(FontLibrary::font("Montserrat-Bold", 22));
  auto& subtitle = body.add<platform::ui::Label>();
  subtitle.setFont(FontLibrary::font("Montserrat-Regular", 14));
  auto& menu = body.add<platform::ui::Button>();
  auto& dismiss = body.add<platform::ui::Button>();
  auto& table = body.add<platform::ui::TableView>();
  table.setBackgroundColor(Color::white());
  auto& card = body.add<VLQuickRollResultsView>();
  card.setHidden(true);
  auto& add = iconButton(body, ZiVUzeri::add);
  auto& trash = iconButton(body, ZiVUzeri::trash);
  auto& reset = iconButton(body, ZiVUzeri::leftArrow);
  auto& save = iconButton(body, ZiVUzeri::save);
  auto& roll = body.add<quorin::QuorinButton>();
  roll.setTitle(" Roll ");
  roll.setTitleColor(Color::white());
  roll.setBackgroundColor(kQuickRollOrange);
  roll.titleLabel()->setFont(FontLibrary::font("Montserrat-SemiBold", 17));
  // Added last so that it lies over the body. It covers the whole composer, so it must ignore
  // touches or it would take those meant for the buttons.
  auto& confetti = root->add<VLQuickRollParticlesView>();
  confetti.setUserInteractionEnabled(false);
  // With an owner of another type the tree is still built, but no pointers are handed out.
  if (composer) {
    composer->backer = &backer;
    composer->alertBacker = &body;
    composer->title = &title;
    composer->subtitle = &subtitle;
    composer->menu = &menu;
    composer->dismissButton = &dismiss;
    composer->table = &table;
    composer->results = &card;
    composer->add = &add;
    composer->trash = &trash;
    composer->reset = &reset;
    composer->saveRoll = &save;
    composer->roll = &roll;
    composer->confetti = &confetti;
  }
  return root;
}

// The handler is null, so pressing the icon runs no code of the composer's own.
void addCancelIcon(QuorinAlert& alert) {
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()}, nullptr);
}

} // namespace

VLQuickRollAlertView::VLQuickRollAlertView(Rect frame) : View(frame) {
  commonInit();
}

VLQuickRollAlertView::~VLQuickRollAlertView() {
  // The table asks its data source while it goes; the composer goes first.
  if (table) {
    table->setDataSource(nullptr);
    table->setDelegate(nullptr);
  }
}

void VLQuickRollAlertView::commonInit() {
  // Has to come first: buildComposer fills in the view pointers that the lines below dereference.
  contentView = &loadProgramContentView(*this, "VLQuickRollAlertView", buildComposer);
  backer->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(
      [self = QPointer<VLQuickRollAlertView>(this)](platform::ui::GestureRecognizer&) {
        if (self) self->didTappedOnBackgroundView();
      }));
  if (isDebugging) platform::foundation::log("-------------- debugging VLQuickRollAlertView -------------- ");
  table->registerNib(VLQuickRollCell::nib(), VLQuickRollCell::kReuseIdentifier);
  table->setDataSource(this);
  table->setDelegate(this);
  table->setRowHeight(kRowHeight);
  // Ties a button's tap to a member function. The handler goes through a guarded pointer, which
  // turns null when the composer is destroyed.
  const auto wire = [this](platform::ui::Button* button, void (VLQuickRollAlertView::*action)()) {
    button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                      [self = QPointer<VLQuickRollAlertView>(this), action](platform::ui::Control&) {
                        if (self) ((*self).*action)();
                      });
  };
  wire(dismissButton, &VLQuickRollAlertView::dismissPressed);
  wire(roll, &VLQuickRollAlertView::rollPressed);
  wire(add, &VLQuickRollAlertView::showAddMenu);
  wire(reset, &VLQuickRollAlertView::resetToEditing);
  wire(trash, &VLQuickRollAlertView::confirmClear);
  wire(saveRoll, &VLQuickRollAlertView::confirmSave);
  wire(menu, &VLQuickRollAlertView::openSavedRollMenu);
  title->setText("Quick Roller");
  subtitle->setText("");
  saveRoll->setHidden(true);
  menu->setHidden(true);
  updateButtons();
  updateColors();
}

// Reads the mode at each call and remembers nothing, so a switch between dark and light shows only
// after another call. The menu and dismiss icons are template images so that their tint can follow
// the text colour.
void VLQuickRollAlertView::updateColors() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  const Color background = dark ? kSlate : Color::white();
  const Color text = dark ? Color::white() : Color::black();
  alertBacker->setBackgroundColor(background);
  table->setBackgroundColor(background);
  menu->setImage(ZiVUzeri(ZiVUzeri::menu).template_());
  menu->setTintColor(text);
  dismissButton->setImage(ZiVUzeri(ZiVUzeri::cancel).template_());
  dismissButton->setTintColor(text);
  title->setTextColor(text);
  subtitle->setTextColor(text);
}

void VLQuickRollAlertView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  // The backer fills the bounds to catch taps anywhere beside the body, and the confetti fills
  // them so that its pieces can cross the whole composer.
  backer->setFrame(bounds());
  confetti->setFrame(bounds());
  layOutBody();
}

// Centres the body, leaving 16 free at each side and 48 above and below, up to 520 by 620. In a
// view of 400 by 800 the body is 368 by 620 at 16, 90. The outer max keeps a very small window
// from giving a negative size.
void VLQuickRollAlertView::layOutBody() {
  const double width = std::max(0.0, std::min(bounds().width() - 2 * kQuickRollMargin, kMostBodyWidth));
  const double height = std::max(0.0, std::min(bounds().height() - 6 * kQuickRollMargin, kMostBodyHeight));
  alertBacker->setFrame(
      Rect{(bounds().width() - width) / 2, (bounds().height() - height) / 2, width, height});
  menu->setFrame(
      Rect{kQuickRollMargin / 2, kQuickRollMargin / 2, kQuickRollButtonSize, kQuickRollButtonSize});
  dismissButton->setFrame(Rect{width - kQuickRollButtonSize - kQuickRollMargin / 2, kQuickRollMargin / 2,
                               kQuickRollButtonSize, kQuickRollButtonSize});
  // The title ends 8 short of the dismiss button: in a body 368 wide it runs from 16 to 308 and
  // the button starts at 316.
  title->setFrame(
      Rect{kQuickRollMargin, kQuickRollMargin / 2, width - 2 * kQuickRollMargin - kQuickRollButtonSize, 30});
  subtitle->setFrame(Rect{kQuickRollMargin, kQuickRollMargin / 2 + 30,
                          width - 2 * kQuickRollMargin - kQuickRollButtonSize, 20});
  // In a body 620 high the button row starts at 560 and the list runs from 64 to 544, which leaves
  // a margin of 16 between them.
  const double bottom = height - kQuickRollButtonSize - kQuickRollMargin;
  const Rect list{kQuickRollMargin, kHeadHeight, width - 2 * kQuickRollMargin,
                  std::max(0.0, bottom - kHeadHeight - kQuickRollMargin)};
  table->setFrame(list);
  // The card and the table can share a frame because one is hidden whenever the other is shown.
  results->setFrame(list);
  // Packs the visible buttons from the left: add at 16, trash at 68, save at 120. A hidden button
  // gets a frame but does not move x on, so reset, alone among the four during results, sits at
  // 16. Positions therefore depend on visibility, and code that shows or hides one of these
  // buttons must ask for a new layout.
  double x = kQuickRollMargin;
  for (platform::ui::Button* button :
       {static_cast<platform::ui::Button*>(add), static_cast<platform::ui::Button*>(trash),
        static_cast<platform::ui::Button*>(saveRoll), static_cast<platform::ui::Button*>(reset)}) {
    button->setFrame(Rect{x, bottom, kQuickRollButtonSize, kQuickRollButtonSize});
    if (!button->isHidden()) x += kQuickRollButtonSize + kQuickRollMargin / 2;
  }
  roll->setFrame(
      Rect{width - kRollButtonWidth - kQuickRollMargin, bottom, kRollButtonWidth, kQuickRollButtonSize});
}

// Works out visibility afresh from the list, showingResults, canReroll and canUpdateRoll, so it
// can be called in either state. During results Roll depends on canReroll alone; in the list it
// needs at least one component.
void VLQuickRollAlertView::updateButtons() {
  const bool empty = objects.empty();
  add->setHidden(showingResults);
  roll->setHidden(showingResults ? !canReroll : empty);
  saveRoll->setHidden(showingResults || empty || !canUpdateRoll);
  trash->setHidden(showingResults || empty);
  reset->setHidden(!showingResults);
  setNeedsLayout();
}

// Also runs on a reroll, when the card is already up, so it sets each view outright and toggles
// nothing. canReroll must already hold the new outcome, since it decides whether Reroll is
// offered.
void VLQuickRollAlertView::showResultsPanel() {
  results->setHidden(false);
  table->setHidden(true);
  reset->setHidden(false);
  add->setHidden(true);
  saveRoll->setHidden(true);
  trash->setHidden(true);
  results->results->flashScrollIndicators();
  // Returns the breakdown to its start, so that a long one is read from the top.
  results->results->setCursorPosition(0);
  roll->setTitle("Reroll");
  roll->setHidden(!canReroll);
  showingResults = true;
  setNeedsLayout();
}

// Does nothing while the list is on screen. Roll comes back whatever canReroll says: a flat roll
// hides it during results, but the list itself can still be thrown.
void VLQuickRollAlertView::resetToEditing() {
  if (!showingResults) return;
  platform::foundation::log("reset!");
  results->setHidden(true);
  table->setHidden(false);
  reset->setHidden(true);
  add->setHidden(false);
  roll->setHidden(false);
  trash->setHidden(false);
  saveRoll->setHidden(!canUpdateRoll);
  roll->setTitle(" Roll ");
  showingResults = false;
  // The celebration ends with the results it belongs to, even when its time is not up.
  hideConfetti();
  setNeedsLayout();
}

// Starts an animation or takes over from the running one. Without stopAfter it runs until
// hideConfetti is called.
void VLQuickRollAlertView::startCelebration(QuickRollCelebration kind, std::optional<double> stopAfter) {
  // Set at every start, because the skull of an earlier roll would otherwise stay on for the
  // confetti.
  confetti->setPieceImage(
      kind == QuickRollCelebration::skulls ? std::optional(ZiVUzeri(ZiVUzeri::skull).icon()) : std::nullopt);
  confetti->startConfetti();
  celebration_ = kind;
  // Raised even when no stop is asked for, so that a stop still pending from an earlier start
  // cannot end this animation.
  const std::uint64_t number = ++celebrationNumber_;
  if (!stopAfter) return;
  platform::services::MainQueue::main().asyncAfter(*stopAfter,
                                                   [self = QPointer<VLQuickRollAlertView>(this), number] {
                                                     // A roll made since then started its own animation,
                                                     // which runs its full time.
                                                     if (self && self->celebrationNumber_ == number)
                                                       self->hideConfetti();
                                                   });
}

void VLQuickRollAlertView::showSkulls(std::optional<double> stopAfter) {
  startCelebration(QuickRollCelebration::skulls, stopAfter);
}

void VLQuickRollAlertView::showConfetti(std::optional<double> stopAfter) {
  startCelebration(QuickRollCelebration::confetti, stopAfter);
}

// Can run twice for one start, since going back to the list early does not cancel the pending
// stop; the second call only sets the same state again.
void VLQuickRollAlertView::hideConfetti() {
  confetti->stopConfetti();
  celebration_ = QuickRollCelebration::none;
}

// The dismiss button and a tap on the backer both arrive here, so either way of closing takes the
// same route through the delegate. Closing leads to the modal deleting itself and this composer
// with it, so add nothing after the call that relies on either.
void VLQuickRollAlertView::dismissPressed() {
  if (delegate) delegate->dismiss();
}

void VLQuickRollAlertView::didTappedOnBackgroundView() {
  dismissPressed();
}

void VLQuickRollAlertView::showError(const std::string& message) {
  auto alert = QuorinAlert::message("Error", message);
  addCancelIcon(*alert);
  QuorinAlert::present(std::move(alert));
}

// Serves both Roll and Reroll, which are one button under two titles. The button is hidden while
// the list is empty, so the message is for calls that come another way.
void VLQuickRollAlertView::rollPressed() {
  if (!objects.empty()) return showResults();
  showError("You have no roll objects!\r\n\r\nYou can use the add button (+) to build your quick roll.");
}

void VLQuickRollAlertView::showAddMenu() {
  const auto& kinds = DnDQuickRollTypes::constants::addable();
  auto alert = QuorinAlert::choice("Add", "What components would you like to add to your roll?");
  alert->setButtonList(DnDQuickRollTypes::actions::displayNames(kinds), std::nullopt);
  alert->setButtonList(std::vector<bool>(kinds.size(), true));
  // Flags and colours are made to the length of kinds, one for each row of the menu.
  alert->setButtonList(cycled(listButtonColors(), static_cast<std::int64_t>(kinds.size())), std::nullopt);
  alert->set(QuorinAlertShape::padded);
  // The handler holds its own copy of kinds, so the index is looked up in the same list the menu
  // displayed. A missing or out-of-range index adds nothing.
  alert->setButtonList(QuorinAlert::NumCompletion(
      [self = QPointer<VLQuickRollAlertView>(this), kinds](std::optional<std::int64_t> index) {
        if (!self || !index || *index < 0 || *index >= static_cast<std::int64_t>(kinds.size())) return;
        self->addComponent(kinds[static_cast<std::size_t>(*index)]);
      }));
  addCancelIcon(*alert);
  QuorinAlert::present(std::move(alert));
}

// When closing saves the roll, a clear empties the list but leaves the title and subtitle as they
// are.
void VLQuickRollAlertView::applyTitleAfterClear() {
  if (delegate && delegate->updatesOnDismiss()) return;
  title->setText("Quick Roller");
  subtitle->setText("");
}

void VLQuickRollAlertView::confirmClear() {
  auto alert = QuorinAlert::message("Clear", "Would you like to clear all components from your quick roll?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [self = QPointer<VLQuickRollAlertView>(this)](QuorinAlertButton button) {
                     if (!self || button != QuorinAlertButton::doubleTextRight) return;
                     // The list is emptied first because both updateButtons and the table reload
                     // read it.
                     self->objects.clear();
                     self->applyTitleAfterClear();
                     self->updateButtons();
                     self->table->reloadData();
                   });
  QuorinAlert::present(std::move(alert));
}

void VLQuickRollAlertView::confirmSave() {
  platform::foundation::log("saved roll pressed");
  if (objects.empty()) return;
  auto alert = QuorinAlert::message("Save", "Would you like to save this roll?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [self = QPointer<VLQuickRollAlertView>(this)](QuorinAlertButton button) {
                     // The delegate and the list are read when Yes is pressed, not when the
                     // question is put, so a delegate cleared in between is noticed and the list
                     // handed over is the current one.
                     if (!self || button != QuorinAlertButton::doubleTextRight || !self->delegate) return;
                     self->delegate->saveRollPrompt(self->objects);
                   });
  QuorinAlert::present(std::move(alert));
}

void VLQuickRollAlertView::openSavedRollMenu() {
  if (delegate) delegate->showSavedRolls();
}

// Edits the number of one row, found by the sender's tag: for a critical it is i1, the roll needed
// for a critical strike, and for other kinds the multiplier m1. A component without that number
// opens no prompt.
void VLQuickRollAlertView::editComponentValue(const platform::ui::View& sender) {
  const std::int64_t row = sender.tag();
  if (row < 0 || row >= static_cast<std::int64_t>(objects.size())) return;
  const auto& component = *objects[static_cast<std::size_t>(row)];
  const bool isCritical = component.isKind(DnDQuickRollTypes::critical);
  if (isCritical ? !component.i1 : !component.m1) return;
  auto alert = QuorinAlert::question(isCritical ? "Critical" : "Multiplier",
                                     isCritical ? "What roll do you need to get to achieve a critical strike?"
                                                : "What would you like to change your multipler to?",
                                     QuorinAlertType::textfield);
  // Runs only after componentAt has returned a component, which proves that the composer still
  // exists; that is why self is not tested here.
  const auto changed = [self = QPointer<VLQuickRollAlertView>(this)] {
    self->updateButtons();
    self->table->reloadData();
  };
  // The row is read again when the prompt closes: the list may have changed meanwhile.
  const auto componentAt = [self = QPointer<VLQuickRollAlertView>(this), row]() -> VLQuickRollObject* {
    if (!self || row >= static_cast<std::int64_t>(self->objects.size())) return nullptr;
    return self->objects[static_cast<std::size_t>(row)].get();
  };
  if (isCritical) {
    alert->setTextfieldPreviousNum(component.i1);
    alert->setNumberPad(false, false);
    alert->setTextfieldNumCompletion([self = QPointer<VLQuickRollAlertView>(this), componentAt,
                                      changed](std::optional<std::int64_t> number) {
      VLQuickRollObject* target = componentAt();
      if (!target || !number) return;
      // A number that a saved roll line cannot hold is turned away before it enters the list, and
      // the old value stays.
      if (!fitsSavedRollLine(*number)) return self->showError(kNumberOutOfRangeMessage);
      target->i1 = *number;
      changed();
    });
  } else {
    alert->setTextfieldPreviousDouble(component.m1);
    alert->setNumberPad(true, false);
    // Wrapped in std::function by hand because setTextfield also accepts a plain text. Input that
    // does not parse as a decimal, such as 1,5 or an empty text, leaves the multiplier as it was.
    alert->setTextfield(std::function<void(std::optional<std::string>)>(
        [componentAt, changed](std::optional<std::string> text) {
          VLQuickRollObject* target = componentAt();
          const auto number = text ? platform::foundation::parseDecimal(*text) : std::nullopt;
          if (!target || !number) return;
          target->m1 = *number;
          changed();
        }));
  }
  addCancelIcon(*alert);
  // With this set, leaving through the cancel icon still delivers what was typed, although the
  // icon's own handler is null.
  alert->performDismissActions = true;
  QuorinAlert::present(std::move(alert)).startEditing();
}

// The velmora prefix is required, because the member of the same name hides the free function.
// randomSource is followed at each call, so a source swapped in beforehand counts from the next
// throw.
QuickRollGroupValues VLQuickRollAlertView::groupValues(std::int64_t group, bool isCritical) {
  return velmora::groupValues(objects, group, isCritical, *randomSource);
}

// Starts the group's celebration as a side effect. showResults does not come through here; it
// takes its celebrations from the outcome of the whole list.
std::optional<VLQuickRollGroupResult> VLQuickRollAlertView::evaluate(std::int64_t group, bool isCritical) {
  auto result = velmora::evaluate(objects, group, isCritical, *randomSource);
  if (result && result->celebration == QuickRollCelebration::skulls) showSkulls(kQuickRollCelebrationSeconds);
  if (result && result->celebration == QuickRollCelebration::confetti)
    showConfetti(kQuickRollCelebrationSeconds);
  return result;
}

// Throws the whole list once and puts the outcome on the card. Without an outcome the screen stays
// as it was.
void VLQuickRollAlertView::showResults() {
  const auto outcome = evaluateQuickRoll(objects, *randomSource);
  if (!outcome) return;
  // Each start takes over from the one before, so of several celebrations the last is the one
  // seen, and only its stop takes effect.
  for (const QuickRollCelebration kind : outcome->celebrations)
    startCelebration(kind, kQuickRollCelebrationSeconds);
  canReroll = outcome->canReroll;
  // A single roll shows one total, rolledTwice two totals without headings, and twoGroups two
  // totals with a header and footer each, such as 20 under To-Hit with 24 for the damage.
  switch (outcome->display) {
  case QuickRollOutcome::Display::single:
    results->show(outcome->roll1, outcome->results);
    break;
  case QuickRollOutcome::Display::rolledTwice:
    results->show(outcome->roll1, outcome->roll2, outcome->results);
    break;
  case QuickRollOutcome::Display::twoGroups:
    results->show(outcome->roll1, outcome->header1, outcome->footer1, outcome->roll2, outcome->header2,
                  outcome->footer2, outcome->results);
    break;
  }
  showResultsPanel();
}

// This and the lookups below work from the list as it stands and cache nothing, so an answer kept
// by a caller can go stale as soon as objects changes.
std::array<std::optional<DnDQuickRollTypes>, 2> VLQuickRollAlertView::getUnmappedObjectTypes() const {
  return velmora::getUnmappedObjectTypes(objects);
}

std::vector<DnDQuickRollTypes> VLQuickRollAlertView::getMappedObjectTypes() const {
  return velmora::getMappedObjectTypes(objects);
}

std::int64_t VLQuickRollAlertView::nextFreeRollIndex() const {
  return velmora::nextFreeRollIndex(objects);
}

std::optional<std::int64_t> VLQuickRollAlertView::rollIndex(DnDQuickRollTypes kind) const {
  return velmora::rollIndex(objects, kind);
}

} // namespace velmora
