#include "kit/wrapping_list_buttons.h"

#include <algorithm>
#include <optional>

#include <QPointer>

#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"

namespace VELMORA_KIT_NAMESPACE {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;

namespace {

constexpr double kButtonGap = 8;
constexpr double kMarkedBorderWidth = 3;
constexpr double kSmallScreenHeight = 600;

struct MarkLook {
  WrappingListButtons::WLBType type;
  bool onColor;      // background and border take `color`
  bool offColorFill; // background and border take `offColor`
  Color fixed;       // otherwise both take this
  bool blackTitle;
};

constexpr MarkLook kMarkLooks[] = {
    {WrappingListButtons::WLBType::selected, true, false, Color::clear(), false},
    {WrappingListButtons::WLBType::unselected, false, true, Color::clear(), false},
    {WrappingListButtons::WLBType::disabled, false, false, Color::clear(), false},
    {WrappingListButtons::WLBType::constant, false, false, Color::white(), true},
};

const MarkLook& lookOf(WrappingListButtons::WLBType type) {
  return *std::ranges::find(kMarkLooks, type, &MarkLook::type);
}

double titleWidth(const std::string& title, double fontSize) {
  platform::ui::Label measure(Rect(8, 5, 1000, fontSize + 16));
  measure.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", fontSize));
  measure.setText(title);
  measure.sizeToFit();
  return measure.frame().width() + 5;
}

} // namespace

void WrappingListButtonDelegate::wlbPressed(WrappingListButtons&, Button&) {}
void WrappingListButtonDelegate::finishedRedrawing() {}

WrappingListButtons::WrappingListButtons(Rect frame) : ScrollView(frame) {
  layer().setMasksToBounds(false);
  QPointer<WrappingListButtons> self = this;
  platform::services::MainQueue::main().async([self] {
    if (self) self->adjustForSmallScreen();
  });
}

void WrappingListButtons::adjustForSmallScreen() {
  const auto& device = platform::ui::Device::current();
  if (device.model() == "iPad" || device.screenBounds().height() >= kSmallScreenHeight) return;
  platform::foundation::log("SE device!");
  buttonHeight = 18;
  fontSize = 12;
  if (list_.empty()) return;
  platform::foundation::log("redrawing SE device!");
  redraw(list_);
}

void WrappingListButtons::setList(std::vector<std::string> list) {
  list_ = std::move(list);
  redraw(list_);
  if (listDelegate != nullptr) listDelegate->finishedRedrawing();
}

platform::ui::View& WrappingListButtons::startRow(double x, double y) {
  auto& row = add<platform::ui::View>(Rect(x, y, frame().width(), buttonHeight + kButtonGap));
  row.setBackgroundColor(Color::clear());
  return row;
}

void WrappingListButtons::finishRow(platform::ui::View& row, const QuorinRoundButton& last) {
  auto rowFrame = row.frame();
  rowFrame.size.width = last.frame().maxX();
  row.setFrame(rowFrame);
  row.setCenter({frame().width() / 2, row.center().y});
  containers.push_back(&row);
}

void WrappingListButtons::redraw(const std::vector<std::string>& items) {
  // The old rows are deleted where they are: taking each out of the window first would walk the
  // window's focus chain once per row.
  for (auto* row : containers)
    delete row;
  buttons.clear();
  containers.clear();
  threeStateSelected.assign(state == WLType::threeState ? items.size() : 0, WLBType::unselected);
  selected.assign(state == WLType::twoState ? items.size() : 0, false);
  if (items.empty()) {
    platform::foundation::log("change height failed");
    return;
  }

  const double width = frame().width();
  const double height = buttonHeight;
  double x = 0;
  double y = 0;
  bool startsRow = true;
  platform::ui::View* row = nullptr;
  for (std::size_t index = 0; index < items.size(); ++index) {
    double buttonWidth = std::max(titleWidth(items[index], fontSize), height);
    if (x + buttonWidth + kButtonGap > width) {
      y += height + kButtonGap;
      x = 0;
      startsRow = true;
    } else {
      buttonWidth = std::min(buttonWidth, width);
    }
    if (startsRow) {
      if (row != nullptr) finishRow(*row, *buttons.back());
      row = &startRow(x, y);
    }
    auto& button = row->add<QuorinRoundButton>(Rect(x, 0, buttonWidth + 16, height));
    button.setTitle(items[index]);
    button.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", fontSize));
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this, pressed = &button](platform::ui::Control&) { buttonPressed(*pressed); });
    button.setTag(static_cast<std::int64_t>(index));
    buttons.push_back(&button);
    paint(index);

