// Renders the program's own small views (rounded and shadowed views, the dark-mode panel, the map
// cover canvas, the circular label and the cells) on the phone and the tablet, light and dark,
// offscreen into PNG files: app_views_gallery <output folder>.

#include "app/ui/cells/creator_detail_connections_cell.h"
#include "app/ui/cells/ndm_options_cell.h"
#include "app/ui/cells/nvl_label_cell.h"
#include "app/ui/cells/nvl_table_cell.h"
#include "app/ui/cells/qmf_color_picker_cell.h"
#include "app/ui/cells/qmf_icon_picker_cell.h"
#include "app/ui/views/circular_label.h"
#include "app/ui/views/quorin_dark_mode_view.h"
#include "app/ui/views/rounded_views.h"
#include "app/ui/views/shadow_view.h"
#include "app/ui/views/view_extensions.h"
#include "app/ui/views/vl_canvas_view.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::Label;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// Small views and cells are laid out by hand on the root view of a fresh screen, and main saves
// the window after each scene. Every scene starts from column(), which turns the screen size into
// a centred area, and most then move down it by adding row heights to a running y. Views are owned
// by the parent they are added to, and the helpers return references for further setup. The canvas
// scene goes further and feeds touches to its view, with CoverEditor telling it which mode
// applies.
const Color kAppColor = Color::fromRgb255(175, 104, 192);
constexpr double kMargin = 16;
constexpr double kTop = 60;

// The column the views are laid out in: the screen's width less margins, at most 560 points.
Rect column(const Size& screen) {
  // A 390-point screen gives a column 358 wide at x 16; an 820-point screen reaches the limit and
  // gives 560 at x 130.
  const double width = std::min(screen.width - 2 * kMargin, 560.0);
  return Rect((screen.width - width) / 2, kTop, width, screen.height - kTop - kMargin);
}

Label& caption(View& parent, const std::string& text, Rect frame) {
  auto& label = parent.add<Label>(frame);
  label.setText(text);
  label.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 13));
  label.setTextColor(Color::fromRgb255(40, 40, 40));
  return label;
}

// Returns the concrete button class, so one helper serves the different rounded buttons. The class
// needs setTitle, setBackgroundColor and setTitleColor, and a constructor that add can call with a
// frame.
template <class ButtonClass>
ButtonClass& titledButton(View& parent, Rect frame, const std::string& title) {
  auto& button = parent.add<ButtonClass>(frame);
  button.setTitle(title);
  button.setBackgroundColor(kAppColor);
  button.setTitleColor(Color::white());
  return button;
}

void showRoundedViews(View& root, const Size& screen) {
  const Rect area = column(screen);
  // Captions take 45 percent of the column and the views start 8 points after them. For a column
  // of 358 that is 161.1 for the caption and 188.9 for the view.
  const double labelWidth = area.size.width * 0.45;
  const double viewX = area.origin.x + labelWidth + 8;
  const double viewWidth = area.size.width - labelWidth - 8;
  double y = area.origin.y;
  // Each call writes a caption, returns the frame beside it and moves y down by the height plus
  // 16, so the order of calls is the order on the screen. The 20-point caption is centred on its
  // row: 12 points down in a row of 44.
  const auto row = [&](const std::string& name, double height) {
    caption(root, name, Rect(area.origin.x, y + (height - 20) / 2, labelWidth, 20));
    const Rect frame(viewX, y, std::min(viewWidth, 200.0), height);
    y += height + 16;
    return frame;
  };
  titledButton<velmora::RoundedShadowButton>(root, row("RoundedShadowButton", 44), "Start");
  auto& image = root.add<velmora::RoundedImageView>(quorin::ZiVUzeri(quorin::ZiVUzeri::bard).icon());
  // The picture reads y before row() moves it on. With the two swapped it would land 60 points
  // lower, beside the next caption. The frame row() returns is not used, because the picture is a
  // 44-point square.
  image.setFrame(Rect(viewX, y, 44, 44));
  image.setBackgroundColor(Color::fromRgb255(241, 242, 246));
  row("RoundedImageView", 44);
  titledButton<velmora::RoundedCornerButton>(root, row("RoundedCornerButton", 44), "Done");
  root.add<velmora::RoundBackgroundView>(row("RoundBackgroundView", 36)).setBackgroundColor(kAppColor);
  titledButton<velmora::RoundedButton>(root, row("RoundedButton", 40), "Create");
  root.add<velmora::RoundedView>(row("RoundedView", 36)).setBackgroundColor(Color::fromRgb255(83, 95, 101));
  root.add<velmora::TopRoundedView>(row("TopRoundedView", 60)).setBackgroundColor(kAppColor);
  auto& label = root.add<velmora::RoundedLabel>(row("RoundedLabel", 32));
  label.setText("Level 5");
  label.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", 15));
  label.setTextAlignment(platform::ui::TextAlignment::center);
  label.setBackgroundColor(Color::white());
  root.add<velmora::QuorinDarkModeView>(row("QuorinDarkModeView", 50));
  auto& custom = root.add<velmora::QuorinDarkModeView>(row("custom radius 8", 50));
  // The flag and the radius are set together, so this row can be compared with the row above,
  // which keeps the view's own radius.
  custom.isCustomRadius = true;
  custom.customRadius = 8;
  auto& card = root.add<velmora::ShadowView>(row("ShadowView", 60));
  card.setBackgroundColor(Color::white());
}

