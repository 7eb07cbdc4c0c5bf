/*
 * Builds a character's card, picks its buttons and carries out each press. Opening collects the
 * connected content, waits for a later turn of the main queue, checks that the character is still
 * live and only then fills the card. What the buttons need is copied into one context at that
 * moment, so a press never goes back to the character. Presses are themselves deferred: trash and
 * pencil close the card and go to the caller, while content, picture and attacks open further
 * alerts from the same presenter.
 */
#include "app/ui/characters/character_card_actions.h"

#include "alert/quorin_alert.h"
#include "app/services/initiative/attack_report.h"
#include "app/store/live_entity.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/later.h"
#include "app/universal/characters/campaign_character_content.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/utility/quorin.h"
#include "platform/services/main_queue.h"
#include "platform/ui/view_controller.h"

#include <QPointer>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

using quorin::QuorinCardActions;
using quorin::ZiVUzeri;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;

namespace {

// An expired or empty presenter gives null. The shared pointer from lock() ends with this
// statement, so the raw pointer is for immediate use while another owner holds the controller.
platform::ui::ViewController* presenting(const CardPresenter& presenter) {
  return presenter.lock().get();
}

// What the card's buttons share; the card is observed, never kept alive.
struct CharacterCardContext {
  // Becomes null by itself when the card is destroyed, so deferred work can test it before
  // touching the card.
  QPointer<quorin::QuorinCardAlert> card;
  UVLObjectList content;
  // No value when the stored data yields no image; the camera button is then not offered.
  std::optional<platform::graphics::Image> picture;
  std::optional<std::string> name;
  std::vector<quorin::VLMonsterAction> attacks;
  CharacterCardOptions options;
};

// The shown card belongs to its host view, which only lets it go when it closes: once its close
// has played out, a card that has left the screen is freed.
void freeOnceClosed(const QPointer<quorin::QuorinCardAlert>& card) {
  // Twice the close duration leaves room for the animation to end. The pointer is captured by copy
  // because the block outlives this call; a card freed earlier reads as null, and one that still
  // has a superview is left alone.
  platform::services::MainQueue::main().asyncAfter(quorin::QuorinCardAlert::kCloseDuration * 2, [card] {
    if (card && card->superview() == nullptr) delete card.data();
  });
}

// The completion comes last, so the dismissal is already under way when the caller deletes or
// edits the character. It may be empty, and calling an empty std::function would throw.
void closeThenReport(const CharacterCardContext& context, const QuorinCardActions& action) {
  if (context.card) context.card->dismiss();
  freeOnceClosed(context.card);
  if (context.options.completion) context.options.completion(action);
}

void showContent(const CharacterCardContext& context) {
  quorin::VLSearchAlert::present(VLSearchUVLObjectAlert::make(context.options.presenter, context.content),
                                 presenting(context.options.presenter));
}

// The card stays open under the viewer, as it does under the content list.
void cardActionsShowPicture(const CharacterCardContext& context) {
  if (!context.picture) return;
  auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*context.picture, context.name);
  quorin::VLImageViewerAlert::present(std::move(viewer), presenting(context.options.presenter));
}

void handleCardAction(const QuorinCardActions& action, const CharacterCardContext& context) {
  switch (action.value()) {
  case QuorinCardActions::trash:
  case QuorinCardActions::pencil:
    return closeThenReport(context, action);
  case QuorinCardActions::fourSquare:
    return showContent(context);
  case QuorinCardActions::camera:
    return cardActionsShowPicture(context);
  case QuorinCardActions::roll:
    return showAttackPrompt(context.attacks, context.options.attackHandler, context.options.presenter);
  case QuorinCardActions::dismiss:
    // Unlike trash and pencil, this branch neither calls dismiss() nor tells the completion; it
    // only schedules the freeing.
    return freeOnceClosed(context.card);
  // characterCardActions offers none of the kinds from here on. Naming them instead of writing a
  // default lets the compiler warn when a new kind is not handled.
  case QuorinCardActions::text:
  case QuorinCardActions::sword:
  case QuorinCardActions::armor:
  case QuorinCardActions::reset:
  case QuorinCardActions::insert:
  case QuorinCardActions::add:
  case QuorinCardActions::space:
  case QuorinCardActions::key:
  case QuorinCardActions::pin:
  case QuorinCardActions::spells:
  case QuorinCardActions::equipment:
  case QuorinCardActions::favorite:
  case QuorinCardActions::swap:
  case QuorinCardActions::star:
  case QuorinCardActions::left:
  case QuorinCardActions::right:
  case QuorinCardActions::money:
    return;
  }
}

