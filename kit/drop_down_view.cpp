/*
 * Draws a scrolling column of rounded strips that open and close when their titles are pressed.
 * One form of drawing builds a stack of row labels under a matching stack of clear buttons; the
 * other builds a header with paragraphs and one button over them. Both fill lists indexed by
 * section, which the layout and press handlers rely on. A press changes one strip's height, then
 * moves the strips below, refits the container and updates the scrollable size, in that order,
 * since each step reads the frames left by the one before.
 */
#include "kit/drop_down_view.h"

#include <algorithm>
#include <memory>

#include <QPointer>

#include "kit/dark_appearance.h"
#include "kit/kit_colors.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/application.h"
#include "platform/ui/font_library.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::IndexPath;
using platform::ui::StackView;
using platform::ui::View;

namespace {

// Serves as the height of a row, of a title and of a closed strip; a strip no taller than this is
// taken as closed.
constexpr double kRowHeight = 44;
constexpr double kDropDownGap = 8;
constexpr double kIconSide = 44;
// Gap, icon and gap again: 8 + 44 + 8.
constexpr double kStripXWithIcons = 60;
constexpr double kDropDownTitleSize = 17;
constexpr double kRowSize = 15;
constexpr double kParagraphInset = 16;
constexpr double kParagraphExtraHeight = 30;
constexpr double kAnimationDuration = 0.2;
constexpr double kAnimationDelay = 0.1;
const Color kUntitledColor = Color::fromRgb255(150, 150, 150);
const Color kEmptyTitleColor = Color(2.0 / 3, 2.0 / 3, 2.0 / 3);
const Color kEmptyTitleBackground = Color::fromRgb255(240, 240, 240);
constexpr double kEmptySectionAlpha = 0.4;
constexpr std::string_view kFontFamilyKey = "defaultFontFamily";

Color surfaceColor(bool dark) {
  return dark ? kDarkSurfaceColor : Color::white();
}

Color panelColor(bool dark) {
  return dark ? darkPanelColor() : kLightPanelColor;
}

Color rowTextColor(bool dark) {
  return dark ? Color::white() : Color::black();
}

StackView& makeStack(View& strip, std::int64_t tag, double width, std::size_t rows) {
  auto& stack = strip.add<StackView>();
  stack.setTag(tag);
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setAlignment(StackView::Alignment::fill);
  stack.setDistribution(StackView::Distribution::fillEqually);
  // One extra row for the title: three rows give 4 * 44 = 176 points, which the equal distribution
  // splits into 44 each.
  stack.setFrame(Rect(0, 0, width, static_cast<double>(rows + 1) * kRowHeight));
  return stack;
}

// The face `face` of the build's font family at `size`.
platform::graphics::Font variantFont(const DropDownVariant& variant, std::string_view face,
                                     platform::graphics::FontWeight weight, double size) {
  if (variant.fonts == DropDownVariant::Fonts::montserrat)
    return platform::ui::FontLibrary::font("Montserrat-" + std::string(face), size);
  // The family is read from the stored defaults at each call. A missing family is logged, whereas
  // a family without the wanted face falls back to the system font silently.
  const auto family = platform::foundation::UserDefaults::standard().stringForKey(kFontFamilyKey);
  if (!family) {
    platform::foundation::log("no base font");
    return platform::graphics::Font::system(size, weight);
  }
  return platform::graphics::Font::named(*family + "-" + std::string(face), size)
      .value_or(platform::graphics::Font::system(size, weight));
}

// Adds the view to the stack's tree and also registers it for arrangement, as the stack sizes only
// its arranged views.
template <class T>
T& arranged(StackView& stack) {
  auto& view = stack.add<T>();
  stack.addArrangedSubview(&view);
  return view;
}

void setHeight(View& view, double height) {
  auto frame = view.frame();
  frame.size.height = height;
  view.setFrame(frame);
}

void setWidth(View& view, double width) {
  auto frame = view.frame();
  frame.size.width = width;
  view.setFrame(frame);
}

void setY(View& view, double y) {
  auto frame = view.frame();
  frame.origin.y = y;
  view.setFrame(frame);
}

} // namespace