// Touches of a finger moving along `points` of `canvas` (its bounds coordinates).
void stroke(velmora::VLCanvasView& canvas, const std::vector<Point>& points) {
  // Each touch needs the point before it, so the loop starts at 1: 61 points give 60 touches, and
  // a list of fewer than two points gives none.
  for (std::size_t index = 1; index < points.size(); ++index) {
    // A touch carries window coordinates, so the points are converted from those of the canvas
    // first.
    platform::ui::Touch touch(0, canvas.convertPoint(points[index], nullptr), 0);
    touch.previousWindowLocation = canvas.convertPoint(points[index - 1], nullptr);
    // The copy is taken after the previous location is set, so the coalesced touch carries both
    // ends of the segment.
    touch.coalesced = {touch};
    canvas.continueStroke({touch});
  }
  // Ends the stroke once for the whole path, so the next call starts a separate one.
  canvas.endStroke();
}

// Answers the canvas when it asks for the mode. It starts with drawing off, and showCanvas
// switches it on between strokes.
class CoverEditor : public velmora::CanvasViewDelegate {
public:
  bool isInDrawMode() override { return drawing; }
  bool drawing = false;
};

void showCanvas(View& root, const Size& screen) {
  const Rect area = column(screen);
  // The map keeps a 4 to 3 shape, 268.5 high for a width of 358, unless the screen is too low for
  // it.
  const double height = std::min(area.size.height - 40, area.size.width * 0.75);
  caption(root, "VLCanvasView: a map cover opened up and marked",
          Rect(area.origin.x, area.origin.y, area.size.width, 20));
  auto& map = root.add<View>(Rect(area.origin.x, area.origin.y + 28, area.size.width, height));
  map.setBackgroundColor(Color::fromRgb255(120, 170, 90));
  velmora::addGradient(map, Color::fromRgb255(90, 140, 200), Color::fromRgb255(150, 190, 100));
  auto& canvas = map.add<velmora::VLCanvasView>(map.bounds());
  // This local pointer keeps the editor alive through all the strokes, whatever kind of hold the
  // delegate field has on it.
  auto editor = std::make_shared<CoverEditor>();
  canvas.delegate = editor;
  canvas.eraserLineWidth = 40;
  canvas.defaultLineWidth = 8;
  // The cover must be laid before the strokes, since filling afterwards would hide them.
  canvas.fillWithBlack();
  const double w = map.bounds().size.width;
  const double h = map.bounds().size.height;
  std::vector<Point> path;
  // The path runs from 10 to 90 percent of the width along one full sine wave around the middle.
  // At step 15, t is 0.25 and the point is at 0.3 w and 0.8 h.
  for (int step = 0; step <= 60; ++step) {
    const double t = step / 60.0;
    path.push_back({w * (0.1 + 0.8 * t), h * (0.5 + 0.3 * std::sin(t * 2 * std::numbers::pi))});
  }
  stroke(canvas, path);
  // The first stroke ran with draw mode off and opened the cover; from here on strokes mark it in
  // the draw colour. The flag has to change between the stroke calls, as the canvas asks the
  // editor for it.
  editor->drawing = true;
  canvas.drawColor = Color::fromRgb255(220, 40, 40);
  // The two strokes cross at the centre of the map and form an X.
  stroke(canvas, {{w * 0.45, h * 0.4}, {w * 0.55, h * 0.6}});
  stroke(canvas, {{w * 0.55, h * 0.4}, {w * 0.45, h * 0.6}});
}

