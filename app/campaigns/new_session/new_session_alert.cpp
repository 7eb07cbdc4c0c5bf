/*
 * Asks for a session name and two colours in a dialog laid over the current screen, and passes the
 * answer to a delegate. The views are created once during construction and placed by the layout
 * pass, which finds the untitled ones by the tags 1 to 4 set at creation. Both swatch rows use
 * this object as data source and delegate and are told apart by comparing with the first row.
 * Showing attaches the view and fades it in; dismissing fades it out, detaches it and deletes it,
 * so a caller must neither free it after that nor keep a plain pointer to it.
 */
#include "app/campaigns/new_session/new_session_alert.h"

#include "app/ui/cells/new_character_token_cell.h"
#include "app/ui/screen_colors.h"
#include "framework/kit/kit_colors.h"
#include "framework/look/du_di_vozar.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/font_library.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/label.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr const char* kNewSessionFont = "Montserrat-Regular";
constexpr Color kPurple = Color::fromRgb255(112, 45, 158);
constexpr Color kLightGrey = Color::fromRgb255(240, 240, 240);
constexpr double kGap = 16;
constexpr double kHeadingHeight = 30;
constexpr double kFieldHeight = labeledTextField::kTitleHeight + labeledTextField::kFieldHeight;
constexpr double kButtonHeight = 50;
// `kFade` times the backdrop's appearance; `kSlide` times the dialog's appearance and the fade-out
// of both.
constexpr double kFade = 0.2;
constexpr double kSlide = 0.33;
constexpr double kShake = 20;

// The cells and the state lists take their number from the same palette, so a row index is valid
// in both.
std::size_t colorCount() {
  return quorin::DuDIvozar::constants::all().size();
}

// Every swatch dimmed but the chosen one.
void choose(std::vector<bool>& states, std::int64_t& selected, std::int64_t index) {
  // True means dimmed. Clearing comes first, so an index outside the palette also removes an
  // earlier choice: index 5 leaves only entry 5 false and stores 5, while -1 leaves all entries
  // true and stores -1.
  states.assign(colorCount(), true);
  selected = -1;
  if (index < 0 || index >= std::ssize(states)) return;
  states[static_cast<std::size_t>(index)] = false;
  selected = index;
}

} // namespace

// The states are filled before the views exist because a cell looks up its entry by index, which
// an empty list could not answer.
NewSessionAlert::NewSessionAlert(std::int64_t color1, std::int64_t color2) {
  choose(highlightedColor1States, selectedColor1Index, color1);
  choose(highlightedColor2States, selectedColor2Index, color2);
  build();
}

NewSessionAlert::~NewSessionAlert() {
  log("deinit NewSessionAlert");
}

platform::ui::Label& NewSessionAlert::addHeading(const std::string& text) {
  auto& label = dialogView->add<platform::ui::Label>();
  label.setText(text);
  label.setFont(platform::ui::FontLibrary::font(kNewSessionFont, 20));
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setTextColor(screen_colors::textColor());
  return label;
}

platform::ui::CollectionView& NewSessionAlert::addSwatchRow() {
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  // One line of swatches with insets of 8 above and below gives the `kSwatchSide + 16` that the
  // layout reserves for a row; the two have to change together.
  layout->setItemSize({kSwatchSide, kSwatchSide});
  layout->setSectionInset({8, 8, 8, 8});
  layout->setScrollDirection(platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
  layout->setMinimumInteritemSpacing(0);
  auto& row = dialogView->add<platform::ui::CollectionView>(Rect{}, layout);
  // Dark swatches would stand on a light strip in a dark dialog: the strip takes the dark panel.
  row.setBackgroundColor(screen_colors::isDark() ? quorin::darkPanelColor() : kLightGrey);
  row.layer().setCornerRadius(5);
  row.registerClass<NewCharacterTokenCell>(NewCharacterTokenCell::kReuseIdentifier);
  row.setDataSource(this);
  row.setDelegate(this);
  return row;
}

// The order of adding is the stacking order: the backdrop lies under the dialog, and inside it the
// blank view lies under the headings, fields and button. Added later, the blank view would cover
// them and take their taps.
void NewSessionAlert::build() {
  backgroundView = &add<platform::ui::View>();
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  dialogView = &add<platform::ui::ScrollView>();
  dialogView->setBackgroundColor(screen_colors::isDark() ? screen_colors::kDarkSurface : Color::white());
  dialogView->layer().setCornerRadius(6);
  dialogView->setClipsToBounds(true);
  // Empty dialog space closes the dialog as the backdrop does.
  auto& blank = dialogView->add<platform::ui::View>();
  blank.setTag(1);
  blank.addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  addHeading(kTitle).setTag(2);
  nameLTF = &dialogView->add<labeledTextField>();
  nameLTF->title->setText("Name");
  nameLTF->title->setTextColor(screen_colors::textColor());
  nameLTF->textField->setText("");
  nameLTF->textField->setTintColor(kPurple);
  nameLTF->textField->setBackgroundColor(kLightGrey);
  addHeading("Select a Color").setTag(3);
  color1CV = &addSwatchRow();
  addHeading("Select a Second Color").setTag(4);
  color2CV = &addSwatchRow();
  createButton = &dialogView->add<RoundedButton>();
  createButton->setTitle("Start");
  createButton->setTitleColor(Color::white());
  createButton->setBackgroundColor(kPurple);
  createButton->titleLabel()->setFont(platform::ui::FontLibrary::font(kNewSessionFont, 18));
  createButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { startSessionButtonPressed(); });
}

