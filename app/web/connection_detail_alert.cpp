/*
 * Runs the card of a relationship between two tokens and can turn the same card over to one of
 * them. viewingConnection holds the mode: layout, saving, deletion, picture lookup and the deep
 * web button all branch on it. The constructor fills the views from the line and its tokens, and
 * show brings them in. A new type arrives from a second alert through connectionTypeChosen. Saving
 * and deleting here first pass each entity through liveEntity and skip it on null.
 */
#include "app/web/connection_detail_alert.h"

#include "app/store/live_entity.h"
#include "app/ui/later.h"
#include "app/universal/web/character_web_store.h"
#include "app/web/new_connection_type_selection_alert.h"
#include "framework/look/du_di_vozar.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"

#include <QPointer>

#include <string>

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kPairTop = 64;

} // namespace

ConnectionDetailAlert::ConnectionDetailAlert(CWToken& firstToken, CWToken& secondToken, CWLine& shownLine)
    : line(&shownLine) {
  // The order matters: picture() reads tag 1 as the first entry and tag 2 as the second, and
  // saveChanges pairs the entries with nameTF1 and nameTF2 the same way.
  relationships = {&firstToken, &secondToken};
  token = nullptr;
  tokenImage->setAlpha(0);
  tokenImage->setHidden(true);
  nameTF->setHidden(true);
  tokenImage1 = &addPairPicture(firstToken, 1);
  tokenImage2 = &addPairPicture(secondToken, 2);
  connectionView = &dialogView->add<platform::ui::Button>();
  connectionView->setBackgroundColor(quorin::DuDIvozar::actions().colorFrom(shownLine.colorIndex()));
  connectionLabel = &dialogView->add<platform::ui::Button>();
  connectionLabel->setTitle(shownLine.type().value_or("error"));
  connectionLabel->setTitleColor(Color::white());
  connectionLabel->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Regular", 10));
  for (platform::ui::Button* bar : {connectionView, connectionLabel})
    bar->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                   [this](platform::ui::Control&) { connectionTypeButtonPressed(); });
  nameTF1 = &addPairName(firstToken);
  nameTF2 = &addPairName(secondToken);
  characterDetailsTV->setText(shownLine.note().value_or(kNotePlaceholder));
  // saveChanges writes the note only when this flag is set, so an untouched placeholder is not
  // stored as the line's note.
  noteEdited = false;
  relationshipsCV->reloadData();
}

ConnectionDetailAlert::~ConnectionDetailAlert() {
  log("deinit ConnectionDetailAlert");
}

DetailIconButton& ConnectionDetailAlert::addPairPicture(CWToken& shown, std::int64_t tag) {
  auto& picture = dialogView->add<DetailIconButton>();
  picture.icon->setImage(tokenIcon(shown).value_or(platform::graphics::Image{}));
  picture.setBackgroundColor(tokenColor(shown));
  picture.button->setTag(tag);
  // A character's picture is the character's own: only custom tokens change theirs here.
  if (shown.character() == nullptr)
    picture.button->addTarget(this, platform::ui::ControlEvent::touchUpInside,
                              [this, tag](platform::ui::Control&) { openIconPicker(tag); });
  return picture;
}

// The field starts with what tokenName returns, the value saveChanges compares against, so an
// untouched name causes no write.
platform::ui::TextField& ConnectionDetailAlert::addPairName(CWToken& shown) {
  auto& field = addNameField();
  field.setText(tokenName(shown));
  field.setUserInteractionEnabled(shown.character() == nullptr);
  return field;
}

// showToken hides everything in this list; a view added for the pair but left out here would stay
// visible on the token's card.
std::vector<platform::ui::View*> ConnectionDetailAlert::pairParts() const {
  return {connectionView, connectionLabel, nameTF1, nameTF2, tokenImage1, tokenImage2};
}

// On an iPad the side follows the shorter edge, so rotation keeps it: 768 by 1024 gives 3/16 of
// 768, or 144. Elsewhere it is 5/16 of the background's width, 100 for a width of 320.
double ConnectionDetailAlert::pairImageSide() const {
  const Rect whole = bounds();
  if (quorin::Quorin::actions().isIPad())
    return 3.0 / 16 * (whole.height() > whole.width() ? whole.width() : whole.height());
  return 5.0 / 16 * backgroundView->bounds().width();
}

// On a card 400 wide the centres stand at x 100 and 300. Adding half the side to kPairTop keeps
// the pictures' top edge at 64 whatever their size.
platform::graphics::Point ConnectionDetailAlert::pairImageCenter(std::int64_t position) const {
  const double width = bounds().width();
  return {position == 1 ? width / 4 : 3 * width / 4, pairImageSide() / 2 + kPairTop};
}

