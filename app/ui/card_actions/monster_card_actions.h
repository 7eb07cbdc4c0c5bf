#pragma once

// The buttons of a monster's card: its spells (for spellcasters), its picture, dismiss. The
// spells are searched on the first press and kept for the card's later presses.

#include "app/ui/cards/content_card_presenter.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/graphics/image.h"

#include <memory>
#include <optional>

namespace velmora {

/// What one card's buttons share.
struct MonsterCardContext {
  std::shared_ptr<UVLMonster> monster;
  std::optional<platform::graphics::Image> picture;
  /// The monster's spells once found; empty until then (and after a search that found none).
  std::shared_ptr<UVLObjectList> spellBox = std::make_shared<UVLObjectList>();
  CardPresenter presenter;
};

/// The texts shown when there is no picture to show.
struct MonsterPictureTexts {
  static constexpr const char* kCustomTitle = "No Image";
  static constexpr const char* kCustomMessage =
      "You don't have an image saved for this custom monster. You can add one by editing the monster in the "
      "creator.";
  static constexpr const char* kBuiltInTitle = "No Picture";
  static constexpr const char* kBuiltInMessage =
      "There is no picture for this monster.\r\n\r\nYou can add an image for this monster by pressing on the "
      "+ > "
      "\U0001F4F7 Import Monster Images near the bottom of the list. In order to import properly, the name "
      "of the "
      "image has to be the same as the name of the monster in the app (PNG/JPG image formats).";
};

/// [spells when it casts], camera, dismiss; a press is handled on a later turn.
void setMonsterCardActions(const std::optional<platform::graphics::Image>& picture,
                           const std::shared_ptr<UVLMonster>& monster, CardPresenter presenter,
                           quorin::QuorinCardAlert& card);
/// camera: the picture in a viewer, or how to add one; spells: the monster's spells in a list.
void handleMonsterCardAction(const quorin::QuorinCardActions& action, const MonsterCardContext& context);

/// Looks the monster's picture up and gives the card its buttons.
void presentCardActions(const std::shared_ptr<UVLMonster>& monster, CardPresenter presenter,
                        quorin::QuorinCardAlert& card);

} // namespace velmora
