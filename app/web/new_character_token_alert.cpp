/*
 * Builds the form in code, lays it out by hand and carries it from opening to hand-over. make()
 * adds it to the host view, and show() lays it out and fades it in. Taps in the grids update a
 * selected index and a vector of dimmed states, which the data source methods read back when the
 * grid reloads. buttonPressed checks the input, then either calls refuse or passes the values to
 * the delegate and dismisses. Size and keyboard notices both end in layoutSubviews, which works
 * out each frame again from the bounds and the keyboard fields.
 */
#include "app/web/new_character_token_alert.h"

#include "app/ui/window_overlay.h"
#include "app/web/done_bar.h"
#include "app/web/web_look.h"

#include "app/ui/cells/new_character_token_cell.h"
#include "app/ui/screen_colors.h"
#include "app/ui/views/discard_view.h"
#include "app/universal/web/cw_token_icons.h"
#include "framework/look/du_di_vozar.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/font_library.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <cassert>

namespace velmora {

namespace {

using namespace web_look;

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kTokenShake = 20;
constexpr double kTokenBlink = 0.375;

// The caption fades to 0.2 and back twice.
void blinkCaption(QPointer<platform::ui::View> caption, int step = 0) {
  if (!caption) return;
  // Even steps fade out and odd steps fade in, so steps 0 to 3 make two blinks in 1.5 seconds and
  // step 4 ends the chain. A caption destroyed in between ends it too.
  if (step == 4) return log("done");
  platform::ui::View::animate(
      kTokenBlink, [caption, step] { caption->setAlpha(step % 2 == 0 ? 0.2 : 1); },
      [caption, step](bool) { blinkCaption(caption, step + 1); });
}

} // namespace

NewCharacterTokenAlert::NewCharacterTokenAlert() {
  // The state vectors also set the item counts of the grids, so each must be as long as the list
  // its cells are drawn from. They are filled before build() connects the grids to this data
  // source.
  highlightedIconStates = CWTokenIcons::highlightStates();
  highlightedColorStates.assign(quorin::DuDIvozar::constants::all().size(), true);
  build();
}

NewCharacterTokenAlert::~NewCharacterTokenAlert() {
  log("deinit NewCharacterTokenAlert");
}

NewCharacterTokenAlert& NewCharacterTokenAlert::make() {
  platform::ui::View* host = overlayHost();
  // A host is a precondition here, whereas show() simply returns without one. The form is only
  // attached at this point; the caller still has to call show().
  assert(host != nullptr && "the new token form needs a window to show on");
  return host->add<NewCharacterTokenAlert>();
}

platform::ui::Label& NewCharacterTokenAlert::addCaption(const std::string& text) {
  auto& label = dialogView->add<platform::ui::Label>();
  label.setText(text);
  label.setFont(platform::ui::FontLibrary::font(kFont, 17));
  label.setTextColor(Color::white());
  label.setNumberOfLines(0);
  return label;
}

platform::ui::CollectionView&
NewCharacterTokenAlert::addGrid(std::shared_ptr<platform::ui::CollectionViewFlowLayout>& layout) {
  // The layout is handed back through the parameter because layoutSubviews sets its item size
  // again whenever the form's size changes.
  layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  layout->setSectionInset({8, 8, 8, 8});
  layout->setScrollDirection(platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
  layout->setMinimumInteritemSpacing(0);
  auto& grid = dialogView->add<platform::ui::CollectionView>(Rect{}, layout);
  grid.setBackgroundColor(kLightGrey);
  grid.layer().setCornerRadius(5);
  grid.registerClass<NewCharacterTokenCell>(NewCharacterTokenCell::kReuseIdentifier);
  grid.setDataSource(this);
  grid.setDelegate(this);
  return grid;
}

void NewCharacterTokenAlert::build() {
  setFrame(windowBounds());
  backgroundView = &add<platform::ui::View>();
  backgroundView->setBackgroundColor(Color::black());
  // This value holds only until show(), which sets the alpha to 0 and fades it to kShownAlpha.
  backgroundView->setAlpha(kBuiltAlpha);
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  dialogView = &add<platform::ui::ScrollView>();
  dialogView->layer().setCornerRadius(6);
  dialogView->setClipsToBounds(true);
  // Empty dialog space closes the form as the dimmed screen does.
  blank_ = &dialogView->add<platform::ui::View>();
  // This view must stay the first child of the dialog: the fields and grids added after it lie
  // above it and keep their own taps.
  blank_->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  title_ = &addCaption(kTitle);
  title_->setFont(platform::ui::FontLibrary::font(kFont, 20));
  title_->setTextAlignment(platform::ui::TextAlignment::center);
  nameLTF = &dialogView->add<labeledTextField>();
  nameLTF->title->setText("Name");
  nameLTF->title->setTextColor(Color::white());
  nameLTF->textField->setText("");
  nameLTF->textField->setBackgroundColor(kLightGrey);
  nameLTF->textField->setTintColor(kPurple);
  nameLTF->textField->setInputAccessoryView(makeDoneBar([self = QPointer<NewCharacterTokenAlert>(this)] {
                                              if (self) self->endEditing();
                                            }).release());
  iconLabel = &addCaption("Icon");
  iconCV = &addGrid(iconLayout_);
  colorLabel = &addCaption("Color");
  colorCV = &addGrid(colorLayout_);
  createButton = &dialogView->add<RoundedButton>();
  createButton->setTitle("Create");
  createButton->setTitleColor(Color::white());
  createButton->setBackgroundColor(kPurple);
  createButton->titleLabel()->setFont(platform::ui::FontLibrary::font(kFont, 18));
  createButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this](platform::ui::Control&) { buttonPressed(); });
  observations_ = observeSizeAndKeyboard(
      *this,
      [this] {
        // The frame has to be set first, since layoutSubviews measures everything from bounds().
        setFrame(windowBounds());
        layoutSubviews();
      },
      [this](double height) { keyboardWillShow(height); }, [this] { keyboardWillHide(); });
}

