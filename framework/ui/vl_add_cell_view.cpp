#include "framework/ui/vl_add_cell_view.h"

#include "framework/kit/gradient_operations.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/ui/image_view.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr Color kSlate = Color(0.20784313725490197, 0.2549019607843137, 0.2784313725490196);
constexpr Color kLightFrom = Color(0.8862745098039215, 0.8862745098039215, 0.8862745098039215);
constexpr Color kLightTo = Color(0.7647058823529411, 0.7647058823529411, 0.7647058823529411);
constexpr double kIconShare = 0.5;
constexpr double kShadowOpacity = 0.2;

void pinToEdges(View& view, View& container) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      view.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
      view.trailingAnchor().constraintEqualTo(container.trailingAnchor()),
      view.topAnchor().constraintEqualTo(container.topAnchor()),
      view.bottomAnchor().constraintEqualTo(container.bottomAnchor()),
  });
}

std::unique_ptr<View> buildAddView(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* addView = owner.as<VLAddCellView>();
  if (!platform::foundation::check(addView != nullptr, "the add view's nib is loaded for an add view"))
    return root;
  auto& shadow = root->add<View>();
  pinToEdges(shadow, *root);
  auto& face = root->add<View>();
  pinToEdges(face, *root);
  auto& icon = face.add<platform::ui::ImageView>();
  icon.setImage(ZiVUzeri(ZiVUzeri::add).template_());
  icon.setTranslatesAutoresizingMaskIntoConstraints(false);
  LayoutConstraint::activate({
      icon.centerXAnchor().constraintEqualTo(face.centerXAnchor()),
      icon.centerYAnchor().constraintEqualTo(face.centerYAnchor()),
      icon.heightAnchor().constraintEqualTo(face.heightAnchor(), kIconShare, 0),
      icon.widthAnchor().constraintEqualTo(icon.heightAnchor()),
  });
  addView->contentView = root.get();
  addView->charBackground = &face;
  addView->shadowBackground = &shadow;
  return root;
}

} // namespace

VLAddCellView::VLAddCellView(Rect frame) : View(frame) {
  commonInit();
}

void VLAddCellView::commonInit() {
  loadContentView(*this, "VLAddCellView", buildAddView);
}

void VLAddCellView::layoutSubviews() {
  contentView->setFrame(bounds());
  View::layoutSubviews();
  removeGradientLayers(*charBackground);
  const bool dark = Quorin::actions().isDarkMode();
  if (dark)
    addGradient(*charBackground, kSlate.lightened(30), kSlate.lightened(60));
  else
    addGradient(*charBackground, kLightFrom, kLightTo);
  // The "+" is drawn in the ink of the look: white on the slate, the slate on the light grey.
  charBackground->setTintColor(dark ? Color::white() : kSlate);
  if (auto gradient = existingGradientLayer(*charBackground)) gradient->setFrame(Rect({0, 0}, bounds().size));
  layer().setMasksToBounds(false);
  const double height = frame().height();
  charBackground->layer().setCornerRadius(height / 6);
  charBackground->setClipsToBounds(true);
  auto& shadow = shadowBackground->layer();
  shadow.setCornerRadius((height + 5) / 6);
  shadow.setShadowOffset({0, 3});
  shadow.setShadowRadius(3);
  shadow.setShadowOpacity(kShadowOpacity);
  shadow.setShadowColor(Color::black());
  shadow.setMasksToBounds(false);
}

} // namespace quorin
