/*
 * Shows a map picture with a cover canvas on top, lets strokes draw on the cover or erase it, and
 * saves it on the way back. viewDidLoad builds the views, loads both images and puts the current
 * mode into effect. That mode, mapActionIndex, is the central state: the menu and the colour
 * buttons change it, and applyMode derives from it whether the map scrolls or the canvas takes
 * touches. The canvas reports through CoverDelegate, which closes open menus and sets wasChanged,
 * the flag updateCover needs before it writes. Loaded images are applied through later, so the
 * order of queuing matters.
 */
#include "app/library/maps/map_cover_vc.h"

#include "alert/quorin_alert.h"
#include "app/store/image_controller.h"
#include "app/store/store_edit.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/maps/map_image_file.h"
#include "app/ui/screen_colors.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_item.h"

#include <algorithm>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::ui::LayoutConstraint;
using platform::ui::View;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

// Seconds that zoomToFit waits between working out the scale and zooming to it.
constexpr double kZoomDelay = 0.1;
constexpr double kMinimumZoom = 0.05;
constexpr double kMaximumZoom = 5;
// The slider's range and starting value, shared by pen and eraser.
constexpr double kMinimumPen = 5;
constexpr double kMaximumPen = 200;
constexpr double kStartPen = 100;

/// Each mode's own icon and the two modes its menu offers (tags 1 and 2).
struct ModeRow {
  MapAction mode;
  ZiVUzeri icon;
  std::array<MapAction, 2> offered;
};
// Each mode in use needs a row here, because mapCoverRowOf dereferences its search result without
// testing for the end. Menu tag n picks offered[n - 1], so tag 2 in move mode gives draw.
constexpr std::array<ModeRow, 3> kModes{{
    {MapAction::move, ZiVUzeri::expand, {MapAction::erase, MapAction::draw}},
    {MapAction::erase, ZiVUzeri::erase, {MapAction::move, MapAction::draw}},
    {MapAction::draw, ZiVUzeri::pencil, {MapAction::move, MapAction::erase}},
}};

const ModeRow& mapCoverRowOf(MapAction mode) {
  return *std::ranges::find(kModes, mode, &ModeRow::mode);
}

// Indexed by the tags 0 to 2 of the colour buttons. Button 3 is the eraser and has no entry here.
constexpr std::array<Color, 3> kPens{Color::black(), Color::fromRgb255(255, 59, 48),
                                     Color::fromRgb255(0, 122, 255)};
constexpr Color kEraserGray = Color::fromRgb255(170, 170, 170);

/// Hands the canvas's strokes to the screen while it exists (the canvas holds its delegate).
class CoverDelegate final : public CanvasViewDelegate {
public:
  // The weak pointer guards the raw one: screen_ may be followed only after alive_ is found
  // unexpired, since the canvas could hold this delegate longer than the screen lives.
  CoverDelegate(MapCoverVC& screen, std::weak_ptr<platform::ui::ViewController> alive)
      : screen_(&screen), alive_(std::move(alive)) {}
  bool isInDrawMode() override { return !alive_.expired() && screen_->isDrawing; }
  void canvasDidStartDrawing() override {
    if (!alive_.expired()) screen_->canvasWillDraw();
  }
  void canvasDidChange(const std::optional<platform::graphics::Image>&) override {
    if (!alive_.expired()) screen_->canvasDidDraw();
  }

private:
  MapCoverVC* screen_;
  std::weak_ptr<platform::ui::ViewController> alive_;
};

// Needed for views placed by constraints; otherwise the constraints derived from their frames
// would conflict with the explicit ones.
void mapCoverConstrain(std::initializer_list<View*> views) {
  for (View* view : views)
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
}

} // namespace

MapCoverVC::~MapCoverVC() {
  log("deinit");
}

