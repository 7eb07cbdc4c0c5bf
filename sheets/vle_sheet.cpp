/*
 * Keeps the element lists and the table that shows them in step. Methods that change `elements` do
 * so first and then reload rows, or leave the reload to the caller, as `addElement` and
 * `clearElements` do. A caller therefore sets the section count, adds elements and redraws, in
 * that order, because an element for a section that does not exist is dropped. Presses and edits
 * come back through the `VLE...Pressed` and `...DidEndEditing` methods and leave through
 * `delegate`, tagged with section and row. Work put off to the main queue holds a `QPointer` and
 * tests it first, since its target may be gone by then.
 */
#include "sheets/vle_sheet.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <type_traits>

#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/window.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/kit/view_transition_singleton.h"
#include "sheets/nvle_sheet_element_cell.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_button.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_loading.h"
#include "sheets/vle_portrait_banner.h"
#include "sheets/vle_sheet_data_source.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::EdgeInsets;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::IndexPath;
using platform::ui::View;
using Kind = VLEElement::Kind;

namespace {

// Has to clear the button row. The row is 52 high and sits 16 above the bottom edge, so it covers
// the last 68 points, and 80 leaves 12 points between the last element and the buttons.
constexpr double kActionsBottomInset = 80;
constexpr double kActionStackHeight = 52;
constexpr double kActionStackMargin = 16;
constexpr double kActionSpacing = 8;
constexpr double kSheetIconButtonWidth = 44;
constexpr double kSheetActionFontSize = 17;
constexpr EdgeInsets kSheetTextActionInsets{0, 16, 0, 16};
constexpr int kPagerLevels = 5;
constexpr double kFlashDelay = 0.3;
constexpr double kFlashDuration = 0.7;
constexpr double kFlashAlpha = 0.4;
// Counted from the start of the flash, not from the call to `goTo`. It is four times
// `kFlashDuration`, so change the two together.
constexpr double kFlashLength = 2.8;
constexpr double kFlashBorderWidth = 2;
constexpr double kScrollAfterEditing = 0.2;

// Fills the sheet's raw part pointers while the content view is built, so none of them may be used
// before `loadContentView` has run. Views are added back to front: backers, table, then buttons,
// which therefore lie over the rows.
std::unique_ptr<View> buildSheetNib(const platform::ui::NibOwner& owner) {
  auto* sheet = owner.as<VLESheet>();
  auto content = std::make_unique<View>();
  sheet->topBacker = &content->add<View>();
  sheet->bottomBacker = &content->add<View>();
  sheet->table = &content->add<platform::ui::TableView>();
  sheet->table->setEstimatedRowHeight(VLEElement(Kind::title).defaultHeight());
  sheet->actionStack = &content->add<platform::ui::StackView>();
  sheet->actionStack->setAxis(platform::ui::LayoutAxis::horizontal);
  sheet->actionStack->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  sheet->actionStack->setSpacing(kActionSpacing);
  sheet->actionStack->setHidden(true);
  return content;
}

// A whole number read as the platform reads an integer text: optional sign, digits only; 0 when
// empty, malformed or out of range.
std::int64_t wholeNumberFrom(std::string_view text) {
  // `std::from_chars` takes a leading minus but not a leading plus, so the plus is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Both tests are needed. "12a" parses as 12 without an error but stops before the end, while a
  // number too big for 64 bits reports an error; either way the result is 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return number;
}

// What a text field stores under "content" for `value`; none when a number field ignores it.
std::optional<std::string> storedFieldText(bool isNumberfield, const std::optional<VLEValue>& value) {
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  // A plain field stores an empty text for a missing or non-text value, so earlier text is
  // overwritten rather than kept.
  if (!isNumberfield) return text ? *text : std::string();
  // Going through a number normalises the text: "+007" is stored as "7" and "abc" as "0".
  if (text) return std::to_string(wholeNumberFrom(*text));
  if (const auto* number = value ? std::get_if<std::int64_t>(&*value) : nullptr)
    return std::to_string(*number);
  return std::nullopt;
}

// Uses the window's size with a zero origin, so the window's own position does not shift the
// result. Without an application or window the rectangle is empty.
Rect applicationWindowRect() {
  auto* application = platform::ui::Application::shared();
  platform::ui::Window* window = application == nullptr ? nullptr : application->delegate().window();
  if (window == nullptr) return {};
  return Rect({0, 0}, window->frame().size);
}

} // namespace

