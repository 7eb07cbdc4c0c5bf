#include "framework/ui/cards/quorin_mf_big_box.h"

#include "framework/ui/cards/card_palette.h"
#include "kit/dark_appearance.h"
#include "kit/library_nib.h"
#include "kit/quorin_views.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::ui::FontLibrary;
using platform::ui::Label;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr double kInset = 12;
constexpr double kTitleSize = 14;
constexpr double kContentSize = 12;

} // namespace

QuorinMFBigBox::QuorinMFBigBox(platform::graphics::Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinMFBigBox", &QuorinMFBigBox::nib);
  pinCardEdges(*contentView, *this);
  configureDarkMode();
}

std::vector<View*> QuorinMFBigBox::nib(const platform::ui::NibOwner& owner) {
  auto* box = owner.as<QuorinMFBigBox>();
  auto* root = new View();
  auto& backing = root->add<QuorinStdGryView>();
  pinCardEdges(backing, *root);
  auto& titleLabel = backing.add<Label>();
  titleLabel.setFont(FontLibrary::font("Montserrat-SemiBold", kTitleSize));
  auto& contentLabel = backing.add<Label>();
  contentLabel.setFont(FontLibrary::font("Montserrat-Regular", kContentSize));
  contentLabel.setNumberOfLines(0);
  auto& button = root->add<platform::ui::Button>();
  pinCardEdges(button, *root);
  titleLabel.setTranslatesAutoresizingMaskIntoConstraints(false);
  contentLabel.setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      titleLabel.topAnchor().constraintEqualTo(backing.topAnchor(), kInset),
      titleLabel.leadingAnchor().constraintEqualTo(backing.leadingAnchor(), kInset),
      titleLabel.trailingAnchor().constraintEqualTo(backing.trailingAnchor(), -kInset),
      contentLabel.topAnchor().constraintEqualTo(titleLabel.bottomAnchor(), 4),
      contentLabel.leadingAnchor().constraintEqualTo(backing.leadingAnchor(), kInset),
      contentLabel.trailingAnchor().constraintEqualTo(backing.trailingAnchor(), -kInset),
      contentLabel.bottomAnchor().constraintLessThanOrEqualTo(backing.bottomAnchor(), -kInset),
  });
  if (box == nullptr) return {root};
  button.addTarget(box, platform::ui::ControlEvent::touchUpInside,
                   [box](platform::ui::Control&) { box->coverPressed(); });
  box->backer = &backing;
  box->title = &titleLabel;
  box->content = &contentLabel;
  box->cover = &button;
  return {root};
}

void QuorinMFBigBox::configureDarkMode() {
  const bool dark = usesDarkAppearance();
  backer->setBackgroundColor(dark ? kCardDarkRaised : kCardLightSurface);
  const Color text = dark ? Color::white() : Color::black();
  title->setTextColor(text);
  content->setTextColor(text);
}

void QuorinMFBigBox::setUpFor(const std::string& titleText, const std::string& contentText,
                              QuorinMFBoxType newType) {
  type = newType;
  setUpFor(titleText, contentText);
}

void QuorinMFBigBox::setUpFor(const std::string& titleText, const std::string& contentText) {
  title->setText(titleText);
  content->setText(contentText);
}

void QuorinMFBigBox::coverPressed() {
  if (delegate == nullptr) return;
  delegate->bigBoxCoverPressed(type);
  if (delegate != nullptr) delegate->bigBoxCoverPressed(*this);
}

} // namespace quorin
