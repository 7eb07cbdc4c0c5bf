/*
 * Shows a titled panel with an icon, an optional detail button and a list of tags, and reports
 * taps on tags to a delegate. The constructor loads the nib, whose builder creates the parts and
 * writes them into the view's outlets; everything after that works through those outlets. Tags
 * arrive later than the call that gives them, because setUp posts its work to the main queue. A
 * change of appearance runs configureDarkMode again.
 */
#include "framework/ui/tiles/vl_folder_view.h"

#include <QPointer>

#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/card_palette.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/services/main_queue.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"
#include "platform/ui/stack_view.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;
using platform::ui::LayoutConstraint;
using platform::ui::View;

constexpr Color kUncolouredTags = Color(0.5882352941176471, 0.5882352941176471, 0.5882352941176471);
constexpr const char* kNoTitle = "❌ None";
constexpr const char* kNoContent = "empty";
constexpr double kDetailSide = 32;
constexpr double kDetailImageInset = 6;
constexpr double kIconInset = 4;
constexpr double kFolderSpacing = 8;

constexpr VLFolderView::Metrics kFolderPhoneMetrics{6, 12, 30, 17, 14};
constexpr VLFolderView::Metrics kFolderTabletMetrics{8, 16, 36, 20, 15};

std::unique_ptr<View> buildFolderNib(const platform::ui::NibOwner& nibOwner) {
  // The builder fills the outlets of the view that loads the nib, so the owner has to be a
  // VLFolderView.
  auto* folder = nibOwner.as<VLFolderView>();
  if (!platform::foundation::check(folder != nullptr, "the folder nib is loaded for a folder view"))
    return std::make_unique<View>();
  const VLFolderView::Metrics& metrics = VLFolderView::metrics();
  auto root = std::make_unique<View>();
  auto& panel = root->add<QuorinStdGryView>();
  pinCardEdges(panel, *root,
               {metrics.panelInset, metrics.panelInset, metrics.panelInset, metrics.panelInset});
  // A hidden icon frame collapses, so the title moves to the panel's edge.
  auto& header = root->add<platform::ui::StackView>();
  header.setAxis(platform::ui::LayoutAxis::horizontal);
  header.setSpacing(kFolderSpacing);
  header.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& wrapper = header.add<View>();
  // add makes the view a child of the stack; this call also gives it a place in the row.
  header.addArrangedSubview(&wrapper);
  auto& picture = wrapper.add<platform::ui::ImageView>();
  picture.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  pinCardEdges(picture, wrapper, {kIconInset, kIconInset, kIconInset, kIconInset});
  auto& name = header.add<platform::ui::Label>();
  name.setFont(platform::ui::FontLibrary::font("Montserrat-Bold", metrics.titleSize));
  header.addArrangedSubview(&name);
  auto& detail = root->add<platform::ui::Button>();
  detail.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto& ellipsis = detail.add<platform::ui::ImageView>();
  ellipsis.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  pinCardEdges(ellipsis, detail,
               {kDetailImageInset, kDetailImageInset, kDetailImageInset, kDetailImageInset});
  auto& tags = root->add<ZAVButtonList>();
  tags.fontSize = metrics.tagSize;
  tags.setTranslatesAutoresizingMaskIntoConstraints(false);

  // Kept in a variable because setShowDetailButton later moves the button by changing this
  // constant. The header ends at the button's leading edge, so the title gains or loses room with
  // it.
  auto detailPlace =
      detail.leadingAnchor().constraintEqualTo(panel.trailingAnchor(), VLFolderView::kDetailHiddenConstant);
  // The bottom of the tags is held by an inequality: the panel must be tall enough for them but
  // may be taller, so a folder with a larger frame keeps its tags at the top.
  LayoutConstraint::activate({
      header.leadingAnchor().constraintEqualTo(panel.leadingAnchor(), metrics.margin),
      header.topAnchor().constraintEqualTo(panel.topAnchor(), metrics.margin),
      header.heightAnchor().constraintEqualToConstant(metrics.iconSide),
      header.trailingAnchor().constraintEqualTo(detail.leadingAnchor(), -kFolderSpacing),
      wrapper.widthAnchor().constraintEqualToConstant(metrics.iconSide),
      detail.widthAnchor().constraintEqualToConstant(kDetailSide),
      detail.heightAnchor().constraintEqualToConstant(kDetailSide),
      detail.centerYAnchor().constraintEqualTo(header.centerYAnchor()),
      detailPlace,
      tags.topAnchor().constraintEqualTo(header.bottomAnchor(), kFolderSpacing),
      tags.leadingAnchor().constraintEqualTo(panel.leadingAnchor(), metrics.margin),
      tags.trailingAnchor().constraintEqualTo(panel.trailingAnchor(), -metrics.margin),
      tags.bottomAnchor().constraintLessThanOrEqualTo(panel.bottomAnchor(), -metrics.margin),
  });
  // The outlets must be set before the root is returned, as commonInit uses them right after
  // loading.
  folder->backer = &panel;
  folder->iconWrapper = &wrapper;
  folder->icon = &picture;
  folder->title = &name;
  folder->detailButton = &detail;
  folder->detailImage = &ellipsis;
  folder->list = &tags;
  folder->showDetailButtonConstraint = detailPlace;
  return root;
}

} // namespace