double NewCharacterTokenAlert::cellSide() const {
  const Rect whole = bounds();
  // A phone 390 wide gives (390 - 96) / 4 = 73.5. On an iPad the result is scaled down: 768 by
  // 1024 gives 168 * 0.5 = 84, and turned on its side 232 * 0.375 = 87.
  double side = (whole.width() - 16 - 80) / 4;
  if (quorin::Quorin::actions().isIPad()) side *= whole.height() > whole.width() ? 0.5 : 0.375;
  // Widths under 100 would give a side below 1, even a negative one before the form has a size.
  return std::max(side, 1.0);
}

void NewCharacterTokenAlert::layoutSubviews() {
  View::layoutSubviews();
  const Rect whole = bounds();
  backgroundView->setFrame(whole);
  const double width = quorin::Quorin::actions().isIPad() ? 0.75 * whole.width() : whole.width();
  const double side = cellSide();
  iconLayout_->setItemSize({side, side});
  colorLayout_->setItemSize({side, side});
  // From here each frame starts at the bottom edge of the one above, so the order of these lines
  // matters and a change in one height moves everything below it.
  title_->setFrame({8, 8, width - 16, 30});
  nameLTF->setFrame({32, title_->frame().maxY() + 16, width - 64, whole.height() * 0.125});
  iconLabel->setFrame({37, nameLTF->frame().maxY() + 16, width - 69, 30});
  // Room for two rows, the 8 point insets above and below them and 8 points to spare: a side of
  // 73.5 gives 171.
  iconCV->setFrame({32, iconLabel->frame().maxY(), width - 64, 2 * side + 24});
  colorLabel->setFrame({37, iconCV->frame().maxY() + 16, width - 69, 30});
  colorCV->setFrame({32, colorLabel->frame().maxY(), width - 64, 2 * side + 24});
  const double buttonWidth = 0.75 * std::min(width, whole.width());
  createButton->setFrame(
      {(width - buttonWidth) / 2, colorCV->frame().maxY() + 48, buttonWidth, kButtonHeight});
  // The extra 64 points let the lower part of the form scroll further up while the keyboard takes
  // space.
  const double contentHeight = createButton->frame().maxY() + 32 + (isKeyboardShowing ? 64 : 0);
  blank_->setFrame({0, 0, width, contentHeight});
  dialogView->setContentSize({width, contentHeight});
  double height = createButton->frame().maxY() + 16;
  // An iPad uses a fixed share of the shorter side, 576 for 768 by 1024, and content taller than
  // that scrolls.
  if (quorin::Quorin::actions().isIPad()) height = 0.75 * std::min(whole.width(), whole.height());
  // With the keyboard up, the dialog starts at 28 and ends at the keyboard's top edge at the
  // latest: in a window 844 high with a keyboard of 300, the height is at most 516, and 28 + 516 =
  // 544.
  height = std::min(height, whole.height() - (isKeyboardShowing ? keyboardHeight_ + 28 : 0));
  const double top = isKeyboardShowing ? 28 : (whole.height() - height) / 2;
  dialogView->setFrame({(whole.width() - width) / 2, top, width, std::max(height, 0.0)});
}

