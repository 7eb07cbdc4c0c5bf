#include "sheets/vle_sheets.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/kit/navigation_bar_appearance.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_button.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_icons.h"
#include "sheets/vle_loading.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::EdgeInsets;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::BarButtonItem;
using platform::ui::LayoutConstraint;
using platform::ui::StackView;
using platform::ui::View;

namespace {

constexpr double kBumpDistance = 30;
constexpr double kPageWidthPriority = 999;
constexpr double kSheetsTitleFontSize = 17;
constexpr double kArrowWidth = 30;
constexpr EdgeInsets kTitleInsets{0, 5, 0, 5};
constexpr Color kLightGrey{2.0 / 3, 2.0 / 3, 2.0 / 3};
constexpr double kRecolorPause = 0.7;
constexpr double kCoverHideDuration = 0.1;
constexpr double kCoverRevealDuration = 0.5;
constexpr platform::ui::AnimationOptions kLinear{.curve = platform::ui::AnimationCurve::linear};

std::unique_ptr<View> buildSheetsNib(const platform::ui::NibOwner& owner) {
  auto* sheets = owner.as<VLESheets>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  auto& header = content->add<StackView>();
  header.setAxis(platform::ui::LayoutAxis::vertical);
  auto& area = content->add<View>();
  auto& scroll = area.add<platform::ui::ScrollView>();
  scroll.setPagingEnabled(true);
  scroll.setShowsHorizontalScrollIndicator(false);
  scroll.setAlwaysBounceHorizontal(true);
  auto& stack = scroll.add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  auto& cover = area.add<View>();
  cover.setAlpha(0);
  cover.setUserInteractionEnabled(false);
  // The stack is placed by code: the scroll view's content does not follow its moving bounds.
  for (View* view : std::initializer_list<View*>{&header, &area, &scroll, &cover})
    view->setTranslatesAutoresizingMaskIntoConstraints(false);

  auto headerHeight = header.heightAnchor().constraintEqualToConstant(0);
  LayoutConstraint::activate({
      header.topAnchor().constraintEqualTo(content->topAnchor()),
      header.leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      header.trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      headerHeight,
      area.topAnchor().constraintEqualTo(header.bottomAnchor()),
      area.leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      area.trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      area.bottomAnchor().constraintEqualTo(content->bottomAnchor()),
  });
  for (View* filler : std::initializer_list<View*>{&scroll, &cover}) {
    LayoutConstraint::activate({
        filler->topAnchor().constraintEqualTo(area.topAnchor()),
        filler->leadingAnchor().constraintEqualTo(area.leadingAnchor()),
        filler->trailingAnchor().constraintEqualTo(area.trailingAnchor()),
        filler->bottomAnchor().constraintEqualTo(area.bottomAnchor()),
    });
  }
  if (sheets == nullptr) return owned;
  sheets->header = &header;
  sheets->headerHeight = std::move(headerHeight);
  sheets->mainScroll = &scroll;
  sheets->stack = &stack;
  sheets->cover = &cover;
  return owned;
}

bool isOdd(std::int64_t page) {
  return page > 0 && page % 2 == 1;
}

} // namespace

VLESheets::VLESheets(Rect frame)
    : View(frame), unplacedCharacterName_(std::make_unique<VLEButton>()),
      appearance_([this](platform::ui::InterfaceStyle) { configureDarkMode(); }) {
  characterName = unplacedCharacterName_.get();
  commonInit();
}

VLESheets::~VLESheets() {
  foundation::log("deinit VLESheets");
  mainScroll->setDelegate(nullptr);
}

void VLESheets::commonInit() {
  contentView = &loadContentView(*this, "VLESheets", buildSheetsNib);
  mainScroll->setDelegate(this);
  for (View* view : std::initializer_list<View*>{mainScroll, this, contentView})
    view->setClipsToBounds(false);
  configureDarkMode();
  characterName->titleLabel()->setFont(
      platform::ui::FontLibrary::font(VLEActions().getMediumFontFamilyName(), kSheetsTitleFontSize));
  loader = &contentView->add<VLELoading>();
  loader->centerInSuperview();
  observeApplication();
}

