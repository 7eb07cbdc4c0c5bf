/*
 * Builds the block's view tree, places it by fixed offsets and feeds the tag list from the last
 * set-up. The constructor runs `loadNib` first, which fills the outlets and hooks up the buttons;
 * the other methods rely on those outlets being set. `setUpBlock` reduces its arguments to one
 * vector of states, stores the set-up, sets the list's modes and ends in `redraw`, which hands it
 * all to the list. From then on the list holds the live states: select all and deselect all write
 * there, the getters read there, and tag presses come back through `ZAVButtonListPressed`.
 */
#include "framework/ui/vl_filter_block_view.h"

#include <algorithm>

#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/font_library.h"

namespace quorin {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Button;

namespace {

constexpr std::string_view kFilterBlockNibName = "VLFilterBlockView";
constexpr double kFilterPanelInset = 8;
constexpr double kContentInset = 24;
constexpr double kHeaderTop = 14;
constexpr double kHeaderHeight = 28;
constexpr double kFilterIconSide = 28;
constexpr double kIconSpacing = 6;
// The header ends at 14 + 28 = 42, so the tags start 10 below it. A change to the header's top or
// height has to be carried over here by hand.
constexpr double kListTop = 52;
// Used only when measuring: the space under the tags exists because `sizeThatFits` asks for it,
// not because the layout reserves it.
constexpr double kBottomInset = 20;

// Layout and measuring both take the tags' width from here, so the rows wrap the same way in both.
// A block 360 wide gives 312; one narrower than 48 gives 0 instead of a negative width.
double listWidth(double blockWidth) {
  return std::max(0.0, blockWidth - 2 * kContentInset);
}

// Places the panel, the header row and the list from the block's bounds.
class FilterBlockContent : public platform::ui::View {
public:
  explicit FilterBlockContent(VLFilterBlockView& block) : block_(block) {}

  void layoutSubviews() override {
    View::layoutSubviews();
    const double width = bounds().width();
    const Rect panel = bounds().insetBy(
        {kFilterPanelInset / 2, kFilterPanelInset, kFilterPanelInset / 2, kFilterPanelInset});
    block_.backer->setFrame(panel);
    block_.cover->setFrame(panel);
    std::size_t shown = 0;
    // Hidden icons take no room, so the title grows into the space they leave.
    for (const auto* icon : block_.options->arrangedSubviews())
      shown += icon->isHidden() ? 0 : 1;
    // Two visible icons need 2 * (28 + 6) - 6 = 62, as the last one has no gap after it. Zero is
    // handled apart because the formula would give -6.
    const double iconsWidth =
        shown == 0 ? 0 : static_cast<double>(shown) * (kFilterIconSide + kIconSpacing) - kIconSpacing;
    // The row is aligned to the right: in a block 360 wide, two icons start at 360 - 24 - 62 =
    // 274.
    block_.options->setFrame(Rect(width - kContentInset - iconsWidth, kHeaderTop, iconsWidth, kHeaderHeight));
    // The title takes what is left, here 360 - 48 - 62 - 6 = 244, and so ends at 268, one gap
    // before the icons.
    const Rect title(kContentInset, kHeaderTop,
                     std::max(0.0, width - 2 * kContentInset - iconsWidth - kIconSpacing), kHeaderHeight);
    block_.name->setFrame(title);
    block_.titleButton->setFrame(title);
    const double tagsWidth = listWidth(width);
    // The height is measured for the very width the list is given, since the number of tag rows
    // depends on it.
    block_.list->setFrame(
        Rect(kContentInset, kListTop, tagsWidth, block_.list->sizeThatFits({tagsWidth, 0}).height));
  }

private:
  VLFilterBlockView& block_;
};

Button& iconButton(platform::ui::StackView& row) {
  auto& button = row.add<Button>(platform::ui::ButtonType::system);
  row.addArrangedSubview(&button);
  return button;
}

// Fills the block's outlets while creating the views, so they can be used as soon as the content
// is loaded. An owner of another type gets an empty view and no outlets are set.
std::unique_ptr<platform::ui::View> buildBlockNib(const platform::ui::NibOwner& owner) {
  auto* block = owner.as<VLFilterBlockView>();
  if (!platform::foundation::check(block != nullptr, "the filter block's nib is loaded for a filter block"))
    return std::make_unique<platform::ui::View>();
  auto root = std::make_unique<FilterBlockContent>(*block);
  // Back to front: the cover (brought forward by `setCover`), the panel, the header, the tags.
  block->cover = &root->add<Button>();
  block->backer = &root->add<QuorinStdGryView>();
  block->name = &root->add<platform::ui::Label>();
  block->name->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 17));
  block->titleButton = &root->add<Button>();
  block->options = &root->add<platform::ui::StackView>();
  block->options->setAxis(platform::ui::LayoutAxis::horizontal);
  block->options->setSpacing(kIconSpacing);
  block->options->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  // The order of these calls is the order of the icons in the row.
  block->selectAll = &iconButton(*block->options);
  block->deselectAll = &iconButton(*block->options);
  block->add = &iconButton(*block->options);
  block->settings = &iconButton(*block->options);
  block->infoButton = &iconButton(*block->options);
  block->list = &root->add<ZAVButtonList>();
  block->list->fontSize = 15;
  return root;
}

