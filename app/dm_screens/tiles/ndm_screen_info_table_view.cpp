/*
 * Extends the table alert's card with a coloured band behind the title and a row of action buttons
 * that starts hidden. The constructor builds the band and all the buttons once; afterwards `show`
 * fills the column, `setColors` paints band and buttons, and `reveal` unhides the buttons a tile
 * needs. Presses go to the `actions` delegate, which is told the tag of a roll button. While no
 * delegate is set, they do nothing.
 */
#include "app/dm_screens/tiles/ndm_screen_info_table_view.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/gradiant_view.h"
#include "platform/ui/font_library.h"
#include "platform/ui/stack_view.h"

#include <algorithm>

namespace velmora {

using platform::graphics::Rect;

namespace {

// The row of action buttons: the shown ones side by side in equal widths, laid out by hand.
class ActionRow : public platform::ui::View {
public:
  ActionRow() : View(Rect{0, 0, 0, NDMScreenInfoTableView::kActionHeight}) {}

  platform::graphics::Size intrinsicContentSize() const override {
    // The height is fixed and the width left open, so the column decides how wide the row is.
    return {noIntrinsicMetric, NDMScreenInfoTableView::kActionHeight};
  }
  platform::graphics::Size sizeThatFits(platform::graphics::Size size) const override {
    return {size.width, NDMScreenInfoTableView::kActionHeight};
  }
  void layoutSubviews() override {
    View::layoutSubviews();
    std::vector<View*> shown;
    for (View* button : subviews())
      if (!button->isHidden()) shown.push_back(button);
    // With no button shown, `shown.size() - 1` would wrap round, as the size is unsigned, and the
    // width would be divided by zero.
    if (shown.empty()) return;
    const double gap = 8;
    // The gaps are taken off before the rest is shared. Four buttons in a width of 320 get (320 -
    // 24) / 4 = 74 each and start at 0, 82, 164 and 246, so the last one ends at 320.
    const double width =
        (bounds().width() - gap * static_cast<double>(shown.size() - 1)) / static_cast<double>(shown.size());
    double x = 0;
    for (View* button : shown) {
      button->setFrame(Rect{x, 0, width, NDMScreenInfoTableView::kActionHeight});
      x += width + gap;
    }
  }
};

} // namespace

using platform::graphics::Color;
using quorin::QuorinButton;

NDMScreenInfoTableView::NDMScreenInfoTableView(Rect frame) : VLTableAlertView(frame) {
  // A tap on the card would close the alert and swallow the taps of its roll and edit buttons.
  while (!contentView->gestureRecognizers().empty())
    contentView->removeGestureRecognizer(contentView->gestureRecognizers().front().get());
  buildHeaderBand();
  actionStack = &stack->add<ActionRow>();
  // Edit and roll both carry tag 0. For edit it is never read, because its handler calls
  // `editPressed` without a tag.
  editButton = &addAction("", 0);
  editButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::pencil).template_());
  editButton->addTarget(this, platform::ui::ControlEvent::touchUpInside, [this](platform::ui::Control&) {
    if (actions != nullptr) actions->editPressed();
  });
  rollButton = &addAction("", 0);
  rollButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::paddedDice).template_());
  maleButton = &addAction("Male", kMaleTag);
  femaleButton = &addAction("Female", kFemaleTag);
  fireButton = &addAction("Fire", kFireTag);
  waterButton = &addAction("Water", kWaterTag);
  earthButton = &addAction("Earth", kEarthTag);
  airButton = &addAction("Air", kAirTag);
  // One handler serves all seven buttons and passes on the sender's tag. Male and fire share 0,
  // and female and water share 1, so the receiver must know from its table which set is showing.
  for (QuorinButton* button :
       {rollButton, maleButton, femaleButton, fireButton, waterButton, earthButton, airButton})
    button->addTarget(this, platform::ui::ControlEvent::touchUpInside, [this](platform::ui::Control& sender) {
      if (actions != nullptr) actions->rollPressed(sender.tag());
    });
  actionStack->setHidden(true);
  // The row joins the column here, before `show` adds any text or table, which keeps it at the
  // top.
  stack->addArrangedSubview(actionStack);
}

