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

// The picture leaves the canvas token once the screen has dimmed, settles at the top of the card,
// grows to its size, and then the rest fades in, each part at its own pace.
void CharacterTokenDetailAlert::show(bool animated, std::optional<platform::graphics::Image> image,
                                     platform::graphics::Point point, platform::graphics::Size size) {
  if (!addToHost()) return;
  if (image) tokenImage->icon->setImage(image);
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    dialogView->setAlpha(1);
    return;
  }
  backgroundView->setAlpha(0);
  tokenImage->setFrame({point.x - size.width / 2, point.y - size.height / 2, size.width, size.height});
  const std::vector<FadeStep> fades{{nameTF, 0.12},          {characterDetailsTV, 0.14},
                                    {cancelButton, 0.12},    {relationshipsTitleLabel, 0.16},
                                    {relationshipsCV, 0.18}, {deleteButton, 0.2},
                                    {deepWebButton, 0.2}};
  for (const FadeStep& fade : fades)
    fade.view->setAlpha(0);
  const QPointer<CharacterTokenDetailAlert> self(this);
  const auto fly = [self, fades] {
    self->springStep(
        [self] { self->tokenImage->setCenter(self->singleImageCenter()); },
        [self, fades] { self->springStep([self] { self->layOutContent(); }, [fades] { fadeIn(fades); }); });
  };
  View::animate(
      0.33,
      [self] {
        if (!self) return;
        self->backgroundView->setAlpha(kShownAlpha);
        self->dialogView->setAlpha(1);
      },
      [self, fly](bool) {
        if (self) fly();
      });
}

void CharacterTokenDetailAlert::saveChanges() {
  CWToken* shown = liveEntity(token);
  if (shown == nullptr) return;
  const std::string name = nameTF->text();
  // A name left as the field showed it is no rename: a token without one stays without.
  if (!name.empty() && name != shownName(*shown))
    saveText("renaming a token", [shown, &name] { return shown->setName(name); });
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
