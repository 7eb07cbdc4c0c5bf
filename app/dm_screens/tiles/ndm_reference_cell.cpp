/*
 * Builds a tile from a shadow, a backer and, inside the backer, an icon, a button in the same
 * square and a title. Constraints fix the places, and `layoutSubviews` then fits what they cannot:
 * the gradient's frame and the title's font size. Icon and button take turns:
 * `revealVisibilityButton` swaps them, and a timer, a press or reuse swaps them back. The title's
 * font depends on both its text and the backer's width, so it is refitted by `setTitle` and by
 * each layout pass.
 */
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

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

constexpr double kReferenceCellInset = 4;
constexpr double kPadding = 8;
constexpr double kIconShare = 0.3;
constexpr double kTileTitleSize = 20;
constexpr double kSmallestTileTitleSize = 11;
constexpr double kTitleRoomShare = 0.95;

platform::graphics::Font tileTitleFont() {
  return platform::ui::FontLibrary::font("Montserrat-Bold", kTileTitleSize);
}

// The pieces of `text` between blanks and line breaks.
std::vector<std::string_view> tileTitleWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \r\n", start), text.size());
    // Neighbouring separators leave empty pieces, which are dropped: "A\r\nB" gives "A" and "B"
    // only.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The trailing and bottom offsets are negative because constants count rightwards and downwards:
// an inset of 4 makes a backer of 172 in a content view of 180.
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
  // Added before the backer so that the shadow lies beneath it.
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
  title->setFont(tileTitleFont());
  for (platform::ui::View* part : std::initializer_list<platform::ui::View*>{icon, visibilityButton, title})
    part->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The icon's square is 0.3 of the backer's height: 51.6 for a backer of 172, so the title starts
  // at 8 + 51.6 + 8 = 67.6. The title's bottom is only a limit, which leaves a short title at its
  // own height.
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
    // The cell may be destroyed before the delay ends, hence the weak pointer. If a press or reuse
    // has already hidden the button, this changes nothing.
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
  // The delegate gets the button's tag, not the cell's, so whoever fills the cell must set it to
  // the row's index.
  if (delegate != nullptr) delegate->promptVisibilityToggle(visibilityButton->tag());
  hideVisibilityButton();
}

// Without this a recycled cell could show its new tile with the old tile's button still revealed.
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
  fitTitleWords();
}

void NDMReferenceCell::setTitle(const std::string& text) {
  title->setText(text);
  fitTitleWords();
}

// Starts from the full size each time rather than from the label's present font, so a title can
// grow back after a longer word or a narrower tile.
void NDMReferenceCell::fitTitleWords() {
  // The title wraps between words; a word wider than the tile gets a smaller font rather than
  // being broken inside ("Compendi-um").
  const platform::graphics::Font font = tileTitleFont();
  // A little room to spare, so that rounding in the line breaking never splits the word anyway.
  const double width = (backer->bounds().width() - 2 * kPadding) * kTitleRoomShare;
  double size = font.pointSize();
  // A tile not yet laid out has no width to fit: its words are measured once it has one.
  if (width > 0) {
    double widest = 0;
    for (const std::string_view word : tileTitleWords(title->text()))
      widest = std::max(widest, font.widthOf(word));
    // A backer 172 wide leaves (172 - 16) * 0.95 = 148.2. A word measuring 200 at 20 points gets
    // 20 * 148.2 / 200 = 14.82 points; one of 300 would need 9.88 and stops at 11, still wider
    // than the room.
    if (widest > width) size = std::max(kSmallestTileTitleSize, font.pointSize() * width / widest);
  }
  // This runs on every layout pass, so the font is set only when its size really changes.
  if (size != title->font().pointSize()) title->setFont(font.withSize(size));
}

} // namespace velmora