// Each frame builds on earlier ones: the bar is level with the first picture's centre, the label
// hangs 8 below the bar, and the names start at the pictures' bottom edges. The calls have to keep
// this order.
void ConnectionDetailAlert::layOutContent() {
  if (!viewingConnection) return WebDetailAlert::layOutContent();
  const Rect whole = bounds();
  const double background = backgroundView->bounds().width();
  const double side = pairImageSide();
  tokenImage1->setBounds({0, 0, side, side});
  tokenImage1->setCenter(pairImageCenter(1));
  tokenImage2->setBounds({0, 0, side, side});
  tokenImage2->setCenter(pairImageCenter(2));
  connectionView->setBounds({0, 0, background / 8, 10});
  connectionView->setCenter({backgroundView->center().x, tokenImage1->center().y});
  connectionLabel->setFrame(
      {backgroundView->center().x - background / 16, connectionView->frame().maxY() + 8, background / 8, 30});
  // Leaves 8 free on both sides of a name: on a card 400 wide the fields span 8 to 192 and 208 to
  // 392.
  const double nameWidth = whole.width() / 2 - 16;
  nameTF1->setFrame({tokenImage1->center().x - nameWidth / 2, tokenImage1->frame().maxY(), nameWidth, 50});
  nameTF2->setFrame({tokenImage2->center().x - nameWidth / 2, tokenImage2->frame().maxY(), nameWidth, 50});
  setContentBottom(stackBelow(nameTF1->frame().minY()));
}

// Both pictures leave their canvas tokens for the top of the card, grow to their size with the
// rest laid out below them, and then the rest fades in, each part at its own pace.
void ConnectionDetailAlert::show(bool animated, const Origin& first, const Origin& second) {
  if (!addToHost()) return;
  // Lays a picture exactly over its canvas token. If the origin has no image, the icon set by
  // addPairPicture stays.
  const auto cover = [](DetailIconButton& picture, const Origin& origin) {
    picture.setFrame({origin.center.x - origin.size.width / 2, origin.center.y - origin.size.height / 2,
                      origin.size.width, origin.size.height});
    if (origin.image) picture.icon->setImage(origin.image);
  };
  backgroundView->setAlpha(0);
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    dialogView->setAlpha(1);
    return;
  }
  cover(*tokenImage1, first);
  cover(*tokenImage2, second);
  // "Deeper Web" does nothing while the relationship is shown.
  const std::vector<FadeStep> fades{{nameTF1, 0.12},
                                    {nameTF2, 0.12},
                                    {characterDetailsTV, 0.14},
                                    {cancelButton, 0.12},
                                    {relationshipsTitleLabel, 0.16},
                                    {relationshipsCV, 0.18},
                                    {deleteButton, 0.2},
                                    {deepWebButton, 0.2, 0.4},
                                    {connectionLabel, 0.2},
                                    {connectionView, 0.2}};
  // Made transparent before the first step, or these parts would show while the pictures are still
  // travelling.
  for (const FadeStep& fade : fades)
    fade.view->setAlpha(0);
  const QPointer<ConnectionDetailAlert> self(this);
  View::animate(0.33, [self] {
    if (!self) return;
    self->backgroundView->setAlpha(kShownAlpha);
    self->dialogView->setAlpha(1);
  });
  // The fade list is captured by copy because this block can run after show has returned.
  // layOutContent sets the pictures' full side inside the spring, which makes them grow.
  const auto layOutAndFade = [self, fades] {
    self->springStep([self] { self->layOutContent(); },
                     [self, fades] {
                       fadeIn(fades);
                       const Rect frame = self->connectionLabel->frame();
                       log("connectionlabel frame: (" + std::to_string(frame.minX()) + ", " +
                           std::to_string(frame.minY()) + ", " + std::to_string(frame.width()) + ", " +
                           std::to_string(frame.height()) + ")");
                     });
  };
  // Three springs are chained through their completions: the first moves nothing, the second
  // carries the pictures to their centres, the third lays out the card and then starts the fades.
  springStep([] { log("presenting"); },
             [self, layOutAndFade] {
               self->springStep(
                   [self] {
                     self->tokenImage1->setCenter(self->pairImageCenter(1));
                     self->tokenImage2->setCenter(self->pairImageCenter(2));
                   },
                   layOutAndFade);
             });
}

