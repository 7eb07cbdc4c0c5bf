/*
 * Lets the user pick an icon and a colour from two grids in a dialog over a dimmed background. One
 * object is data source and delegate of both grids, so the callbacks tell them apart by address. A
 * tap updates the grid's highlight states, reports the index to the delegate and reloads that
 * grid, while the dialog stays open for further picks. Tapping the background dismisses it.
 */
#include "app/web/icon_selection_alert.h"

#include "app/ui/window_overlay.h"
#include "app/web/web_look.h"

#include "app/ui/cells/new_character_token_cell.h"
#include "app/ui/views/discard_view.h"
#include "app/universal/web/character_web_store.h"
#include "app/universal/web/cw_token_icons.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/du_di_vozar.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <cassert>

namespace velmora {

namespace {

using namespace web_look;

using platform::graphics::Color;
using platform::graphics::Rect;

} // namespace

IconSelectionAlert::IconSelectionAlert(std::int64_t iconIndex, std::int64_t colorIndex) {
  setFrame(windowBounds());
  highlightedIconStates = CWTokenIcons::highlightStates();
  highlightedColorStates.assign(quorin::DuDIvozar::constants::all().size(), true);
  choose(highlightedIconStates, selectedIconIndex, CWTokenIcons::clampedId(iconIndex));
  // Both starting indexes are clamped before they are used to mark a choice in the state lists.
  choose(highlightedColorStates, selectedColorIndex, clampedColorIndex(colorIndex));
  backgroundView = &add<platform::ui::View>(bounds());
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(0.6);
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  dialogView = &add<platform::ui::View>();
  dialogView->layer().setCornerRadius(6);
  dialogView->setClipsToBounds(true);
  iconTitle_ = &addTitle("Select an Icon");
  iconCV = &addGrid(iconLayout_);
  colorTitle_ = &addTitle("Select a Color");
  colorCV = &addGrid(colorLayout_);
  // Sizes the dialog first, because belowScreen needs its height.
  layoutSubviews();
  dialogView->setCenter(belowScreen());
  const QPointer<IconSelectionAlert> self(this);
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  // The handler defers its work to the main queue, so the alert may be gone by then; the guarded
  // pointer is checked there. Otherwise the alert takes the window's new bounds and lays itself
  // out again.
  transitionObserver_ = singleton.notificationCenter().observe(
      singleton.notification, nullptr, [self](const platform::foundation::Notification&) {
        platform::services::MainQueue::main().async([self] {
          if (!self) return;
          self->setFrame(windowBounds());
          self->layoutSubviews();
        });
      });
}

IconSelectionAlert::~IconSelectionAlert() {
  platform::foundation::log("deinit IconSelectionAlert");
}

IconSelectionAlert& IconSelectionAlert::make(std::int64_t iconIndex, std::int64_t colorIndex) {
  platform::ui::View* host = overlayHost();
  assert(host != nullptr && "the icon picker needs a window to show on");
  return host->add<IconSelectionAlert>(iconIndex, colorIndex);
}

platform::ui::Label& IconSelectionAlert::addTitle(const char* text) {
  auto& label = dialogView->add<platform::ui::Label>();
  label.setText(text);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 20));
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setTextColor(Color::white());
  label.setNumberOfLines(0);
  return label;
}