void VLESheets::observeApplication() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  QPointer<VLESheets> self = this;
  const auto alive = foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  const auto handler = [self](void (VLESheets::*method)()) {
    return [self, method](const foundation::Notification&) {
      if (self) (self.data()->*method)();
    };
  };
  applicationObservers_.push_back(center.observe(platform::ui::Application::didEnterBackgroundNotification,
                                                 nullptr, handler(&VLESheets::applicationDidEnterBackground),
                                                 alive));
  applicationObservers_.push_back(center.observe(platform::ui::Application::didBecomeActiveNotification,
                                                 nullptr, handler(&VLESheets::applicationDidBecomeActive),
                                                 alive));
}

void VLESheets::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  contentView->layoutIfNeeded();
  placeStack();
  stack->layoutIfNeeded();
}

void VLESheets::placeStack() {
  const auto page = mainScroll->frame().size;
  const platform::graphics::Size content{page.width * static_cast<double>(pageCount()), page.height};
  stack->setFrame(Rect({0, 0}, content));
  mainScroll->setContentSize(content);
}

void VLESheets::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  if (characterName) styleCharacterName(*characterName);
  mainScroll->setBackgroundColor(dark ? kDarkSurfaceColor : Color::white());
}

void VLESheets::styleCharacterName(VLEButton& button) const {
  const bool dark = VLEActions().isDarkMode();
  button.setBackgroundColor(dark ? darkPanelColor() : Color::white());
  button.setTitleColor(dark ? Color::white() : Color::black());
}

// Navigation bar.

void VLESheets::setUpSheetOn(platform::ui::ViewController* controller, bool isCancel,
                             std::optional<Color> initialColor) {
  platform::ui::NavigationController* navigation =
      controller == nullptr ? nullptr : controller->navigationController();
  if (navigation == nullptr) return;
  VLESheetsDelegate* receiver = delegate.get();
  const Color barColor =
      initialColor.value_or(receiver != nullptr ? receiver->VLESheetsPrimaryColor() : kDefaultTagColor);
  setAppearance(navigation->navigationBar(), barColor, Color::white());
  auto& item = controller->navigationItem();

  QPointer<VLESheets> self = this;
  const VLEIcons menuIcon(isCancel ? VLEIcons::cancel : VLEIcons::menu);
  auto menu =
      std::make_shared<BarButtonItem>(menuIcon.icon(), BarButtonItem::Style::plain, [self](BarButtonItem&) {
        if (self) self->menuPressed();
      });
  menu->setTintColor(Color::white());
  item.setLeftBarButtonItem(menu);
  menuBarButton = menu;

  const auto arrow = [this, self](VLEIcons icon, void (VLESheets::*action)()) {
    auto button = std::make_unique<platform::ui::Button>();
    button->setImage(icon.templateImage());
    button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                      [self, action](platform::ui::Control&) {
                        if (self) (self.data()->*action)();
                      });
    // The bar places its custom views by their frames; the frame agrees with the width constraint.
    button->sizeToFit();
    Rect arrowFrame = button->frame();
    arrowFrame.size.width = kArrowWidth;
    button->setFrame(arrowFrame);
    button->widthAnchor().constraintEqualToConstant(kArrowWidth)->setActive(true);
    button->setTintColor(Color::white());
    auto wrapped = std::make_shared<BarButtonItem>(button.release());
    wrapped->setTintColor(Color::white());
    return wrapped;
  };
  auto previous = arrow(VLEIcons(VLEIcons::leftArrow), &VLESheets::previousPressed);
  auto next = arrow(VLEIcons(VLEIcons::rightArrow), &VLESheets::forwardPressed);
  item.setRightBarButtonItems({next, previous});

  auto title = std::make_unique<VLEButton>();
  title->titleLabel()->setFont(
      platform::ui::FontLibrary::font(VLEActions().getMediumFontFamilyName(), kSheetsTitleFontSize));
  styleCharacterName(*title);
  // The platform has no focused state; the highlighted one covers a pressed or focused title.
  title->setTitleColor(kLightGrey, platform::ui::ControlState::highlighted);
  title->setTitle("\u23F1 Loading...");
  title->layoutIfNeeded();
  title->sizeToFit();
  Rect titleFrame = title->frame();
  titleFrame.size.width = frame().width() / 2;
  title->setFrame(titleFrame);
  title->setTranslatesAutoresizingMaskIntoConstraints(true);
  title->setTitleEdgeInsets(kTitleInsets);
  characterName = title.get();
  item.setTitleView(title.release());
  unplacedCharacterName_.reset();
}