void NewCharacterTokenAlert::show() {
  platform::ui::View* host = overlayHost();
  if (host == nullptr) return;
  // A form from make() is normally on the host already; one that sits elsewhere is moved there.
  if (superview() != host) host->addSubview(this);
  host->bringSubviewToFront(this);
  setFrame(host->bounds());
  layoutSubviews();
  colorCV->reloadData();
  iconCV->reloadData();
  backgroundView->setAlpha(0);
  dialogView->setAlpha(0);
  // The resting centre is read after the layout and before the 5 point shift, so the animation
  // rises back to exactly where the layout put the dialog.
  const platform::graphics::Point middle = dialogView->center();
  dialogView->setCenter({middle.x, middle.y + 5});
  const QPointer<NewCharacterTokenAlert> self(this);
  View::animate(0.2, [self] {
    if (self) self->backgroundView->setAlpha(kShownAlpha);
  });
  View::animate(0.33, [self, middle] {
    if (!self) return;
    self->dialogView->setAlpha(1);
    self->dialogView->setCenter(middle);
  });
  platform::ui::KeyViewLoop::beginEditingAtOpening(*dialogView);
}

void NewCharacterTokenAlert::dismiss() {
  endEditing();
  const QPointer<NewCharacterTokenAlert> self(this);
  // The centre lies half a dialog below the bottom edge: with bounds 844 high and a dialog of 500
  // it is 1094, which puts the dialog's top at 844, just out of sight.
  const platform::graphics::Point below{bounds().midX(),
                                        bounds().height() + dialogView->bounds().height() / 2};
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  View::animateSpring(
      0.33, 0, 1, 10, {},
      [self, below] {
        if (self) self->dialogView->setCenter(below);
      },
      [self](bool) {
        // The form may already be off its superview when this runs, for example after a second
        // dismiss(), and is then not discarded again.
        if (self && self->superview() != nullptr) discardView(*self);
      });
}

void NewCharacterTokenAlert::didTappedOnBackgroundView() {
  dismiss();
}

void NewCharacterTokenAlert::keyboardWillShow(double keyboardHeight) {
  log("keyboardWillShow entered");
  // The extra scroll height is added once per appearance of the keyboard, not at every notice.
  if (isKeyboardShowing) return;
  log("keyboard is not showing");
  // Both keyboard fields are set before the layout, which reads them together for the height, the
  // top and the scroll length.
  isKeyboardShowing = true;
  keyboardHeight_ = keyboardHeight;
  layoutSubviews();
}

