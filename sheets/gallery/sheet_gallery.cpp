// Renders every element kind the sheet library draws, the action buttons, the loading cover, both
// sheet-alert bodies and a container of sheets paged side by side, in light and dark appearance on the phone
// and the tablet, offscreen into PNG files: sheet_gallery <output folder>.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "platform/services/main_queue.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_cell.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"
#include "sheets/suvle_sheet_alert_view.h"
#include "sheets/vle_content_builders.h"
#include "sheets/vle_loading.h"
#include "sheets/vle_sheet.h"
#include "sheets/vle_sheet_alert_view.h"
#include "sheets/vle_sheets.h"

namespace {

using namespace vle;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;
using Kind = VLEElement::Kind;

// Hands out a plain coloured panel for custom elements; as the owner of a container of sheets, it
// answers every section with a heading and a line naming the page.
class GalleryDelegate : public VLESheetDelegate, public VLESheetsDelegate {
public:
  Color VLESheetsPrimaryColor() override { return Color::fromRgb255(241, 90, 37); }
  Color VLESheetsSecondaryColor() override { return Color::fromRgb255(118, 156, 71); }
  void VLESheetsMenuPressed() override {}
  void VLESheetsCharacterNamePressed() override {}
  // The completion runs before this request returns, so a container must be ready for its answer
  // while it is still asking. Pages count from 0 and the heading from 1, so page 0 is answered
  // with "Page 1". The section number is ignored.
  void VLESheetsRequestPageContentFor(std::int64_t page, std::int64_t,
                                      VLESheetsContentCompletion completion) override {
    const std::string name = "Page " + std::to_string(page + 1);
    completion(std::vector<VLESheetEntry>{
        {Kind::title, std::nullopt, titleDictionary(name)},
        {Kind::description, std::nullopt, contentDictionary(name + " of a character's sheets.")},
    });
  }

