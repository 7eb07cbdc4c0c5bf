// Renders the program's text styles, text fields, icon button, content dropdown and note views on
// the phone and the tablet, light and dark, offscreen into PNG files:
// app_text_views_gallery <output folder>.

#include "app/campaigns/notes/quorin_mf_edit_note_alert_view.h"
#include "app/campaigns/notes/quorin_mf_new_note_alert_view.h"
#include "app/ui/content_drop_down_view.h"
#include "app/ui/detail_icon_button.h"
#include "app/ui/labeled_text_field.h"
#include "app/ui/vl_fonts.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"
#include "platform/ui/label.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/gallery.h"
#include "platform/ui/view_controller.h"

#include <functional>

#include <QPointer>
#include <string>
#include <vector>

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::View;
using platform::ui::testing::Gallery;
using platform::ui::testing::GalleryPass;
using platform::ui::testing::GalleryScreen;
using velmora::DnDFonts;
using velmora::VLFonts;

// Scene functions add views straight to the root view of a fresh screen, and main saves the window
// once the function returns. The scenes ask VLFonts::textColor() while they build, so they have to
// run inside the pass whose appearance they show and cannot be prepared beforehand. The new-note
// scene also needs a data source, StripFiller, which serves both of its strips and outlives every
// screen. The views are filled with fixed sample content, set through their own fields and
// methods.
constexpr double kMargin = 20;

// The area scenes lay out in, with 40 extra points kept free at the top. A root of 400 by 800
// gives x 20, y 60, width 360 and height 720, which leaves 20 points at the bottom. The origin of
// the bounds is ignored, so it is taken to be zero.
Rect inset(const View& root) {
  const Rect bounds = root.bounds();
  return {kMargin, kMargin + 40, bounds.width() - 2 * kMargin, bounds.height() - 2 * kMargin - 40};
}

void showTextStyles(View& root) {
  const Color ink = VLFonts::textColor();
  // The markup below may use just the tags its group is built with: regular for labelLines, light
  // for invocation, bold, medium and boldUnderline for the other two. The italic tag is the
  // deliberate exception.
  const auto labelLines = VLFonts::richTextStyles(DnDFonts::dMedium, {DnDFonts::dRegular}, ink, {}, 16);
  const auto description = VLFonts::richTextStyles(DnDFonts::dLight, {DnDFonts::dBold, DnDFonts::dMedium},
                                                   ink, {DnDFonts::boldUnderline(16)}, 13);
  const auto summary = VLFonts::richTextStyles(DnDFonts::dRegular, {DnDFonts::dBold, DnDFonts::dMedium}, ink,
                                               {DnDFonts::boldUnderline(16)}, 13);
  const auto invocation = VLFonts::richTextStyles(DnDFonts::dMedium, {DnDFonts::dLight}, ink, {}, 16);
  // The pairs hold references to the groups, not copies, so the four groups above must stay alive
  // until the loop has rendered every line.
  const std::vector<std::pair<const velmora::VLTextStyleGroup&, std::string>> lines{
      {*labelLines, "Skill Proficiencies : <regular>Arcana, History</regular>"},
      {*labelLines, "Languages : <regular>Two of your choice</regular>"},
      {*invocation, "Prerequisite Level : <light>5th level</light>"},
      {*description, "<boldUnderline>Feature: Shelter of the Faithful</boldUnderline>"},
      {*description, "<bold>Bold</bold>, <medium>medium</medium> and light text in one description; an "
                     "<italic>unknown tag</italic> shows its words in the base style and never the tag."},
      {*summary,
       "<medium>Multiattack.</medium> The dragon makes three attacks: one with its bite and two with "
       "its claws. <bold>Legendary</bold> actions follow."},
  };
  auto& stack = root.add<platform::ui::StackView>();
  stack.setFrame(inset(root));
  stack.setAxis(platform::ui::LayoutAxis::vertical);
  stack.setSpacing(14);
  stack.setAlignment(platform::ui::StackView::Alignment::fill);
  for (const auto& [group, markup] : lines) {
    auto& label = stack.add<platform::ui::Label>();
    // Zero lifts the line limit, so the long descriptions wrap on the narrow screen instead of
    // being cut.
    label.setNumberOfLines(0);
    label.setAttributedText(group.render(markup));
    // add only makes the label a subview; this call is what brings it into the vertical layout, in
    // the order of the list.
    stack.addArrangedSubview(&label);
  }
  // The empty view comes last to take up the height left over, which would otherwise go to the
  // labels.
  auto& filler = stack.add<View>();
  stack.addArrangedSubview(&filler);
}