    startsRow = button.frame().maxX() + kButtonGap > width;
    if (startsRow) {
      x = 0;
      if (index + 1 < items.size()) y += height + kButtonGap;
    } else {
      x = button.frame().maxX() + kButtonGap;
    }
  }
  finishRow(*row, *buttons.back());

  const double fitted = containers.back()->frame().maxY() + 16;
  if (isFixedHeight) {
    setContentSize({contentSize().width, fitted});
  } else {
    auto own = frame();
    own.size.height = fitted;
    setFrame(own);
  }
}

bool WrappingListButtons::hasAllAny() const {
  if (list_.empty()) return false;
  const auto last = platform::foundation::lowercased(list_.back());
  return last == "all" || last == "any";
}

bool WrappingListButtons::isValidMark(std::int64_t index, std::size_t count) const {
  return platform::foundation::check(index >= 0 && static_cast<std::size_t>(index) < count &&
                                         static_cast<std::size_t>(index) < buttons.size(),
                                     "a wrapping list's owner sets marks of its current titles");
}

// Shows the mark of button `index` in the current mode.
void WrappingListButtons::paint(std::size_t index) {
  Button& button = *buttons[index];
  if (state == WLType::twoState) {
    button.setBackgroundColor(selected[index] ? color : offColor);
    button.setTitleColor(Color::white());
    return;
  }
  const MarkLook& look = lookOf(threeStateSelected[index]);
  const Color fill = look.onColor ? color : look.offColorFill ? offColor : look.fixed;
  button.setBackgroundColor(fill);
  button.layer().setBorderColor(fill);
  button.setTitleColor(look.blackTitle ? Color::black() : Color::white());
}

void WrappingListButtons::mark(std::size_t index, WLBType type) {
  threeStateSelected[index] = type;
  paint(index);
}

void WrappingListButtons::mark(std::size_t index, bool isOn) {
  selected[index] = isOn;
  paint(index);
}

void WrappingListButtons::deselect(std::size_t index, double borderWidth) {
  const bool threeState = state == WLType::threeState;
  auto turnOff = [&](std::size_t which) {
    if (threeState)
      mark(which, WLBType::unselected);
    else
      mark(which, false);
    if (borderWidth > 0) buttons[which]->layer().setBorderWidth(borderWidth);
  };
  if (!hasAllAny()) {
    turnOff(index);
  } else if (index == allAnyIndex()) {
    if (threeState)
      toggleAll(WLBType::unselected);
    else
      toggleAll(false);
  } else {
    turnOff(allAnyIndex());
    turnOff(index);
  }
}

void WrappingListButtons::buttonPressed(Button& sender) {
  if (listDelegate != nullptr) listDelegate->wlbPressed(*this, sender);
}

void WrappingListButtons::toggle(std::int64_t index) {
  const std::size_t count = state == WLType::threeState ? threeStateSelected.size() : selected.size();
  if (index < 0 || static_cast<std::size_t>(index) >= count) return;
  const auto at = static_cast<std::size_t>(index);
  if (state == WLType::twoState) {
    toggle(index, !selected[at]);
    return;
  }
  switch (threeStateSelected[at]) {
  case WLBType::disabled:
  case WLBType::constant:
    platform::foundation::log("attempt to toggle disabled/constant skill");
    return;
  case WLBType::unselected:
    toggle(index, WLBType::selected);
    return;
  case WLBType::selected:
    deselect(at, 0);
    return;
  }
  platform::foundation::unreachable("every mark is handled");
}

void WrappingListButtons::toggle(std::int64_t index, WLBType toState) {
  if (toState == WLBType::disabled || toState == WLBType::constant) return;
  if (!isValidMark(index, threeStateSelected.size())) return;
  const auto at = static_cast<std::size_t>(index);
  if (toState == WLBType::unselected) {
    deselect(at, 0);
    return;
  }
  if (canOnlySelectOne) toggleAll(WLBType::unselected);
  mark(at, WLBType::selected);
}

void WrappingListButtons::toggle(std::int64_t index, bool toState) {
  if (!isValidMark(index, selected.size())) return;
  const auto at = static_cast<std::size_t>(index);
  if (!toState) {
    deselect(at, 0);
    return;
  }
  if (canOnlySelectOne) toggleAll(false);
  mark(at, true);
}