// The device is asked at each call, but a folder's sizes are fixed when its nib is built.
const VLFolderView::Metrics& VLFolderView::metrics() {
  const bool phone = platform::ui::Device::current().idiom() == platform::ui::UserInterfaceIdiom::phone;
  return phone ? kFolderPhoneMetrics : kFolderTabletMetrics;
}

VLFolderView::VLFolderView(Rect frame) : View(frame) {
  commonInit();
  // Registered after commonInit, because the callback writes to outlets that exist only once the
  // nib is loaded.
  appearanceObserver_ =
      platform::ui::AppearanceObservation([this](platform::ui::InterfaceStyle) { configureDarkMode(); });
}

VLFolderView::~VLFolderView() {
  // The child views outlive this body and go with the base class, so the list must not keep a
  // pointer to a folder that is already partly destroyed.
  list->delegate = nullptr;
}

void VLFolderView::commonInit() {
  contentView = &loadContentView(*this, "VLFolderView", buildFolderNib);
  list->delegate = this;
  // Tags act as buttons here: a tap is reported through ZAVButtonListPressed and leaves their
  // state alone.
  list->shouldChangeState = false;
  // A template image has no colour of its own and takes the tint that configureDarkMode sets on
  // the wrapper.
  icon->setImage(ZiVUzeri(ZiVUzeri::barbarian).template_());
  detailImage->setImage(ZiVUzeri(ZiVUzeri::ellipse).icon());
  setShowDetailButton(false);
  configureDarkMode();
}

void VLFolderView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

// Only the width of the given size counts. The height comes from the constraints at that width, so
// it reflects the tags that have already reached the list.
platform::graphics::Size VLFolderView::sizeThatFits(platform::graphics::Size size) const {
  return {size.width, contentView->systemLayoutSizeFitting({size.width, 0}).height};
}

// Writes the panel and title colours anew, so a change of appearance replaces those given through
// setColor or setTitle.
void VLFolderView::configureDarkMode() {
  const bool dark = Quorin::actions().isDarkMode();
  backer->setBackgroundColor(dark ? kCardDarkRaised : kCardLightSurface);
  title->setTextColor(dark ? Color::white() : kCardDarkSurface);
  // Template icons take the title's ink.
  iconWrapper->setTintColor(dark ? Color::white() : kCardDarkSurface);
}

void VLFolderView::setShowDetailButton(bool showDetailButton) {
  // The button is moved and its picture hidden together; the button view itself is never hidden.
  showDetailButtonConstraint->setConstant(showDetailButton ? kDetailShownConstant : kDetailHiddenConstant);
  detailImage->setHidden(!showDetailButton);
}

void VLFolderView::setTitle(const std::optional<std::string>& text, Color textColor) {
  // Only a missing title gets the placeholder; an empty string is shown as it is.
  title->setText(text.value_or(kNoTitle));
  title->setTextColor(textColor);
}

void VLFolderView::setIcon(const std::optional<Image>& image) {
  icon->setImage(image);
  // Without an image the wrapper is hidden too, since it is the wrapper that holds the icon's
  // width in the header.
  icon->setHidden(!image);
  iconWrapper->setHidden(!image);
}

void VLFolderView::setColor(const std::optional<Color>& color) {
  // None gives the dark surface in both appearances, not the colour that configureDarkMode would
  // choose.
  backer->setBackgroundColor(color.value_or(kCardDarkSurface));
}

void VLFolderView::setUp(const std::vector<std::string>& content, std::optional<Color> color,
                         std::optional<Color>) {
  // The folder may be gone by the time the queue runs; the QPointer is null then and the work is
  // dropped. Content and colour are captured by value, so the caller need not keep them.
  QPointer<VLFolderView> self = this;
  platform::services::MainQueue::main().async([self, content, color] {
    if (!self) return;
    // An empty list is replaced by a single placeholder tag, so the folder still shows one row.
    const std::vector<std::string> shown = content.empty() ? std::vector<std::string>{kNoContent} : content;
    self->list->setUp(shown, color.value_or(kUncolouredTags), std::nullopt, {}, true);
    // New tags need placing, and may wrap into more rows than before.
    self->list->invalidateIntrinsicContentSize();
    self->list->setNeedsLayout();
  });
}

void VLFolderView::ZAVButtonListPressed(ZAVButtonList&, const std::string&, std::int64_t index) {
  // The view's tag tells a delegate that serves several folders which one was tapped, and the
  // index says which of its tags.
  if (delegate != nullptr) delegate->VLFolderViewItemPressed(tag(), index);
}

} // namespace quorin