platform::ui::CollectionView&
IconSelectionAlert::addGrid(std::shared_ptr<platform::ui::CollectionViewFlowLayout>& layout) {
  // The layout is handed back through the parameter because layoutSubviews sets its item size
  // later, whenever the bounds change.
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

// Stacks titles and grids from the top, each placed from the one above, and takes the dialog's
// height from the last. On a phone 400 wide the cell side is (400 - 96) / 4 = 76, each grid is 2 *
// 76 + 24 = 176 high, and the dialog ends at 500. The 24 covers the insets of 8 above and below
// plus 8 between two rows.
void IconSelectionAlert::layoutSubviews() {
  View::layoutSubviews();
  const Rect whole = bounds();
  backgroundView->setFrame(whole);
  const bool iPad = quorin::Quorin::actions().isIPad();
  const double width = iPad ? 0.75 * whole.width() : whole.width();
  double side = (whole.width() - 16 - 80) * 0.25;
  if (iPad) side *= whole.height() > whole.width() ? 0.5 : 0.375;
  // Bounds narrower than 96, such as empty ones, would make the side negative; the floor keeps the
  // item size positive.
  side = std::max(side, 1.0);
  iconLayout_->setItemSize({side, side});
  colorLayout_->setItemSize({side, side});
  iconTitle_->setFrame({8, 8, width - 16, 30});
  iconCV->setFrame({32, iconTitle_->frame().maxY() + 16, width - 64, 2 * side + 24});
  colorTitle_->setFrame({32, iconCV->frame().maxY() + 16, width - 64, 30});
  colorCV->setFrame({32, colorTitle_->frame().maxY() + 16, width - 64, 2 * side + 24});
  const platform::graphics::Point center = dialogView->center();
  dialogView->setBounds({0, 0, width, colorCV->frame().maxY() + 32});
  // Once attached, the dialog is centred on every layout; before that it keeps the centre it had.
  dialogView->setCenter(superview() != nullptr ? whole.center() : center);
}

// Puts the dialog's top edge on the lower screen edge: with 800 of height and a dialog of 500 the
// centre is at 1050.
platform::graphics::Point IconSelectionAlert::belowScreen() const {
  return {bounds().midX(), bounds().height() + dialogView->bounds().height() / 2};
}

void IconSelectionAlert::show(bool animated) {
  platform::ui::View* host = overlayHost();
  if (host == nullptr) return;
  backgroundView->setAlpha(0);
  if (superview() != host) host->addSubview(this);
  host->bringSubviewToFront(this);
  // Comes after attaching, since a layout pass with a superview would centre the dialog and leave
  // nothing to slide in.
  dialogView->setCenter(belowScreen());
  const platform::graphics::Point middle = bounds().center();
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    dialogView->setCenter(middle);
    return;
  }
  const QPointer<IconSelectionAlert> self(this);
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(kShownAlpha);
  });
  View::animateSpring(0.33, 0, 0.7, 10, {}, [self, middle] {
    if (self) self->dialogView->setCenter(middle);
  });
}

// Slides the dialog out and removes the alert when the spring completes. If a second tap starts
// another dismissal, the superview check makes the later completion do nothing.
void IconSelectionAlert::dismiss(bool animated) {
  const QPointer<IconSelectionAlert> self(this);
  const auto leave = [self](bool) {
    if (self && self->superview() != nullptr) discardView(*self);
  };
  if (!animated) return leave(true);
  const platform::graphics::Point below = belowScreen();
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  View::animateSpring(
      0.33, 0, 1, 10, {},
      [self, below] {
        if (self) self->dialogView->setCenter(below);
      },
      leave);
}

void IconSelectionAlert::didTappedOnBackgroundView() {
  dismiss(true);
}

// The counts come from the state lists, and cellForItemAt uses the same row for the icons and
// colours, so each list must be as long as its catalogue.
std::int64_t IconSelectionAlert::numberOfItemsInSection(platform::ui::CollectionView& collection,
                                                        std::int64_t) {
  if (&collection == iconCV) return std::ssize(highlightedIconStates);
  if (&collection == colorCV) return std::ssize(highlightedColorStates);
  return 0;
}

platform::ui::CollectionViewCell* IconSelectionAlert::cellForItemAt(platform::ui::CollectionView& collection,
                                                                    platform::ui::IndexPath indexPath) {
  auto& cell = collection.dequeue<NewCharacterTokenCell>(NewCharacterTokenCell::kReuseIdentifier, indexPath);
  const auto row = static_cast<std::size_t>(indexPath.row);
  // Cells are reused, so each branch sets all the same properties and clears the one it does not
  // need; otherwise an old image or colour could remain.
  if (&collection == iconCV) {
    cell.useCheckmark = false;
    cell.icon->setBackgroundColor(std::nullopt);
    cell.icon->setImage(CWTokenIcons::all()[row].icon());
    cell.setHighlighted(highlightedIconStates[row]);
  } else {
    cell.useCheckmark = true;
    cell.icon->setImage(std::nullopt);
    cell.icon->setBackgroundColor(quorin::DuDIvozar::constants::all()[row]);
    cell.setHighlighted(highlightedColorStates[row]);
  }
  return &cell;
}

// The delegate gets one index per tap and nullopt for the other, so it can tell an icon choice
// from a colour choice.
void IconSelectionAlert::didSelectItemAt(platform::ui::CollectionView& collection,
                                         platform::ui::IndexPath indexPath) {
  if (&collection == iconCV) {
    choose(highlightedIconStates, selectedIconIndex, indexPath.row);
    if (delegate != nullptr) delegate->iconSelectionChanged(indexPath.row, std::nullopt);
  } else {
    choose(highlightedColorStates, selectedColorIndex, indexPath.row);
    if (delegate != nullptr) delegate->iconSelectionChanged(std::nullopt, indexPath.row);
  }
  // Reloaded after choose, so that the cells read the new highlight states.
  collection.reloadData();
}

} // namespace velmora
