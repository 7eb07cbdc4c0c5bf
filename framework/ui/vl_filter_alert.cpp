/*
 * Shows a sheet of filter blocks with a reset and an action button, and reports the choices once
 * the sheet has disappeared. The views are built in code: nibBundle registers a builder that
 * creates them and stores pointers to them in the alert, so methods that use those pointers need
 * the view loaded first. Callers then add or update blocks, each of which keeps its own selection.
 * Pressing the action button only marks the sheet as confirmed and dismisses it; viewDidDisappear
 * gathers the states and strings from the blocks and passes them to the delegate.
 */
#include "framework/ui/vl_filter_alert.h"

#include <algorithm>

#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/kit/view_transition_singleton.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/vl_search_alert_view.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"

namespace quorin {

using platform::graphics::Color;
using platform::graphics::Rect;

namespace {

constexpr double kFilterMargin = 16;
constexpr double kButtonHeight = 44;
// Used both as the stack's spacing and in the height summed by hand in layoutSubviews; the two
// must agree or the last block would not fit the stack's frame.
constexpr double kBlockSpacing = 8;

// The sheet: blocks scroll above a row of the reset and action buttons.
class FilterSheetContent : public platform::ui::View {
public:
  // Only the reference is stored here. The alert's view pointers are filled in after this
  // constructor, by buildSheetNib, and must be set before the first layout.
  explicit FilterSheetContent(VLFilterAlert& alert) : alert_(alert) {}

  // Places everything by frame. For a 400 by 600 sheet that is not on a phone, the buttons start
  // at y 600 - 44 - 16 = 540, reset at x 16 and action at x 76 with width 308, and the scroll view
  // takes the 532 points above. The max calls keep sizes from going negative in a very small
  // sheet.
  void layoutSubviews() override {
    View::layoutSubviews();
    const double width = bounds().width();
    const double height = bounds().height();
    // A phone's sheet reaches the home indicator: its buttons keep above it, where the bottom
    // buttons of a picker opened over the sheet stand too.
    const bool reachesHomeIndicator =
        platform::ui::Device::current().idiom() == platform::ui::UserInterfaceIdiom::phone;
    const double bottomGap = kFilterMargin + (reachesHomeIndicator ? searchAlertBottomInset() : 0);
    const double buttonsTop = std::max(0.0, height - kButtonHeight - bottomGap);
    alert_.resetButton->setFrame(Rect(kFilterMargin, buttonsTop, kButtonHeight, kButtonHeight));
    alert_.actionButton->setFrame(Rect(2 * kFilterMargin + kButtonHeight, buttonsTop,
                                       std::max(0.0, width - 3 * kFilterMargin - kButtonHeight),
                                       kButtonHeight));
    alert_.scrollview->setFrame(Rect(0, 0, width, std::max(0.0, buttonsTop - kFilterMargin / 2)));
    const double stackWidth = std::max(0.0, width - 2 * kFilterMargin);
    // Each block adds its height plus one gap, and the surplus gap comes off at the end: heights
    // 100 and 60 give 108 + 68 - 8 = 168. With no blocks the sum would be -8, hence the clamp to
    // 0.
    double stackHeight = 0;
    for (const auto* block : alert_.stack->arrangedSubviews())
      stackHeight += block->sizeThatFits({stackWidth, 0}).height + kBlockSpacing;
    alert_.stack->setFrame(
        Rect(kFilterMargin, kFilterMargin, stackWidth, std::max(0.0, stackHeight - kBlockSpacing)));
    // Adds the lower margin to match the upper one; a stack of 168 gives 16 + 168 + 16 = 200.
    alert_.scrollview->setContentSize({width, alert_.stack->frame().maxY() + kFilterMargin});
  }

private:
  VLFilterAlert& alert_;
};

// The returned root holds all the views, while the alert keeps plain pointers into it. An owner of
// another type gets an empty view and no pointers are set.
std::unique_ptr<platform::ui::View> buildSheetNib(const platform::ui::NibOwner& owner) {
  auto* alert = owner.as<VLFilterAlert>();
  if (!platform::foundation::check(alert != nullptr, "the filter sheet's nib is loaded for a filter sheet"))
    return std::make_unique<platform::ui::View>();
  auto root = std::make_unique<FilterSheetContent>(*alert);
  alert->scrollview = &root->add<platform::ui::ScrollView>();
  // The stack goes inside the scroll view, so blocks scroll while the buttons, added to the root,
  // stay put.
  alert->stack = &alert->scrollview->add<platform::ui::StackView>();
  alert->stack->setAxis(platform::ui::LayoutAxis::vertical);
  alert->stack->setSpacing(kBlockSpacing);
  alert->resetButton = &root->add<QuorinButton>();
  alert->resetButton->setBackgroundColor(kDarkSurfaceColor);
  alert->actionButton = &root->add<QuorinButton>();
  alert->actionButton->setBackgroundColor(kDefaultTagColor);
  alert->actionButton->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 17));
  alert->resetButton->addTarget(alert, platform::ui::ControlEvent::touchUpInside,
                                [alert](platform::ui::Control&) { alert->resetFilterPressed(); });
  alert->actionButton->addTarget(alert, platform::ui::ControlEvent::touchUpInside,
                                 [alert](platform::ui::Control&) { alert->filterPressed(); });
  return root;
}

