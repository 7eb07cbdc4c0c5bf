/*
 * Builds the card in code, lays out its rows with constraints and colours it for light or dark
 * mode. The constructor calls `commonInit`, which loads the tree through `nib`; that fills the
 * outlet pointers, and the strips, the tap recognizer and the colours are then set up through
 * them. Nothing may use an outlet before the load. Later appearance changes run
 * `configureDarkMode` again, and a tap on the background goes to the delegate.
 */
#include "app/campaigns/notes/quorin_mf_new_note_alert_view.h"

#include "app/ui/screen_colors.h"

#include <memory>

#include "app/ui/cells/qmf_color_picker_cell.h"
#include "app/ui/cells/qmf_icon_picker_cell.h"
#include "app/ui/padded_text_field.h"
#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/collection_view_flow_layout.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/tap_gesture_recognizer.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::View;

constexpr double kCardWidth = 340;
// The exact sum of the rows: 16 padding, 40 name, 12 gap, 44 icons, 12 gap, 44 colours, 24 double
// gap, 44 button, 16 padding. A change to a row or gap has to be carried over here, or the bottom
// padding changes.
constexpr double kCardHeight = 252;
constexpr double kCardPadding = 16;
constexpr double kRowGap = 12;
constexpr double kNewNoteFieldHeight = 40;
constexpr double kNewNoteButtonHeight = 44;
constexpr double kFieldFontSize = 16;
// Below required: a narrow screen shrinks the card.
constexpr double kPreferredWidthPriority = 750;

// One row of the card, `top` points below the card's top, full width inside the padding.
void placeRow(View& row, View& card, double top, double height) {
  // Turned off so that no constraints derived from the row's frame conflict with the ones below.
  // The trailing constant is negative because it points inwards: a 340-point card leaves a row 340
  // - 32 = 308 wide.
  row.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      row.leadingAnchor().constraintEqualTo(card.leadingAnchor(), kCardPadding),
      row.trailingAnchor().constraintEqualTo(card.trailingAnchor(), -kCardPadding),
      row.topAnchor().constraintEqualTo(card.topAnchor(), top),
      row.heightAnchor().constraintEqualToConstant(height),
  });
}

} // namespace

QuorinMFNewNoteAlertView::QuorinMFNewNoteAlertView(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

QuorinMFNewNoteAlertView::~QuorinMFNewNoteAlertView() {
  platform::foundation::log("deinit QuorinMFNewNoteAlertView");
}

std::unique_ptr<View> QuorinMFNewNoteAlertView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  // The background is a sibling added before the card, not its parent, so the card lies on top and
  // a tap on it is not a tap on the background.
  auto& background = root->add<View>();
  quorin::pinEdges(background, *root);
  auto& card = root->add<quorin::QuorinSoftRoundView>();
  card.setTranslatesAutoresizingMaskIntoConstraints(false);
  // As wide as the card's width allows on a narrow screen, centred.
  auto narrow = card.widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor(), -2 * kCardPadding);
  // On a 390-point root the limit is 358 and the card gets its 340. On a 320-point root the limit
  // is 288; this weaker constraint gives way and the card is 288 wide.
  auto preferred = card.widthAnchor().constraintEqualToConstant(kCardWidth);
  preferred->setPriority(kPreferredWidthPriority);
  platform::ui::LayoutConstraint::activate({
      card.centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      card.centerYAnchor().constraintEqualTo(root->centerYAnchor()),
      card.heightAnchor().constraintEqualToConstant(kCardHeight),
      narrow,
      preferred,
  });
  auto& name = card.add<PaddedTextField>();
  name.setPlaceholder("Note name");
  name.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kFieldFontSize));
  name.layer().setCornerRadius(kStripCornerRadius);
  // The layouts given here are placeholders; `setUpStrip` replaces them with configured ones.
  auto& icons = card.add<platform::ui::CollectionView>(
      platform::graphics::Rect{}, std::make_shared<platform::ui::CollectionViewFlowLayout>());
  auto& colors = card.add<platform::ui::CollectionView>(
      platform::graphics::Rect{}, std::make_shared<platform::ui::CollectionViewFlowLayout>());
  auto& done = card.add<quorin::QuorinButton>();
  done.setTitle("Save");
  done.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kFieldFontSize));
  done.setTitleColor(Color::white());
  done.setBackgroundColor(Color::fromRgb255(175, 104, 192));
  // `top` runs through 16, 68, 124 and 192; the button is set apart from the colours by a double
  // gap.
  double top = kCardPadding;
  placeRow(name, card, top, kNewNoteFieldHeight);
  top += kNewNoteFieldHeight + kRowGap;
  placeRow(icons, card, top, kCellSize);
  top += kCellSize + kRowGap;
  placeRow(colors, card, top, kCellSize);
  top += kCellSize + kRowGap + kRowGap;
  placeRow(done, card, top, kNewNoteButtonHeight);
  // The outlets are plain pointers into the tree that `root` owns, so they last as long as that
  // tree. An owner of another type still gets the tree, with no outlets set.
  if (auto* view = owner.as<QuorinMFNewNoteAlertView>()) {
    view->backer = &background;
    view->alertBacker = &card;
    view->nameTF = &name;
    view->iconCV = &icons;
    view->colorCV = &colors;
    view->doneButton = &done;
  }
  return root;
}

