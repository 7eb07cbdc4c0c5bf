/*
 * Builds the search alert's body in code and keeps its colours current. The constructor hands
 * `buildSearchBody` to `loadContentView`; it creates the panel, lets `buildHeader` and
 * `buildOptions` fill it and the space below, and stores the views in the body's outlets. Later
 * work goes through those outlets, so loading must come before cell registration and colouring.
 * `configureDarkMode` runs at the end of that setup and again from the appearance observer. The
 * destructor unhooks the table and search bar while they still exist.
 */
#include "framework/ui/vl_search_alert_view.h"

#include <array>

#include "framework/kit/edge_pinning.h"
#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/quorin_exp_search_cell.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/search_bar_styling.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/window.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr Color kDefaultButtonColor = Color::fromRgb255(241, 90, 37);
constexpr Color kSearchFieldLight = Color::fromRgb255(240, 240, 240);
// Components here are fractions of 1, unlike the 0 to 255 values given to `fromRgb255` above; two
// thirds is about 170 on that scale.
constexpr Color kPlatformLightGrey = Color(2.0 / 3, 2.0 / 3, 2.0 / 3);
constexpr double kSearchFieldTextSize = 17;
constexpr double kSearchTitleSize = 20;

// The body's layout, in points.
constexpr double kPanelSide = 16;
constexpr double kPanelTop = 24;
constexpr double kSearchPanelInset = 12;
constexpr double kRoundButton = 44;
constexpr double kGap = 8;
constexpr double kOptionHeight = 52;
constexpr double kOptionSpacing = 12;

QuorinButton& roundSearchButton(View& parent, ZiVUzeri::Case icon) {
  auto& button = addConstrained<QuorinButton>(parent);
  // Template rendering keeps only the icon's shape, so the white tint set next decides its colour.
  button.setImage(ZiVUzeri(icon).icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
  button.setTintColor(Color::white());
  button.setBackgroundColor(kDefaultButtonColor);
  return button;
}

// Lays out the panel from top to bottom: button row, search bar, table. The table takes whatever
// height is left, because its top hangs on the bar and its bottom on the panel.
void buildHeader(VLSearchAlertView& body, QuorinSoftRoundView& panel) {
  auto& cancel = roundSearchButton(panel, ZiVUzeri::cancel);
  auto& confirm = roundSearchButton(panel, ZiVUzeri::checkmark);
  // Hidden, yet its anchors still hold the title's right edge. The title therefore has 12 + 44 + 8
  // = 64 points on both sides and stays centred in the panel whether or not this button shows.
  confirm.setHidden(true);
  auto& title = addConstrained<platform::ui::Label>(panel);
  title.setFont(platform::ui::FontLibrary::font("Montserrat-Bold", kSearchTitleSize));
  title.setTextAlignment(platform::ui::TextAlignment::center);
  // Room for a title given in two lines, such as the encounter picker's.
  title.setNumberOfLines(2);
  auto& bar = addConstrained<platform::ui::SearchBar>(panel);
  auto& table = addConstrained<platform::ui::TableView>(panel);
  // Trailing and bottom pins name the outer view first, which lets the insets be written as
  // positive constants.
  LayoutConstraint::activate({
      cancel.leadingAnchor().constraintEqualTo(panel.leadingAnchor(), kSearchPanelInset),
      cancel.topAnchor().constraintEqualTo(panel.topAnchor(), kSearchPanelInset),
      cancel.widthAnchor().constraintEqualToConstant(kRoundButton),
      cancel.heightAnchor().constraintEqualToConstant(kRoundButton),
      panel.trailingAnchor().constraintEqualTo(confirm.trailingAnchor(), kSearchPanelInset),
      confirm.topAnchor().constraintEqualTo(cancel.topAnchor()),
      confirm.widthAnchor().constraintEqualToConstant(kRoundButton),
      confirm.heightAnchor().constraintEqualToConstant(kRoundButton),
      title.leadingAnchor().constraintEqualTo(cancel.trailingAnchor(), kGap),
      confirm.leadingAnchor().constraintEqualTo(title.trailingAnchor(), kGap),
      title.centerYAnchor().constraintEqualTo(cancel.centerYAnchor()),
      bar.topAnchor().constraintEqualTo(cancel.bottomAnchor(), kGap),
      bar.leadingAnchor().constraintEqualTo(panel.leadingAnchor(), kGap),
      panel.trailingAnchor().constraintEqualTo(bar.trailingAnchor(), kGap),
      bar.heightAnchor().constraintEqualToConstant(platform::ui::SearchBar::defaultHeight),
      table.topAnchor().constraintEqualTo(bar.bottomAnchor()),
      table.leadingAnchor().constraintEqualTo(panel.leadingAnchor()),
      table.trailingAnchor().constraintEqualTo(panel.trailingAnchor()),
      panel.bottomAnchor().constraintEqualTo(table.bottomAnchor(), kSearchPanelInset),
  });
  body.cancel = &cancel;
  body.confirm = &confirm;
  body.title = &title;
  body.searchBar = &bar;
  body.table = &table;
}

// Creates the option row below the panel, collapsed at first. Whoever shows an option has to
// unhide the button and also raise `optionStackSpacing`, since either step alone leaves nothing
// visible.
void buildOptions(VLSearchAlertView& body, View& root, QuorinSoftRoundView& panel) {
  auto& area = addConstrained<View>(root);
  // The stack keeps its 52 points even while the area is 0 high; clipping is what hides the
  // overflow.
  area.setClipsToBounds(true);
  auto& stack = addConstrained<platform::ui::StackView>(area);
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setDistribution(platform::ui::StackView::Distribution::fillEqually);
  stack.setSpacing(kOptionSpacing);
  std::array<QuorinButton*, 3> options{};
  for (std::int64_t tag = 0; tag < 3; ++tag) {
    auto& option = stack.add<QuorinButton>();
    stack.addArrangedSubview(&option);
    // Tags count from 0 while the outlets count from 1: `option1` carries tag 0 and `option3` tag
    // 2.
    option.setTag(tag);
    option.setHidden(true);
    option.setBackgroundColor(kDefaultButtonColor);
    option.setTitleColor(Color::white());
    option.titleLabel()->setFont(
        platform::ui::FontLibrary::font("Montserrat-SemiBold", kSearchFieldTextSize));
    options[static_cast<std::size_t>(tag)] = &option;
  }
  // Both constraints are kept in the body so that their constants can be changed after the layout
  // is built.
  body.optionStackSpacing = area.heightAnchor().constraintEqualToConstant(0);
  // The safe-area inset is read once, at build time. With an inset of 34 the gap is 34 + 16 = 50,
  // and without a key window it is 16.
  body.optionStackBackerSpacing =
      area.topAnchor().constraintEqualTo(panel.bottomAnchor(), searchAlertBottomInset() + kPanelSide);
  LayoutConstraint::activate({
      area.leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      area.trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      area.bottomAnchor().constraintEqualTo(root.bottomAnchor()),
      body.optionStackSpacing,
      body.optionStackBackerSpacing,
      stack.topAnchor().constraintEqualTo(area.topAnchor()),
      stack.leadingAnchor().constraintEqualTo(area.leadingAnchor(), kPanelSide),
      area.trailingAnchor().constraintEqualTo(stack.trailingAnchor(), kPanelSide),
      stack.heightAnchor().constraintEqualToConstant(kOptionHeight),
  });
  body.option1 = options[0];
  body.option2 = options[1];
  body.option3 = options[2];
}

std::unique_ptr<View> buildSearchBody(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* body = owner.as<VLSearchAlertView>();
  if (!platform::foundation::check(body != nullptr, "the search alert's nib is loaded for its body"))
    return root;
  auto& panel = addConstrained<QuorinSoftRoundView>(*root);
  // The panel gets no bottom pin here. Its height follows from the option area, which is pinned to
  // the root's bottom: in a root 800 high with a gap of 50 and no options, the panel is 800 - 24 -
  // 50 = 726 high.
  LayoutConstraint::activate({
      panel.leadingAnchor().constraintEqualTo(root->leadingAnchor(), kPanelSide),
      root->trailingAnchor().constraintEqualTo(panel.trailingAnchor(), kPanelSide),
      panel.topAnchor().constraintEqualTo(root->topAnchor(), kPanelTop),
  });
  body->backer = &panel;
  buildHeader(*body, panel);
  buildOptions(*body, *root, panel);
  // A plain pointer beside the returned `unique_ptr`: ownership goes to the caller, and the outlet
  // only lets `layoutSubviews` reach the root.
  body->contentView = root.get();
  return root;
}

} // namespace