template <class Handler>
void onTap(Button& button, const void* target, Handler handler) {
  button.addTarget(target, platform::ui::ControlEvent::touchUpInside,
                   [handler](platform::ui::Control&) { handler(); });
}

} // namespace

void VLFilterBlockDelegate::VLFilterBlockCoverPressed(VLFilterBlockView&) {}
void VLFilterBlockDelegate::VLFilterBlockAddPressed(VLFilterBlockView&) {}
void VLFilterBlockDelegate::VLFilterBlockInfoPressed(VLFilterBlockView&) {}
void VLFilterBlockDelegate::VLFilterBlockItemPressed(VLFilterBlockView&, std::int64_t, const std::string&) {}
void VLFilterBlockDelegate::VLFilterBlockSettingsPressed(VLFilterBlockView&) {}

// The content is loaded before the appearance is observed, because the callback recolours views
// that exist only after loading.
VLFilterBlockView::VLFilterBlockView(Rect frame) : View(frame) {
  loadNib();
  appearanceObserver_ =
      platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) { configureDarkMode(); });
}

// The list is a descendant view and is destroyed only after this part of the block, so its pointer
// back to the block is cleared first.
VLFilterBlockView::~VLFilterBlockView() {
  list->delegate = nullptr;
}

void VLFilterBlockView::loadNib() {
  // Has to come first: every outlet used below is null until this call has built the content.
  contentView = &loadContentView(*this, kFilterBlockNibName, buildBlockNib);
  debugLayout();
  selectAll->setHidden(false);
  deselectAll->setHidden(false);
  // Template images are drawn in the button's tint, which lets `configureDarkMode` recolour the
  // icons without replacing them.
  selectAll->setImage(ZiVUzeri(ZiVUzeri::select).template_());
  deselectAll->setImage(ZiVUzeri(ZiVUzeri::deselect).template_());
  settings->setImage(ZiVUzeri(ZiVUzeri::settings).template_());
  add->setImage(ZiVUzeri(ZiVUzeri::add).template_());
  infoButton->setImage(ZiVUzeri(ZiVUzeri::questionMark).template_());
  onTap(*selectAll, this, [this] { selectAllOptions(); });
  onTap(*deselectAll, this, [this] { deselectAllOptions(); });
  onTap(*titleButton, this, [] {});
  // The delegate is looked up at the time of the press, so it can be set or changed after
  // construction; without one the press has no effect.
  onTap(*add, this, [this] {
    if (delegate != nullptr) delegate->VLFilterBlockAddPressed(*this);
  });
  onTap(*settings, this, [this] {
    if (delegate != nullptr) delegate->VLFilterBlockSettingsPressed(*this);
  });
  onTap(*infoButton, this, [this] {
    if (delegate != nullptr) delegate->VLFilterBlockInfoPressed(*this);
  });
  onTap(*cover, this, [this] {
    if (delegate != nullptr) delegate->VLFilterBlockCoverPressed(*this);
  });
  configureDarkMode();
}

// Asks for the current mode itself instead of taking the observer's value, so the same code serves
// the first load and later changes.
void VLFilterBlockView::configureDarkMode() {
  const bool dark = Quorin::actions().isDarkMode();
  const Color tint = dark ? Color::white() : Color::black();
  for (auto* button : {add, settings, deselectAll, selectAll, infoButton})
    button->setTintColor(tint);
  backer->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  name->setTextColor(tint);
}

void VLFilterBlockView::debugLayout() {
  if (!isDebugging_) return;
  platform::foundation::log("-------------- debugging VLFilterBlockView -------------- ");
  list->layer().setBorderColor(Color::fromRgb255(0, 255, 0));
  list->layer().setBorderWidth(1);
}

// Does nothing in single selection, where switching all on would break the rule of one choice.
// Only the list's states change, not the block's copy, so a later `redraw` undoes it.
void VLFilterBlockView::setAllStates(bool isOn) {
  if (list->singleToggle) return;
  std::fill(list->states.begin(), list->states.end(), isOn);
  list->layoutTags();
}