void VLESheets::setUp(const std::optional<std::string>& name) {
  shouldUpdateColor = false;
  if (characterName) {
    characterName->setTitle(name.value_or("Loading..."));
    // One handler however often the name is set, so one press reports once.
    characterName->removeTarget(
        this, static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside));
    QPointer<VLESheets> self = this;
    characterName->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                             [self](platform::ui::Control& sender) {
                               if (self) self->characterNamePressed(sender);
                             });
  }
  QPointer<VLESheets> self = this;
  MainQueue::main().asyncAfter(kRecolorPause, [self] {
    if (!self) return;
    self->shouldUpdateColor = true;
    for (std::int64_t index = 0; index < self->pageCount(); ++index)
      if (VLESheet* sheet = self->getSheetFor(index)) sheet->table->reloadData();
  });
}

void VLESheets::setTitle(const std::string& title) {
  QPointer<VLESheets> self = this;
  MainQueue::main().async([self, title] {
    if (self && self->characterName) self->characterName->setTitle(title);
  });
}

// Pages.

VLESheet& VLESheets::add(std::unique_ptr<VLESheet> sheet, bool shouldReload) {
  VLESheet& page = *sheet;
  stack->addArrangedSubview(sheet.release());
  page.setTag(pageCount() - 1);
  // Just below required: between a change of the container's width and the next layout pass the
  // stack still has its old width, and the pages give way to it instead of raising a conflict.
  auto width = page.widthAnchor().constraintEqualTo(mainScroll->widthAnchor());
  width->setPriority(kPageWidthPriority);
  width->setActive(true);
  placeStack();
  if (shouldReload) page.table->reloadData();
  return page;
}

void VLESheets::flush() {
  for (View* page : std::vector<View*>(stack->arrangedSubviews())) {
    page->removeFromSuperview();
    // Deleted on the next turn of the queue: a page's own report may have led here.
    QPointer<View> gone = page;
    MainQueue::main().async([gone] { delete gone.data(); });
  }
  placeStack();
}

std::int64_t VLESheets::pageCount() const {
  return static_cast<std::int64_t>(stack->arrangedSubviews().size());
}

VLESheet* VLESheets::getSheetFor(std::optional<std::int64_t> index) const {
  if (!index || *index < 0 || *index >= pageCount()) return nullptr;
  return dynamic_cast<VLESheet*>(stack->arrangedSubviews()[static_cast<std::size_t>(*index)]);
}

std::int64_t VLESheets::pageAt(double offset) const {
  const double width = mainScroll->frame().width();
  if (width < 1) return 0;
  return static_cast<std::int64_t>(std::trunc(offset / width));
}

std::int64_t VLESheets::currentPage() const {
  return pageAt(mainScroll->contentOffset().x);
}

double VLESheets::fractionScrolled() const {
  const double width = mainScroll->frame().width();
  if (width < 1) return 0;
  const double offset = mainScroll->contentOffset().x;
  return (offset - width * static_cast<double>(pageAt(offset))) / width;
}

void VLESheets::goTo(std::int64_t page, bool blink) {
  const std::int64_t count = pageCount();
  if (count == 0) return;
  const std::int64_t target = std::clamp<std::int64_t>(page, 0, count - 1);
  QPointer<VLESheets> self = this;
  MainQueue::main().async([self, target, blink] {
    if (!self) return;
    const double x = static_cast<double>(target) * self->mainScroll->frame().width();
    self->mainScroll->setContentOffset(Point{x, 0}, !blink);
  });
}

void VLESheets::goTo(std::int64_t page, std::int64_t section, std::int64_t element, bool blink) {
  goTo(page, blink);
  if (VLESheet* sheet = getSheetFor(page)) sheet->goTo(section, element, false);
}

// Content.

std::vector<std::int64_t> VLESheets::allSections(const VLESheet& sheet) const {
  std::vector<std::int64_t> sections(sheet.elements.size());
  for (std::size_t section = 0; section < sections.size(); ++section)
    sections[section] = static_cast<std::int64_t>(section);
  return sections;
}

void VLESheets::refreshSheets() {
  for (std::int64_t index = 0; index < pageCount(); ++index) {
    if (VLESheet* sheet = getSheetFor(index)) requestSections(index, *sheet, allSections(*sheet), {});
  }
}

void VLESheets::refreshSheet(std::optional<std::int64_t> index) {
  if (VLESheet* sheet = getSheetFor(index)) requestSections(*index, *sheet, allSections(*sheet), {});
}

