#pragma once

// Showing a campaign character's card with its buttons (close, delete, connected content,
// picture, attacks, edit) and the attack prompts: the list of the character's attacks and the roll
// result with its re-roll. The screens that list characters choose which buttons appear and act on
// delete and edit themselves; the card handles the other buttons.

#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "framework/models/vl_monster_action.h"
#include "framework/ui/cards/quorin_card_actions.h"

#include <functional>
#include <vector>

namespace velmora {

/// What the screen that opens a character's card chooses.
struct CharacterCardOptions {
  bool showsDelete = false;
  bool showsEdit = false;
  /// Receives the chosen attack in place of the card's own roll.
  std::function<void(const quorin::VLMonsterAction& attack)> attackHandler{};
  /// Where the card and its prompts appear; the top-most screen when it is gone or not given.
  CardPresenter presenter{};
  /// Receives `trash` or `pencil` once the card has closed for that button.
  std::function<void(const quorin::QuorinCardActions& action)> completion{};
};

/// close; delete when shown; connected content when there is some; picture when there is one;
/// attacks when there are some; edit when shown.
std::vector<quorin::QuorinCardActions> characterCardActions(bool showsDelete, bool hasContent,
                                                            bool hasPicture, bool hasAttacks, bool showsEdit);
/// By the display name of the kind, in plain text order; items of one kind keep their order.
UVLObjectList sortedByKindName(UVLObjectList objects);

/// The character's card with its buttons, filled and shown on a later turn of the main queue
/// (not at all when the character has been deleted by then).
void showCharacterCard(const CampaignCharacter& character, UVLObjectList connectedContent,
                       CharacterCardOptions options);
/// Collects the character's connected content, then shows its card as `showCharacterCard` does.
void openCharacterCard(const CampaignCharacter& character, CharacterCardOptions options);

/// "Attacks": one row per attack; a chosen row goes to `attackHandler` when given, else is rolled
/// and its result shown.
void showAttackPrompt(std::vector<quorin::VLMonsterAction> attacks,
                      std::function<void(const quorin::VLMonsterAction& attack)> attackHandler,
                      CardPresenter presenter);
/// The attack's to-hit and damage roll under its name, with a button that rolls again.
void showAttackResult(const quorin::VLMonsterAction& attack, CardPresenter presenter);

} // namespace velmora
