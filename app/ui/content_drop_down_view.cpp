/*
 * Lays out a column of titled containers inside a scroll view and animates them open and shut.
 * `setSections` builds every section closed. After that, a press finds its section from the
 * sender's tag, changes that container's height, and `relayout` moves the containers below it and
 * sizes the scroll content. All positions are read back from the current frames, so a height has
 * to be set before `relayout` runs.
 */
#include "app/ui/content_drop_down_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/foundation/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/font_library.h"

namespace velmora {

namespace {

using platform::graphics::Rect;

// Content height past the last container when everything fits: a little after a collapse, so the
// view still bounces, and room for the opened rows after an expansion.
constexpr double kCollapseMargin = 1;
constexpr double kExpandMargin = 64;
// Added below the last container, and once more to the scroll content when that is taller than the
// view: 412 of containers gives a container view of 444 and a content height of 476.
constexpr double kBottomPadding = 32;
constexpr double kAnimationDuration = 0.2;
constexpr double kAnimationDelay = 0.1;
constexpr double kDropDownTitleSize = 16;
constexpr double kRowSize = 14;

// The parent owns the button and the caller still has to attach an action. Titles and rows differ
// only in font and size.
platform::ui::Button& addButton(platform::ui::View& parent, const std::string& title, std::int64_t tag,
                                Rect frame, bool isTitle) {
  auto& button = parent.add<platform::ui::Button>(frame);
  button.setTitle(title, platform::ui::ControlState::normal);
  button.titleLabel()->setFont(platform::ui::FontLibrary::font(
      isTitle ? "Montserrat-SemiBold" : "Montserrat-Regular", isTitle ? kDropDownTitleSize : kRowSize));
  button.setTag(tag);
  return button;
}

} // namespace

ContentDropDownView::ContentDropDownView(Rect frame) : View(frame) {}

void ContentDropDownView::setSections(std::vector<std::string> sectionTitles,
                                      std::vector<std::vector<std::string>> sectionRows) {
  titles = std::move(sectionTitles);
  content = std::move(sectionRows);
  // Makes `content[section]` exist for every title: three titles with two row lists get an empty
  // third list, and surplus lists are dropped.
  content.resize(titles.size());
  if (scrollView) {
    const std::unique_ptr<platform::ui::View> previous(scrollView); // handed back by its removal
    previous->removeFromSuperview();
  }
  // These pointers lead into the tree that was just removed. They must go before new containers
  // are pushed, or the index would no longer match the section.
  stackContainers.clear();
  scrollView = &add<platform::ui::ScrollView>(bounds());
  containerView = &scrollView->add<View>(Rect{0, 0, bounds().width(), 0});
  scrollView->setContentSize({bounds().width(), 0});
  double y = 0;
  for (std::size_t section = 0; section < titles.size(); ++section) {
    buildSection(section, y);
    // `buildSection` has just pushed its container, so `back()` is this section. With the default
    // sizes the tops are 0, 52 and 104.
    y = stackContainers.back()->frame().maxY() + spacing;
  }
  relayout(kCollapseMargin);
}

void ContentDropDownView::buildSection(std::size_t section, double y) {
  const double width = bounds().width();
  auto& container = containerView->add<View>(Rect{0, y, width, labelHeight});
  // The rows are placed below the title from the start. Clipping at `labelHeight` hides them until
  // the container grows, so opening needs no new views.
  container.setClipsToBounds(true);
  auto& title = addButton(container, titles[section], static_cast<std::int64_t>(section),
                          {0, 0, width, labelHeight}, true);
  title.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                  [this](platform::ui::Control& sender) { pressedStackTitle(sender); });
  for (std::size_t row = 0; row < content[section].size(); ++row) {
    // Row 3 of section 2 gets 23. Rows 0 to 9 keep the section in the tens, which is how a row
    // press finds it again.
    const auto tag = static_cast<std::int64_t>(section) * kRowsPerSection + static_cast<std::int64_t>(row);
    auto& item = addButton(container, content[section][row], tag,
                           {0, labelHeight * static_cast<double>(row + 1), width, labelHeight}, false);
    item.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control& sender) { pressedStackItem(sender); });
  }
  stackContainers.push_back(&container);
}