// The data source is created in the initialiser list because `commonInit` hands its address to the
// table.
VLESheet::VLESheet(Rect frame)
    : View(frame), dataSource_(std::make_unique<VLESheetDataSource>(*this)),
      appearance_([this](platform::ui::InterfaceStyle) { applyAppearance(); }) {
  commonInit();
}

// The delegated constructor has already built the views with one empty section. The new count is
// compared with that default before it is overwritten, so a count of 1 leaves `didChangeSections`
// false and 3 sets it.
VLESheet::VLESheet(VLESheetDelegate* sheetDelegate, std::int64_t sectionCount) : VLESheet(Rect()) {
  delegate.reset(sheetDelegate);
  didChangeSections = sectionCount != numberOfSections;
  numberOfSections = sectionCount;
  configureSections();
}

// `dataSource_` is a member and is destroyed before the base class deletes the child views.
// Clearing both table pointers first keeps the table from calling an object that no longer exists.
VLESheet::~VLESheet() {
  foundation::log("deinit VLESheet");
  table->setDataSource(nullptr);
  table->setDelegate(nullptr);
}

void VLESheet::commonInit() {
  // This must come first, as it sets `table` and the other parts used below. The loader is added
  // last so that it covers them.
  contentView = &loadContentView(*this, "VLESheet", buildSheetNib);
  VLESheetDataSource::registerCells(*table);
  table->setDataSource(dataSource_.get());
  table->setDelegate(dataSource_.get());
  observeTransitions();
  loader = &contentView->add<VLELoading>();
  loader->centerInSuperview();
  if (isDebugging) foundation::log("-------------- debugging VLESheet -------------- ");
}