// Each call makes a new layout, so the two strips share none. Cells are as high as the strip's
// row, which leaves room for one line of them.
void QuorinMFNewNoteAlertView::setUpStrip(platform::ui::CollectionView& strip) {
  auto layout = std::make_shared<platform::ui::CollectionViewFlowLayout>();
  layout->setItemSize({kCellSize, kCellSize});
  layout->setSectionInset({0, kStripInset, 0, kStripInset});
  layout->setScrollDirection(platform::ui::CollectionViewFlowLayout::ScrollDirection::horizontal);
  layout->setMinimumInteritemSpacing(0);
  strip.setCollectionViewLayout(layout, false);
  strip.layer().setCornerRadius(kStripCornerRadius);
}

// Runs inside the constructor, where virtual calls stop at this class: a subclass's override of
// this method or of `configureDarkMode` is not reached from here.
void QuorinMFNewNoteAlertView::commonInit() {
  contentView = &loadProgramContentView(*this, "QuorinMFNewNoteAlertView", &QuorinMFNewNoteAlertView::nib);
  quorin::pinEdges(*contentView, *this);
  setUpStrip(*iconCV);
  iconCV->registerNib(QMFIconPickerCell::nib(), QMFIconPickerCell::kReuseIdentifier);
  setUpStrip(*colorCV);
  colorCV->registerNib(QMFColorPickerCell::nib(), QMFColorPickerCell::kReuseIdentifier);
  nameTF->setText("");
  backer->addGestureRecognizer(std::make_shared<platform::ui::TapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  appearanceObserver_ =
      platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) { configureDarkMode(); });
  // The direct call sets the first colours without waiting for a change of appearance.
  configureDarkMode();
}

// Field colours in dark mode come from the card's: each channel is raised by 30, so (53, 65, 71)
// gives (83, 95, 101).
void QuorinMFNewNoteAlertView::configureDarkMode() {
  const bool dark = quorin::Quorin::actions().isDarkMode();
  alertBacker->setBackgroundColor(dark ? screen_colors::kDarkSurface : Color::white());
  const Color fields = dark ? screen_colors::kDarkSurface.lightened(30) : screen_colors::kLightSurface;
  // The casts give the three pointers one type, which the braced list needs to be deduced.
  for (View* view : {static_cast<View*>(iconCV), static_cast<View*>(colorCV), static_cast<View*>(nameTF)})
    view->setBackgroundColor(fields);
  nameTF->setTextColor(dark ? Color::white() : Color::black());
}

void QuorinMFNewNoteAlertView::didTappedOnBackgroundView() {
  if (delegate != nullptr) delegate->dismiss();
}

} // namespace velmora