// Gives null for a view that is not a filter block, which the callers test for.
VLFilterBlockView* blockIn(platform::ui::View* view) {
  return dynamic_cast<VLFilterBlockView*>(view);
}

} // namespace

// These defaults do nothing, so a delegate overrides only the form of result it wants. On
// finishing, all three FinishedWith forms are called, so one that overrides several is told
// several times.
void VLFilterAlertDelegate::VLFilterAlertPressed(std::int64_t, std::int64_t, std::optional<bool>) {}
void VLFilterAlertDelegate::VLFilterAlertFinishedWith(std::int64_t,
                                                      const std::vector<std::vector<std::string>>&) {}
void VLFilterAlertDelegate::VLFilterAlertFinishedWith(std::int64_t, const std::vector<std::vector<bool>>&) {}
void VLFilterAlertDelegate::VLFilterAlertFinishedWith(std::int64_t, const std::vector<std::vector<bool>>&,
                                                      const std::vector<std::vector<std::string>>&) {}
// An empty optional differs from an empty list, which would be an actual answer with no states.
std::optional<std::vector<bool>> VLFilterAlertDelegate::VLFilterAlertGetSelectedStatesFor(std::int64_t) {
  return std::nullopt;
}
std::optional<std::vector<std::string>>
VLFilterAlertDelegate::VLFilterAlertGetSelectedStringsFor(std::int64_t) {
  return std::nullopt;
}
void VLFilterAlertDelegate::VLFilterAlertResetPressed(VLFilterAlert&) {}

// The builder is registered before the bundle is handed out, so the nib name is known by the time
// a controller loads from it.
const platform::ui::Bundle* VLFilterAlert::nibBundle() {
  libraryNib(nibName, buildSheetNib);
  return &libraryBundle();
}

VLFilterAlert::VLFilterAlert(std::string nib, const platform::ui::Bundle* bundle)
    : ViewController(std::move(nib), bundle) {}

// The base call comes first; setUpView then uses resetButton, which exists only once the nib has
// been built.
void VLFilterAlert::viewDidLoad() {
  ViewController::viewDidLoad();
  setUpView();
}

void VLFilterAlert::setUpView() {
  resetButton->setImage(ZiVUzeri(ZiVUzeri::reset).template_());
  resetButton->setTintColor(Color::white());
  view()->setBackgroundColor(Quorin::actions().isDarkMode() ? kDarkSurfaceColor : Color::white());
}

// Needs the loaded view, since actionButton comes from the nib. Without a colour the current
// background stays.
void VLFilterAlert::setActionButton(const std::string& title, std::optional<Color> color) {
  actionButton->setTitle(title);
  if (color) actionButton->setBackgroundColor(*color);
}

void VLFilterAlert::addFilter(const std::string& name, const std::vector<std::string>& options,
                              const std::optional<std::vector<std::string>>& selected,
                              std::optional<Color> color, const std::optional<std::vector<Color>>& colors,
                              const std::optional<std::vector<bool>>& states, bool toggleOption,
                              bool settingsOption, bool infoOption, bool singleSelect,
                              bool canToggleSingleOff, VLFilterBlockDelegate* blockDelegate, bool addOption,
                              bool isToggleable) {
  if (!platform::foundation::check(isViewLoaded(), "blocks are added once the sheet is presented")) return;
  // No options means no block, and later blocks move up: after adding A, an empty filter and B, B
  // has index 1 for updateFilter.
  if (options.empty()) return;
  auto& block = stack->add<VLFilterBlockView>();
  block.delegate = blockDelegate;
  // Read before the block is arranged, so it counts the earlier blocks: the first gets 0, the
  // second 1, matching updateFilter's index.
  block.setTag(static_cast<std::int64_t>(stack->arrangedSubviews().size()));
  stack->addArrangedSubview(&block);
  // The argument order differs from this method's: `selected` follows `states`, and `addOption`
  // comes before `infoOption`. Neighbouring bools would swap without a compile error.
  block.setUpBlock(name, options, color, colors, states, selected, toggleOption, settingsOption, addOption,
                   infoOption, singleSelect, canToggleSingleOff, true, isToggleable);
  // The root sets the stack's frame and the scrollable height by hand, so it must lay out again
  // when a block is added.
  view()->setNeedsLayout();
}