void MapCoverVC::viewDidLoad() {
  ScreenController::viewDidLoad();
  const CDMSScrollableImage* tile = campaignMap != nullptr ? campaignMap->parent() : nullptr;
  const auto name = tile != nullptr ? tile->name() : std::nullopt;
  setTitle(name.value_or("Campaign Map"));
  // Comes first because the steps below dereference the views it makes, the colour buttons in
  // setUpImages included.
  layOut();
  setUpImages();
  // weak_from_this needs a shared_ptr that already owns the screen; in the constructor it would
  // still be empty.
  coverCanvas->delegate = std::make_shared<CoverDelegate>(*this, weak_from_this());
  loadMap();
  // Set before zoomToFit, because viewForZooming is what names the view that zooms.
  scrollview->setDelegate(this);
  scrollview->setScrollEnabled(false);
  // Queued after the showMap step of loadMap, so that the map has its image and size by the time
  // this one runs.
  zoomToFit();
  // Replaces the scrolling switched off above with what the current mode asks for.
  refreshMapActions();
}

void MapCoverVC::layOut() {
  View& root = *view();
  root.setBackgroundColor(quorin::Quorin::actions().isDarkMode() ? Color::fromRgb255(53, 65, 71)
                                                                 : Color::white());
  scrollview = &root.add<platform::ui::ScrollView>();
  zoomView = &scrollview->add<View>();
  // Map and canvas are siblings inside zoomView, so they scale as one, and the canvas, added
  // second, lies on top.
  map = &zoomView->add<platform::ui::ImageView>();
  coverCanvas = &zoomView->add<VLCanvasView>();
  scrollview->setMinimumZoomScale(kMinimumZoom);
  scrollview->setMaximumZoomScale(kMaximumZoom);
  // zoomView, map and coverCanvas are left out on purpose: showMap places them by frame, from the
  // image's size.
  mapCoverConstrain({scrollview});
  LayoutConstraint::activate({
      scrollview->topAnchor().constraintEqualTo(root.topAnchor()),
      scrollview->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
      scrollview->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
      scrollview->bottomAnchor().constraintEqualTo(root.bottomAnchor()),
  });
  layOutControls();
  navigationItem().setLeftBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::leftArrow).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { backPressed(); }));
  auto trash = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::trash).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { trashPressed(); });
  trash->setTintColor(screen_colors::kAppPurple);
  auto picture = std::make_shared<platform::ui::BarButtonItem>(
      ZiVUzeri(ZiVUzeri::camera).template_(), platform::ui::BarButtonItem::Style::plain,
      [this](platform::ui::BarButtonItem&) { mapPressed(); });
  picture->setTintColor(screen_colors::kAppPurple);
  navigationItem().setRightBarButtonItems({trash, picture});
}