void showCircularLabels(View& root, const Size& screen) {
  const Rect area = column(screen);
  caption(root, "CircularLabel around character tokens",
          Rect(area.origin.x, area.origin.y, area.size.width, 20));
  struct Token {
    const char* name;
    bool clockwise;
    // In radians.
    double angle;
    quorin::ZiVUzeri icon;
  };
  const std::vector<Token> tokens{{"Ser Aldric", true, 1.6, quorin::ZiVUzeri::paladin},
                                  {"Mira Quickfoot", false, -std::numbers::pi / 2, quorin::ZiVUzeri::rogue},
                                  {"Thorn", true, 1.6, quorin::ZiVUzeri::druid}};
  // Two tokens and the 32-point gap have to fit the column. A column of 358 would allow 163, so
  // the limit of 150 applies.
  const double side = std::min(150.0, (area.size.width - 32) / 2);
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Token& token = tokens[index];
    // Tokens fill two columns from left to right: index 2 goes to column 0 of row 1, which is 174
    // points below the first row for a side of 150.
    const double x = area.origin.x + static_cast<double>(index % 2) * (side + 32);
    const double y = area.origin.y + 36 + static_cast<double>(index / 2) * (side + 24);
    auto& ring = root.add<velmora::RoundBackgroundView>(Rect(x, y, side, side));
    ring.setBackgroundColor(kAppColor);
    // The order of adding is the order of stacking: disc, picture, then name. The picture is half
    // the side and centred, which leaves a band a quarter of the side wide, 37.5 points of 150,
    // for the text to run in.
    auto& picture = root.add<velmora::RoundedImageView>(token.icon.icon());
    picture.setFrame(Rect(x + side * 0.25, y + side * 0.25, side * 0.5, side * 0.5));
    picture.setBackgroundColor(Color::white());
    auto& name = root.add<velmora::CircularLabel>(Rect(x, y, side, side));
    name.setText(token.name);
    name.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", 15));
    name.setTextColor(Color::white());
    name.clockwise = token.clockwise;
    name.angle = token.angle;
  }
}

template <class Cell>
Cell& placedCell(View& root, std::unique_ptr<Cell> cell, Rect frame) {
  cell->setFrame(frame);
  // The reference is taken before release() empties the unique_ptr. The root view becomes the
  // owner, so the reference is valid as long as the root keeps the cell.
  Cell& placed = *cell;
  root.addSubview(cell.release());
  return placed;
}

std::vector<std::shared_ptr<quorin::VLEntry>> row(const std::string& roll, const std::string& result,
                                                  const std::string& note) {
  using quorin::VLTableSize;
  // Every row uses the same three sizes in the same order, so the columns agree from one cell to
  // the next.
  return {std::make_shared<quorin::VLEntry>(roll, VLTableSize::VL2),
          std::make_shared<quorin::VLEntry>(result, VLTableSize::VL6),
          std::make_shared<quorin::VLEntry>(note, VLTableSize::VL4)};
}