void NDMScreenInfoTableView::buildHeaderBand() {
  headerBand = &backer->add<quorin::GradiantView>();
  // The band is added after the card's own parts and would cover the title if it were not sent to
  // the back.
  backer->sendSubviewToBack(headerBand);
  backer->setClipsToBounds(true);
  title->setTextColor(Color::white());
}

void NDMScreenInfoTableView::layoutSubviews() {
  // The base class has to lay out first, because the band's height is read from the close button's
  // frame.
  VLTableAlertView::layoutSubviews();
  // The band runs from the card's top to just under the close button, behind the title.
  headerBand->setFrame(Rect{0, 0, backer->bounds().width(), button->frame().maxY() + metrics().inset / 2});
}

QuorinButton& NDMScreenInfoTableView::addAction(const std::string& text, std::int64_t tag) {
  auto& action = actionStack->add<QuorinButton>();
  if (!text.empty()) action.setTitle(text);
  action.setTitleColor(Color::white());
  action.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 16));
  action.setTintColor(Color::white());
  action.setTag(tag);
  action.setHidden(true);
  return action;
}

void NDMScreenInfoTableView::show(const std::string& titleText,
                                  const std::vector<std::optional<std::string>>& content,
                                  const std::vector<std::optional<std::vector<quorin::VLRow>>>& tables,
                                  double padding) {
  // The card shows item i as a text or a table; here a text and its table follow each other.
  std::vector<std::optional<std::string>> texts;
  std::vector<std::optional<std::vector<quorin::VLRow>>> rows;
  // Runs to the longer of the two lists and keeps `texts` and `rows` equally long, with one of the
  // two empty at each index. The text "A" with tables T1 and T2 gives the texts A, none, none and
  // the rows none, T1, T2.
  for (std::size_t index = 0; index < std::max(content.size(), tables.size()); ++index) {
    if (index < content.size() && content[index]) {
      texts.push_back(content[index]);
      rows.emplace_back();
    }
    if (index < tables.size() && tables[index]) {
      texts.emplace_back();
      rows.push_back(tables[index]);
    }
  }
  set(titleText, texts, rows);
  // Set again after `set`, so the title is white on the band whatever colour `set` leaves it with.
  title->setTextColor(Color::white());
  stack->setSpacing(padding);
}

bool NDMScreenInfoTableView::pointInside(platform::graphics::Point point) const {
  const Rect card = backer->frame();
  // The card's frame is relative to `contentView`, while `point` is relative to this view, so the
  // card is shifted by the origin of `contentView` before the test.
  const platform::graphics::Point origin = contentView->frame().origin;
  return Rect{{card.minX() + origin.x, card.minY() + origin.y}, card.size}.contains(point);
}

void NDMScreenInfoTableView::setColors(const std::vector<Color>& colors) {
  if (colors.empty()) return;
  // A single colour serves as both ends of the gradient. With no colour at all, the method has
  // already returned and nothing is repainted.
  headerBand->set(colors.front(), colors.size() > 1 ? colors[1] : colors.front());
  button->setBackgroundColor(colors.front());
  for (platform::ui::View* action : actionStack->subviews())
    action->setBackgroundColor(colors.front());
}

// Only unhides, so calls add up: revealing edit after roll shows both. The row needs a new layout
// because the width of each button depends on how many are shown.
void NDMScreenInfoTableView::reveal(const std::vector<QuorinButton*>& buttons) {
  for (QuorinButton* shown : buttons)
    shown->setHidden(false);
  actionStack->setHidden(false);
  actionStack->setNeedsLayout();
  setNeedsLayout();
}

} // namespace velmora