void VLESheet::observeTransitions() {
  auto& transitions = ViewTransitionSingleton::shared();
  QPointer<VLESheet> self = this;
  transitionObserver = transitions.notificationCenter().observe(
      transitions.notification, nullptr,
      [self](const foundation::Notification&) {
        // Notifications may arrive off the main thread, so the view is not touched here. The
        // handler keeps a `QPointer` rather than `this`, because the sheet can be deleted before
        // the queued block runs.
        MainQueue::main().async([self] {
          if (self) self->ViewDidTransitionRectToSize();
        });
      },
      foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

void VLESheet::setHideBackers(bool hide) {
  hideBackers_ = hide;
  topBacker->setHidden(hide);
  bottomBacker->setHidden(hide);
}

void VLESheet::setIsEditingCells(bool editing) {
  isEditingCells_ = editing;
  table->setEditing(editing);
}

void VLESheet::configureSheet(VLESheetDelegate* sheetDelegate, std::int64_t sectionCount) {
  delegate.reset(sheetDelegate);
  // Compare before assigning: once `numberOfSections` is overwritten the difference is lost.
  didChangeSections = sectionCount != numberOfSections;
  numberOfSections = sectionCount;
  configureSections();
}

void VLESheet::configureSections() {
  // A negative count is treated as 0; cast straight to an unsigned type it would become a huge
  // size.
  const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(0, numberOfSections));
  // An equal count also takes this branch, so configuring again with the same number keeps the
  // elements and reloads. From 3 sections, a count of 2 drops the last one; a count of 5 appends
  // two empty ones below and waits for the caller to redraw.
  if (elements.size() >= wanted) {
    elements.resize(wanted);
    table->reloadData();
    return;
  }
  elements.resize(wanted);
}

// The shared range check for section and row. Callers rely on it before casting signed positions
// to `std::size_t`, so negative values have to be refused here.
bool VLESheet::hasElement(std::int64_t section, std::int64_t at) const {
  if (section < 0 || section >= static_cast<std::int64_t>(elements.size())) return false;
  return at >= 0 && at < static_cast<std::int64_t>(elements[static_cast<std::size_t>(section)].size());
}

namespace {

// The height an added element keeps: self-sizing kinds keep what was given (none sizes the row),
// full-screen rows take the full-screen height, the rest fall back to their default.
std::optional<double> storedHeight(const VLEElement& type, std::optional<double> height, double fullScreen) {
  // There is no default case, so a new kind needs its own decision here. For example, a `spacer`
  // given 20 keeps 20 and given none takes its default, a `textbox` given none stays without a
  // height, and `customFullScreen` ignores whatever was given.
  switch (type.kind()) {
  case Kind::custom:
  case Kind::description:
  case Kind::textbox:
  case Kind::tableRow:
    return height;
  case Kind::customFullScreen:
    return fullScreen;
  case Kind::bigSingles:
  case Kind::bubbleLine:
  case Kind::fixedTextboxes:
  case Kind::singles:
  case Kind::toggleBoxes:
  case Kind::simpleButtons:
  case Kind::banner:
  case Kind::imageBanner:
  case Kind::spacer:
  case Kind::bigDividedSingle:
  case Kind::slider:
  case Kind::title:
  case Kind::equipmentLine:
  case Kind::editableTextfield:
  case Kind::editableTextbox:
    return height ? *height : type.defaultHeight();
  }
  foundation::unreachable("every element kind has a height rule");
}

bool lacksTitle(const VLEElement& type, const VLEContent& content) {
  return type.kind() == Kind::textbox && contentValue<std::string>(content, VLEKeys::title) == nullptr;
}

} // namespace

void VLESheet::addElement(std::int64_t section, const VLEElement& type, std::optional<double> height,
                          VLEContent content) {
  // Tested before the section, so an untitled textbox is skipped without a log even when the
  // section is wrong too.
  if (lacksTitle(type, content)) return;
  if (section < 0 || section >= static_cast<std::int64_t>(elements.size())) {
    foundation::log("VLESheet addElement " + std::to_string(section));
    return;
  }
  // The full-screen height is measured now and stored as a plain number. The sheet should already
  // be in its pager and laid out, since the result comes from the frames of this moment.
  const auto stored =
      storedHeight(type, height, type.kind() == Kind::customFullScreen ? fullScreenHeight() : 0);
  elements[static_cast<std::size_t>(section)].push_back({type, stored, std::move(content)});
}

void VLESheet::addElementKeyContent(std::int64_t section, const VLEElement& type,
                                    std::optional<double> height, const VLEKeyContent& keyContent) {
  addElement(section, type, height, dekey(keyContent));
}

void VLESheet::insertElement(std::int64_t section, std::int64_t at, const VLEElement& type,
                             std::optional<double> height, VLEContent content) {
  // `at` must name an existing element. With three elements 0 to 2 are accepted and 3 is not, so
  // use `addElement` to append or to fill an empty section.
  if (!hasElement(section, at) || lacksTitle(type, content)) return;
  auto& entries = elements[static_cast<std::size_t>(section)];
  const auto stored =
      storedHeight(type, height, type.kind() == Kind::customFullScreen ? fullScreenHeight() : 0);
  entries.insert(entries.begin() + at, VLESheetEntry{type, stored, std::move(content)});
  table->reloadData();
}

void VLESheet::update(std::int64_t section, const std::optional<VLEContent>& content, std::int64_t atElement,
                      bool shouldReplace, bool reloadData) {
  if (!content || !hasElement(section, atElement)) return;
  auto& stored = elements[static_cast<std::size_t>(section)][static_cast<std::size_t>(atElement)].content;
  // Merging leaves keys that are not named alone: stored {a: 1, b: 2} updated with {b: 3} becomes
  // {a: 1, b: 3}, while replacing leaves just {b: 3}.
  if (shouldReplace) {
    stored = *content;
  } else {
    for (const auto& [key, value] : *content)
      stored.insert_or_assign(key, value);
  }
  table->reloadRows({IndexPath{section, atElement}}, platform::ui::TableView::RowAnimation::automatic);
  if (reloadData) table->reloadData();
}

void VLESheet::updateKeyContent(std::int64_t section, const std::optional<VLEKeyContent>& keyContent,
                                std::int64_t atElement, bool shouldReplace, bool reloadData) {
  if (!keyContent) return;
  update(section, dekey(*keyContent), atElement, shouldReplace, reloadData);
}

void VLESheet::updateMultiple(std::int64_t section,
                              const std::vector<std::pair<std::int64_t, VLEContent>>& contentElementPairs) {
  std::vector<IndexPath> changed;
  for (const auto& [position, content] : contentElementPairs) {
    // A bad position is skipped on its own and the other pairs still apply. In a section of two
    // elements, positions 1 and 5 change and reload row 1 alone.
    if (!hasElement(section, position)) continue;
    elements[static_cast<std::size_t>(section)][static_cast<std::size_t>(position)].content = content;
    changed.push_back({section, position});
  }
  if (!changed.empty()) table->reloadRows(changed, platform::ui::TableView::RowAnimation::automatic);
}

void VLESheet::removeElement(std::int64_t section, std::int64_t at) {
  if (!hasElement(section, at)) return;
  auto& entries = elements[static_cast<std::size_t>(section)];
  entries.erase(entries.begin() + at);
  // Later elements have moved up by one, so reloading a single row would not be enough. Positions
  // a caller noted before the removal are out of date as well.
  table->reloadData();
}

void VLESheet::clearElements(std::int64_t section) {
  if (section < 0 || section >= static_cast<std::int64_t>(elements.size())) {
    foundation::log("clearElements section mismatch");
    return;
  }
  // The table still shows the old rows until the caller reloads it.
  elements[static_cast<std::size_t>(section)].clear();
}

void VLESheet::refreshSheetUsing(std::int64_t section, const std::vector<VLESheetEntry>& content) {
  // Entries pass through `addElement` again, so its rules apply afresh: untitled textboxes are
  // left out and full-screen heights are measured anew. One reload at the end covers them all.
  clearElements(section);
  for (const auto& entry : content)
    addElement(section, entry.type, entry.height, entry.content);
  table->reloadData();
}

void VLESheet::redraw(std::int64_t /*section*/) {
  table->reloadData();
}

void VLESheet::redrawAll() {
  table->reloadData();
}

View* VLESheet::getElementView(std::int64_t in, std::int64_t at) {
  if (!hasElement(in, at)) {
    foundation::log("getElementView(s" + std::to_string(in) + " i" + std::to_string(at) + ")");
    return nullptr;
  }
  const auto& type = elements[static_cast<std::size_t>(in)][static_cast<std::size_t>(at)].type;
  platform::ui::TableViewCell* cell = table->cellForRow({in, at});
  // A row without a cell is an ordinary case while scrolling, so it returns quietly.
  if (cell == nullptr) return nullptr;
  if (type.kind() == Kind::spacer) {
    foundation::log("getElementView(in:at:) not implemented: " + type.nameWithCount());
    return nullptr;
  }
  // Custom kinds live in a different cell class, whose hosted view is the caller's own, so they
  // are handled before the general cast.
  if (type.kind() == Kind::custom || type.kind() == Kind::customFullScreen) {
    if (auto* custom = dynamic_cast<NVLESheetElementCell*>(cell)) return custom->hostedView();
    foundation::log("getElementView(in:at:) failed custom cast: " + type.nameWithCount());
    return nullptr;
  }
  auto* elementCell = dynamic_cast<VLEElementCell*>(cell);
  // The cell class is shared by many kinds, so the cast alone does not prove the match. Comparing
  // the identifier catches a cell made for another kind, for example when `elements` changed and
  // the table has not reloaded yet.
  if (elementCell == nullptr || elementCell->reuseIdentifier() != type.simple()) {
    foundation::log("getElementView(in:at:) failed cast: " + type.nameWithCount());
    return nullptr;
  }
  return elementCell->elementView();
}

void VLESheet::goTo(std::int64_t section, std::int64_t element, bool blink) {
  foundation::log("goTo: section " + std::to_string(section) + "/ element " + std::to_string(element));
  if (!hasElement(section, element)) return;
  const IndexPath indexPath{section, element};
  table->scrollToRow(indexPath, platform::ui::TableView::ScrollPosition::middle, !blink);
  QPointer<VLESheet> self = this;
  // The delay gives the scroll time to bring the row on screen, since its cell can't be fetched
  // before that. The row is looked up again inside the block because the table may have changed
  // meanwhile.
  MainQueue::main().asyncAfter(kFlashDelay, [self, indexPath] {
    if (!self) return;
    QPointer<platform::ui::TableViewCell> cell = self->table->cellForRow(indexPath);
    if (!cell) {
      foundation::log("couldnt find cell!");
      return;
    }
    cell->layer().setBorderColor(Color(1, 0, 0));
    cell->layer().setBorderWidth(kFlashBorderWidth);
    // Read before the animation starts; afterwards the alpha would already be the faded one and
    // could not be restored.
    const double alpha = cell->alpha();
    View::animate(kFlashDuration, 0, platform::ui::AnimationOptions{.repeat = true, .autoreverse = true},
                  [cell] { cell->setAlpha(kFlashAlpha); }, {});
    MainQueue::main().asyncAfter(kFlashLength, [cell, alpha] {
      if (!cell) return;
      // The fade repeats without end, so it has to be removed before the alpha is put back.
      platform::ui::Animator::shared().removeAllAnimations(*cell);
      cell->setAlpha(alpha);
      cell->layer().setBorderColor(Color::clear());
      cell->layer().setBorderWidth(0);
    });
  });
}

// Climbs exactly five superviews and tests that one alone, so a pager at another depth is not
// found. Adding or removing a wrapper view between pager and sheet means changing `kPagerLevels`.
// A shorter chain ends in null, and the cast then yields null.
VLESheetPager* VLESheet::parent() const {
  const View* ancestor = this;
  for (int level = 0; level < kPagerLevels && ancestor != nullptr; ++level)
    ancestor = ancestor->superview();
  return dynamic_cast<VLESheetPager*>(const_cast<View*>(ancestor));
}

double VLESheet::fullScreenHeight() const {
  const VLESheetPager* pager = parent();
  if (pager == nullptr) return frame().height();
  const auto* pagerView = dynamic_cast<const View*>(pager);
  const platform::ui::Window* window = platform::ui::windowOf(*const_cast<VLESheet*>(this));
  const double bottomInset = window == nullptr ? 0 : window->safeAreaInsets().bottom;
  // With a pager 800 high, a header of 60 and a bottom safe area of 34, the row gets 706.
  return pagerView->frame().height() - pager->headerHeightConstant() - bottomInset;
}

void VLESheet::addPage(const std::vector<VLEActionType>& actions, std::optional<Color> buttonColor,
                       std::optional<Color> highlightColor) {
  // The last button's colour has to be read before `replaceActions` deletes the buttons. A page
  // added without a colour therefore keeps the look of the page before it.
  const auto& arranged = actionStack->arrangedSubviews();
  const std::optional<Color> lastBackground =
      arranged.empty() ? std::nullopt : arranged.back()->backgroundColor();
  const Color background = buttonColor.value_or(lastBackground.value_or(kDarkSurfaceColor));
  std::vector<ActionButton> buttons;
  for (const auto& action : actions)
    buttons.push_back({action, background, highlightColor});
  replaceActions(buttons);
}

void VLESheet::addPage(const std::vector<VLEActionWithColors>& actionsArray) {
  std::vector<ActionButton> buttons;
  for (const auto& [action, background, highlight] : actionsArray)
    buttons.push_back({action, background.value_or(kDefaultTagColor), highlight.value_or(Color::white())});
  replaceActions(buttons);
}

void VLESheet::replaceActions(const std::vector<ActionButton>& buttons) {
  // Iterates over a copy, because removing a view changes the stack's own list during the loop.
  for (View* old : std::vector<View*>(actionStack->arrangedSubviews())) {
    old->removeFromSuperview();
    delete old;
  }
  if (buttons.empty()) {
    actionStack->setHidden(true);
    return;
  }
  actionStack->setHidden(false);
  const std::string font = VLEActions().getMediumFontFamilyName();
  for (std::size_t position = 0; position < buttons.size(); ++position) {
    const ActionButton& spec = buttons[position];
    auto& button = actionStack->add<VLEButton>();
    button.setBackgroundColor(spec.background);
    // The tag carries the button's position, which `actionButtonPressed` reports as the secondary
    // index.
    button.setTag(static_cast<std::int64_t>(position));
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control& sender) { actionButtonPressed(sender); });
    if (const auto* icon = std::get_if<VLEActionType::icon>(&spec.action.action)) {
      // Template rendering draws the icon in the tint colour, so the highlight set next takes
      // effect.
      button.setImage(icon->image.withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
      button.setTintColor(spec.highlight);
      button.widthAnchor().constraintEqualToConstant(kSheetIconButtonWidth)->setActive(true);
    } else if (const auto* text = std::get_if<VLEActionType::text>(&spec.action.action)) {
      button.setContentEdgeInsets(kSheetTextActionInsets);
      button.setTitle(text->title);
      button.setTitleColor(spec.highlight);
      button.titleLabel()->setFont(platform::ui::FontLibrary::font(font, kSheetActionFontSize));
    }
    actionStack->addArrangedSubview(&button);
  }
  originalBottomInset = kActionsBottomInset;
  table->setContentInset({0, 0, kActionsBottomInset, 0});
  setNeedsLayout();
}