void VLESheets::refreshSheet(std::optional<std::int64_t> index, const std::vector<std::int64_t>& sections,
                             std::function<void()> completion) {
  const auto fail = [&completion](const char* line) {
    foundation::log(line);
    if (completion) completion();
  };
  if (!index) return fail("refreshSheet: no index");
  if (*index < 0 || *index >= pageCount()) return fail("refreshSheet: index greater than arranged subviews");
  VLESheet* sheet = getSheetFor(index);
  if (sheet == nullptr) return fail("refreshSheet: sheet doesn't exist at index as a VLESheet");
  requestSections(*index, *sheet, sections, std::move(completion));
}

void VLESheets::refreshCurrentSheet() {
  refreshSheet(currentPage());
}

void VLESheets::requestSections(std::int64_t index, VLESheet& sheet,
                                const std::vector<std::int64_t>& sections, std::function<void()> completion) {
  if (sections.empty()) return;
  struct Refresh {
    std::size_t requested;
    std::vector<std::int64_t> answered;
    std::function<void()> completion;
  };
  auto refresh = std::make_shared<Refresh>(Refresh{sections.size(), {}, std::move(completion)});
  QPointer<VLESheets> self = this;
  QPointer<VLESheet> page = &sheet;
  const auto answer = [self, page, index, refresh](std::int64_t section,
                                                   const std::optional<std::vector<VLESheetEntry>>& content) {
    if (!content) {
      foundation::log("VLESheetsRequestPageContentFor failed page " + std::to_string(index) + " refresh");
      return;
    }
    if (!page) return;
    page->clearElements(section);
    for (const auto& entry : *content)
      page->addElement(section, entry.type, entry.height, entry.content);
    if (VLESheetsDelegate* receiver = self ? self->delegate.get() : nullptr)
      page->updatePageWith(isOdd(index) ? receiver->VLESheetsSecondaryColor()
                                        : receiver->VLESheetsPrimaryColor());
    refresh->answered.push_back(section);
    if (refresh->answered.size() != refresh->requested) return;
    if (page->didChangeSections) {
      page->table->reloadData();
      page->didChangeSections = false;
    } else {
      page->table->reloadSections(refresh->answered, platform::ui::TableView::RowAnimation::automatic);
    }
    if (refresh->completion) refresh->completion();
  };
  for (const std::int64_t section : sections) {
    VLESheetsDelegate* receiver = delegate.get();
    if (receiver == nullptr) continue;
    receiver->VLESheetsRequestPageContentFor(
        index, section, [answer, section](std::optional<std::vector<VLESheetEntry>> content) {
          MainQueue::main().async(
              [answer, section, content = std::move(content)] { answer(section, content); });
        });
  }
}

void VLESheets::reloadSheet(std::optional<std::int64_t> index, std::int64_t section, std::int64_t element) {
  if (VLESheet* sheet = getSheetFor(index))
    sheet->table->reloadRows({platform::ui::IndexPath{section, element}},
                             platform::ui::TableView::RowAnimation::automatic);
}

void VLESheets::updateSheet(std::optional<std::int64_t> index, std::int64_t section, std::int64_t element,
                            const std::optional<VLEContent>& keys, bool shouldReplace, bool shouldReload) {
  VLESheet* sheet = getSheetFor(index);
  if (sheet == nullptr) return;
  sheet->update(section, keys, element, shouldReplace, shouldReload);
  updateColor(std::nullopt, std::nullopt, true);
}

void VLESheets::updateSheetKeyContent(std::int64_t index, std::int64_t section, std::int64_t element,
                                      const VLEKeyContent& contentKeys, bool shouldReplace,
                                      bool shouldReload) {
  updateSheet(index, section, element, dekey(contentKeys), shouldReplace, shouldReload);
}

// Appearance.

void VLESheets::updateColor(std::optional<double> percent, std::optional<std::int64_t> pageInt,
                            bool includeNavigationBar) {
  QPointer<VLESheets> self = this;
  MainQueue::main().async([self, percent, pageInt, includeNavigationBar] {
    if (!self) return;
    const double fraction = percent.value_or(self->fractionScrolled());
    const std::int64_t page = pageInt.value_or(self->currentPage());
    VLESheetsDelegate* receiver = self->delegate.get();
    if (receiver == nullptr) {
      foundation::log("updateColor error");
      return;
    }
    const Color primary = receiver->VLESheetsPrimaryColor();
    const Color secondary = receiver->VLESheetsSecondaryColor();
    std::optional<Color> color;
    if (isOdd(page)) color = VLEActions().interpolate(secondary, primary, fraction);
    if (!color) color = VLEActions().interpolate(primary, secondary, fraction);
    if (color) self->applyColor(*color, includeNavigationBar);
  });
}