  void VLESheetUserInteractedWith(std::int64_t, std::int64_t, std::int64_t,
                                  std::optional<std::int64_t>) override {}
  // Makes a new view on each call and hands its ownership to the caller. The view gets no frame
  // here, so whatever hosts it must size it, as NVLESheetElementCell does with its content view's
  // bounds.
  std::unique_ptr<platform::ui::View> VLESheetGetNewCustomElementView(std::int64_t, std::int64_t,
                                                                      std::int64_t) override {
    auto view = std::make_unique<platform::ui::View>();
    view->setBackgroundColor(Color::fromRgb255(175, 104, 192));
    return view;
  }
};

std::shared_ptr<VLEEntry> cell(std::string value, VLETableSize size) {
  return std::make_shared<VLEEntry>(std::move(value), size);
}

// Puts its rows into section 0 in the order of the calls. The plain sheet, the loading sheet and
// both alert bodies share this content, so a change here alters all four pictures.
void fill(VLESheet& sheet) {
  sheet.addElement(0, Kind::title, std::nullopt, titleChevronDictionary("Attacks", true));
  sheet.addElement(
      0, Kind::description, std::nullopt,
      contentDictionary("A description grows with its text: the longsword is a versatile martial "
                        "weapon, dealing slashing damage with one hand or two."));
  sheet.addElement(
      0, Kind::tableRow, std::nullopt,
      {{"elementRowData", VLERow({cell("Weapon", VLETableSize::VL6), cell("Damage", VLETableSize::VL3),
                                  cell("Range", VLETableSize::VL3)},
                                 true)}});
  // Repeats the sizes of the row above in the same order (VL6, VL3, VL3), so that each value
  // stands under its heading. Change the sizes of both rows together.
  sheet.addElement(
      0, Kind::tableRow, std::nullopt,
      {{"elementRowData", VLERow({cell("Longsword", VLETableSize::VL6), cell("1d8", VLETableSize::VL3),
                                  cell("5 ft", VLETableSize::VL3)},
                                 false)}});
  sheet.addElement(0, Kind::spacer, 12, {});
  // Builds its content by hand instead of through titleChevronDictionary, because it also sets a
  // colour and a bar height. This shows a title with its own styling beside the first one.
  sheet.addElement(
      0, Kind::title, std::nullopt,
      {{"title", std::string("Notes")}, {"color", Color::fromRgb255(241, 90, 37)}, {"barHeight", Length{6}}});
  // The 60 is given twice, in the element itself and as the row's height; keep the two equal. The
  // content is empty because the delegate supplies the view, here the plain coloured panel of
  // GalleryDelegate.
  sheet.addElement(0, VLEElement::custom(60), 60, {});
  sheet.addPage({{VLEActionType::text{"Cancel"}}, {VLEActionType::text{"Save"}}},
                Color::fromRgb255(118, 156, 71), Color::white());
}

// The inputs and controls: text field and box, buttons, bubbles, toggle and fixed boxes, slider.
void fillControls(VLESheet& sheet) {
  const Color accent = Color::fromRgb255(241, 90, 37);
  sheet.addElement(
      0, Kind::editableTextfield, std::nullopt,
      {{"title", std::string("Level")}, {"content", std::string("12")}, {"isNumberfield", true}});
  sheet.addElement(0, Kind::editableTextbox, std::nullopt,
                   {{"title", std::string("Backstory")}, {"content", std::string("Raised by wolves.")}});
  // Only the right button gets a subtitle, so one row shows a button with a subtitle beside one
  // without.
  sheet.addElement(0, VLEElement::simpleButtons(2), std::nullopt,
                   {{"leftTitle", std::string("Initiative")},
                    {"rightTitle", std::string("+3")},
                    {"rightSubtitle", std::string("DEX")},
                    {"leftHeavyButtons", true}});
  sheet.addElement(0, VLEElement::bubbleLine(3), std::nullopt,
                   {{"title", std::string("Death saves")},
                    {"subtitle", std::string("successes")},
                    {"content", std::string("0")},
                    {"color", accent},
                    {"toggleOneState", true}});
  sheet.addElement(0, VLEElement::toggleBoxes(2), std::nullopt,
                   {{"leftContent", std::string("2")},
                    {"leftTitle", std::string("Hit dice")},
                    {"rightContent", std::string("30")},
                    {"rightTitle", std::string("Speed")}});
  // The alignment is spelled as a 64-bit integer because a bare 1 would be an int, a different
  // type from the one stored here.
  sheet.addElement(0, VLEElement::fixedTextboxes(2), std::nullopt,
                   {{"leftTitle", std::string("AC")},
                    {"leftContent", std::string("15")},
                    {"rightTitle", std::string("HP")},
                    {"rightContent", std::string("27")},
                    {"textAlignment", std::int64_t{1}}});
  // The share and both texts are set separately and must agree: 27 of 40 is 27 / 40 = 0.675.
  // Changing the hit points means changing the subtitle, the thumb title and the percentage
  // together.
  sheet.addElement(0, Kind::slider, std::nullopt,
                   {{"title", std::string("Hit points")},
                    {"subtitle", std::string("27 of 40")},
                    {"sliderThumbTitle", std::string("27")},
                    {"percentage", 0.675},
                    {"color", accent}});
}

// The delegate is set before any row is added, and the redraw comes last, so that it draws the
// finished rows in the colours of the pass's appearance. The other scenes that fill a single sheet
// keep the same order.
void showControls(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& sheet = host.add<VLESheet>(host.bounds());
  sheet.configureSheet(&delegate, 1);
  fillControls(sheet);
  sheet.configureDarkMode();
  sheet.redrawAll();
}

// A character's portrait, drawn here as a player's picture would be: a head and shoulders on a
// dusk sky.
platform::graphics::Image portrait() {
  // QImage does not clear the memory it allocates. The sky, painted over the whole rectangle,
  // gives every pixel its first value, so it has to stay the first thing painted. Its gradient
  // runs from 0 to 240, the full height of the picture.
  QImage pixels(240, 240, QImage::Format_ARGB32);
  QPainter painter(&pixels);
  QLinearGradient sky(0, 0, 0, 240);
  sky.setColorAt(0, QColor(72, 61, 139));
  sky.setColorAt(1, QColor(241, 150, 90));
  painter.fillRect(pixels.rect(), sky);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without this the painter would draw an outline around both ellipses in its default pen.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(58, 40, 32));
  // The shoulders reach from y = 150 to 290, but the picture ends at 240, so only their upper 90
  // units show. They are centred on x = 40 + 160 / 2 = 120.
  painter.drawEllipse(QRectF(40, 150, 160, 140));
  painter.setBrush(QColor(224, 182, 146));
  // The head is centred on x = 120 as well and ends at y = 60 + 96 = 156, 6 units below the top of
  // the shoulders. It is painted after them so that it covers the overlap and no gap shows at the
  // neck.
  painter.drawEllipse(QRectF(80, 60, 80, 96));
  // Ends the painting before the pixels are passed on. Left to the painter's destructor, it would
  // end only after the returned image had been built.
  painter.end();
  return platform::graphics::Image(pixels);
}