void NewCharacterTokenAlert::keyboardWillHide() {
  log("keyboardWillHide entered");
  // No guard is needed here: a repeated notice sets the same values and gives the same layout.
  isKeyboardShowing = false;
  keyboardHeight_ = 0;
  layoutSubviews();
  log("updating scrollview size upon keyboard hide");
}

void NewCharacterTokenAlert::refuse(platform::ui::View& caption) {
  const QPointer<NewCharacterTokenAlert> self(this);
  // The resting x is read before anything moves, and the last step springs back to it: 195 goes to
  // 175, then 215, then 195. moveTo keeps the current y, so a layout during the shake is not
  // undone vertically.
  const double x = createButton->center().x;
  const auto moveTo = [self](double to) {
    if (self) self->createButton->setCenter({to, self->createButton->center().y});
  };
  View::animate(
      0.1, [moveTo, x] { moveTo(x - kTokenShake); },
      [self, moveTo, x](bool) {
        View::animate(
            0.1, [moveTo, x] { moveTo(x + kTokenShake); },
            [moveTo, x](bool) { View::animateSpring(0.1, 0, 0.3, 10, {}, [moveTo, x] { moveTo(x); }); });
      });
  const QPointer<platform::ui::View> blinking(&caption);
  platform::services::MainQueue::main().asyncAfter(0.25, [blinking] { blinkCaption(blinking); });
}

void NewCharacterTokenAlert::buttonPressed() {
  endEditing();
  tempName = nameLTF->textField->text();
  // The checks run from the top of the form down and stop at the first gap, so only one caption
  // blinks per press.
  if (tempName.empty()) {
    log("no name");
    return refuse(*nameLTF->title);
  }
  // -1 means nothing is chosen; 0 is a valid choice, the first entry.
  if (selectedIconIndex == -1) {
    log("no icon selected");
    return refuse(*iconLabel);
  }
  if (selectedColorIndex == -1) {
    log("no color selected");
    return refuse(*colorLabel);
  }
  // The character argument is null because this form starts from typed input, not from an existing
  // character.
  if (delegate != nullptr) delegate->addNewToken(tempName, selectedIconIndex, selectedColorIndex, nullptr);
  dismiss();
}

std::int64_t NewCharacterTokenAlert::numberOfItemsInSection(platform::ui::CollectionView& collection,
                                                            std::int64_t) {
  // The two grids share this data source and are told apart by address; whatever is not the icon
  // grid counts as the colour grid.
  return &collection == iconCV ? std::ssize(highlightedIconStates) : std::ssize(highlightedColorStates);
}

platform::ui::CollectionViewCell*
NewCharacterTokenAlert::cellForItemAt(platform::ui::CollectionView& collection,
                                      platform::ui::IndexPath indexPath) {
  auto& cell = collection.dequeue<NewCharacterTokenCell>(NewCharacterTokenCell::kReuseIdentifier, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (&collection == iconCV) {
    // A dequeued cell may still hold what it last showed, so each branch also clears the property
    // that only the other one fills.
    cell.useCheckmark = false;
    cell.icon->setBackgroundColor(std::nullopt);
    cell.icon->setImage(CWTokenIcons::all()[row].icon());
    // Highlighted means dimmed here: the state is true for entries that are not chosen.
    cell.setHighlighted(highlightedIconStates[row]);
  } else {
    cell.useCheckmark = true;
    cell.icon->setImage(std::nullopt);
    cell.icon->setBackgroundColor(quorin::DuDIvozar::constants::all()[row]);
    cell.setHighlighted(highlightedColorStates[row]);
  }
  return &cell;
}

void NewCharacterTokenAlert::didSelectItemAt(platform::ui::CollectionView& collection,
                                             platform::ui::IndexPath indexPath) {
  if (&collection == iconCV)
    choose(highlightedIconStates, selectedIconIndex, indexPath.row);
  else
    choose(highlightedColorStates, selectedColorIndex, indexPath.row);
  // The whole grid is reloaded because the entry chosen before has to dim as well as the new one
  // light up.
  collection.reloadData();
}

} // namespace velmora