void VLESheets::applyColor(const Color& color, bool includeNavigationBar) {
  if (View* parent = superview()) parent->setBackgroundColor(color);
  for (View* view : std::initializer_list<View*>{mainScroll, stack, header, cover})
    view->setBackgroundColor(color);
  for (std::int64_t index = 0; index < pageCount(); ++index)
    if (VLESheet* sheet = getSheetFor(index)) sheet->updatePageWith(color);
  if (View* view = getSheetHeaderView()) {
    if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsUpdateHeader(*view, color);
  }
  if (!includeNavigationBar) return;
  if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsUpdateNavigation(color);
}

void VLESheets::showCover(double delay, bool isHiding, bool includeNavigationBar) {
  if (isHiding) {
    QPointer<View> shade = cover;
    View::animate(kCoverHideDuration, 0, kLinear, [shade] {
      if (shade) shade->setAlpha(1);
    });
    return;
  }
  fadeCoverOut(delay, includeNavigationBar);
}

void VLESheets::fadeCoverOut(double delay, bool includeNavigationBar) {
  cover->setAlpha(1);
  QPointer<VLESheets> self = this;
  View::animate(
      kCoverRevealDuration, delay, kLinear,
      [self] {
        if (self) self->cover->setAlpha(0);
      },
      [self, includeNavigationBar](bool) {
        MainQueue::main().async([self, includeNavigationBar] {
          if (self) self->updateColor(std::nullopt, std::nullopt, includeNavigationBar);
        });
      });
}

void VLESheets::applicationDidEnterBackground() {
  isActive = false;
  cover->setAlpha(1);
}

void VLESheets::applicationDidBecomeActive() {
  isActive = true;
  fadeCoverOut(0, false);
  if (platform::ui::windowOf(*this) != nullptr) {
    updateColor(std::nullopt, std::nullopt, true);
  } else {
    foundation::log("applicationDidBecomeActive VLESheets, not in view");
  }
}

void VLESheets::startLoader() {
  QPointer<VLESheets> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->startAnimating("Loading...", "One moment please...");
    self->setUserInteractionEnabled(false);
  });
}

void VLESheets::stopLoader() {
  QPointer<VLESheets> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->stopAnimating();
    self->setUserInteractionEnabled(true);
  });
}

// Header.

void VLESheets::setSheetHeader(std::unique_ptr<View> view) {
  for (View* old : std::vector<View*>(header->arrangedSubviews())) {
    old->removeFromSuperview();
    delete old;
  }
  header->addArrangedSubview(view.release());
}

void VLESheets::setSheetHeaderHeight(double height) {
  headerHeight->setConstant(height);
  headerHeightConstant_ = height;
  setNeedsLayout();
}

View* VLESheets::getSheetHeaderView() const {
  const auto& views = header->arrangedSubviews();
  return views.empty() ? nullptr : views.front();
}

// Actions.

void VLESheets::menuPressed() {
  if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsMenuPressed();
}

void VLESheets::characterNamePressed(platform::ui::Control& /*sender*/) {
  if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsCharacterNamePressed();
}

void VLESheets::previousPressed() {
  goTo(currentPage() - 1, true);
}

void VLESheets::forwardPressed() {
  goTo(currentPage() + 1, true);
}

void VLESheets::backPressed() {
  foundation::log("back pressed");
}

// Scrolling.

void VLESheets::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
  if (&scrollView != mainScroll) return;
  const double x = scrollView.contentOffset().x;
  const double width = scrollView.frame().width();
  // Without pages the last page's end is the start.
  const double lastPage = static_cast<double>(std::max<std::int64_t>(pageCount() - 1, 0));
  const bool bumped = x < -kBumpDistance || x > width * lastPage + kBumpDistance;
  if (bumped && shouldNotifyOnBump) {
    if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsMenuPressed();
  }
  if (shouldUpdateColor) updateColor(std::nullopt, std::nullopt, true);
}

void VLESheets::scrollViewDidEndDecelerating(platform::ui::ScrollView& scrollView) {
  if (&scrollView != mainScroll) return;
  if (VLESheetsDelegate* receiver = delegate.get()) receiver->VLESheetsCurrent(currentPage());
}

} // namespace vle