// The value, portrait and line elements: singles, big singles, divided single, text box,
// equipment line and both banners.
void fillValueElements(VLESheet& sheet) {
  const auto text = [](const char* value) { return VLEValue(std::string(value)); };
  // Six groups of title, content and exponent, numbered One to Six in their keys. The exponents
  // are written out, not computed: each is half of the content minus 10, rounded down. So 16 gives
  // +3, 13 gives +1 and 8 gives -1; keep each pair in step when changing a value.
  sheet.addElement(0, Kind::banner, std::nullopt,
                   {{"titleOne", text("STR")},
                    {"contentOne", text("16")},
                    {"exponentOne", text("+3")},
                    {"titleTwo", text("DEX")},
                    {"contentTwo", text("12")},
                    {"exponentTwo", text("+1")},
                    {"titleThree", text("CON")},
                    {"contentThree", text("14")},
                    {"exponentThree", text("+2")},
                    {"titleFour", text("INT")},
                    {"contentFour", text("8")},
                    {"exponentFour", text("-1")},
                    {"titleFive", text("WIS")},
                    {"contentFive", text("10")},
                    {"exponentFive", text("+0")},
                    {"titleSix", text("CHA")},
                    {"contentSix", text("13")},
                    {"exponentSix", text("+1")},
                    {"color", Color::fromRgb255(118, 156, 71)},
                    {"roundIcon", portrait()}});
  // The count goes with the keys: three singles fill left, center and right, while the two big
  // singles below fill only left and right.
  sheet.addElement(0, VLEElement::singles(3), std::nullopt,
                   {{"leftTitle", text("AC")},
                    {"leftContent", text("15")},
                    {"centerTitle", text("Speed")},
                    {"centerContent", text("30")},
                    {"rightTitle", text("Init")},
                    {"rightContent", text("+1")}});
  sheet.addElement(0, VLEElement::bigSingles(2), std::nullopt,
                   {{"leftTitle", text("Hit points")},
                    {"leftContent", text("31")},
                    {"rightTitle", text("Hit dice")},
                    {"rightContent", text("4d10")}});
  sheet.addElement(0, Kind::bigDividedSingle, std::nullopt,
                   {{"leftTitle", text("Level")},
                    {"leftContent", text("4")},
                    {"rightTitle", text("Class")},
                    {"rightContent", text("Fighter")}});
  sheet.addElement(0, Kind::textbox, std::nullopt,
                   {{"title", text("Backstory")},
                    {"content", text("Raised by the river folk, she left home to find the old tower.")}});
  sheet.addElement(0, Kind::equipmentLine, std::nullopt,
                   {{"titleOne", text("Longsword")},
                    {"titleTwo", text("+5")},
                    {"titleThree", text("1d8")},
                    {"titleFour", text("Martial")},
                    {"titleFive", text("slashing")}});
  sheet.addElement(0, Kind::imageBanner, std::nullopt,
                   {{"color", Color::fromRgb255(241, 90, 37)}, {"roundIcon", portrait()}});
}

void showValueElements(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& sheet = host.add<VLESheet>(host.bounds());
  sheet.configureSheet(&delegate, 1);
  fillValueElements(sheet);
  sheet.configureDarkMode();
  sheet.redrawAll();
}

// One picture of `build`'s content laid over a plain controller, once the queued work is done.
void render(Gallery& gallery, const GalleryPass& pass, const std::string& name,
            const std::function<void(platform::ui::View&, GalleryDelegate&)>& build) {
  // The screen and the delegate are made anew for each picture, so nothing carries over from one
  // scene to the next. Both live until the picture is saved, since the views built here call back
  // into the delegate while the queue runs.
  GalleryScreen screen(pass.screen);
  GalleryDelegate delegate;
  build(*screen.controller->view(), delegate);
  // Work that the scene has queued would otherwise be missing from the picture, because saving
  // happens right after this.
  platform::services::MainQueue::main().runUntilIdle();
  gallery.save(screen.window, name);
}