void VLESheet::updateActionColor(const Color& color) {
  for (View* view : actionStack->arrangedSubviews()) {
    if (dynamic_cast<VLEButton*>(view) != nullptr) view->setBackgroundColor(color);
  }
}

void VLESheet::setActionStack(bool isHidden) {
  actionStack->setHidden(isHidden);
}

void VLESheet::actionButtonPressed(platform::ui::Control& sender) {
  if (auto* receiver = delegate.get()) receiver->VLESheetUserInteractedWith(tag(), -1, -1, sender.tag());
}

// With the backers hidden the table itself shows the background, so the colour goes there instead.
View& VLESheet::backerTarget() const {
  return hideBackers_ ? static_cast<View&>(*table) : *bottomBacker;
}

void VLESheet::configureDarkMode() {
  backerTarget().setBackgroundColor(VLEActions().isDarkMode() ? kDarkSurfaceColor : Color::white());
}

void VLESheet::applyAppearance() {
  table->reloadData();
  configureDarkMode();
}

// Recolours the live views only and stores no colour, so rows that are off screen at the time are
// passed over.
void VLESheet::updatePageWith(const Color& color) {
  if (!hideBackers_) topBacker->setBackgroundColor(color);
  configureDarkMode();
  for (std::size_t section = 0; section < elements.size(); ++section) {
    for (std::size_t position = 0; position < elements[section].size(); ++position) {
      const Kind kind = elements[section][position].type.kind();
      const bool isCustom = kind == Kind::custom || kind == Kind::customFullScreen;
      if (!isCustom && kind != Kind::banner && kind != Kind::imageBanner) continue;
      const auto s = static_cast<std::int64_t>(section), p = static_cast<std::int64_t>(position);
      // Without this test a custom row that is off screen would be reported to the delegate with
      // no view.
      if (table->cellForRow({s, p}) == nullptr) continue;
      View* view = getElementView(s, p);
      // Both banners take the page colour on their backing panel.
      if (auto* banner = dynamic_cast<VLEPortraitBanner*>(view)) banner->backer->setBackgroundColor(color);
      if (!isCustom) continue;
      if (auto* receiver = delegate.get())
        receiver->VLESheetUpdateCustomElementWithColor(tag(), s, p, view, color);
    }
  }
  updateActionColor(color);
}

