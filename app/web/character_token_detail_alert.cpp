#include "app/web/character_token_detail_alert.h"

#include "app/store/live_entity.h"
#include "platform/foundation/log.h"

#include <QPointer>

namespace velmora {

CharacterTokenDetailAlert::CharacterTokenDetailAlert(CWToken& shown) {
  fillSingle(shown);
}

CharacterTokenDetailAlert::~CharacterTokenDetailAlert() {
  platform::foundation::log("deinit CharacterTokenDetailAlert");
}

void CharacterTokenDetailAlert::show(bool animated, std::optional<platform::graphics::Image> image,
                                     platform::graphics::Point point, platform::graphics::Size size) {
  if (!addToHost()) return;
  if (image) tokenImage->icon->setImage(image);
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    return;
  }
  const platform::graphics::Rect target = tokenImage->frame();
  tokenImage->setFrame({point.x - size.width / 2, point.y - size.height / 2, size.width, size.height});
  const std::vector<platform::ui::View*> parts{
      nameTF,          characterDetailsTV, cancelButton, relationshipsTitleLabel,
      relationshipsCV, deleteButton,       deepWebButton};
  for (platform::ui::View* part : parts)
    part->setAlpha(0);
  backgroundView->setAlpha(0);
  const QPointer<CharacterTokenDetailAlert> self(this);
  View::animate(0.33, [self] {
    if (self) self->backgroundView->setAlpha(kShownAlpha);
  });
  View::animateSpring(
      0.33, 0, 0.7, 10, {},
      [self, target] {
        if (self) self->tokenImage->setFrame(target);
      },
      [self, parts](bool) {
        if (self) self->fadeIn(parts, 0.2);
      });
}

void CharacterTokenDetailAlert::saveChanges() {
  CWToken* shown = liveEntity(token);
  if (shown == nullptr) return;
  const std::string name = nameTF->text();
  if (!name.empty()) saveText("renaming a token", [shown, &name] { return shown->setName(name); });
  // The placeholder of an untouched note is no note of the token's.
  const std::string note = characterDetailsTV->text();
  if (noteEdited) saveText("writing a token's note", [shown, &note] { return shown->setNote(note); });
  if (delegate != nullptr) delegate->refreshTokenNames();
}

void CharacterTokenDetailAlert::deletionConfirmed() {
  platform::foundation::log("unwind and delete this character");
  if (CWToken* shown = liveEntity(token); shown != nullptr && delegate != nullptr)
    delegate->deleteToken(*shown);
}

} // namespace velmora