// On an iPad the width comes from the shorter side, so it is the same in both orientations: 768 by
// 1024 gives 576, and 544 inside the gaps. Elsewhere it follows the current width: 400 gives 350,
// and 318 inside.
void NewSessionAlert::layoutSubviews() {
  View::layoutSubviews();
  const Rect whole = bounds();
  backgroundView->setFrame(whole);
  const double width = quorin::Quorin::actions().isIPad() ? 0.75 * std::min(whole.width(), whole.height())
                                                          : 0.875 * whole.width();
  const double inner = width - 2 * kGap;
  double top = kGap;
  // Stacks views downwards by moving `top` on after each, so the order of the calls is the order
  // on screen. The first heading sits at 16 and is 30 high, which puts the name field at 62.
  const auto place = [&top, inner](platform::ui::View& view, double height) {
    view.setFrame({kGap, top, inner, height});
    top += height + kGap;
  };
  const double rowHeight = kSwatchSide + 16;
  place(*dialogView->viewWithTag(2), kHeadingHeight);
  place(*nameLTF, kFieldHeight);
  place(*dialogView->viewWithTag(3), kHeadingHeight);
  place(*color1CV, rowHeight);
  place(*dialogView->viewWithTag(4), kHeadingHeight);
  place(*color2CV, rowHeight);
  top += kGap;
  createButton->setFrame({(width - 0.75 * width) / 2, top, 0.75 * width, kButtonHeight});
  const double contentHeight = top + kButtonHeight + 2 * kGap;
  // The blank view spans the whole content, not just the visible part, so gaps reached by
  // scrolling close the dialog too.
  dialogView->viewWithTag(1)->setFrame({0, 0, width, contentHeight});
  // The dialog never comes closer than one gap to the top and bottom edges. On a screen 400 high
  // it is limited to 368, and taller content scrolls.
  const double height = std::min(contentHeight, whole.height() - 2 * kGap);
  dialogView->setFrame({(whole.width() - width) / 2, (whole.height() - height) / 2, width, height});
  dialogView->setContentSize({width, contentHeight});
}

// Climbs to the last controller in the chain of presented ones, so the dialog lies above a screen
// that is itself presented. A view that already has a parent stays usable without a host; with
// neither there is nothing to show and the call returns.
void NewSessionAlert::show() {
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* host = window != nullptr ? window->rootViewController() : nullptr;
  while (host != nullptr && host->presentedViewController() != nullptr)
    host = host->presentedViewController();
  if (host != nullptr && superview() != host->view()) host->view()->addSubview(this);
  if (superview() == nullptr) return;
  superview()->bringSubviewToFront(this);
  setFrame(superview()->bounds());
  // Laid out at once so that the frames are in place before the fade begins and editing starts.
  layoutSubviews();
  backgroundView->setAlpha(0);
  dialogView->setAlpha(0);
  // The animation blocks hold guarded pointers because the view may be deleted before they run.
  View::animate(kFade, [self = QPointer<NewSessionAlert>(this)] {
    if (self) self->backgroundView->setAlpha(kBackdropAlpha);
  });
  View::animate(kSlide, [self = QPointer<NewSessionAlert>(this)] {
    if (self) self->dialogView->setAlpha(1);
  });
  platform::ui::KeyViewLoop::beginEditingAtOpening(*dialogView);
}