void VLESheet::setIsScrollEnabled(bool enabled) {
  table->setScrollEnabled(enabled);
}

void VLESheet::setToOriginalContentInset() {
  table->setContentInset({0, 0, originalBottomInset, 0});
}

void VLESheet::startLoader() {
  QPointer<VLESheet> self = this;
  // Queued rather than run at once, so it can be called from any thread. `stopLoader` goes the
  // same way and undoes both steps.
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->startAnimating("Loading...", "One moment please...");
    self->setUserInteractionEnabled(false);
  });
}

void VLESheet::stopLoader() {
  QPointer<VLESheet> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->stopAnimating();
    self->setUserInteractionEnabled(true);
  });
}

void VLESheet::startConfetti() {
  auto& view = contentView->add<platform::ui::ConfettiView>(applicationWindowRect());
  contentView->sendSubviewToBack(&view);
  view.startConfetti();
  confetti = &view;
  setClipsToBounds(true);
}

void VLESheet::stopConfetti() {
  // Deleting the view also clears the `QPointer`. The loop below picks up views from earlier
  // starts, as `confetti` remembers just the latest one.
  if (confetti) {
    confetti->stopConfetti();
    delete confetti.data();
  }
  for (auto* leftover : platform::ui::subviewsOf<platform::ui::ConfettiView>(*contentView))
    delete leftover;
}