void MapCoverVC::layOutControls() {
  View& root = *view();
  // Makes a button owned by its parent and passes the sender's tag to the action. The action is
  // captured by value, because the lambdas given to it below are temporaries.
  auto button = [&root](View& parent, auto action) {
    auto& made = parent.add<quorin::QuorinButton>();
    made.setBackgroundColor(Color::white());
    made.addTarget(&root, platform::ui::ControlEvent::touchUpInside,
                   [action](platform::ui::Control& sender) { action(sender.tag()); });
    return &made;
  };
  activeMapAction = button(root, [this](std::int64_t) { pencilPressed(); });
  mapActionSizeButton = button(root, [this](std::int64_t) { sizePressed(); });
  glassesButton = button(root, [this](std::int64_t) { glassesPressed(); });
  auto& blackOut = *button(root, [this](std::int64_t) { refreshBlackOut(); });
  blackOut.setImage(ZiVUzeri(ZiVUzeri::reset).template_());
  mapActions = &root.add<platform::ui::StackView>();
  mapActions->setAxis(platform::ui::LayoutAxis::vertical);
  mapActions->setSpacing(8);
  mapActionOne = button(*mapActions, [this](std::int64_t tag) { mapActionPressed(tag); });
  mapActionTwo = button(*mapActions, [this](std::int64_t tag) { mapActionPressed(tag); });
  // mapActionPressed turns these tags into positions in ModeRow::offered.
  mapActionOne->setTag(1);
  mapActionTwo->setTag(2);
  for (quorin::QuorinButton* entry : {mapActionOne, mapActionTwo}) {
    mapActions->addArrangedSubview(entry);
    mapCoverConstrain({entry});
    LayoutConstraint::activate({entry->widthAnchor().constraintEqualToConstant(kButtonSize),
                                entry->heightAnchor().constraintEqualToConstant(kButtonSize)});
  }
  mapCoverConstrain({activeMapAction, mapActionSizeButton, glassesButton, &blackOut, mapActions});
  const auto square = [](View& view) {
    return std::vector{view.widthAnchor().constraintEqualToConstant(kButtonSize),
                       view.heightAnchor().constraintEqualToConstant(kButtonSize)};
  };
  // activeMapAction in the lower right corner is the reference: the size button sits to its left,
  // the menu above it, and glassesButton and blackOut share its bottom line from the left edge.
  std::vector<std::shared_ptr<LayoutConstraint>> constraints{
      activeMapAction->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -16),
      activeMapAction->bottomAnchor().constraintEqualTo(root.bottomAnchor(), -24),
      mapActionSizeButton->trailingAnchor().constraintEqualTo(activeMapAction->leadingAnchor(), -12),
      mapActionSizeButton->bottomAnchor().constraintEqualTo(activeMapAction->bottomAnchor()),
      glassesButton->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 16),
      glassesButton->bottomAnchor().constraintEqualTo(activeMapAction->bottomAnchor()),
      blackOut.leadingAnchor().constraintEqualTo(glassesButton->trailingAnchor(), 12),
      blackOut.bottomAnchor().constraintEqualTo(activeMapAction->bottomAnchor()),
      mapActions->centerXAnchor().constraintEqualTo(activeMapAction->centerXAnchor()),
      mapActions->bottomAnchor().constraintEqualTo(activeMapAction->topAnchor(), -8),
  };
  for (View* view :
       std::initializer_list<View*>{activeMapAction, mapActionSizeButton, glassesButton, &blackOut})
    std::ranges::copy(square(*view), std::back_inserter(constraints));
  LayoutConstraint::activate(constraints);
  // Has to follow the buttons, as the panel is anchored to activeMapAction.
  layOutSizePanel(root);
  // Invisible until pencilPressed fades it in.
  mapActions->setAlpha(0);
}