// Both callbacks hold a guarded pointer, so a rotation reported after the view is gone does
// nothing.
DropDownView::DropDownView(Rect frame, DropDownVariant variant) : View(frame), variant_(variant) {
  QPointer<DropDownView> self = this;
  rotationObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      platform::ui::Application::deviceOrientationDidChangeNotification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->updateLayout();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
  configureDarkMode();
}

DropDownView::DropDownView(Rect frame, std::vector<std::string> titles,
                           std::vector<std::vector<std::string>> content, std::vector<Color> colors,
                           std::vector<platform::graphics::Image> icons, std::vector<std::int64_t> levels)
    : DropDownView(frame) {
  draw(std::move(titles), std::move(content), std::move(colors), std::move(icons), std::move(levels));
  // The delegated constructor made this call before a scroll view existed; repeating it colours
  // the one just drawn.
  configureDarkMode();
}

DropDownView::DropDownView(Rect frame, std::vector<std::string> titles,
                           std::vector<std::vector<std::string>> content, std::optional<Color> color)
    : DropDownView(frame) {
  // Built before the titles are moved away, since it needs their count. No colour gives an empty
  // list, which drawing treats as the grey default.
  std::vector<Color> repeated = color ? std::vector<Color>(titles.size(), *color) : std::vector<Color>{};
  draw(std::move(titles), std::move(content), std::move(repeated), {}, {});
  configureDarkMode();
}

DropDownView::~DropDownView() = default;

void DropDownView::configureDarkMode() {
  if (!variant_.followsAppearance) return;
  const Color background = surfaceColor(usesDarkAppearance());
  setBackgroundColor(background);
  if (scrollView != nullptr) scrollView->setBackgroundColor(background);
}

void DropDownView::layoutSubviews() {
  View::layoutSubviews();
  updateLayout();
}

platform::graphics::Font DropDownView::titleFont() const {
  return variantFont(variant_, "Bold", platform::graphics::FontWeight::bold, kDropDownTitleSize);
}

platform::graphics::Font DropDownView::rowFont() const {
  return variantFont(variant_, "Regular", platform::graphics::FontWeight::regular, kRowSize);
}

// Selections 2 and 0 are logged as "inDropdownSelections: [2, 0]".
void DropDownView::logSelections() const {
  std::string line = "inDropdownSelections: [";
  for (std::size_t index = 0; index < selections.size(); ++index)
    line += (index == 0 ? "" : ", ") + std::to_string(selections[index]);
  platform::foundation::log(line + "]");
}

// Measured against the strips actually drawn, so it is false for every index before the first
// draw.
bool DropDownView::isSection(std::int64_t index) const {
  return index >= 0 && index < static_cast<std::int64_t>(stackContainers.size());
}

// In a view 320 wide, strips take 304 without icons. With icons they take 320 - 68 = 252, which
// from x = 60 leaves a gap of 8 on the right.
double DropDownView::stripWidth() const {
  return bounds().width() - (icons.empty() ? 2 * kDropDownGap : 3 * kDropDownGap + kIconSide);
}

// Reads the last strip in the list, so a new strip must ask for its position before it is
// appended. Closed strips start at 8, 60, 112 and so on.
double DropDownView::nextStripY() const {
  return stackContainers.empty() ? kDropDownGap : stackContainers.back()->frame().maxY() + kDropDownGap;
}

// Deletes the scroll view at the end of the inner block. The lists hold raw pointers to views
// beneath it, so they must be emptied together with it. Titles, content and colours are left
// alone.
void DropDownView::clearDrawing() {
  if (scrollView != nullptr) {
    std::unique_ptr<View> gone(scrollView);
    gone->removeFromSuperview();
  }
  scrollView = nullptr;
  containerView = nullptr;
  stacks.clear();
  buttonStacks.clear();
  imageViews.clear();
  stackContainers.clear();
  backers.clear();
  buttons.clear();
  contentLabels.clear();
  titleLabels_.clear();
}

void DropDownView::makeScrollArea() {
  const Rect area(0, 0, frame().width(), frame().height());
  scrollView = &add<platform::ui::ScrollView>(area);
  scrollView->setContentSize(area.size);
  scrollView->setBounces(true);
  containerView = &scrollView->add<View>(area);
}