void showCells(View& root, const Size& screen) {
  const Rect area = column(screen);
  const double x = area.origin.x;
  const double width = area.size.width;
  // The running top edge of the next item. Each block must add its full height and gap before the
  // next one is placed.
  double y = area.origin.y;
  caption(root, "NVLTableCell and NVLLabelCell", Rect(x, y, width, 20));
  y += 24;
  const std::vector<std::vector<std::shared_ptr<quorin::VLEntry>>> rows{
      row("d6", "Encounter", "Where"), row("1", "Two goblin scouts", "Road"),
      row("2", "A merchant with a broken wheel and a nervous mule", "Bridge"), row("3", "Nothing", "-")};
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // Row 2 holds the long merchant text and gets height for a second line. The test goes by
    // position, so it has to change if the rows are reordered.
    const double height = index == 2 ? 52 : 30;
    auto& cell = placedCell(root, velmora::NVLTableCell::nib().instantiateAs<velmora::NVLTableCell>(),
                            Rect(x, y, width, height));
    // The flag is true for row 0 alone, the row with the column headings.
    cell.configure(rows[index], index == 0, false, static_cast<std::int64_t>(index));
    y += height;
  }
  auto& text = placedCell(root, velmora::NVLLabelCell::nib().instantiateAs<velmora::NVLLabelCell>(),
                          Rect(x, y, width, 56));
  text.contentLabel->setText("Roll once each hour of travel; on a 1 the party meets the encounter above.");
  // The cell's 56 points and a gap of 12.
  y += 68;

  caption(root, "NDMOptionsCell", Rect(x, y, width, 20));
  y += 24;
  auto& option = placedCell(root, velmora::NDMOptionsCell::nib().instantiateAs<velmora::NDMOptionsCell>(),
                            Rect(x, y, width, 70));
  option.backgroundCard->set(kAppColor, Color::fromRgb255(90, 120, 220));
  option.title->setText("Conditions");
  // Icons on this cell use the template form of the picture, while the icon cells further down use
  // icon().
  option.typeIcon->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::wizard).template_());
  option.hiddenIcon->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).template_());
  y += 82;

  caption(root, "QMFColorPickerCell and QMFIconPickerCell", Rect(x, y, width, 20));
  y += 24;
  const std::vector<Color> swatches{kAppColor, Color::fromRgb255(220, 80, 70),
                                    Color::fromRgb255(240, 180, 60), Color::fromRgb255(80, 170, 110),
                                    Color::fromRgb255(70, 130, 210)};
  for (std::size_t index = 0; index < swatches.size(); ++index) {
    auto& swatch =
        placedCell(root, velmora::QMFColorPickerCell::nib().instantiateAs<velmora::QMFColorPickerCell>(),
                   Rect(x + static_cast<double>(index) * 52, y, 44, 44));
    swatch.setBackgroundColor(swatches[index]);
  }
  y += 52;
  const std::vector<quorin::ZiVUzeri> icons{quorin::ZiVUzeri::bard, quorin::ZiVUzeri::cleric,
                                            quorin::ZiVUzeri::ranger, quorin::ZiVUzeri::sorcerer};
  for (std::size_t index = 0; index < icons.size(); ++index) {
    auto& icon =
        placedCell(root, velmora::QMFIconPickerCell::nib().instantiateAs<velmora::QMFIconPickerCell>(),
                   Rect(x + static_cast<double>(index) * 52, y, 44, 44));
    icon.icon->setImage(icons[index].icon());
  }
  y += 60;

  caption(root, "CreatorDetailConnectionsCell", Rect(x, y, width, 20));
  y += 24;
  struct Connection {
    const char* name;
    const char* kind;
    Color color;
    quorin::ZiVUzeri icon;
  };
  // The second entry has an empty name, so the cell is also shown with its name line blank.
  const std::vector<Connection> connections{
      {"Oath of the Ember", "Subclass", Color::fromRgb255(220, 80, 70), quorin::ZiVUzeri::paladin},
      {"", "None", Color::fromRgb255(150, 150, 150), quorin::ZiVUzeri::cancel}};
  for (const Connection& connection : connections) {
    auto& cell = placedCell(
        root,
        velmora::CreatorDetailConnectionsCell::nib().instantiateAs<velmora::CreatorDetailConnectionsCell>(),
        Rect(x, y, std::min(width, 320.0), 64));
    cell.name->setText(connection.name);
    cell.type->setText(connection.kind);
    cell.color->setBackgroundColor(connection.color);
    cell.icon->setImage(connection.icon.icon());
    // Cells are 64 high, so a step of 70 leaves 6 points between them.
    y += 70;
  }
}

struct Scene {
  const char* name;
  // The size is passed besides the root view because column() works from the screen's size, not
  // from the bounds of the root.
  std::function<void(View&, const Size&)> show;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all{
      {"rounded_views", showRoundedViews},
      {"canvas", showCanvas},
      {"circular_label", showCircularLabels},
      {"cells", showCells},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_views_gallery");
  // With no gallery to write to, the program ends with status 2; otherwise its status is whatever
  // renderEach returns.
  if (!gallery) return 2;
  return gallery->renderEach("app views", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      GalleryScreen screen(pass.screen);
      scene.show(*screen.controller->view(), pass.screen);
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