void showSheet(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& sheet = host.add<VLESheet>(host.bounds());
  sheet.configureSheet(&delegate, 1);
  fill(sheet);
  sheet.configureDarkMode();
  sheet.redrawAll();
}

void showLoadingSheet(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& sheet = host.add<VLESheet>(host.bounds());
  sheet.configureSheet(&delegate, 1);
  fill(sheet);
  sheet.configureDarkMode();
  sheet.redrawAll();
  // Started after the rows are drawn, so that the picture shows the cover over a filled sheet
  // instead of an empty one.
  sheet.loader->startAnimating();
}

// Works for a body that can be made from a rectangle and has its `sheet` set by the time its
// constructor returns, because the pointer is used at once. The bottom alert uses this function
// directly as its scene.
template <class Body>
void showBody(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& body = host.add<Body>(host.bounds());
  body.sheet->configureSheet(&delegate, 1);
  fill(*body.sheet);
  body.sheet->configureDarkMode();
  body.sheet->redrawAll();
}

void showAlertWithButtons(platform::ui::View& host, GalleryDelegate& delegate) {
  showBody<VLESheetAlertView>(host, delegate);
  // Finds the body that showBody has just added. This relies on that body being the host's last
  // subview: a view added after it would make the cast give null or another body.
  auto* body = dynamic_cast<VLESheetAlertView*>(host.subviews().back());
  // Moves the buttons straight to their shown position, using the constant that the body itself
  // keeps for it, so the picture does not depend on an animation.
  body->actionStackConstraint->setConstant(body->showButtonsConstant);
}

// Three pages under a header, scrolled a quarter of the way from the second page to the third, so
// the colours show blended.
void showPages(platform::ui::View& host, GalleryDelegate& delegate) {
  auto& pages = host.add<VLESheets>(host.bounds());
  // GalleryDelegate has two delegate bases; the cast names the one that serves a container. The
  // sheets below get the same object through their own delegate type.
  pages.delegate.reset(static_cast<VLESheetsDelegate*>(&delegate));
  auto header = std::make_unique<platform::ui::Label>();
  header->setText("Aria, level 4 fighter");
  header->setTextAlignment(platform::ui::TextAlignment::center);
  header->setTextColor(Color::white());
  pages.setSheetHeader(std::move(header));
  pages.setSheetHeaderHeight(60);
  // The sheets go in without rows. Their content comes from VLESheetsRequestPageContentFor, after
  // refreshSheets has asked for it.
  for (int page = 0; page < 3; ++page) {
    auto sheet = std::make_unique<VLESheet>();
    sheet->configureSheet(&delegate, 1);
    pages.add(std::move(sheet), false);
  }
  pages.refreshSheets();
  // The answers arrive through the main queue and bring the rows.
  platform::services::MainQueue::main().runUntilIdle();
  // The layout comes after the rows and before the scrolling, so that the offset is set on pages
  // that already have their sizes. The queue run in render comes only after this function returns,
  // too late for this step.
  pages.layoutIfNeeded();
  // Each page is one width wide, so the second starts at 1.0 widths and the third at 2.0. At a
  // width of 400 the offset is 500, which is 100 into the second page.
  pages.mainScroll->setContentOffset({pages.bounds().width() * 1.25, 0});
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "sheet_gallery");
  // Without a gallery to write to, nothing is rendered and the program ends with exit code 2.
  if (!gallery) return 2;
  // The first part of each pair goes into the picture's name, so it must be unique in this list. A
  // new scene needs only a function of this signature and a line here.
  const std::vector<std::pair<const char*, std::function<void(platform::ui::View&, GalleryDelegate&)>>>
      scenes{
          {"sheet", showSheet},
          {"controls", showControls},
          {"value_elements", showValueElements},
          {"loading", showLoadingSheet},
          {"alert", showAlertWithButtons},
          {"bottom_alert", showBody<SUVLESheetAlertView>},
          {"pages", showPages},
      };
  return gallery->renderEach("sheets", [&](const GalleryPass& pass) {
    // Renders the whole list for each pass. The name joins device, scene and appearance: a device
    // named "phone" and an appearance named "dark" would give "phone_alert_dark" for the alert.
    for (const auto& [name, build] : scenes)
      render(*gallery, pass, std::string(pass.device.name) + "_" + name + "_" + pass.appearance.name, build);
  });
}
