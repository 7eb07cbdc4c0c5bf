/*
 * Lays out a title over a text block on a backing, with a button over the whole box that passes
 * taps to coverPressed. The constructor loads the nib, which fills the outlets, and only then
 * applies the colours, since configureDarkMode writes through those outlets.
 */
#include "kit/tiles/titled_box.h"

#include "kit/dark_appearance.h"
#include "kit/edge_pinning.h"
#include "kit/kit_colors.h"
#include "kit/library_nib.h"
#include "kit/quorin_views.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace VELMORA_KIT_NAMESPACE {

namespace {

using platform::graphics::Color;
using platform::ui::FontLibrary;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr double kInset = 12;
constexpr double kBoxTitleSize = 14;
constexpr double kContentSize = 12;

} // namespace

TitledBox::TitledBox(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinMFBigBox", &TitledBox::nib);
  pinEdges(*contentView, *this);
  configureDarkMode();
}

std::unique_ptr<View> TitledBox::nib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<TitledBox>();
  auto root = std::make_unique<View>();
  auto& backing = root->add<QuorinStdGryView>();
  pinEdges(backing, *root);
  auto& titleLabel = backing.add<Label>();
  titleLabel.setFont(FontLibrary::font("Montserrat-SemiBold", kBoxTitleSize));
  auto& contentLabel = backing.add<Label>();
  contentLabel.setFont(FontLibrary::font("Montserrat-Regular", kContentSize));
  // Zero means no limit, so the text wraps onto as many lines as it needs.
  contentLabel.setNumberOfLines(0);
  // Added to the root after the backing, so it lies above the texts and receives the taps.
  auto& button = root->add<platform::ui::Button>();
  pinEdges(button, *root);
  // Otherwise constraints made from the labels' frames would conflict with the ones below.
  titleLabel.setTranslatesAutoresizingMaskIntoConstraints(false);
  contentLabel.setTranslatesAutoresizingMaskIntoConstraints(false);
  // The bottom edge is only a limit: a short text leaves space under it, and a long one must stop
  // 12 above the backing's edge.
  LayoutConstraint::activate({
      titleLabel.topAnchor().constraintEqualTo(backing.topAnchor(), kInset),
      titleLabel.leadingAnchor().constraintEqualTo(backing.leadingAnchor(), kInset),
      titleLabel.trailingAnchor().constraintEqualTo(backing.trailingAnchor(), -kInset),
      contentLabel.topAnchor().constraintEqualTo(titleLabel.bottomAnchor(), 4),
      contentLabel.leadingAnchor().constraintEqualTo(backing.leadingAnchor(), kInset),
      contentLabel.trailingAnchor().constraintEqualTo(backing.trailingAnchor(), -kInset),
      contentLabel.bottomAnchor().constraintLessThanOrEqualTo(backing.bottomAnchor(), -kInset),
  });
  // Without a box as owner the layout is still returned, but with no outlets and no tap action.
  if (box == nullptr) return root;
  button.addTarget(box, platform::ui::ControlEvent::touchUpInside,
                   [box](platform::ui::Control&) { box->coverPressed(); });
  box->backer = &backing;
  box->title = &titleLabel;
  box->content = &contentLabel;
  box->cover = &button;
  return root;
}

void TitledBox::configureDarkMode() {
  const bool dark = usesDarkAppearance();
  backer->setBackgroundColor(dark ? darkPanelColor() : kLightPanelColor);
  const Color text = dark ? Color::white() : Color::black();
  title->setTextColor(text);
  content->setTextColor(text);
}

void TitledBox::setUpFor(const std::string& titleText, const std::string& contentText) {
  title->setText(titleText);
  content->setText(contentText);
}

} // namespace VELMORA_KIT_NAMESPACE