void VLESheet::ViewDidTransitionRectToSize() {
  QPointer<VLESheet> self = this;
  MainQueue::main().async([self] {
    if (self) self->table->reloadData();
  });
}

void VLESheet::layoutSubviews() {
  View::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  topBacker->setFrame(Rect(0, 0, size.width, size.height / 2));
  bottomBacker->setFrame(Rect(0, size.height / 2, size.width, size.height / 2));
  table->setFrame(Rect({0, 0}, size));
  // In a sheet of 390 by 800 the buttons start at 16, 732 and are 358 wide. The lower bound of 0
  // matters for narrow sheets: a zero frame would give a width of -32.
  actionStack->setFrame(Rect(kActionStackMargin, size.height - kActionStackHeight - kActionStackMargin,
                             std::max(0.0, size.width - 2 * kActionStackMargin), kActionStackHeight));
  if (confetti) confetti->setFrame(applicationWindowRect());
}

// Can be false between a change to `elements` and the next reload, so check it after redrawing.
bool VLESheet::isConsistent() const {
  if (table->numberOfSections() != static_cast<std::int64_t>(elements.size())) return false;
  for (std::size_t section = 0; section < elements.size(); ++section) {
    if (table->numberOfRowsInSection(static_cast<std::int64_t>(section)) !=
        static_cast<std::int64_t>(elements[section].size()))
      return false;
  }
  return table->isConsistent();
}