void MapCoverVC::layOutSizePanel(View& root) {
  mapActionSizeControlView = &root.add<View>();
  mapActionSizeControlView->setBackgroundColor(Color::white());
  mapActionSizeControlView->layer().setCornerRadius(12);
  View& panel = *mapActionSizeControlView;
  sliderView = &panel.add<platform::ui::Slider>();
  sliderView->setMinimumValue(kMinimumPen);
  sliderView->setMaximumValue(kMaximumPen);
  sliderView->setValue(kStartPen);
  sliderView->addTarget(&root, platform::ui::ControlEvent::valueChanged,
                        [this](platform::ui::Control&) { mapActionSizeSliderChanged(); });
  mapActionSize = &panel.add<quorin::QuorinView>();
  auto& colors = panel.add<platform::ui::StackView>();
  colors.setAxis(platform::ui::LayoutAxis::horizontal);
  colors.setSpacing(8);
  // The tag equals the index in colorButtons, and mapActionDrawColorPressed reads it as the choice
  // made, with 3 for the eraser.
  for (std::size_t tag = 0; tag < colorButtons.size(); ++tag) {
    auto& entry = colors.add<quorin::QuorinButton>();
    entry.setTag(static_cast<std::int64_t>(tag));
    entry.addTarget(&root, platform::ui::ControlEvent::touchUpInside,
                    [this](platform::ui::Control& sender) { mapActionDrawColorPressed(sender.tag()); });
    colors.addArrangedSubview(&entry);
    mapCoverConstrain({&entry});
    LayoutConstraint::activate({entry.widthAnchor().constraintEqualToConstant(40),
                                entry.heightAnchor().constraintEqualToConstant(40)});
    colorButtons[tag] = &entry;
  }
  mapCoverConstrain({&panel, sliderView, mapActionSize, &colors});
  // Kept in a member because the slider later changes this constant to resize the sample.
  mapActionSizeViewHeight = mapActionSize->heightAnchor().constraintEqualToConstant(kStartPen / 4);
  // The panel's height follows from the chain of views inside it. The gaps and the 40 point colour
  // row make 88, so a sample of 200 gives 288 plus the slider's height. Its bottom is fixed above
  // activeMapAction, so it grows upward.
  LayoutConstraint::activate({
      panel.trailingAnchor().constraintEqualTo(root.trailingAnchor(), -16),
      panel.bottomAnchor().constraintEqualTo(activeMapAction->topAnchor(), -12),
      panel.widthAnchor().constraintEqualToConstant(240),
      colors.topAnchor().constraintEqualTo(panel.topAnchor(), 12),
      colors.centerXAnchor().constraintEqualTo(panel.centerXAnchor()),
      sliderView->topAnchor().constraintEqualTo(colors.bottomAnchor(), 12),
      sliderView->leadingAnchor().constraintEqualTo(panel.leadingAnchor(), 12),
      sliderView->trailingAnchor().constraintEqualTo(panel.trailingAnchor(), -12),
      mapActionSize->topAnchor().constraintEqualTo(sliderView->bottomAnchor(), 12),
      mapActionSize->centerXAnchor().constraintEqualTo(panel.centerXAnchor()),
      mapActionSize->widthAnchor().constraintEqualToConstant(24),
      mapActionSizeViewHeight,
      panel.bottomAnchor().constraintEqualTo(mapActionSize->bottomAnchor(), 12),
  });
  panel.setAlpha(0);
}

void MapCoverVC::setUpImages() {
  for (std::size_t tag = 1; tag < kPens.size(); ++tag) {
    colorButtons[tag]->setImage(ZiVUzeri(ZiVUzeri::pencil).template_());
    colorButtons[tag]->setTintColor(kPens[tag]);
  }
  colorButtons[0]->setImage(ZiVUzeri(ZiVUzeri::pencil).template_());
  colorButtons[0]->setTintColor(kPens[0]);
  // The eraser uses its plain icon without a tint, while the pencils are templates that take their
  // pen's colour.
  colorButtons[3]->setImage(ZiVUzeri(ZiVUzeri::erase).icon());
  mapActionSizeButton->setImage(ZiVUzeri(ZiVUzeri::circle).template_());
  mapActionSizeButton->setTintColor(Color::black());
  glassesButton->setImage(ZiVUzeri(ZiVUzeri::invisible).template_());
  glassesButton->setTintColor(Color::black());
}

void MapCoverVC::loadMap() {
  const CDMSScrollableImage* tile = campaignMap != nullptr ? campaignMap->parent() : nullptr;
  const auto image =
      tile != nullptr ? quorin::Quorin::actions().getImageFrom(tile->imageData()) : std::nullopt;
  // Without a map picture no cover is loaded either, and zoomToFit gives up because map has no
  // image.
  if (!image) return log("failed to load main map data");
  // Queued before the cover below, so the canvas already has its frame when the cover is set.
  later([this, image = *image] { showMap(image); });
  // campaignMap cannot be null here, since the image came from its parent tile.
  const auto coverName = campaignMap->coverName();
  // A map with no stored cover starts out fully covered.
  if (!coverName || coverName->empty()) return coverCanvas->fillWithBlack();
  if (auto cover = ImageController().loadImage(*coverName))
    later([this, cover = std::move(*cover)] {
      coverCanvas->setImage(cover);
      // updateCover saves drawingImage, so the loaded cover goes there too and not just into the
      // image set above.
      coverCanvas->setDrawingImage(cover);
      // The map has to show through where the cover is erased, so the canvas gets no colour behind
      // it.
      coverCanvas->setBackgroundColor(Color::clear());
      coverCanvas->update();
    });
}