double searchAlertBottomInset() {
  const platform::ui::Window* window = platform::ui::Window::keyWindow();
  return window == nullptr ? 0 : window->safeAreaInsets().bottom;
}

// The observer is set last because its callback writes through outlets that `commonInit` fills.
// During construction the virtual `configureDarkMode` resolves to this class's version, so a
// subclass override takes effect only from later calls.
VLSearchAlertView::VLSearchAlertView(Rect frame) : View(frame) {
  commonInit();
  appearanceObserver_ =
      platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) { configureDarkMode(); });
}

// The child views are freed by the base class after this body has run, so the outlets are still
// valid here, and neither view can call back into a delegate or data source during teardown.
VLSearchAlertView::~VLSearchAlertView() {
  table->setDataSource(nullptr);
  table->setDelegate(nullptr);
  searchBar->setDelegate(nullptr);
}

void VLSearchAlertView::commonInit() {
  loadContentView(*this, "VLSearchAlertView", buildSearchBody);
  if (isDebugging) platform::foundation::log("-------------- debugging VLSearchAlertView -------------- ");
  // Code that dequeues rows must use these same two identifiers.
  table->registerNib(QuorinSearchCell::nib(), "tileCell");
  table->registerNib(QuorinExpSearchCell::nib(), "expTileCell");
  configureDarkMode();
}

void VLSearchAlertView::configureDarkMode() {
  const bool dark = Quorin::actions().isDarkMode();
  const Color panel = dark ? kDarkSurfaceColor : Color::white();
  // In dark mode the field is a lighter shade of the panel colour, which keeps it distinguishable
  // from the panel around it.
  const Color field = dark ? kDarkSurfaceColor.lightened(30) : kSearchFieldLight;
  backer->setBackgroundColor(panel);
  table->setBackgroundColor(panel);
  // The bar's background matches the panel, so only the field inside it stands out.
  searchBar->setBackgroundImage(Image::filled(panel));
  searchBar->setBarTintColor(field);
  setSearchFieldBackgroundColor(*searchBar, field);
  setSearchIconColor(*searchBar, dark ? Color::white() : kPlatformLightGrey);
  // Unlike the two calls above, this one is not passed the search bar.
  setSearchTextAppearance(platform::ui::FontLibrary::font("Montserrat-SemiBold", kSearchFieldTextSize),
                          dark ? Color::white() : Color::black());
  title->setTextColor(dark ? Color::white() : Color::black());
}

void VLSearchAlertView::layoutSubviews() {
  // The nib's root follows the body's size; the constraints place everything inside it.
  contentView->setFrame(bounds());
  // Runs after the root has its new frame, so the base layout works with the current size.
  View::layoutSubviews();
}

} // namespace quorin