void WrappingListButtons::toggleAll(WLBType toState) {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    switch (toState) {
    case WLBType::selected:
    case WLBType::unselected:
      if (index < threeStateSelected.size()) mark(index, toState);
      buttons[index]->setTitleColor(Color::white());
      break;
    case WLBType::disabled:
      buttons[index]->setTitleColor(Color::white());
      break;
    case WLBType::constant:
      buttons[index]->setTitleColor(Color::black());
      break;
    }
  }
}

void WrappingListButtons::toggleAll(bool toState) {
  for (std::size_t index = 0; index < selected.size() && index < buttons.size(); ++index)
    mark(index, toState);
}

void WrappingListButtons::setMark(std::size_t index, WLBType toState) {
  Button& button = *buttons[index];
  button.setTitleColor(Color::white());
  switch (toState) {
  case WLBType::unselected:
    deselect(index, kMarkedBorderWidth);
    return;
  case WLBType::disabled:
    mark(index, WLBType::disabled);
    button.layer().setBorderWidth(0);
    return;
  case WLBType::constant:
  case WLBType::selected:
    if (canOnlySelectOne) toggleAll(WLBType::unselected);
    mark(index, toState);
    button.layer().setBorderWidth(kMarkedBorderWidth);
    return;
  }
  platform::foundation::unreachable("every mark is handled");
}

void WrappingListButtons::set(const std::vector<std::string>& items, WLBType toState) {
  std::size_t matches = 0;
  for (const auto& item : items) {
    const auto wanted = platform::foundation::lowercased(item);
    for (std::size_t index = 0; index < list_.size(); ++index) {
      if (platform::foundation::lowercased(list_[index]) != wanted) continue;
      if (!isValidMark(static_cast<std::int64_t>(index), threeStateSelected.size())) return;
      setMark(index, toState);
      ++matches;
    }
  }
  if (toState == WLBType::selected && list_.size() == items.size() + 1 && hasAllAny() &&
      matches == list_.size() - 1) {
    platform::foundation::log("all items are selected, toggling all/any as well");
    setMark(allAnyIndex(), WLBType::selected);
  }
}

void WrappingListButtons::set(const std::vector<std::string>& items, bool toState) {
  std::size_t matches = 0;
  for (const auto& item : items) {
    const auto wanted = platform::foundation::lowercased(item);
    bool found = false;
    for (std::size_t index = 0; index < list_.size(); ++index) {
      if (platform::foundation::lowercased(list_[index]) != wanted) continue;
      toggle(static_cast<std::int64_t>(index), toState);
      ++matches;
      found = true;
    }
    if (found) platform::foundation::log(item + " does exist in list");
  }
  if (toState && list_.size() == items.size() + 1 && hasAllAny() && matches == list_.size() - 1) {
    platform::foundation::log("all items are selected, toggling all/any as well");
    mark(allAnyIndex(), true);
  }
}

std::int64_t WrappingListButtons::selectedCount() const {
  if (state == WLType::threeState) return std::ranges::count(threeStateSelected, WLBType::selected);
  if (list_.empty()) return 0;
  const auto end = hasAllAny() && !selected.empty() ? selected.end() - 1 : selected.end();
  return std::count(selected.begin(), end, true);
}

std::vector<std::string> WrappingListButtons::selectedStrings() const {
  std::vector<std::string> strings;
  for (std::size_t index = 0; index < list_.size(); ++index) {
    const bool isOn = state == WLType::threeState ? index < threeStateSelected.size() &&
                                                        threeStateSelected[index] == WLBType::selected
                                                  : index < selected.size() && selected[index];
    if (isOn) strings.push_back(list_[index]);
  }
  return strings;
}

std::vector<std::string> WrappingListButtons::constantStrings() const {
  std::vector<std::string> strings;
  if (state == WLType::twoState) return strings;
  for (std::size_t index = 0; index < list_.size() && index < threeStateSelected.size(); ++index)
    if (threeStateSelected[index] == WLBType::constant) strings.push_back(list_[index]);
  return strings;
}

std::vector<Button*> WrappingListButtons::getAllUIButtons() const {
  return {buttons.begin(), buttons.end()};
}

} // namespace VELMORA_KIT_NAMESPACE
