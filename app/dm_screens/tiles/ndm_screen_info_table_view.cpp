#include "app/dm_screens/tiles/ndm_screen_info_table_view.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/gradiant_view.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"

#include <algorithm>

namespace velmora {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using quorin::QuorinButton;

NDMScreenInfoTableView::NDMScreenInfoTableView(Rect frame) : VLTableAlertView(frame) {
  buildHeaderBand();
  actionStack = &stack->add<platform::ui::StackView>();
  actionStack->setFrame(Rect{0, 0, 0, kActionHeight});
  actionStack->setAxis(platform::ui::LayoutAxis::horizontal);
  actionStack->setDistribution(platform::ui::StackView::Distribution::fillEqually);
  actionStack->setSpacing(8);
  actionStack->heightAnchor().constraintEqualToConstant(kActionHeight)->setActive(true);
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
  for (QuorinButton* button :
       {rollButton, maleButton, femaleButton, fireButton, waterButton, earthButton, airButton})
    button->addTarget(this, platform::ui::ControlEvent::touchUpInside, [this](platform::ui::Control& sender) {
      if (actions != nullptr) actions->rollPressed(sender.tag());
    });
  actionStack->setHidden(true);
  stack->addArrangedSubview(actionStack);
}

void NDMScreenInfoTableView::buildHeaderBand() {
  // The band runs from the card's top to just under the close button, behind the title.
  headerBand = &backer->add<quorin::GradiantView>();
  headerBand->setTranslatesAutoresizingMaskIntoConstraints(false);
  backer->sendSubviewToBack(headerBand);
  backer->setClipsToBounds(true);
  LayoutConstraint::activate({
      headerBand->topAnchor().constraintEqualTo(backer->topAnchor()),
      headerBand->leadingAnchor().constraintEqualTo(backer->leadingAnchor()),
      headerBand->trailingAnchor().constraintEqualTo(backer->trailingAnchor()),
      headerBand->bottomAnchor().constraintEqualTo(button->bottomAnchor(), metrics().inset / 2),
  });
  title->setTextColor(Color::white());
}

QuorinButton& NDMScreenInfoTableView::addAction(const std::string& text, std::int64_t tag) {
  auto& action = actionStack->add<QuorinButton>();
  if (!text.empty()) action.setTitle(text);
  action.setTitleColor(Color::white());
  action.titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 16));
  action.setTintColor(Color::white());
  action.setTag(tag);
  action.setHidden(true);
  actionStack->addArrangedSubview(&action);
  return action;
}

void NDMScreenInfoTableView::show(const std::string& titleText,
                                  const std::vector<std::optional<std::string>>& content,
                                  const std::vector<std::optional<std::vector<quorin::VLRow>>>& tables,
                                  double padding) {
  // The card shows item i as a text or a table; here a text and its table follow each other.
  std::vector<std::optional<std::string>> texts;
  std::vector<std::optional<std::vector<quorin::VLRow>>> rows;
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
  title->setTextColor(Color::white());
  stack->setSpacing(padding);
}

void NDMScreenInfoTableView::setColors(const std::vector<Color>& colors) {
  if (colors.empty()) return;
  headerBand->set(colors.front(), colors.size() > 1 ? colors[1] : colors.front());
  button->setBackgroundColor(colors.front());
  for (platform::ui::View* action : actionStack->arrangedSubviews())
    action->setBackgroundColor(colors.front());
}

void NDMScreenInfoTableView::reveal(const std::vector<QuorinButton*>& buttons) {
  for (QuorinButton* shown : buttons)
    shown->setHidden(false);
  actionStack->setHidden(false);
  setNeedsLayout();
}

} // namespace velmora
