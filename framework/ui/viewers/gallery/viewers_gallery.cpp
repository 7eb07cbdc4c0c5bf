// Renders the table alert and the image viewer (at zoom 1 and 2) in light and dark appearance on
// the phone and the tablet, offscreen into PNG files: viewers_gallery <output folder>.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/viewers/vl_table_alert.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

namespace {

using namespace quorin;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// Accent colour handed to every modal here, so the pictures can be compared with each other.
const Color kBand = Color::fromRgb255(178, 34, 52);

// Builds one table row from pairs of text and cell size, keeping their order. The header flag goes
// to the row as a whole, not to single cells.
VLRow row(const std::vector<std::pair<std::string, VLTableSize>>& cells, bool header = false) {
  std::vector<std::shared_ptr<VLEntry>> entries;
  for (const auto& [text, size] : cells)
    entries.push_back(std::make_shared<VLEntry>(text, size));
  return VLRow(std::move(entries), header);
}

// A class table as the compendium shows one: a header, levels, a blank separator, more levels.
std::vector<VLRow> fighterTable() {
  // Each filled row has two narrow cells and a wide one, while the separator is a single VL12 cell
  // with empty text.
  const auto narrow = VLTableSize::VL2, wide = VLTableSize::VL8;
  return {
      row({{"Level", narrow}, {"Bonus", narrow}, {"Features", wide}}, true),
      row({{"1st", narrow}, {"+2", narrow}, {"Fighting Style, Second Wind", wide}}),
      row({{"2nd", narrow}, {"+2", narrow}, {"Action Surge (one use)", wide}}),
      row({{"3rd", narrow}, {"+2", narrow}, {"Martial Archetype", wide}}),
      row({{"", VLTableSize::VL12}}),
      row({{"4th", narrow}, {"+2", narrow}, {"Ability Score Improvement", wide}}),
      row({{"5th", narrow}, {"+3", narrow}, {"Extra Attack", wide}}),
  };
}

// A picture of our own making: a dusk sky over two hills.
platform::graphics::Image landscape() {
  QImage pixels(600, 400, QImage::Format_ARGB32);
  QPainter painter(&pixels);
  // The gradient runs straight down the full height of 400, so its two colours lie exactly on the
  // top and bottom edges.
  QLinearGradient sky(0, 0, 0, 400);
  sky.setColorAt(0, QColor(40, 60, 120));
  sky.setColorAt(1, QColor(240, 150, 90));
  painter.fillRect(pixels.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(250, 230, 160));
  // Drawn before the hills so that they would cover it where they meet. It spans 370 to 470 across
  // and 100 to 200 down.
  painter.drawEllipse(QPointF(420, 150), 50, 50);
  painter.setBrush(QColor(40, 80, 50));
  // Both hills are ellipses centred below the picture, so only their tops show. This one peaks at
  // 460 - 160 = 300, the next at 480 - 150 = 330, and the later one covers the earlier where they
  // overlap.
  painter.drawEllipse(QPointF(150, 460), 320, 160);
  painter.setBrush(QColor(30, 60, 40));
  painter.drawEllipse(QPointF(480, 480), 300, 150);
  return platform::graphics::Image(pixels);
}

// Shows `modal` over the screen, writes the window once it is at rest, takes it back.
template <class Modal>
void renderModal(std::unique_ptr<Modal> modal, Gallery& gallery, GalleryScreen& screen,
                 const std::function<void(Modal&)>& prepare, const std::string& name) {
  // The modal has to be in the host and laid out before prepare runs, because a prepare step may
  // read sizes, as the zoomed viewer's does with its scroll view.
  modal->showUsing(screen.controller.get());
  modal->view->layoutIfNeeded();
  prepare(*modal);
  gallery.save(screen.window, name);
  // The unique pointer owns the modal throughout, so it is taken out of the host before it is
  // freed at the end of the function.
  modal->removeFromSuperview();
}

using Render = std::function<void(Gallery&, GalleryScreen&, const std::string& name)>;

// The list is built once, but each entry makes a new modal whenever it runs, so no state carries
// over between devices or appearances.
const std::vector<std::pair<const char*, Render>>& renders() {
  static const std::vector<std::pair<const char*, Render>> list{
      {"table_alert",
       [](Gallery& gallery, GalleryScreen& screen, const std::string& name) {
         // The two lists run in parallel: at each position one holds a text or the other holds a
         // table. Here the table stands at position 1, between two paragraphs.
         auto alert = std::make_unique<VLTableAlert>(
             "Fighter",
             std::vector<std::optional<std::string>>{
                 "Fighters share an unparalleled mastery with weapons and armor.", std::nullopt,
                 "Hit Dice: 1d10 per fighter level."},
             std::vector<std::optional<std::vector<VLRow>>>{std::nullopt, fighterTable(), std::nullopt});
         alert->setColor(kBand);
         renderModal<VLTableAlert>(
             std::move(alert), gallery, screen, [](VLTableAlert&) {}, name);
       }},
      {"image_viewer_zoom1",
       [](Gallery& gallery, GalleryScreen& screen, const std::string& name) {
         // Two pictures are needed to bring up the left and right buttons. The empty handlers
         // below are there to make the delete, info and edit buttons visible.
         auto viewer = std::make_unique<VLImageViewerAlert>(std::vector{landscape(), landscape()}, "Goblin",
                                                            std::nullopt);
         viewer->setAlert(kBand);
         viewer->setDeletion([](std::int64_t) {});
         viewer->setInfo([] {});
         viewer->setEdit([] {});
         renderModal<VLImageViewerAlert>(
             std::move(viewer), gallery, screen, [](VLImageViewerAlert&) {}, name);
       }},
      {"image_viewer_zoom2",
       [](Gallery& gallery, GalleryScreen& screen, const std::string& name) {
         // Uses the single-picture constructor and sets no handlers, so this picture shows the
         // viewer without the optional buttons.
         auto viewer = std::make_unique<VLImageViewerAlert>(landscape(), "Goblin");
         viewer->setAlert(kBand);
         renderModal<VLImageViewerAlert>(
             std::move(viewer), gallery, screen,
             [](VLImageViewerAlert& shown) {
               platform::ui::ScrollView& scroll = *shown.view->scrollview;
               scroll.setZoomScale(2);
               const Size area = scroll.bounds().size;
               // At zoom 2, content that filled the area is twice its size, so half the area
               // centres it. An area 400 wide shows 200 to 600 of 800.
               scroll.setContentOffset({area.width / 2, area.height / 2});
             },
             name);
       }},
  };
  return list;
}

} // namespace

// Exits with 2 when the gallery cannot be opened, otherwise with the result of the rendering
// passes.
int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "viewers_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("viewers", [&](const GalleryPass& pass) {
    for (const auto& [name, render] : renders()) {
      // A new screen for each picture keeps one modal from leaving traces in the next.
      GalleryScreen screen(pass.screen);
      // The device and appearance names keep the passes from overwriting each other's files.
      render(*gallery, screen, std::string(name) + "_" + pass.device.name + "_" + pass.appearance.name);
    }
  });
}