// One size for container, picture, canvas and content keeps a point of the cover over the same
// point of the map, whatever the zoom.
void MapCoverVC::showMap(const platform::graphics::Image& image) {
  map->setImage(image);
  const platform::graphics::Size size = image.size();
  zoomView->setFrame({{0, 0}, size});
  map->setFrame({{0, 0}, size});
  coverCanvas->setFrame({{0, 0}, size});
  scrollview->setContentSize(size);
}

void MapCoverVC::zoomToFit() {
  // Deferred because the scroll view's frame is read inside, and during viewDidLoad the layout has
  // not settled yet.
  later([this] {
    if (!map->image()) return;
    const platform::graphics::Size size = map->image()->size();
    const platform::graphics::Size frame = scrollview->frame().size;
    // Keeps zero out of the two divisions below.
    if (size.width <= 0 || size.height <= 0) return;
    // The smaller ratio shows the whole map: an image of 2000 by 1000 in a view of 400 by 800
    // gives min(0.2, 0.8) = 0.2, which fills the width and leaves room above and below.
    const double scale = std::min(frame.width / size.width, frame.height / size.height);
    platform::services::MainQueue::main().asyncAfter(kZoomDelay, [self = weak_from_this(), this, scale] {
      // The screen may be gone when the delay ends, so the raw pointer is used only while the weak
      // one is alive.
      if (!self.expired()) scrollview->setZoomScale(scale, true);
    });
  });
}

// Zooming the container instead of the picture keeps the cover aligned with the map.
View* MapCoverVC::viewForZooming(platform::ui::ScrollView&) {
  return zoomView;
}

// Centres content smaller than the view by padding the top and left with half the spare room: a
// height of 800 with 200 of content gives 300. Larger content would give a negative inset, which
// max turns into 0.
void MapCoverVC::scrollViewDidZoom(platform::ui::ScrollView& scrollView) {
  const platform::graphics::Size bounds = scrollView.bounds().size;
  const platform::graphics::Size content = scrollView.contentSize();
  scrollView.setContentInset({.top = std::max(0.0, (bounds.height - content.height) * 0.5),
                              .left = std::max(0.0, (bounds.width - content.width) * 0.5),
                              .bottom = 0,
                              .right = 0});
}

// Changes opacity alone. The callers set mapActionsShowing and mapActionSizeShowing themselves and
// have to keep them in step with what they fade.
void MapCoverVC::fade(View& target, bool shown) {
  View::animate(kFade, 0, platform::ui::AnimationOptions{.curve = platform::ui::AnimationCurve::linear},
                [&target, shown] { target.setAlpha(shown ? 1 : 0); });
}

void MapCoverVC::pencilPressed() {
  mapActionsShowing = !mapActionsShowing;
  // Brings the menu's icons up to date before it appears, because mapActionPressed leaves them as
  // they were.
  refreshMapActions();
  // Menu and size panel overlap above the same button, so opening one closes the other.
  mapActionSizeShowing = false;
  fade(*mapActionSizeControlView, false);
  fade(*mapActions, mapActionsShowing);
}

void MapCoverVC::sizePressed() {
  mapActionSizeShowing = !mapActionSizeShowing;
  mapActionsShowing = false;
  fade(*mapActions, false);
  fade(*mapActionSizeControlView, mapActionSizeShowing);
  // The mode may have changed through the menu since the panel was last open, and mapActionPressed
  // does not recolour it.
  refreshSizeControl();
}