// Makes one selection per content entry. An entry without rows gets its own marker, which later
// keeps its strip from opening.
void DropDownView::storeSections(std::vector<std::string> newTitles,
                                 std::vector<std::vector<std::string>> newContent) {
  titles = std::move(newTitles);
  content = std::move(newContent);
  selections.clear();
  for (const auto& rows : content)
    selections.push_back(rows.empty() ? noRows : noSelection);
}

// Replaces the whole drawing. Icons, levels and colours must be stored before the loop, because
// drawing a section reads them, and even the strip width depends on whether there are icons.
void DropDownView::draw(std::vector<std::string> newTitles, std::vector<std::vector<std::string>> newContent,
                        std::vector<Color> newColors, std::vector<platform::graphics::Image> newIcons,
                        std::vector<std::int64_t> newLevels) {
  clearDrawing();
  const bool dark = usesDarkAppearance();
  makeScrollArea();
  storeSections(std::move(newTitles), std::move(newContent));
  icons = std::move(newIcons);
  levels = std::move(newLevels);
  colors = std::move(newColors);
  for (std::size_t section = 0; section < titles.size(); ++section)
    drawSection(section, dark);
  fitContainer(2 * kDropDownGap);
  applyContentSizeRule();
}

void DropDownView::drawSection(std::size_t section, bool dark) {
  // The two branches yield a temporary copy whose life the reference extends, so it stays valid to
  // the end of the function.
  const auto& rows = section < content.size() ? content[section] : std::vector<std::string>{};
  const double width = stripWidth();
  auto& strip = containerView->add<View>();
  auto& labelStack = makeStack(strip, labelStackTag, width, rows.size());
  // Added after the labels and equal in size, so each clear button lies over its label and takes
  // the touch.
  auto& buttonStack = makeStack(strip, buttonStackTag, width, rows.size());

  auto& title = arranged<PaddedLabel>(labelStack);
  title.setTextAlignment(platform::ui::TextAlignment::left);
  title.setTextColor(Color::white());
  title.setFont(titleFont());
  auto& titleButton = arranged<Button>(buttonStack);
  titleButton.setBackgroundColor(Color::clear());
  titleButton.setTag(static_cast<std::int64_t>(section));
  titleButton.addTarget(
      this, platform::ui::ControlEvent::touchUpInside,
      [this, pressed = &titleButton](platform::ui::Control&) { pressedStackTitle(*pressed); });

  const bool hasColor = section < colors.size();
  if (levels.empty()) {
    title.setText(titles[section]);
    // Grey is used only when no colours were given at all; a list that is merely too short leaves
    // the remaining titles without a background.
    title.setBackgroundColor(hasColor         ? colors[section]
                             : colors.empty() ? std::optional(kUntitledColor)
                                              : std::nullopt);
  } else {
    // A level of -1 means none, and sections past the end of the list get it too. Level 2 adds " -
    // Level 2" to the title, and only a section with a level has its button disabled when it has
    // no rows.
    const std::int64_t level = section < levels.size() ? levels[section] : -1;
    title.setText(level == -1 ? titles[section] : titles[section] + " - Level " + std::to_string(level));
    if (hasColor) title.setBackgroundColor(colors[section]);
    if (level != -1) titleButton.setEnabled(!rows.empty());
  }

  for (std::size_t row = 0; row < rows.size(); ++row) {
    auto& label = arranged<PaddedLabel>(labelStack);
    label.setText(rows[row]);
    label.setTextColor(rowTextColor(dark));
    label.setTextAlignment(platform::ui::TextAlignment::left);
    label.setFont(rowFont());
    auto& rowButton = arranged<Button>(buttonStack);
    rowButton.setBackgroundColor(Color::clear());
    const IndexPath path{static_cast<std::int64_t>(section), static_cast<std::int64_t>(row)};
    // Packs section and row into one number; the press handler uses the captured path and does not
    // unpack the tag.
    rowButton.setTag(multiplier * path.section + path.row);
    rowButton.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                        [this, path](platform::ui::Control&) { pressedStackItem(path); });
  }

  const bool withIcons = !icons.empty();
  const double y = nextStripY();
  // Made even without icons, with zero width, so that this list keeps the same indexes as the
  // strips and restacking can move both.
  auto& iconView = containerView->add<platform::ui::ImageView>(
      Rect(kDropDownGap, y, withIcons ? kIconSide : 0, kIconSide));
  if (withIcons && section < icons.size()) iconView.setImage(icons[section]);
  // Template icons take the rows' ink, so they show on the dark panel too.
  iconView.setTintColor(rowTextColor(dark));

  // Starts closed: clipping at 44 points hides the rows, which already lie at full height below
  // the title.
  strip.setFrame(Rect(withIcons ? kStripXWithIcons : kDropDownGap, y, width, kRowHeight));
  strip.layer().setCornerRadius(kRowHeight / 2);
  strip.setClipsToBounds(true);
  // Comes after the colours chosen above because it overrides them: a section without rows looks
  // faded whatever colour it was given.
  if (rows.empty()) {
    title.setTextColor(kEmptyTitleColor);
    title.setBackgroundColor(kEmptyTitleBackground);
    strip.setAlpha(kEmptySectionAlpha);
  } else {
    strip.setBackgroundColor(panelColor(dark));
  }

  imageViews.push_back(&iconView);
  stacks.push_back(&labelStack);
  buttonStacks.push_back(&buttonStack);
  stackContainers.push_back(&strip);
  titleLabels_.push_back(&title);
}

