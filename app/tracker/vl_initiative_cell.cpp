/*
 * Builds an initiative row once, in the constructor, and afterwards only adjusts it. The
 * constructor creates the views, then `setUpLayout` ties them together with constraints and ends
 * by giving the row its still-to-act look. `setActive` switches between the two looks by changing
 * one constraint's constant and the opacity of a black overlay. Each layout pass then tells the
 * conditions line how much room the hit points leave it, since that depends on the texts the row
 * shows at the time.
 */
#include "app/tracker/vl_initiative_cell.h"

#include "framework/kit/edge_pinning.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/font_library.h"

#include <initializer_list>

namespace velmora {

namespace {

constexpr double kIndicatorWidth = 12;
constexpr double kIconSize = 24;
constexpr double kButtonWidth = 72;
constexpr double kInitiativeCellButtonHeight = 30;
// Also the side of one square condition icon; the conditions line is made eight times as wide,
// 160, which leaves room for eight icons.
constexpr double kConditionsHeight = 20;
// Space kept free between the conditions text and the heart when the two share a line.
constexpr double kConditionsGap = 6;

platform::ui::Label& label(platform::ui::View& parent, const char* font, double size) {
  auto& text = parent.add<platform::ui::Label>();
  text.setFont(platform::ui::FontLibrary::font(font, size));
  return text;
}

platform::ui::Button& roundedButton(platform::ui::View& parent, const char* title) {
  auto& button = parent.add<platform::ui::Button>();
  button.setTitle(title);
  button.layer().setCornerRadius(10);
  return button;
}

} // namespace

// The order in which the views are added is also their order from back to front. `cover` comes
// after the texts and images so that it takes the taps meant for them, Done and Leave come after
// `cover` so that they stay reachable, and `alphaCover` comes last so that it dims everything. All
// views must exist before `setUpLayout`, which dereferences each of them.
VLInitiativeCell::VLInitiativeCell(std::string reuseIdentifier) : TableViewCell(std::move(reuseIdentifier)) {
  setBackgroundColor(platform::graphics::Color::clear());
  setSelectionStyle(SelectionStyle::none);
  platform::ui::View& content = *contentView();
  backer = &content.add<platform::ui::View>();
  backer->layer().setCornerRadius(12);
  activeIndicator = &backer->add<platform::ui::View>();
  name = &label(*backer, "Montserrat-SemiBold", 22);
  initiative = &label(*backer, "Montserrat-Regular", 15);
  conditions = &backer->add<VLConditionsStack>();
  heart = &backer->add<platform::ui::ImageView>();
  hp = &label(*backer, "Montserrat-SemiBold", 20);
  shield = &backer->add<platform::ui::ImageView>();
  ac = &label(*backer, "Montserrat-SemiBold", 20);
  cover = &backer->add<platform::ui::Button>();
  // The row is read once, by its texts: a press on it is a tap on its middle, which the cover takes.
  platform::ui::setAccessibility(*cover, {.hidden = true});
  finished = &roundedButton(*backer, "Done");
  finished->setTitleColor(platform::graphics::Color::white());
  leave = &roundedButton(*backer, "Leave");
  // A child of the content view and not of `backer`, so it dims the margins around the panel too.
  alphaCover = &content.add<platform::ui::View>();
  alphaCover->setBackgroundColor(platform::graphics::Color::black());
  // The overlay lies over the whole row even when it is transparent; without this it would take
  // the taps meant for the buttons below.
  alphaCover->setUserInteractionEnabled(false);
  setUpLayout();
}

void VLInitiativeCell::setUpLayout() {
  platform::ui::View& content = *contentView();
  // Each view placed by the constraints below must be in this list, or constraints made from its
  // frame would compete with them.
  for (platform::ui::View* part :
       std::initializer_list<platform::ui::View*>{backer, activeIndicator, name, initiative, conditions,
                                                  heart, hp, shield, ac, cover, finished, leave})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  quorin::pinEdges(*alphaCover, content);
  // Kept in a member because `setActive` changes its constant later; the other constraints stay as
  // they are made here.
  leftConstraint = backer->leadingAnchor().constraintEqualTo(content.leadingAnchor(), kInsetToAct);
  // The right-hand side is chained from the right edge inward: Done, armour class, shield, hit
  // points, heart. Longer numbers therefore push the heart to the left, while the conditions line
  // keeps its fixed width and may reach under it; `layoutSubviews` deals with that overlap. Done
  // ends 3 above the middle and Leave starts 3 below it, which leaves 6 between the buttons.
  platform::ui::LayoutConstraint::activate({
      leftConstraint,
      backer->trailingAnchor().constraintEqualTo(content.trailingAnchor(), -16),
      backer->topAnchor().constraintEqualTo(content.topAnchor(), 6),
      backer->bottomAnchor().constraintEqualTo(content.bottomAnchor(), -6),
      activeIndicator->leadingAnchor().constraintEqualTo(backer->leadingAnchor()),
      activeIndicator->topAnchor().constraintEqualTo(backer->topAnchor()),
      activeIndicator->bottomAnchor().constraintEqualTo(backer->bottomAnchor()),
      activeIndicator->widthAnchor().constraintEqualToConstant(kIndicatorWidth),
      name->leadingAnchor().constraintEqualTo(activeIndicator->trailingAnchor(), 16),
      name->topAnchor().constraintEqualTo(backer->topAnchor(), 8),
      // The name's line lies above the hit points: it may run up to the buttons.
      name->trailingAnchor().constraintEqualTo(finished->leadingAnchor(), -8),
      initiative->leadingAnchor().constraintEqualTo(name->leadingAnchor()),
      initiative->topAnchor().constraintEqualTo(name->bottomAnchor(), 2),
      conditions->leadingAnchor().constraintEqualTo(name->leadingAnchor()),
      conditions->topAnchor().constraintEqualTo(initiative->bottomAnchor(), 4),
      conditions->heightAnchor().constraintEqualToConstant(kConditionsHeight),
      conditions->widthAnchor().constraintEqualToConstant(kConditionsHeight * 8),
      finished->trailingAnchor().constraintEqualTo(backer->trailingAnchor(), -12),
      finished->bottomAnchor().constraintEqualTo(backer->centerYAnchor(), -3),
      finished->widthAnchor().constraintEqualToConstant(kButtonWidth),
      finished->heightAnchor().constraintEqualToConstant(kInitiativeCellButtonHeight),
      leave->trailingAnchor().constraintEqualTo(finished->trailingAnchor()),
      leave->topAnchor().constraintEqualTo(backer->centerYAnchor(), 3),
      leave->widthAnchor().constraintEqualToConstant(kButtonWidth),
      leave->heightAnchor().constraintEqualToConstant(kInitiativeCellButtonHeight),
      ac->trailingAnchor().constraintEqualTo(finished->leadingAnchor(), -12),
      ac->centerYAnchor().constraintEqualTo(backer->centerYAnchor()),
      shield->trailingAnchor().constraintEqualTo(ac->leadingAnchor(), -4),
      shield->centerYAnchor().constraintEqualTo(backer->centerYAnchor()),
      shield->widthAnchor().constraintEqualToConstant(kIconSize),
      shield->heightAnchor().constraintEqualToConstant(kIconSize),
      hp->trailingAnchor().constraintEqualTo(shield->leadingAnchor(), -10),
      hp->centerYAnchor().constraintEqualTo(backer->centerYAnchor()),
      heart->trailingAnchor().constraintEqualTo(hp->leadingAnchor(), -4),
      heart->centerYAnchor().constraintEqualTo(backer->centerYAnchor()),
      heart->widthAnchor().constraintEqualToConstant(kIconSize),
      heart->heightAnchor().constraintEqualToConstant(kIconSize),
      cover->leadingAnchor().constraintEqualTo(activeIndicator->trailingAnchor()),
      cover->topAnchor().constraintEqualTo(backer->topAnchor()),
      cover->bottomAnchor().constraintEqualTo(backer->bottomAnchor()),
      cover->trailingAnchor().constraintEqualTo(finished->leadingAnchor(), -8),
  });
  // Comes last because it uses `leftConstraint`, which is set above.
  setActive(true);
}

// Only the left edge moves, from 32 to 64 when the participant finishes; the right edge stays 16
// from the side, so the panel becomes 32 narrower.
void VLInitiativeCell::setActive(bool active) {
  leftConstraint->setConstant(active ? kInsetToAct : kInsetFinished);
  alphaCover->setAlpha(active ? 0 : kFinishedCoverAlpha);
  // Laid out with the rest of the list, once, rather than the whole window once per row.
  setNeedsLayout();
}

void VLInitiativeCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  // On a narrow row the hit points sit over the end of the conditions line; their place is read
  // once the row's constraints have placed them for the texts it now shows.
  contentView()->layoutIfNeeded();
  // Both frames are in the coordinates of `backer`, so they can be subtracted. The conditions line
  // starts at 12 + 16 = 28; with the heart at 150 the text gets 150 - 28 - 6 = 116.
  conditions->setTextWidth(heart->frame().minX() - conditions->frame().minX() - kConditionsGap);
  // On the rounded panel, which is what the row shows; the clear content view would cast a band.
  platform::ui::Layer& layer = backer->layer();
  layer.setShadowOffset({0, 3});
  layer.setShadowRadius(3);
  layer.setShadowOpacity(0.3);
  layer.setShadowColor(platform::graphics::Color::black());
  // The shadow falls outside the panel's bounds, so clipping to them would cut it off.
  layer.setMasksToBounds(false);
}

} // namespace velmora