void showFields(View& root) {
  const Rect area = inset(root);
  // The fields fill the width of the phone but stop at 360 points on wider screens. The rows below
  // are placed by fixed offsets: the first field ends at 68, the second runs from 90 to 130, and
  // the buttons start at 150.
  const double width = std::min(area.width(), 360.0);
  auto& named = root.add<velmora::labeledTextField>(Rect{area.minX(), area.minY(), width, 68});
  named.title->setText("Character Name");
  named.title->setTextColor(VLFonts::textColor());
  named.textField->setText("Ilyra Dawnwhisper");
  named.textField->setBackgroundColor(Color::fromRgb255(241, 242, 246));
  auto& padded = root.add<velmora::PaddedTextField>(Rect{area.minX(), area.minY() + 90, width, 40});
  padded.setPlaceholder("A padded text field");
  padded.setBackgroundColor(Color::fromRgb255(241, 242, 246));
  // The same button in a square frame and in a lower one, 20 points apart, shows how the icon sits
  // in each.
  const std::vector<std::pair<Rect, quorin::ZiVUzeri>> buttons{
      {{area.minX(), area.minY() + 150, 60, 60}, quorin::ZiVUzeri::bard},
      {{area.minX() + 80, area.minY() + 150, 60, 40}, quorin::ZiVUzeri::wizard},
  };
  for (const auto& [frame, image] : buttons) {
    auto& button = root.add<velmora::DetailIconButton>(frame);
    button.setBackgroundColor(Color::fromRgb255(175, 104, 192));
    // The template form of the picture is the one that takes the tint colour set on the next line.
    button.icon->setImage(image.template_());
    button.icon->setTintColor(Color::white());
  }
}

void showDropdown(View& root) {
  auto& dropdown = root.add<velmora::ContentDropDownView>(inset(root));
  // White text means the dark appearance, so the text colour decides which panel colour goes
  // behind it.
  dropdown.setBackgroundColor(VLFonts::textColor() == Color::white() ? Color::fromRgb255(53, 65, 71)
                                                                     : Color::fromRgb255(241, 242, 246));
  // Titles and row lists are matched by position: Conditions gets three rows, Senses one and
  // Languages two.
  dropdown.setSections({"Conditions", "Senses", "Languages"},
                       {{"Blinded", "Charmed", "Frightened"}, {"Darkvision 60 ft."}, {"Common", "Draconic"}});
  // setSections has to come first, since the loop recolours the buttons it finds in the
  // containers. Subviews that are not buttons give a null cast and are passed over.
  for (View* container : dropdown.stackContainers)
    for (View* control : container->subviews())
      if (auto* button = dynamic_cast<platform::ui::Button*>(control))
        button->setTitleColor(VLFonts::textColor());
  // Pressing the first title from code opens the Conditions section for the picture. This relies
  // on the title control being the first subview of its container.
  dropdown.pressedStackTitle(
      *dynamic_cast<platform::ui::Control*>(dropdown.stackContainers[0]->subviews()[0]));
}

// A strip cell as the new-note alert's container fills it: an icon or a colour swatch.
class StripCell : public platform::ui::CollectionViewCell {
public:
  StripCell() {
    // The picture and the swatch share one frame, 8 points in from the top left corner, so the
    // data source has to hide one of them. Both belong to the content view, and the fields only
    // point to them.
    image = &contentView()->add<platform::ui::ImageView>(Rect{8, 8, 28, 28});
    swatch = &contentView()->add<View>(Rect{8, 8, 28, 28});
    // 14 is half of the 28-point side, which turns the square into a circle.
    swatch->layer().setCornerRadius(14);
  }
  platform::ui::ImageView* image;
  View* swatch;
};

// Class icons and note colours, the first of each chosen and the rest dimmed.
class StripFiller : public platform::ui::CollectionViewDataSource {
public:
  // The counts come from the same lists that cellForItemAt indexes, so a row number always has an
  // entry.
  std::int64_t numberOfItemsInSection(platform::ui::CollectionView& strip, std::int64_t) override {
    return static_cast<std::int64_t>(isIcons(strip) ? quorin::ZiVUzeri::constants::classIcons().size()
                                                    : quorin::DuDIvozar::constants::all().size());
  }
  platform::ui::CollectionViewCell* cellForItemAt(platform::ui::CollectionView& strip,
                                                  platform::ui::IndexPath indexPath) override {
    auto& cell = strip.dequeue<StripCell>("cell", indexPath);
    const auto index = static_cast<std::size_t>(indexPath.row);
    // A dequeued cell may have served another item before, so both views get their hidden state on
    // every call, as does the opacity below.
    cell.image->setHidden(!isIcons(strip));
    cell.swatch->setHidden(isIcons(strip));
    if (isIcons(strip)) {
      cell.image->setImage(quorin::ZiVUzeri::constants::classIcons()[index].template_());
      cell.image->setTintColor(VLFonts::textColor());
    } else {
      cell.swatch->setBackgroundColor(quorin::DuDIvozar::constants::all()[index]);
    }
    // Item 0 stands for the chosen one at full opacity; the others are dimmed to 0.3.
    cell.contentView()->setAlpha(index == 0 ? 1 : 0.3);
    return &cell;
  }