// The action must have an attack, which showAttackResult checks before its first roll. Each call
// rolls anew, and that is all a re-roll needs.
std::string cardActionsRolledText(const quorin::VLMonsterAction& attack) {
  return rollSummary(attack.attack()->rollBoth());
}

void presentCard(const CampaignCharacter& character, UVLObjectList connectedContent,
                 CharacterCardOptions options) {
  std::unique_ptr<quorin::QuorinCardAlert> card = makeCardAlert(character);
  // The observer is taken before the card is moved away and stays valid, because the move passes
  // on ownership and not the object. After this statement connectedContent and options are
  // moved-from, so everything below reads the context.
  CharacterCardContext context{card.get(),
                               sortedByKindName(std::move(connectedContent)),
                               quorin::Quorin::actions{}.getImageFrom(character.pictureData()),
                               character.name(),
                               attackActions(character),
                               std::move(options)};
  card->setButton(characterCardActions(context.options.showsDelete, !context.content.empty(),
                                       context.picture.has_value(), !context.attacks.empty(),
                                       context.options.showsEdit),
                  [context](const QuorinCardActions& action) {
                    // The action and context are copied into the deferred call, so it does not
                    // depend on the card or its stored handler still existing when it runs.
                    later([action, context] { handleCardAction(action, context); });
                  });
  quorin::QuorinCardAlert::present(std::move(card), presenting(context.options.presenter));
}

} // namespace

std::vector<QuorinCardActions> characterCardActions(bool showsDelete, bool hasContent, bool hasPicture,
                                                    bool hasAttacks, bool showsEdit) {
  // The table order is the button order. With only showsDelete and hasAttacks true the result is
  // dismiss, trash, roll.
  const std::pair<bool, QuorinCardActions> offered[] = {
      {true, QuorinCardActions::dismiss},          {showsDelete, QuorinCardActions::trash},
      {hasContent, QuorinCardActions::fourSquare}, {hasPicture, QuorinCardActions::camera},
      {hasAttacks, QuorinCardActions::roll},       {showsEdit, QuorinCardActions::pencil},
  };
  std::vector<QuorinCardActions> actions;
  for (const auto& [shown, action] : offered)
    if (shown) actions.push_back(action);
  return actions;
}

UVLObjectList sortedByKindName(UVLObjectList objects) {
  // Stability is what keeps items of one kind in their incoming order. The pointers must not be
  // null, as the projection reads through them.
  std::ranges::stable_sort(objects, {}, [](const UVLObjectPtr& object) { return object->type.proper(); });
  return objects;
}

void showCharacterCard(const CampaignCharacter& character, UVLObjectList connectedContent,
                       CharacterCardOptions options) {
  // Only the address is captured, and liveEntity has to vouch for it before it is used. If the
  // character is gone, content and options are dropped and the completion is not called. The
  // lambda is mutable so that it can move its captures out.
  later([character = &character, content = std::move(connectedContent),
         options = std::move(options)]() mutable {
    // A character deleted meanwhile gets no card.
    if (const CampaignCharacter* live = liveEntity(character))
      presentCard(*live, std::move(content), std::move(options));
  });
}

