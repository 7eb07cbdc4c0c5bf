/*
 * Builds and lays out the body of the image viewer. Construction loads the view tree, which fills
 * the view's raw pointers, then wires presses, colours, zooming and the rotation observer; nearly
 * everything else relies on those pointers being set. Presses on close, delete, info and edit are
 * passed to the delegate, while paging is left to the owner of the body. Layout recomputes all
 * frames from the current bounds and the device's metrics, and leaves the zoomed content's
 * position and size alone while the picture is magnified.
 */
#include "framework/ui/viewers/vl_image_viewer_view.h"

#include <algorithm>
#include <array>
#include <memory>

#include "framework/kit/kit_colors.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/assert.h"
#include "platform/ui/application.h"
#include "platform/ui/device.h"
#include "platform/ui/font_library.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;

// Space at both ends of the title bar: the label is 24 points narrower than the bar, clear of its
// rounded ends.
constexpr double kTitleInset = 12;

// The icon is used as a template, so it is drawn in the white tint and stays readable on whatever
// background `setButton` gives.
QuorinButton& roundViewerButton(View& parent, ZiVUzeri::Case icon, bool hidden) {
  auto& button = parent.add<QuorinButton>();
  button.setImage(ZiVUzeri(icon).template_());
  button.setTintColor(Color::white());
  button.setHidden(hidden);
  return button;
}

// Builder handed to `loadContentView`. It creates the tree under `root` and stores plain pointers
// to its parts in the owner; ownership stays with the tree. An owner of another type fails the
// check and gets an empty root.
std::unique_ptr<View> buildImageViewerBody(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* body = owner.as<VLImageViewerView>();
  if (!platform::foundation::check(body != nullptr, "the image viewer's nib is loaded for its body"))
    return root;
  // The scroll view is added first, so the title bar and the buttons lie in front of the picture.
  auto& scroll = root->add<platform::ui::ScrollView>();
  // A wrapper between scroll view and picture: zooming scales the wrapper, and the picture inside
  // keeps fitting its unscaled area.
  auto& zoomed = scroll.add<View>();
  auto& picture = zoomed.add<platform::ui::ImageView>();
  picture.setContentMode(platform::ui::ContentMode::scaleAspectFit);
  auto& backer = root->add<QuorinView>();
  auto& title = backer.add<platform::ui::Label>();
  title.setTextAlignment(platform::ui::TextAlignment::center);
  title.setFont(
      platform::ui::FontLibrary::font("Montserrat-SemiBold", VLImageViewerView::metrics().titleSize));
  body->scrollview = &scroll;
  body->scrollviewSubview = &zoomed;
  body->image = &picture;
  body->titleBacker = &backer;
  body->title = &title;
  // Close is the one button visible from the start; the others wait until the viewer reveals them.
  body->dismissButton = &roundViewerButton(*root, ZiVUzeri::cancel, false);
  body->deleteButton = &roundViewerButton(*root, ZiVUzeri::trash, true);
  body->infoButton = &roundViewerButton(*root, ZiVUzeri::information, true);
  body->editButton = &roundViewerButton(*root, ZiVUzeri::pencil, true);
  body->leftButton = &roundViewerButton(*root, ZiVUzeri::leftArrow, true);
  body->rightButton = &roundViewerButton(*root, ZiVUzeri::rightArrow, true);
  return root;
}

} // namespace

// Looked up on each call, not cached, so a layout pass uses the device that is current at that
// time.
const VLImageViewerView::Metrics& VLImageViewerView::metrics() {
  return platform::ui::Device::current().idiom() == platform::ui::UserInterfaceIdiom::pad ? kTablet : kPhone;
}

VLImageViewerView::VLImageViewerView(Rect frame) : View(frame) {
  commonInit();
}

// The scroll view belongs to the view tree and outlives this destructor's body, so its pointer
// back to this object is cleared first.
VLImageViewerView::~VLImageViewerView() {
  scrollview->setDelegate(nullptr);
}

void VLImageViewerView::commonInit() {
  // Must stay first: it fills the button, label and scroll view pointers that the rest of this
  // method dereferences.
  contentView = &loadContentView(*this, "VLImageViewerView", buildImageViewerBody);
  // Previous and next are absent because the delegate has no call for them; their targets are
  // attached from outside.
  const std::array<std::pair<QuorinButton*, void (VLImageViewerView::*)()>, 4> actions{{
      {dismissButton, &VLImageViewerView::dismissButtonPressed},
      {deleteButton, &VLImageViewerView::trashButtonPressed},
      {infoButton, &VLImageViewerView::infoButtonPressed},
      {editButton, &VLImageViewerView::editButtonPressed},
  }};
  // `action = action` copies the member pointer into the closure, since C++17 does not let a
  // lambda capture a structured binding by name.
  for (const auto& [button, action] : actions)
    button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                      [this, action = action](platform::ui::Control&) { (this->*action)(); });
  // Read once here, so a view that already exists keeps its title colours if the mode changes
  // later.
  const bool dark = Quorin::actions().isDarkMode();
  titleBacker->setBackgroundColor(dark ? kDarkSurfaceColor : kLightPanelColor);
  title->setTextColor(dark ? Color::white() : Color::black());
  scrollview->setDelegate(this);
  scrollview->setMaximumZoomScale(kMaximumZoom);
  setButton(Quorin::actions().getAppBaseColor().value_or(kDefaultTagColor));
  orientationObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      platform::ui::Application::deviceOrientationDidChangeNotification, nullptr,
      [this](const platform::foundation::Notification&) { rotated(); });
}