// Draws the paragraph form, taking its colours from the stored list. With fewer than two it
// returns before clearing, so an earlier drawing stays as it was.
void DropDownView::draw(std::vector<std::string> newTitles,
                        std::vector<std::vector<std::string>> newContent) {
  if (!platform::foundation::check(colors.size() >= 2, "the paragraph dropdown is given two colours first"))
    return;
  setBackgroundColor(Color::clear());
  clearDrawing();
  const bool dark = usesDarkAppearance();
  makeScrollArea();
  scrollView->setBackgroundColor(Color::clear());
  auto inset = scrollView->contentInset();
  inset.bottom = 60;
  scrollView->setContentInset(inset);
  containerView->setBackgroundColor(Color::clear());
  storeSections(std::move(newTitles), std::move(newContent));
  for (std::size_t section = 0; section < titles.size(); ++section)
    drawParagraphSection(section, dark);
  fitContainer(stackContainers.empty() ? 2 * kDropDownGap : 4 * kDropDownGap);
  applyContentSizeRule();
  // Tells the title handler to measure a strip by its subviews, as this form has no row stacks to
  // count.
  allowMultilineContentLabels = true;
}

// Builds one strip closed, with its paragraphs already placed below the header. The title label is
// not recorded in the title list, so choosing an entry does not rewrite the header here.
void DropDownView::drawParagraphSection(std::size_t section, bool dark) {
  const double width = bounds().width() - 2 * kDropDownGap;
  auto& strip = containerView->add<View>(Rect(kDropDownGap, nextStripY(), width, kRowHeight));
  strip.layer().setCornerRadius(kRowHeight / 2);
  strip.setClipsToBounds(true);
  strip.setTag(static_cast<std::int64_t>(section));
  strip.setBackgroundColor(panelColor(dark));

  auto& backer = strip.add<View>(Rect(0, 0, width, kRowHeight));
  backer.setBackgroundColor(colors[1]);
  backers.push_back(&backer);
  auto& title = strip.add<PaddedLabel>(Rect(0, 0, width, kRowHeight));
  title.setTextAlignment(platform::ui::TextAlignment::left);
  title.setText(titles[section]);
  title.setTextColor(Color::white());
  title.setFont(titleFont());
  auto& titleButton = strip.add<Button>(Rect(0, 0, width, kRowHeight));
  titleButton.setBackgroundColor(debugging ? Color::fromRgb255(0, 200, 0) : Color::clear());
  titleButton.setTag(static_cast<std::int64_t>(section));
  titleButton.addTarget(
      this, platform::ui::ControlEvent::touchUpInside,
      [this, pressed = &titleButton](platform::ui::Control&) { pressedStackTitle(*pressed); });
  buttons.push_back(&titleButton);

  double y = kRowHeight;
  double paragraphsEnd = kRowHeight;
  const auto& paragraphs = section < content.size() ? content[section] : std::vector<std::string>{};
  for (const auto& text : paragraphs) {
    auto& paragraph = strip.add<platform::ui::Label>();
    paragraph.setText(text);
    paragraph.setTextAlignment(platform::ui::TextAlignment::left);
    paragraph.setFont(rowFont());
    paragraph.setNumberOfLines(0);
    paragraph.setBackgroundColor(debugging ? Color::fromRgb255(0, 0, 200) : Color::clear());
    const double paragraphWidth = width - 2 * kParagraphInset;
    // The height limit is large enough to leave the text effectively unbounded, so the result is
    // the wrapped height at this width.
    const double fitted = paragraph.sizeThatFits({paragraphWidth, 100000}).height;
    // A fitted height of 36 gives 66, so the first paragraph runs from 44 to 110 and the next
    // starts at 118.
    paragraph.setFrame(Rect(kParagraphInset, y, paragraphWidth, fitted + kParagraphExtraHeight));
    paragraph.setTextColor(rowTextColor(dark));
    contentLabels.push_back(&paragraph);
    paragraphsEnd = paragraph.frame().maxY();
    y = paragraphsEnd + kDropDownGap;
  }
  // Added after the paragraphs so that it lies above them and takes their touches; without
  // paragraphs its height is zero.
  auto& contentButton = strip.add<Button>(Rect(0, kRowHeight, width, paragraphsEnd - kRowHeight));
  contentButton.setBackgroundColor(debugging ? Color::fromRgb255(200, 0, 0) : Color::clear());
  if (debugging) contentButton.setTitle("testing content");
  // The paragraphs read as one: a press chooses the section's first entry.
  const IndexPath path{static_cast<std::int64_t>(section), 0};
  contentButton.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                          [this, path](platform::ui::Control&) { pressedStackItem(path); });
  buttons.push_back(&contentButton);
  stackContainers.push_back(&strip);
}