void VLFilterBlockView::selectAllOptions() {
  setAllStates(true);
}

void VLFilterBlockView::deselectAllOptions() {
  setAllStates(false);
}

// Whatever states the list holds are ignored while it has no titles, so an empty block answers
// with an empty vector.
std::vector<bool> VLFilterBlockView::getStates() const {
  if (list->content().empty()) return {};
  return list->states;
}

std::vector<std::string> VLFilterBlockView::getSelected() const {
  const auto& titles = list->content();
  // The loop below indexes the states by title, so differing counts are turned away before it.
  if (titles.empty() || titles.size() != list->states.size()) return {};
  std::vector<std::string> selected;
  for (std::size_t index = 0; index < titles.size(); ++index)
    if (list->states[index]) selected.push_back(titles[index]);
  return selected;
}

// The cover has the panel's frame: in front it lies over the header and the tags, at the back it
// lies behind the panel.
void VLFilterBlockView::setCover(bool toFront) {
  if (toFront)
    contentView->bringSubviewToFront(cover);
  else
    contentView->sendSubviewToBack(cover);
}

void VLFilterBlockView::setUpBlock(const std::string& title, const std::vector<std::string>& newContent,
                                   std::optional<Color> newColor,
                                   const std::optional<std::vector<Color>>& newColors,
                                   const std::optional<std::vector<bool>>& newStates,
                                   const std::optional<std::vector<std::string>>& selected,
                                   bool selectOptions, bool settingsOption, bool addOption, bool infoOption,
                                   bool singleSelect, bool canToggleSingleOff, bool toggleStates,
                                   bool isToggleable) {
  name->setText(title);
  // Left empty when the caller gives neither states nor titles, which is not the same as a vector
  // of false: empty shows as all on.
  std::vector<bool> chosen;
  if (newStates) {
    // Given states decide even when their count is wrong: two states for three options give three
    // times false, and `selected` is not consulted.
    chosen =
        newStates->size() == newContent.size() ? *newStates : std::vector<bool>(newContent.size(), false);
  } else if (selected) {
    chosen.assign(newContent.size(), false);
    // Titles that match no option are skipped, and of options equal but for letter case only the
    // first is switched on.
    for (const auto& wanted : *selected) {
      const auto key = platform::foundation::lowercased(wanted);
      const auto match = std::ranges::find_if(newContent, [&](const std::string& option) {
        return platform::foundation::lowercased(option) == key;
      });
      if (match != newContent.end()) chosen[static_cast<std::size_t>(match - newContent.begin())] = true;
    }
  }
  content = newContent;
  color = newColor;
  // A missing list of colours and an empty one are treated alike from here on.
  colors = newColors.value_or(std::vector<Color>{});
  states = chosen;

  list->delegate = this;
  // The modes are set before `redraw`, so the list already has them when it receives the new
  // content.
  list->singleToggle = singleSelect;
  list->canToggleSingleOff = canToggleSingleOff;
  shouldToggleStates = toggleStates;
  list->shouldChangeState = toggleStates;
  list->isToggleable = isToggleable;

  selectAll->setHidden(!selectOptions);
  deselectAll->setHidden(!selectOptions);
  infoButton->setHidden(!infoOption);
  settings->setHidden(!settingsOption);
  add->setHidden(!addOption);
  redraw();
}

void VLFilterBlockView::redraw() {
  // Passes the stored states, so changes made by taps since the last set-up are lost.
  list->setUp(content, color, colors, states, true);
  // New tags may wrap into another number of rows, so the old height can no longer be relied on.
  invalidateIntrinsicContentSize();
  setNeedsLayout();
}

void VLFilterBlockView::ZAVButtonListPressed(ZAVButtonList&, const std::string& item, std::int64_t index) {
  if (delegate != nullptr) delegate->VLFilterBlockItemPressed(*this, index, item);
}

// The offered height is ignored. Tags 70 high give 52 + 70 + 20 = 142.
Size VLFilterBlockView::sizeThatFits(Size size) const {
  const double tagsHeight = list->sizeThatFits({listWidth(size.width), 0}).height;
  return {size.width, kListTop + tagsHeight + kBottomInset};
}

// States no preferred width; the height is that of the tags wrapped at the block's present width.
Size VLFilterBlockView::intrinsicContentSize() const {
  return {noIntrinsicMetric, sizeThatFits(bounds().size).height};
}

void VLFilterBlockView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
}

} // namespace quorin