void VLImageViewerView::setButton(const Color& color) {
  for (QuorinButton* button : {dismissButton, deleteButton, infoButton, rightButton, leftButton, editButton})
    button->setBackgroundColor(color);
}

// When the bar hides, the label keeps its former text; it is replaced with the next non-empty
// title.
void VLImageViewerView::set(const std::optional<std::string>& titleText) {
  const bool shows = titleText && !titleText->empty();
  titleBacker->setHidden(!shows);
  if (shows) title->setText(*titleText);
}

void VLImageViewerView::rotated() {
  image->layoutIfNeeded();
  image->layoutSubviews();
}

// As with the other press handlers, a press without a delegate does nothing.
void VLImageViewerView::dismissButtonPressed() {
  if (delegate != nullptr) delegate->dismissImage();
}

void VLImageViewerView::trashButtonPressed() {
  if (delegate != nullptr) delegate->deleteImage();
}

void VLImageViewerView::infoButtonPressed() {
  if (delegate != nullptr) delegate->aboutInfoImage();
}

void VLImageViewerView::editButtonPressed() {
  if (delegate != nullptr) delegate->editImage();
}

View* VLImageViewerView::viewForZooming(platform::ui::ScrollView&) {
  return scrollviewSubview;
}

// The wrapper gets its bounds and centre rather than a frame, because zooming scales it and a
// frame would include that scale.
void VLImageViewerView::layoutSubviews() {
  contentView->setFrame(bounds());
  scrollview->setFrame(bounds());
  const Size area = bounds().size;
  scrollviewSubview->setBounds(Rect{{0, 0}, area});
  image->setFrame(Rect{{0, 0}, area});
  // While zoomed, the content size is a multiple of the area, for example three times at full
  // zoom. Writing the plain area then would cut off the reachable part of the picture, so both
  // values are reset at scale 1 alone.
  if (scrollview->zoomScale() == 1) {
    scrollviewSubview->setCenter({area.width / 2, area.height / 2});
    scrollview->setContentSize(area);
  }
  layOutButtons();
  View::layoutSubviews();
}

// The close button and the title bar along the top; previous and next in the bottom corners with
// the delete, info and edit buttons that show centred between them.
void VLImageViewerView::layOutButtons() {
  const Metrics& m = metrics();
  const Size area = bounds().size;
  dismissButton->setFrame(Rect{{area.width - m.side - m.button, m.top}, {m.button, m.button}});
  // Reserves a side margin, a button and a gap on both sides, which keeps the centred bar clear of
  // the close button. A phone 390 points wide leaves 390 - 2 * 76 = 238; a tablet 820 wide leaves
  // 596, which is capped at 520.
  const double barWidth = std::min(m.titleWidth, area.width - 2 * (m.side + m.button + m.gap));
  titleBacker->setFrame(Rect{{(area.width - barWidth) / 2, m.top}, {barWidth, m.button}});
  title->setFrame(Rect{{kTitleInset, 0}, {barWidth - 2 * kTitleInset, m.button}});
  const double rowTop = area.height - m.bottom - m.button;
  leftButton->setFrame(Rect{{m.side, rowTop}, {m.button, m.button}});
  rightButton->setFrame(Rect{{area.width - m.side - m.button, rowTop}, {m.button, m.button}});
  // Hidden buttons take no slot, so the visible ones close up and stay centred.
  std::vector<QuorinButton*> middle;
  for (QuorinButton* button : {deleteButton, infoButton, editButton})
    if (!button->isHidden()) middle.push_back(button);
  // Counts a gap after every button and takes the last one off; an empty row has none to take off.
  // Two tablet buttons give 2 * 80 - 24 = 136, so in 820 points they start at 342 and 422.
  const double rowWidth =
      static_cast<double>(middle.size()) * (m.button + m.gap) - (middle.empty() ? 0 : m.gap);
  double x = (area.width - rowWidth) / 2;
  for (QuorinButton* button : middle) {
    button->setFrame(Rect{{x, rowTop}, {m.button, m.button}});
    x += m.button + m.gap;
  }
}

} // namespace quorin