void NewSessionAlert::dismiss() {
  endEditing();
  const QPointer<NewSessionAlert> self(this);
  View::animate(
      kSlide,
      [self] {
        if (!self) return;
        self->backgroundView->setAlpha(0);
        self->dialogView->setAlpha(0);
      },
      [self](bool) {
        // Two calls to `dismiss` lead to two completions. The first detaches the view and queues
        // its deletion; the second finds no parent and stops, so the deletion isn't queued twice.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void NewSessionAlert::didTappedOnBackgroundView() {
  dismiss();
}

// An empty name flashes the title and leaves the dialog open with the colours kept. Otherwise the
// delegate is told before the dialog starts to close, and gets -1 for a colour that wasn't chosen.
// Without a delegate the dialog just closes.
void NewSessionAlert::startSessionButtonPressed() {
  log("error check");
  endEditing();
  tempName = nameLTF->textField->text();
  if (tempName.empty()) {
    log("no name");
    return flashNameTitle();
  }
  if (delegate != nullptr) delegate->startNewSession(tempName, selectedColor1Index, selectedColor2Index);
  dismiss();
}

// Nudges the button 20 to the left and back while the name's title fades to 0.2 and returns. Each
// shift is worked out from where the button is now, so it ends at a fixed place: with `x0` at 72,
// a button at 72 moves by -20 and one at 60 by -8, both to 52.
void NewSessionAlert::flashNameTitle() {
  const QPointer<NewSessionAlert> self(this);
  const double x0 = createButton->frame().minX();
  View::animate(
      0.1,
      [self, x0] {
        if (self)
          self->createButton->setFrame(
              self->createButton->frame().offsetBy(x0 - kShake - self->createButton->frame().minX(), 0));
      },
      [self, x0](bool) {
        if (self)
          self->createButton->setFrame(
              self->createButton->frame().offsetBy(x0 - self->createButton->frame().minX(), 0));
      });
  View::animate(
      0.375,
      [self] {
        if (self) self->nameLTF->title->setAlpha(0.2);
      },
      [self](bool) {
        if (self)
          View::animate(0.375, [self] {
            if (self) self->nameLTF->title->setAlpha(1);
          });
      });
}

// Any collection other than the first row counts as the second. `selectionOf` has to make the same
// test, or a tap would change the states of one row and the index of the other.
std::vector<bool>& NewSessionAlert::statesOf(const platform::ui::CollectionView& collection) {
  return &collection == color1CV ? highlightedColor1States : highlightedColor2States;
}

std::int64_t& NewSessionAlert::selectionOf(const platform::ui::CollectionView& collection) {
  return &collection == color1CV ? selectedColor1Index : selectedColor2Index;
}

std::int64_t NewSessionAlert::numberOfItemsInSection(platform::ui::CollectionView&, std::int64_t) {
  return static_cast<std::int64_t>(colorCount());
}

platform::ui::CollectionViewCell* NewSessionAlert::cellForItemAt(platform::ui::CollectionView& collection,
                                                                 platform::ui::IndexPath indexPath) {
  auto& cell = collection.dequeue<NewCharacterTokenCell>(NewCharacterTokenCell::kReuseIdentifier, indexPath);
  cell.icon->setBackgroundColor(quorin::DuDIvozar::constants::all()[static_cast<std::size_t>(indexPath.row)]);
  // The list stores what is dimmed, so its entry is negated here. Cells are reused, so the colour
  // and the selection are both set again each time.
  cell.setSelected(!statesOf(collection)[static_cast<std::size_t>(indexPath.row)]);
  return &cell;
}

void NewSessionAlert::didSelectItemAt(platform::ui::CollectionView& collection,
                                      platform::ui::IndexPath indexPath) {
  choose(statesOf(collection), selectionOf(collection), indexPath.row);
  // The whole row is redrawn because the swatch chosen before has to dim as the new one lights up.
  // Tapping the chosen swatch again keeps it chosen.
  collection.reloadData();
}

} // namespace velmora