// Adjusts widths and keeps strip heights, so an open strip stays open through a rotation or a
// layout pass.
void DropDownView::updateLayout() {
  const double width = stripWidth();
  for (auto* view : stacks)
    setWidth(*view, width);
  for (auto* view : buttonStacks)
    setWidth(*view, width);
  for (auto* view : stackContainers)
    setWidth(*view, width);
  for (auto* view : backers)
    setWidth(*view, width);
  for (auto* label : contentLabels) {
    auto frame = label->frame();
    label->setFrame(Rect(kParagraphInset, frame.minY(), width - 2 * kParagraphInset, frame.height()));
  }
  for (auto* button : buttons) {
    // Buttons that already have the right width are skipped, which avoids asking for another
    // layout each time.
    if (button->frame().width() == width) continue;
    setWidth(*button, width);
    button->setNeedsLayout();
  }
  // Layout can run before anything is drawn, when there is no scroll area and the lists above are
  // empty.
  if (scrollView == nullptr) return;
  const double height =
      stackContainers.empty() ? 2 * kDropDownGap : stackContainers.back()->frame().maxY() + 2 * kDropDownGap;
  containerView->setFrame(Rect(0, 0, bounds().width(), height));
  scrollView->setFrame(Rect(0, 0, frame().width(), frame().height()));
  // Only the width is set here; the rule called next works out the height from the frames just
  // assigned.
  scrollView->setContentSize({bounds().width(), scrollView->contentSize().height});
  applyContentSizeRule();
}

// Must run from top to bottom, as each strip is placed from its already moved neighbour. If the
// first strip opens to 176, the second moves to 8 + 176 + 8 = 192. The paragraph form has no
// icons, hence the bound on that list.
void DropDownView::restack() {
  for (std::size_t index = 1; index < stackContainers.size(); ++index) {
    const double y = stackContainers[index - 1]->frame().maxY() + kDropDownGap;
    setY(*stackContainers[index], y);
    if (index < imageViews.size()) setY(*imageViews[index], y);
  }
}

void DropDownView::fitContainer(double bottomMargin) {
  const double bottom = stackContainers.empty() ? 0 : stackContainers.back()->frame().maxY();
  setHeight(*containerView, bottom + bottomMargin);
}

void DropDownView::applyContentSizeRule() {
  const double viewHeight = scrollView->frame().height();
  const double containerHeight = containerView->frame().height();
  // Content shorter than the view is made one point taller than it, so it can still be dragged: a
  // container of 124 in a view of 400 gives 401, while one of 500 stays 500.
  const double height = containerHeight < viewHeight ? viewHeight + 1 : containerHeight;
  scrollView->setContentSize({scrollView->contentSize().width, height});
}