void MapCoverVC::applyMode() {
  const ModeRow& row = mapCoverRowOf(mapActionIndex);
  activeMapAction->setImage(row.icon.template_());
  // Scrolling and drawing exclude each other: a drag either moves the map or makes a stroke.
  scrollview->setScrollEnabled(mapActionIndex == MapAction::move);
  coverCanvas->setUserInteractionEnabled(mapActionIndex != MapAction::move);
  // Draw sets isDrawing and erase clears it. Move leaves it as it was, since the canvas takes no
  // touches then. CoverDelegate passes the same flag to the canvas.
  if (mapActionIndex != MapAction::move) isDrawing = mapActionIndex == MapAction::draw;
  coverCanvas->drawingIsEnabled = isDrawing;
}

void MapCoverVC::refreshMapActions() {
  applyMode();
  const ModeRow& row = mapCoverRowOf(mapActionIndex);
  mapActionOne->setImage(mapCoverRowOf(row.offered[0]).icon.template_());
  mapActionTwo->setImage(mapCoverRowOf(row.offered[1]).icon.template_());
  for (quorin::QuorinButton* button : {activeMapAction, mapActionOne, mapActionTwo})
    button->setTintColor(Color::black());
}

void MapCoverVC::mapActionPressed(std::int64_t tag) {
  if (tag == 1 || tag == 2) {
    // The choice is looked up in the row of the mode being left: from erase, tag 1 gives move.
    // With applyMode alone, the two menu icons do not change while the menu fades out.
    mapActionIndex = mapCoverRowOf(mapActionIndex).offered[static_cast<std::size_t>(tag - 1)];
    applyMode();
  }
  mapActionsShowing = false;
  fade(*mapActions, false);
}

// The eraser leaves mapActionDrawColorIndex alone, so the last pen colour is still there when
// drawing resumes. The clamp keeps the index inside kPens.
Color MapCoverVC::penColor() const {
  return kPens[static_cast<std::size_t>(std::clamp<std::int64_t>(mapActionDrawColorIndex, 0, 2))];
}

// A press here also switches the mode, so a colour picked while moving or erasing starts drawing
// at once. Other tags than 0 to 3 are ignored.
void MapCoverVC::mapActionDrawColorPressed(std::int64_t tag) {
  if (tag < 0 || tag > 3) return;
  if (tag == 3) {
    mapActionIndex = MapAction::erase;
  } else {
    mapActionDrawColorIndex = tag;
    coverCanvas->drawColor = penColor();
    mapActionIndex = MapAction::draw;
  }
  refreshMapActions();
  refreshSizeControl();
}

void MapCoverVC::refreshSizeControl() {
  const bool erasing = mapActionIndex == MapAction::erase;
  const Color color = erasing ? kEraserGray : penColor();
  mapActionSize->setBackgroundColor(color);
  sliderView->setThumbTintColor(color);
  sliderView->setMinimumTrackTintColor(color);
  // Gray marks the eraser in the panel; the canvas keeps its pen colour meanwhile.
  if (!erasing) coverCanvas->drawColor = color;
}

// One slider serves both tools, so pen and eraser widths change together and a switch of mode
// keeps the size. The sample's height follows the same value: 80 on the slider makes it 80 points
// high.
void MapCoverVC::mapActionSizeSliderChanged() {
  const double width = sliderView->value();
  coverCanvas->defaultLineWidth = width;
  coverCanvas->eraserLineWidth = width;
  mapActionSizeViewHeight->setConstant(width);
  mapActionSize->update();
}

void MapCoverVC::hideMenus() {
  mapActionsShowing = false;
  mapActionSizeShowing = false;
  fade(*mapActions, false);
  fade(*mapActionSizeControlView, false);
}

void MapCoverVC::canvasWillDraw() {
  // Tested first so that a stroke with nothing open starts no fades.
  if (mapActionsShowing || mapActionSizeShowing) hideMenus();
}