// Stores the edits of the current mode, writing names only where they differ. The delegate
// refreshes the names even if nothing was written.
void ConnectionDetailAlert::saveChanges() {
  if (!viewingConnection) {
    CWToken* shown = liveEntity(token);
    if (shown != nullptr) {
      // A name left as the field showed it is no rename: a token without one stays without.
      if (const std::string name = nameTF->text(); name != shownName(*shown))
        saveText("renaming a token", [shown, &name] { return shown->setName(name); });
      if (noteEdited)
        saveText("writing a token's note",
                 [shown, note = characterDetailsTV->text()] { return shown->setNote(note); });
    }
  } else {
    // A character's name stays the character's: only custom tokens take the typed name.
    const std::array<std::pair<CWToken*, platform::ui::TextField*>, 2> pair{
        {{relationships[0], nameTF1}, {relationships[1], nameTF2}}};
    for (const auto& [shown, field] : pair)
      if (liveEntity(shown) != nullptr && shown->character() == nullptr && field->text() != tokenName(*shown))
        saveText("renaming a token", [shown, name = field->text()] { return shown->setName(name); });
    if (noteEdited && liveEntity(line) != nullptr)
      saveText("writing a connection's note",
               [this, note = characterDetailsTV->text()] { return line->setNote(note); });
  }
  if (delegate != nullptr) delegate->refreshTokenNames();
}

void ConnectionDetailAlert::deletionConfirmed() {
  if (viewingConnection) {
    log("unwind and delete this connection");
    if (liveEntity(line) != nullptr && delegate != nullptr) delegate->deleteLine(*line);
    return;
  }
  if (CWToken* shown = liveEntity(token); shown != nullptr && delegate != nullptr)
    delegate->deleteToken(*shown);
}

void ConnectionDetailAlert::deepWebButtonPressed() {
  if (viewingConnection) return;
  WebDetailAlert::deepWebButtonPressed();
}

// Tag 2 gives relationships[1] and tokenImage2. The token can be null beside a valid picture when
// liveEntity finds none, and both are null once the card shows a single token.
std::pair<CWToken*, DetailIconButton*> ConnectionDetailAlert::picture(std::int64_t tag) {
  if (tag == 1 || tag == 2) {
    log(tag == 1 ? "token1 image" : "token2 image");
    if (!viewingConnection || relationships.size() != 2) return {nullptr, nullptr};
    return {liveEntity(relationships[static_cast<std::size_t>(tag - 1)]),
            tag == 1 ? tokenImage1 : tokenImage2};
  }
  return WebDetailAlert::picture(tag);
}

void ConnectionDetailAlert::showToken(CWToken& related) {
  if (related.character() == nullptr && viewingConnection) {
    // Has to run while viewingConnection is still true: after the switch saveChanges would take
    // the token branch and drop the pair's names and the line's note.
    saveChanges();
    viewingConnection = false;
    for (platform::ui::View* part : pairParts())
      part->setHidden(true);
    tokenImage->setHidden(false);
    const double side = singleImageSide();
    const platform::graphics::Point center = singleImageCenter();
    tokenImage->setFrame({center.x - side / 2, center.y - side / 2, side, side});
    nameTF->setHidden(false);
    deepWebButton->setAlpha(1);
  }
  WebDetailAlert::showToken(related);
}

void ConnectionDetailAlert::connectionTypeButtonPressed() {
  const QPointer<ConnectionDetailAlert> self(this);
  auto alert =
      NewConnectionTypeSelectionAlert::make(line, [self](const std::string& type, std::int64_t color) {
        // type is a reference parameter, so the block copies it to keep the text valid until it
        // runs. The guarded pointer covers a card destroyed in the meantime.
        later([self, type, color] {
          if (self) self->connectionTypeChosen(type, color);
        });
      });
  quorin_alert::QuorinAlert::present(std::move(alert));
}

void ConnectionDetailAlert::connectionTypeChosen(const std::string& type, std::int64_t colorIndex) {
  log("type " + type + ", colorIndex " + std::to_string(colorIndex));
  if (liveEntity(line) != nullptr)
    saveText("changing a relationship", [this, &type, colorIndex] {
      // The colour is set only once the type was accepted; otherwise the failed setType result is
      // what saveText receives.
      const auto typed = line->setType(type);
      return typed.ok() ? line->setColorIndex(colorIndex) : typed;
    });
  connectionLabel->setTitle(type);
  connectionView->setBackgroundColor(quorin::DuDIvozar::actions().colorFrom(colorIndex));
  if (delegate != nullptr) delegate->refreshLineColors();
}

} // namespace velmora
