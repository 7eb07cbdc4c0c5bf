/*
 * Lays out a section heading with its lines and optional icon, and keeps taps on the heading apart
 * from taps on the icon. The cell writes content into the view's parts and fields, then asks for a
 * new layout, where bar height and icon visibility take effect. Both buttons lead to the delegate,
 * which attach sets to the sheet itself. A bar colour from the content is remembered in
 * bottomBarColor, so that later appearance changes do not paint over it.
 */
#include "sheets/vle_title.h"

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_sheet.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::View;

namespace {

constexpr double kTitleSideInset = 16;
constexpr double kTopLineHeight = 1;
constexpr double kTitleIconSide = 44;
constexpr double kHeadingFontSize = 20;

std::unique_ptr<View> buildTitleNib(const platform::ui::NibOwner& owner) {
  auto* title = owner.as<VLETitle>();
  auto content = std::make_unique<View>();
  title->topLine = &content->add<View>();
  title->bottomLine = &content->add<View>();
  title->title = &content->add<platform::ui::Label>();
  title->title->setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kHeadingFontSize));
  title->cover = &content->add<Button>();
  title->actionStack = &content->add<platform::ui::StackView>();
  // The button is added as a child and then also registered as arranged, which puts it under the
  // stack's layout.
  title->titleButton = &title->actionStack->add<Button>();
  title->actionStack->addArrangedSubview(title->titleButton);
  return content;
}

} // namespace

VLETitle::VLETitle(Rect frame) : VLEElementView(frame) {
  commonInit();
}

VLETitle::~VLETitle() {
  platform::foundation::log("deinit VLETitle");
}

void VLETitle::commonInit() {
  // The parts exist only after this call, and the targets and colours below depend on them.
  contentView = &loadContentView(*this, "VLETitle", buildTitleNib);
  cover->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { coverPressed(); });
  titleButton->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                         [this](platform::ui::Control&) { actionButtonPressed(); });
  debug();
  configureDarkMode();
}

void VLETitle::debug() {
  if (!isDebugging) return;
  platform::foundation::log("-------------- debugging VLETitle -------------- ");
  actionStack->setBackgroundColor(Color(1, 1, 0));
  cover->setBackgroundColor(Color(1, 0, 0));
}

void VLETitle::configureDarkMode() {
  const bool dark = VLEActions().isDarkMode();
  const Color ink = dark ? Color::white() : Color::black();
  // The lines differ from the text in the light appearance: the text is black, the lines take the
  // dark surface colour.
  const Color line = dark ? Color::white() : kDarkSurfaceColor;
  title->setTextColor(ink);
  titleButton->setTintColor(ink);
  topLine->setBackgroundColor(line);
  // A colour given by the content wins over the appearance's line colour.
  if (!bottomBarColor) bottomLine->setBackgroundColor(line);
  setBackgroundColor(dark ? kDarkSurfaceColor : Color::clear());
}

void VLETitle::traitCollectionDidChange() {
  configureDarkMode();
}

// With a frame of 360 by 50, a bar of 3 and an icon, the middle band is 50 - 3 - 1 = 46 high. The
// icon stack starts at 360 - 16 - 44 = 300, the title runs from 16 to 300 and the cover from 0 to
// 300. Without an icon the title and cover end at 344.
void VLETitle::layoutSubviews() {
  VLEElementView::layoutSubviews();
  const auto size = bounds().size;
  contentView->setFrame(bounds());
  // A negative height from the content is treated as no bar.
  const double barHeight = std::max(0.0, bottomBarHeight);
  topLine->setFrame(Rect(0, 0, size.width, kTopLineHeight));
  bottomLine->setFrame(Rect(0, size.height - barHeight, size.width, barHeight));
  const double middleTop = kTopLineHeight;
  const double middleHeight = std::max(0.0, size.height - barHeight - kTopLineHeight);
  const double iconWidth = actionStack->isHidden() ? 0 : kTitleIconSide;
  actionStack->setFrame(Rect(size.width - kTitleSideInset - iconWidth, middleTop, iconWidth, middleHeight));
  const double headingWidth = std::max(0.0, size.width - kTitleSideInset - iconWidth);
  title->setFrame(
      Rect(kTitleSideInset, middleTop, std::max(0.0, headingWidth - kTitleSideInset), middleHeight));
  // The cover ends where the icon stack begins, so a tap on the icon reaches its own button.
  cover->setFrame(Rect(0, middleTop, headingWidth, middleHeight));
}

void VLETitle::coverPressed() {
  // Without a delegate the tap has no effect.
  if (auto* receiver = delegate.get()) receiver->VLETitleCoverPressed(*this);
}

void VLETitle::actionButtonPressed() {
  if (auto* receiver = delegate.get()) receiver->VLETitleActionPressed(*this);
}

VLECellTitle::VLECellTitle(std::string reuseIdentifier) : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLETitle>();
  setSelectionStyle(SelectionStyle::none);
  setBackgroundColor(Color::clear());
}

void VLECellTitle::attach(VLESheet& sheet) {
  // The sheet receives both kinds of tap directly; the cell does not stand in between.
  child->delegate.reset(&sheet);
}

void VLECellTitle::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  setUp(content);
}

// Title, colours and bar height keep their previous values when their key is missing or of another
// type. The icon does not: a reused cell that gets no icon loses the old one.
void VLECellTitle::setUp(const VLEContent& content) {
  if (const auto* text = contentValue<std::string>(content, VLEKeys::title)) child->title->setText(*text);
  if (const auto* background = contentValue<Color>(content, VLEKeys::backgroundColor))
    child->setBackgroundColor(*background);
  if (const auto* bar = contentValue<Color>(content, VLEKeys::color)) {
    // Storing the colour protects it from configureDarkMode; painting the line as well makes it
    // visible now.
    child->bottomBarColor = *bar;
    child->bottomLine->setBackgroundColor(*bar);
  }
  if (const auto* barHeight = contentValue<Length>(content, VLEKeys::barHeight))
    child->bottomBarHeight = barHeight->points;
  const auto* icon = contentValue<platform::graphics::Image>(content, VLEKeys::icon);
  child->titleButton->setImage(icon ? std::optional(*icon) : std::nullopt);
  child->titleButton->setHidden(icon == nullptr);
  // layoutSubviews checks the stack, not the button, to decide whether to reserve the 44 points.
  child->actionStack->setHidden(icon == nullptr);
  // Bar height and icon space are read only during layout, so without this the old frames could
  // remain.
  child->setNeedsLayout();
}

} // namespace vle
