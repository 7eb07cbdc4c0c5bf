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

namespace velmora {

namespace {

using platform::foundation::log;
using platform::graphics::Color;
using platform::graphics::Rect;

constexpr double kPairTop = 64;

} // namespace

ConnectionDetailAlert::ConnectionDetailAlert(CWToken& firstToken, CWToken& secondToken, CWLine& shownLine)
    : line(&shownLine) {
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

platform::ui::TextField& ConnectionDetailAlert::addPairName(CWToken& shown) {
  auto& field = addNameField();
  field.setText(tokenName(shown));
  field.setUserInteractionEnabled(shown.character() == nullptr);
  return field;
}

std::vector<platform::ui::View*> ConnectionDetailAlert::pairParts() const {
  return {connectionView, connectionLabel, nameTF1, nameTF2, tokenImage1, tokenImage2};
}

void ConnectionDetailAlert::layOutContent() {
  if (!viewingConnection) return WebDetailAlert::layOutContent();
  const Rect whole = bounds();
  const double background = backgroundView->bounds().width();
  const double side = quorin::Quorin::actions().isIPad()
                          ? 3.0 / 16 * (whole.height() > whole.width() ? whole.width() : whole.height())
                          : 5.0 / 16 * background;
  const auto pairCenter = [&whole, side](std::int64_t position) {
    return platform::graphics::Point{position == 1 ? whole.width() / 4 : 3 * whole.width() / 4,
                                     side / 2 + kPairTop};
  };
  tokenImage1->setBounds({0, 0, side, side});
  tokenImage1->setCenter(pairCenter(1));
  tokenImage2->setBounds({0, 0, side, side});
  tokenImage2->setCenter(pairCenter(2));
  connectionView->setBounds({0, 0, background / 8, 10});
  connectionView->setCenter({backgroundView->center().x, tokenImage1->center().y});
  connectionLabel->setFrame(
      {backgroundView->center().x - background / 16, connectionView->frame().maxY() + 8, background / 8, 30});
  const double nameWidth = whole.width() / 2 - 16;
  nameTF1->setFrame({tokenImage1->center().x - nameWidth / 2, tokenImage1->frame().maxY(), nameWidth, 50});
  nameTF2->setFrame({tokenImage2->center().x - nameWidth / 2, tokenImage2->frame().maxY(), nameWidth, 50});
  const double bottom = stackBelow(nameTF1->frame().minY());
  const double height = dialogView->bounds().height();
  dialogView->setContentSize({whole.width(), height < bottom + 16 ? bottom + 16 : height + 16});
}

void ConnectionDetailAlert::show(bool animated, const Origin& first, const Origin& second) {
  if (!addToHost()) return;
  if (first.image) tokenImage1->icon->setImage(first.image);
  if (second.image) tokenImage2->icon->setImage(second.image);
  backgroundView->setAlpha(0);
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    return;
  }
  const Rect target1 = tokenImage1->frame();
  const Rect target2 = tokenImage2->frame();
  const auto start = [](const Origin& origin) {
    return Rect{origin.center.x - origin.size.width / 2, origin.center.y - origin.size.height / 2,
                origin.size.width, origin.size.height};
  };
  tokenImage1->setFrame(start(first));
  tokenImage2->setFrame(start(second));
  const std::vector<platform::ui::View*> parts{
      nameTF1,         nameTF2,      characterDetailsTV, cancelButton,  relationshipsTitleLabel,
      relationshipsCV, deleteButton, connectionLabel,    connectionView};
  for (platform::ui::View* part : parts)
    part->setAlpha(0);
  deepWebButton->setAlpha(0);
  const QPointer<ConnectionDetailAlert> self(this);
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(kShownAlpha);
  });
  View::animateSpring(
      0.33, 0, 0.7, 10, {},
      [self, target1, target2] {
        if (!self) return;
        self->tokenImage1->setFrame(target1);
        self->tokenImage2->setFrame(target2);
      },
      [self, parts](bool) {
        if (!self) return;
        self->fadeIn(parts, 0.2);
        // "Deeper Web" does nothing while the relationship is shown.
        const QPointer<RoundedButton> deeper(self->deepWebButton);
        View::animate(0.2, [deeper] {
          if (deeper) deeper->setAlpha(0.4);
        });
      });
}

void ConnectionDetailAlert::saveChanges() {
  if (!viewingConnection) {
    CWToken* shown = liveEntity(token);
    if (shown != nullptr) {
      const std::string name = nameTF->text();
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
      if (liveEntity(shown) != nullptr && shown->character() == nullptr)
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
    saveChanges();
    viewingConnection = false;
    for (platform::ui::View* part : pairParts())
      part->setHidden(true);
    tokenImage->setHidden(false);
    nameTF->setHidden(false);
    deepWebButton->setAlpha(1);
  }
  WebDetailAlert::showToken(related);
}

void ConnectionDetailAlert::connectionTypeButtonPressed() {
  const QPointer<ConnectionDetailAlert> self(this);
  auto alert =
      NewConnectionTypeSelectionAlert::make(line, [self](const std::string& type, std::int64_t color) {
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
      const auto typed = line->setType(type);
      return typed.ok() ? line->setColorIndex(colorIndex) : typed;
    });
  connectionLabel->setTitle(type);
  connectionView->setBackgroundColor(quorin::DuDIvozar::actions().colorFrom(colorIndex));
  if (delegate != nullptr) delegate->refreshLineColors();
}

} // namespace velmora