void VLFilterAlert::updateFilter(
    std::int64_t index, const std::string& name, const std::vector<std::string>& options,
    const std::optional<std::vector<std::string>>& selected, std::optional<Color> color,
    const std::optional<std::vector<Color>>& colors, const std::optional<std::vector<bool>>& states,
    bool toggleOption, bool settingsOption, bool infoOption, bool singleSelect, bool canToggleSingleOff,
    VLFilterBlockDelegate* /*delegate: the block keeps its own*/, bool addOption, bool isToggleable) {
  if (!platform::foundation::check(isViewLoaded(), "blocks are updated once the sheet is presented")) return;
  const auto& arranged = stack->arrangedSubviews();
  // Checked while still signed; a negative index cast to size_t would become a huge one.
  if (index < 0 || index >= static_cast<std::int64_t>(arranged.size())) return;
  auto* block = blockIn(arranged[static_cast<std::size_t>(index)]);
  if (block == nullptr) return;
  // Sets up the existing block again in place, so its position, tag and delegate stay. Unlike
  // addFilter, an empty option list is passed on.
  block->setUpBlock(name, options, color, colors, states, selected, toggleOption, settingsOption, addOption,
                    infoOption, singleSelect, canToggleSingleOff, true, isToggleable);
  view()->setNeedsLayout();
}

// Turns off every state, so {true, false, true} becomes three times false, and lays the tags out
// again. Blocks with singleToggle keep their choice. The delegate is told once, after the last
// block, even if none changed.
void VLFilterAlert::resetFilters() {
  for (auto* arranged : stack->arrangedSubviews()) {
    auto* block = blockIn(arranged);
    if (block == nullptr || block->list->singleToggle) continue;
    std::fill(block->list->states.begin(), block->list->states.end(), false);
    block->list->layoutTags();
  }
  if (delegate != nullptr) delegate->VLFilterAlertResetPressed(*this);
}

void VLFilterAlert::filterPressed() {
  // Must be set before dismissing, because viewDidDisappear reads it to decide whether to report.
  filterWasPressed_ = true;
  dismiss(true, [] {});
}

void VLFilterAlert::resetFilterPressed() {
  resetFilters();
}

// Reporting depends on the sheet disappearing, not on the button: unless requireFilterPress is
// set, closing it another way reports too. dismissCompletion runs first and in either case, even
// when the report is then withheld.
void VLFilterAlert::viewDidDisappear(bool animated) {
  ViewController::viewDidDisappear(animated);
  if (dismissCompletion) dismissCompletion();
  if (requireFilterPress && !filterWasPressed_) {
    platform::foundation::log("requireFilterPress : true, filterWasPressed : false");
    return;
  }
  // Both lists get one entry per arranged view, empty for one that is not a block, so entry i in
  // each belongs to the same index that updateFilter takes.
  std::vector<std::vector<bool>> states;
  std::vector<std::vector<std::string>> strings;
  for (auto* arranged : stack->arrangedSubviews()) {
    const auto* block = blockIn(arranged);
    states.push_back(block != nullptr ? block->getStates() : std::vector<bool>{});
    strings.push_back(block != nullptr ? block->getSelected() : std::vector<std::string>{});
  }
  if (delegate == nullptr) return;
  delegate->VLFilterAlertFinishedWith(tag, states);
  delegate->VLFilterAlertFinishedWith(tag, strings);
  delegate->VLFilterAlertFinishedWith(tag, states, strings);
}

void VLFilterAlert::viewWillTransition(platform::graphics::Size size) {
  ViewController::viewWillTransition(size);
  ViewTransitionSingleton::shared().post(size);
}

} // namespace quorin