void ContentDropDownView::layoutSubviews() {
  View::layoutSubviews();
  // Layout can run before `setSections` has built anything.
  if (!scrollView) return;
  const Rect frame = scrollView->frame();
  // The content height is not touched here; the next `relayout` works it out from the new view
  // height.
  scrollView->setFrame({frame.minX(), frame.minY(), bounds().width(), bounds().height()});
}

void ContentDropDownView::relayout(double margin) {
  if (stackContainers.empty() || !scrollView || !containerView) return;
  // The first container never moves. The rest go top to bottom, because each is placed from the
  // frame just set above it: with the first 132 high, the second starts at 140 and the third at
  // 192.
  for (std::size_t index = 1; index < stackContainers.size(); ++index) {
    Rect frame = stackContainers[index]->frame();
    frame.origin.y = stackContainers[index - 1]->frame().maxY() + spacing;
    stackContainers[index]->setFrame(frame);
  }
  Rect containerFrame = containerView->frame();
  containerFrame.size.height = stackContainers.back()->frame().maxY() + kBottomPadding;
  containerView->setFrame(containerFrame);
  const double scrollHeight = scrollView->frame().height();
  // When everything fits, the content is made `margin` taller than the view: for a 480 high view,
  // 481 after a collapse and 544 after an expansion.
  const double contentHeight = containerFrame.height() >= scrollHeight
                                   ? containerFrame.height() + kBottomPadding
                                   : scrollHeight + margin;
  scrollView->setContentSize({scrollView->contentSize().width, contentHeight});
}

void ContentDropDownView::collapse(std::size_t section) {
  Rect frame = stackContainers[section]->frame();
  frame.size.height = labelHeight;
  stackContainers[section]->setFrame(frame);
  relayout(kCollapseMargin);
}

void ContentDropDownView::expand(std::size_t section) {
  View& container = *stackContainers[section];
  double bottom = labelHeight;
  // Two rows at the default height give 132. Without rows the result is `labelHeight`, so an empty
  // section stays closed.
  for (const View* subview : container.subviews())
    bottom = std::max(bottom, subview->frame().maxY());
  Rect frame = container.frame();
  frame.size.height = bottom;
  container.setFrame(frame);
  relayout(kExpandMargin);
}

void ContentDropDownView::animate(std::int64_t section, bool collapseOnly) {
  // The index comes from a sender's tag, so a value with no section is ignored before it is cast
  // and used.
  if (section < 0 || static_cast<std::size_t>(section) >= stackContainers.size()) return;
  const auto index = static_cast<std::size_t>(section);
  platform::ui::Animator::shared().animate(
      kAnimationDuration, kAnimationDelay, {},
      [this, index, collapseOnly] {
        // The current height is the only record of being open, so it is compared here when the
        // change runs. With `collapseOnly` a closed section is simply set to its closed height
        // again.
        if (collapseOnly || stackContainers[index]->frame().height() > labelHeight)
          collapse(index);
        else
          expand(index);
      },
      [this, index](bool) { scrollView->scrollRectToVisible(stackContainers[index]->frame(), true); });
}

void ContentDropDownView::pressedStackTitle(platform::ui::Control& sender) {
  platform::foundation::log("title: " + std::to_string(sender.tag()));
  animate(sender.tag(), false);
}

void ContentDropDownView::pressedStackItem(platform::ui::Control& sender) {
  platform::foundation::log("item: " + std::to_string(sender.tag()));
  // Integer division drops the row, so 23 gives section 2.
  animate(sender.tag() / kRowsPerSection, true);
}

} // namespace velmora