void DropDownView::animateStrip(std::size_t section, const std::function<void()>& change) {
  // The completion runs after the animation, when a redraw may have deleted the strip or the whole
  // view may be gone; the guarded pointers are null by then.
  QPointer<DropDownView> self = this;
  QPointer<View> strip = stackContainers[section];
  View::animate(kAnimationDuration, kAnimationDelay, {}, change, [self, strip](bool) {
    if (self && strip && self->scrollView != nullptr)
      self->scrollView->scrollRectToVisible(strip->frame(), true);
  });
}

void DropDownView::pressedStackTitle(Button& sender) {
  const std::int64_t section = sender.tag();
  lastTitle = section;
  lastLabel = -1;
  // The delegate hears of every title press, with row -1, even for a section that has no rows and
  // will not open.
  if (delegate != nullptr) delegate->didSelect(*this, section, -1);
  if (!isSection(section) || selections[static_cast<std::size_t>(section)] == noRows) return;
  const auto at = static_cast<std::size_t>(section);
  animateStrip(at, [this, at] {
    View& strip = *stackContainers[at];
    // The current height is the only record of open or closed, so the same press handler toggles
    // both ways.
    if (strip.frame().height() <= kRowHeight) {
      double opened = kRowHeight;
      if (allowMultilineContentLabels) {
        for (const auto* subview : strip.subviews())
          opened = std::max(opened, subview->frame().maxY());
      } else if (at < stacks.size()) {
        // The count includes the title, so three rows open the strip to 4 * 44 = 176.
        opened = static_cast<double>(stacks[at]->arrangedSubviews().size()) * kRowHeight;
      }
      setHeight(strip, opened);
      restack();
      fitContainer(2 * kDropDownGap);
    } else {
      setHeight(strip, kRowHeight);
      restack();
      fitContainer(4 * kDropDownGap);
    }
    applyContentSizeRule();
  });
}

// Choosing an entry closes its strip and records the choice. Turning off content presses stops
// this but leaves titles able to open and close.
void DropDownView::pressedStackItem(IndexPath indexPath) {
  if (!shouldAllowContentPresses) return;
  if (!isSection(indexPath.section)) return;
  const auto section = static_cast<std::size_t>(indexPath.section);
  animateStrip(section, [this, indexPath, section] {
    lastTitle = indexPath.section;
    lastLabel = indexPath.row;
    setHeight(*stackContainers[section], kRowHeight);
    const auto& rows = content[section];
    // Skips the title change for paragraph strips, which have no recorded title label, and for a
    // row outside the content.
    if (section < titleLabels_.size() && indexPath.row >= 0 &&
        indexPath.row < static_cast<std::int64_t>(rows.size()))
      titleLabels_[section]->setText(rows[static_cast<std::size_t>(indexPath.row)]);
    if (delegate != nullptr) delegate->didSelect(*this, indexPath.section, indexPath.row);
    // Stored between the two delegate calls: during the first the list still holds the previous
    // choice, during the second it holds the new one.
    selections[section] = indexPath.row;
    if (delegate != nullptr) delegate->didUpdate(*this, selections);
    if (variant_.logsSelections) logSelections();
    restack();
    fitContainer(4 * kDropDownGap);
    applyContentSizeRule();
  });
}

void DropDownView::setTitle(Color color, Color textColor, double alpha, std::int64_t index) {
  if (!isSection(index)) {
    platform::foundation::log("error in setTitle dropdown");
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  // Set before the label test, so the transparency also applies to paragraph strips, where the
  // colours are then skipped.
  stackContainers[at]->setAlpha(alpha);
  if (at >= titleLabels_.size()) return;
  titleLabels_[at]->setBackgroundColor(color);
  titleLabels_[at]->setTextColor(textColor);
}

void DropDownView::set(const std::string& title, std::int64_t index) {
  // Strips of the paragraph form fail this check as well, since they have no entry in the title
  // list.
  if (!platform::foundation::check(isSection(index) && static_cast<std::size_t>(index) < titleLabels_.size(),
                                   "a dropdown title is set for one of its strips"))
    return;
  titleLabels_[static_cast<std::size_t>(index)]->setText(title);
}

} // namespace VELMORA_KIT_NAMESPACE