  // The filler outlives the views of each screen. A QPointer becomes null when its strip is
  // destroyed, so no stale address is left to compare with.
  QPointer<platform::ui::CollectionView> icons;

private:
  // Strips are told apart by address, and a strip other than icons is treated as the colour strip.
  bool isIcons(const platform::ui::CollectionView& strip) const { return &strip == icons.data(); }
};

void showNewNote(View& root) {
  // The strips are given the bare address of the filler, so it has to outlive them; one static
  // object serves every pass.
  static StripFiller filler;
  auto& view = root.add<velmora::QuorinMFNewNoteAlertView>(root.bounds());
  // Set before the data source is attached, so that the first question from either strip is
  // answered for the right list.
  filler.icons = view.iconCV;
  for (platform::ui::CollectionView* strip : {view.iconCV, view.colorCV}) {
    // The name must match the one passed to dequeue in cellForItemAt.
    strip->registerClass<StripCell>("cell");
    strip->setDataSource(&filler);
  }
  // The button takes colour 0, the same one the strip shows as chosen.
  view.doneButton->setBackgroundColor(quorin::DuDIvozar::constants::all()[0]);
  view.nameTF->setText("Session 12: The Sunken Vault");
}

void showEditNote(View& root) {
  auto& view = root.add<velmora::QuorinMFEditNoteAlertView>(root.bounds());
  const Color noteColor = Color::fromRgb255(175, 104, 192);
  view.backer1->setBackgroundColor(noteColor);
  view.backer2->setBackgroundColor(noteColor);
  view.icon->setImage(quorin::ZiVUzeri(quorin::ZiVUzeri::rogue).template_());
  view.title->setText("The Sunken Vault");
  TextAttributes body;
  body.fontName = "Montserrat-Light";
  body.pointSize = 15;
  const Color ink = VLFonts::textColor();
  body.foregroundColor = platform::foundation::TextColor{ink.red(), ink.green(), ink.blue(), ink.alpha()};
  // Copied after the size and colour are set, so the headings differ from the body in the font
  // alone.
  TextAttributes bold = body;
  bold.fontName = "Montserrat-Bold";
  AttributedString text;
  text.append("Clues\n", bold);
  // The sample holds the searched word three times: in "dragon's", inside "dragonfly" and, in the
  // last paragraph, on its own. The picture thus covers a match within a longer word.
  text.append("The vault door opens only at low tide. The dragon's hoard lies past the flooded hall, and the "
              "priest of the drowned god knows the way. Ask about the dragonfly sigil.\n\n",
              body);
  text.append("Loot\n", bold);
  text.append("A silver key, 40 gp and a map of the lower dragon tunnels.", body);
  view.tv->setAttributedText(text);
  view.searchbar->setText("dragon");
  // The text must already be in the view for its matches to be marked. The scene calls this itself
  // after filling the search bar.
  view.highlightMatches("dragon");
}

struct Scene {
  const char* name;
  std::function<void(View&)> show;
};

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> all{
      {"text_styles", showTextStyles}, {"fields", showFields},      {"content_dropdown", showDropdown},
      {"new_note", showNewNote},       {"edit_note", showEditNote},
  };
  return all;
}

} // namespace

int main(int argc, char** argv) {
  const auto gallery = Gallery::open(argc, argv, "app_text_views_gallery");
  if (!gallery) return 2;
  return gallery->renderEach("app text views", [&](const GalleryPass& pass) {
    for (const Scene& scene : scenes()) {
      GalleryScreen screen(pass.screen);
      // These scenes need only the root view, so they get that in place of the controller.
      scene.show(*screen.controller->view());
      gallery->save(screen.window,
                    std::string(scene.name) + "_" + pass.device.name + "_" + pass.appearance.modeName);
    }
  });
}