void VLESheet::reportInteraction(const VLEElementView& view, std::optional<std::int64_t> secondaryIndex) {
  if (auto* receiver = delegate.get())
    receiver->VLESheetUserInteractedWith(tag(), view.section, view.tag(), secondaryIndex);
}

void VLESheet::VLETitleCoverPressed(VLETitle& title) {
  // The secondary index tells the two title presses apart: 0 for the cover, 1 for the action.
  reportInteraction(title, 0);
}

void VLESheet::VLETitleActionPressed(VLETitle& title) {
  reportInteraction(title, 1);
}

void VLESheet::VLEDescriptionPressed(VLEDescription& description) {
  reportInteraction(description, 0);
}

void VLESheet::VLEEditableTextfieldDidEndEditing(const VLEElementView& textfield, bool isNumberfield,
                                                 const std::optional<VLEValue>& value) {
  const auto text = storedFieldText(isNumberfield, value);
  // An ignored number-field value ends here, so it is neither stored nor reported.
  if (!text) return;
  // The element may have been removed while its field was being edited. Storing is then skipped,
  // but the delegate still hears of the edit.
  if (hasElement(textfield.section, textfield.tag())) {
    elements[static_cast<std::size_t>(textfield.section)][static_cast<std::size_t>(textfield.tag())]
        .content.insert_or_assign(std::string(VLEKeys(VLEKeys::content).rawValue()), *text);
  }
  if (auto* receiver = delegate.get())
    receiver->VLESheetUserEdited(tag(), textfield.section, textfield.tag(), 0, value);
}

void VLESheet::VLEEditableTextboxDidEndEditing(const VLEElementView& textbox,
                                               const std::optional<std::string>& value) {
  if (auto* receiver = delegate.get()) {
    const std::optional<VLEValue> reported = value ? std::optional<VLEValue>(*value) : std::nullopt;
    receiver->VLESheetUserEdited(tag(), textbox.section, textbox.tag(), 0, reported);
  }
}

void VLESheet::VLEEditableTextboxDidBeginEditing(const VLEElementView& textbox) {
  foundation::log(std::to_string(textbox.tag()));
  QPointer<VLESheet> self = this;
  const IndexPath indexPath{textbox.section, textbox.tag()};
  MainQueue::main().asyncAfter(kScrollAfterEditing, [self, indexPath] {
    // The row is checked again because elements can be removed during the delay, and scrolling to
    // a missing row must be avoided.
    if (!self || !self->hasElement(indexPath.section, indexPath.row)) return;
    self->table->scrollToRow(indexPath, platform::ui::TableView::ScrollPosition::top, true);
  });
}

} // namespace vle