void openCharacterCard(const CampaignCharacter& character, CharacterCardOptions options) {
  // The content arrives through a callback, so the character is checked here and again in
  // showCharacterCard, which waits another turn.
  getConnectedContent(character,
                      [character = &character, options = std::move(options)](UVLObjectList content) mutable {
                        if (const CampaignCharacter* live = liveEntity(character))
                          showCharacterCard(*live, std::move(content), std::move(options));
                      });
}

void showAttackPrompt(std::vector<quorin::VLMonsterAction> attacks,
                      std::function<void(const quorin::VLMonsterAction& attack)> attackHandler,
                      CardPresenter presenter) {
  // Names are gathered in attack order before attacks is moved into the row handler, so a row's
  // index is also its attack's index.
  std::vector<std::string> names;
  for (const auto& attack : attacks)
    names.push_back(attack.name());
  auto prompt = QuorinAlert::choice("Attacks", "What would you like to roll?");
  prompt->set(QuorinAlertShape::padded);
  prompt->setButtonList(names, std::nullopt);
  prompt->setButtonListIsCounting(false);
  prompt->setButtonListAutomaticallyTogglesState(false);
  // The list stays open after a row is chosen, so closing a result leads back to it and another
  // attack can be rolled.
  prompt->dismissOnButtonPressed = false;
  QPointer<QuorinAlert> weakPrompt = prompt.get();
  prompt->setButton(QuorinAlertButtonStyle::singleIcon, {}, {ZiVUzeri(ZiVUzeri::cancel).icon()},
                    [weakPrompt](QuorinAlertButton) {
                      later([weakPrompt] {
                        if (weakPrompt) weakPrompt->dismiss();
                      });
                    });
  prompt->setButtonList([attacks = std::move(attacks), handler = std::move(attackHandler),
                         presenter](std::optional<std::int64_t> choice) {
    // Guards the index below: no choice, a negative one or one past the end is ignored. std::ssize
    // is signed, so a negative choice is not compared as a huge unsigned number.
    if (!choice || *choice < 0 || *choice >= std::ssize(attacks)) return;
    // Copied out of the handler's own list, since the prompt may be gone by the time the deferred
    // block runs.
    const quorin::VLMonsterAction attack = attacks[static_cast<std::size_t>(*choice)];
    later([attack, handler, presenter] {
      if (handler) return handler(attack);
      showAttackResult(attack, presenter);
    });
  });
  QuorinAlert::present(std::move(prompt), presenting(presenter));
}

void showAttackResult(const quorin::VLMonsterAction& attack, CardPresenter presenter) {
  // Also protects the re-roll, which uses a copy of this same action.
  if (!attack.attack()) return;
  auto result = QuorinAlert::message(attack.name(), cardActionsRolledText(attack));
  result->dismissOnButtonPressed = false;
  QPointer<QuorinAlert> weakResult = result.get();
  // Set once the close is asked for: a re-roll pressed while the alert leaves changes nothing.
  auto closing = std::make_shared<bool>(false);
  result->setButton(QuorinAlertButtonStyle::doubleIcon, {},
                    {ZiVUzeri(ZiVUzeri::cancel).icon(), ZiVUzeri(ZiVUzeri::reset).icon()},
                    [weakResult, closing, attack](QuorinAlertButton button) {
                      // The flag sits behind a shared pointer because every press queues its own
                      // copy of these captures; a plain bool would be set in one copy only.
                      later([weakResult, closing, attack, button] {
                        if (!weakResult || *closing) return;
                        if (button == QuorinAlertButton::doubleIconLeft) {
                          *closing = true;
                          return weakResult->dismiss();
                        }
                        // The same alert gets the new text, so re-rolls do not stack up.
                        if (button == QuorinAlertButton::doubleIconRight)
                          weakResult->set(attack.name(), cardActionsRolledText(attack));
                      });
                    });
  QuorinAlert::present(std::move(result), presenting(presenter));
}

} // namespace velmora
