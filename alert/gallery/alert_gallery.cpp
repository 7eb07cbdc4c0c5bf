// Renders every alert kind in every shape and theme, in light and dark appearance, on the phone
// and the tablet, offscreen into PNG files: alert_gallery <output folder>.

#include <string>
#include <vector>

#include "alert/quorin_alert.h"
#include "platform/ui/testing/gallery.h"

namespace {

using namespace quorin_alert;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;

// main casts 0 to 9 to QuorinAlertType, so this has to match the number of kinds, and their values
// have to run from 0 without a gap.
constexpr std::size_t kKindCount = 10;

// The first of each pair goes into the file name, the second to the alert.
const std::vector<std::pair<const char*, QuorinAlertTheme>> kThemes{{"light", QuorinAlertTheme::light},
                                                                    {"dark", QuorinAlertTheme::dark}};

// Gives each kind the content a caller would.
void fill(QuorinAlert& alert, QuorinAlertType type) {
  switch (type) {
  case QuorinAlertType::textfield:
    alert.setTextfield(std::optional<std::string>("Ancient red dragon"));
    break;
  case QuorinAlertType::textview:
    alert.setTextview(std::optional<std::string>("The party rests at the inn.\nNext session: the crypt."));
    break;
  case QuorinAlertType::buttonList:
    // Rows with a count above zero start selected, so Dexterity and Wisdom show as chosen.
    alert.setButtonList(
        std::vector<std::string>{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom"},
        std::vector<std::int64_t>{0, 1, 0, 0, 1});
    break;
  case QuorinAlertType::picker:
    // Without a breakdown the two wheels share the width equally.
    alert.setPicker(std::vector<std::vector<std::string>>{{"1", "2", "3", "4"}, {"d4", "d6", "d8", "d20"}},
                    std::nullopt);
    break;
  case QuorinAlertType::collection:
    alert.setCollection(std::int64_t{3});
    break;
  // These kinds get no content of their own here, but are still listed so that the switch names
  // each kind.
  case QuorinAlertType::wrappingButtons:
  case QuorinAlertType::actionButton:
  case QuorinAlertType::label:
  case QuorinAlertType::message:
  case QuorinAlertType::imageButton:
    break;
  }
}

// One alert over a plain screen at rest.
void render(Gallery& gallery, const GalleryPass& pass, QuorinAlertType type, QuorinAlertShape shape,
            const std::pair<const char*, QuorinAlertTheme>& theme) {
  GalleryScreen screen(pass.screen);
  auto alert = std::make_unique<QuorinAlert>(
      "Gallery", "A " + std::string(rawValue(type)) + " alert, " + std::string(rawValue(shape)), type, shape,
      theme.second, std::nullopt);
  fill(*alert, type);
  // A message body can change its height here to fit its text, so this comes before the alert is
  // presented.
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"Cancel", "Done"}, {}, {});
  // Ownership moves to present, so the alert has to be fully set up by now.
  QuorinAlert::present(std::move(alert));
  // Device, kind, shape, theme and appearance all go into the name; with one left out, pictures
  // would overwrite each other.
  gallery.save(screen.window, std::string(pass.device.name) + "_" + std::string(rawValue(type)) + "_" +
                                  std::string(rawValue(shape)) + "_" + theme.first + "_" +
                                  pass.appearance.modeName);
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "alert_gallery");
  // Nothing is rendered without a gallery, and the process ends with status 2.
  if (!gallery) return 2;
  return gallery->renderEach("alerts", [&](const GalleryPass& pass) {
    // One pass makes 10 kinds times 3 shapes times 2 themes, so 60 pictures.
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
      for (auto shape : {QuorinAlertShape::full, QuorinAlertShape::padded, QuorinAlertShape::square}) {
        for (const auto& theme : kThemes)
          render(*gallery, pass, static_cast<QuorinAlertType>(kind), shape, theme);
      }
    }
  });
}
