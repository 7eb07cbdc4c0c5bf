#include "app/dm_screens/tiles/ndm_reference_cell.h"

#include "framework/kit/gradient_operations.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/kit/quorin_views.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/graphics/color.h"
#include "platform/ui/animator.h"
#include "platform/ui/font_library.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"

#include <QPointer>

#include <initializer_list>
#include <string>

namespace velmora {

namespace {

constexpr double kReferenceCellInset = 4;
constexpr double kPadding = 8;
constexpr double kIconShare = 0.3;

void pin(platform::ui::View& view, platform::ui::View& to, double inset) {
  view.setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      view.topAnchor().constraintEqualTo(to.topAnchor(), inset),
      view.leadingAnchor().constraintEqualTo(to.leadingAnchor(), inset),
      view.trailingAnchor().constraintEqualTo(to.trailingAnchor(), -inset),
      view.bottomAnchor().constraintEqualTo(to.bottomAnchor(), -inset),
  });
}

} // namespace

NDMReferenceCell::NDMReferenceCell(platform::graphics::Rect frame) : CollectionViewCell(frame) {
  setUp();
}

void NDMReferenceCell::setUp() {
  platform::ui::View& content = *contentView();
  shadow = &content.add<quorin::QuorinSoftRoundShadowView>();
  backer = &content.add<quorin::QuorinSoftRoundView>();
  pin(*shadow, content, kReferenceCellInset);
  pin(*backer, content, kReferenceCellInset);

  icon = &backer->add<platform::ui::ImageView>();
  icon->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  visibilityButton = &backer->add<quorin::QuorinButton>();
  visibilityButton->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::invisible).template_());
  visibilityButton->setTintColor(platform::graphics::Color::white());
  visibilityButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                              [this](platform::ui::Control&) { visibilityButtonPressed(); });
  title = &backer->add<platform::ui::Label>();
  title->setNumberOfLines(0);
  title->setTextAlignment(platform::ui::TextAlignment::center);
  title->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", 20));
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{icon, visibilityButton, title})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  platform::ui::LayoutConstraint::activate({
      icon->topAnchor().constraintEqualTo(backer->topAnchor(), kPadding),
      icon->centerXAnchor().constraintEqualTo(backer->centerXAnchor()),
      icon->heightAnchor().constraintEqualTo(backer->heightAnchor(), kIconShare, 0),
      icon->widthAnchor().constraintEqualTo(icon->heightAnchor()),
      visibilityButton->topAnchor().constraintEqualTo(icon->topAnchor()),
      visibilityButton->leadingAnchor().constraintEqualTo(icon->leadingAnchor()),
      visibilityButton->trailingAnchor().constraintEqualTo(icon->trailingAnchor()),
      visibilityButton->bottomAnchor().constraintEqualTo(icon->bottomAnchor()),
      title->topAnchor().constraintEqualTo(icon->bottomAnchor(), kPadding),
      title->leadingAnchor().constraintEqualTo(backer->leadingAnchor(), kPadding),
      title->trailingAnchor().constraintEqualTo(backer->trailingAnchor(), -kPadding),
      title->bottomAnchor().constraintLessThanOrEqualTo(backer->bottomAnchor(), -kPadding),
  });
  hideVisibilityButton();
}

void NDMReferenceCell::revealVisibilityButton() {
  icon->setHidden(true);
  visibilityButton->setHidden(false);
  // A later reveal schedules a further hide; the first one to fall due hides the button.
  platform::ui::Animator::shared().schedule(kRevealSeconds, [self = QPointer<NDMReferenceCell>(this)] {
    if (self) self->hideVisibilityButton();
  });
}

void NDMReferenceCell::hideVisibilityButton() {
  icon->setHidden(false);
  visibilityButton->setHidden(true);
}

void NDMReferenceCell::setContentAlpha(double alpha) {
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{backer, title, icon, shadow})
    part->setAlpha(alpha);
}

void NDMReferenceCell::visibilityButtonPressed() {
  platform::foundation::log("visibilityButtonPressed " + std::to_string(tag()) + "/" +
                            std::to_string(visibilityButton->tag()));
  if (delegate != nullptr) delegate->promptVisibilityToggle(visibilityButton->tag());
  hideVisibilityButton();
}

void NDMReferenceCell::prepareForReuse() {
  CollectionViewCell::prepareForReuse();
  hideVisibilityButton();
}

void NDMReferenceCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  // The backer takes its size from constraints; settle them before the gradient follows it.
  contentView()->layoutIfNeeded();
  if (const auto gradient = quorin::existingGradientLayer(*backer))
    gradient->setFrame(platform::graphics::Rect{{0, 0}, backer->bounds().size});
}

} // namespace velmora
