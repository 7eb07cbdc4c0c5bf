/*
 * Puts the buttons on a monster's card and answers their presses. presentCardActions asks for the
 * picture, the callback hands it to setMonsterCardActions, and each press then goes through later
 * to handleMonsterCardAction. Copies of the context share one spellBox through its shared pointer,
 * so the list that findSpells fills after one press is there for the next.
 */
#include "app/ui/card_actions/monster_card_actions.h"

#include "alert/quorin_alert.h"
#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/later.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/monster_spells.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_monster.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "platform/services/main_queue.h"

#include <QPointer>
#include <utility>

namespace velmora {

using quorin::QuorinCardActions;

namespace {

// Serves the colour of the picture viewer. A custom monster whose stored record is no longer live
// counts as 0, as does a monster with no built-in entry.
double challengeRating(const UVLMonster& monster) {
  if (monster.isCustom) {
    const CustomPMonster* stored = liveEntity(monster.customMonster);
    return stored ? stored->challengeRating() : 0;
  }
  return monster.monster ? monster.monster->object().challengeRating() : 0;
}

// Reads the shared box as it is, so it must be filled first. After a search that found nothing the
// list still opens, with no entries.
void showSpells(const MonsterCardContext& context) {
  quorin::VLSearchAlert::present(VLSearchUVLObjectAlert::make(context.presenter, *context.spellBox),
                                 context.presenter.lock().get());
}

void explainMissingPicture(const UVLMonster& monster, const CardPresenter& presenter) {
  using namespace quorin_alert;
  const bool custom = monster.isCustom;
  auto alert = QuorinAlert::message(
      custom ? MonsterPictureTexts::kCustomTitle : MonsterPictureTexts::kBuiltInTitle,
      custom ? MonsterPictureTexts::kCustomMessage : MonsterPictureTexts::kBuiltInMessage);
  const quorin::ZiVUzeri cancel(quorin::ZiVUzeri::cancel);
  alert->setButton(QuorinAlertButtonStyle::singleIcon, {}, {custom ? cancel.icon() : cancel.template_()});
  QuorinAlert::present(std::move(alert), presenter.lock().get());
}

void showPicture(const MonsterCardContext& context) {
  if (!context.picture) return explainMissingPicture(*context.monster, context.presenter);
  auto viewer = std::make_unique<quorin::VLImageViewerAlert>(*context.picture, context.monster->name());
  viewer->setAlert(quorin::DnDMonster::actions{}.colorFor(challengeRating(*context.monster)));
  quorin::VLImageViewerAlert::present(std::move(viewer), context.presenter.lock().get());
}

// Both calls get the same `found` box: collectSpells is given it to fill and deliverSpells to hand
// its spells on, so they stay in this order. The shared box is written only in the last callback.
void findSpells(const MonsterCardContext& context) {
  auto found = std::make_shared<SpellBox>();
  collectSpells(allSpells(true, true), context.monster, found);
  deliverSpells(context.monster, found, [context](const std::vector<UVLSpell>& spells) {
    later([context, spells] {
      // A second press while the box is still empty starts another search. Clearing first makes
      // the later result replace the earlier one: 12 spells stay 12 instead of becoming 24.
      context.spellBox->clear();
      for (const UVLSpell& spell : spells)
        context.spellBox->push_back(spell.asObject());
      showSpells(context);
    });
  });
}

} // namespace

void setMonsterCardActions(const std::optional<platform::graphics::Image>& picture,
                           const std::shared_ptr<UVLMonster>& monster, CardPresenter presenter,
                           quorin::QuorinCardAlert& card) {
  std::vector<QuorinCardActions> actions;
  if (monster->isSpellcaster()) actions.emplace_back(QuorinCardActions::spells);
  actions.emplace_back(QuorinCardActions::camera);
  actions.emplace_back(QuorinCardActions::dismiss);
  // A new box for each call, so every card starts without spells and does its own search. The
  // values follow the order of the fields in MonsterCardContext.
  const MonsterCardContext context{monster, picture, std::make_shared<UVLObjectList>(), std::move(presenter)};
  card.setButton(actions, [context](const QuorinCardActions& action) {
    later([action, context] { handleMonsterCardAction(action, context); });
  });
}

void handleMonsterCardAction(const QuorinCardActions& action, const MonsterCardContext& context) {
  if (action.value() == QuorinCardActions::camera) return showPicture(context);
  // Dismiss, like any action other than camera and spells, ends here with nothing done.
  if (action.value() != QuorinCardActions::spells) return;
  // An empty box stands both for "not searched yet" and "nothing found", so a monster whose search
  // found no spells is searched again on each press.
  if (!context.spellBox->empty()) return showSpells(context);
  findSpells(context);
}

void presentCardActions(const std::shared_ptr<UVLMonster>& monster, CardPresenter presenter,
                        quorin::QuorinCardAlert& card) {
  // The card is not owned here and may be gone when the picture arrives; the callback then sets no
  // buttons.
  QPointer<quorin::QuorinCardAlert> weakCard = &card;
  loadPicture(monster, [presenter, weakCard](const std::optional<platform::graphics::Image>& picture,
                                             const std::shared_ptr<UVLMonster>& found) {
    if (weakCard) setMonsterCardActions(picture, found, presenter, *weakCard);
  });
}

} // namespace velmora