void MapCoverVC::canvasDidDraw() {
  // updateCover writes nothing until this is set.
  wasChanged = true;
}

void MapCoverVC::glassesPressed() {
  hideCover = !hideCover;
  // Hiding is a matter of opacity: the strokes and the image to be saved stay as they are.
  coverCanvas->setAlpha(hideCover ? kCoverFadedAlpha : 1.0);
  glassesButton->setImage(ZiVUzeri(hideCover ? ZiVUzeri::filledCircle : ZiVUzeri::invisible).template_());
}

void MapCoverVC::refreshBlackOut() {
  auto alert = QuorinAlert::choice("Map Options", "What would you like to do?");
  alert->setButtonList(std::vector<std::string>{"Re-Black Out", "Clear Black Out"}, std::nullopt);
  alert->setButtonList([this](std::optional<std::int64_t> index) {
    later([this, index] {
      // No index means that nothing was chosen. 0 and 1 follow the order of the list above: black
      // out again, or clear.
      if (!index || (*index != 0 && *index != 1)) return;
      zoomToFit();
      if (*index == 0) return coverCanvas->fillWithBlack();
      coverCanvas->setImage(std::nullopt);
      coverCanvas->setDrawingImage(std::nullopt);
      coverCanvas->setBackgroundColor(Color::clear());
      coverCanvas->update();
    });
  });
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
  showAlert(std::move(alert));
}

void MapCoverVC::mapPressed() {
  log("mapPressed");
  presentMapImagePicker(weak_from_this(), [this](const std::filesystem::path& file) { showMapImage(file); });
}

void MapCoverVC::showMapImage(const std::filesystem::path& file) {
  auto image = readMapImage(file);
  // A file that is refused ends here with its reason, and the map and cover on screen stay as they
  // are.
  if (!image) {
    auto alert = QuorinAlert::message("Not a Map", image.error().message);
    alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()});
    showAlert(std::move(alert));
    return;
  }
  map->setImage(*image);
  zoomToFit();
  coverCanvas->fillWithBlack();
}

void MapCoverVC::backPressed() {
  // Runs before the segue, while the canvas still holds the strokes.
  updateCover();
  performSegue(segue::unwindToSession);
}

void MapCoverVC::updateCover() {
  if (!wasChanged) return log("updateCover didnt change");
  const auto cover = coverCanvas->drawingImage();
  if (!cover) return log("updateCover failed");
  StoreEdit edit("storing a map's cover");
  if (campaignMap != nullptr) {
    const ImageController images;
    // The new image is written first, and the old one is deleted only once that has worked, so a
    // failed write leaves the map with its former cover.
    if (const auto name = images.saveImage(*cover)) {
      if (const auto previous = campaignMap->coverName(); previous && !previous->empty()) {
        log("updateCover deleted");
        images.deleteImage(*previous);
      }
      edit.change(campaignMap->setCoverName(*name));
    }
  }
  edit.commit();
}

void MapCoverVC::trashPressed() {
  auto alert =
      QuorinAlert::message("Delete", "Are you sure you would like to delete this map from your session?");
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {}, [this](QuorinAlertButton button) {
    // The right button is Yes; the left one changes nothing here.
    if (button != QuorinAlertButton::doubleTextRight) return;
    later([this] {
      if (campaignMap != nullptr) {
        StoreEdit edit("deleting a map");
        edit.change(campaignMap->context().deleteObject(campaignMap));
        edit.commit();          // a save that failed is told and stays pending
        if (!edit.ok()) return; // refused: the map stays
        // The object is deleted by now, so the pointer must not be followed again; null makes the
        // checks on campaignMap skip it.
        campaignMap = nullptr;
      }
      // Leaves without updateCover, since a deleted map has no cover to keep. A null campaignMap
      // also ends up here, with nothing deleted.
      performSegue(segue::unwindToSession);
    });
  });
  showAlert(std::move(alert));
}

} // namespace velmora
