/*
 * Connects a parent creator with the child creators and cards it opens. Segues are recognized from
 * the shared scene table, an opening can be written to saved state and read back under one key,
 * and the parent can be found again from the navigation below a child. The picker and card helpers
 * collect what they need while their alert is open and run the parent's reaction on a later turn,
 * if the parent is still alive.
 */
#include "app/ui/creator/child_creator.h"

#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/screen.h"
#include "framework/ui/cards/quorin_card_actions.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/navigation_controller.h"

#include <QPointer>

#include <string>
#include <utility>

namespace velmora {

// Includes the scene table with CREATOR_CHILD defined as a comparison and the other three entry
// kinds as nothing, so the body becomes one test per child segue. A child added to the table is
// recognized here without further change. All four macros are undefined afterwards so the table
// can be included again with other meanings.
bool opensChildCreator(const platform::ui::Segue& transition) {
#define CREATOR_SCENE(...)
#define CREATOR_CHILD(parent, segueName, child)                                                              \
  if (transition.is(segue::segueName)) return true;
#define CREATOR_OPENS(...)
#define CREATOR_UNWIND(...)
#include "app/ui/creator/creator_scenes.def"
#undef CREATOR_SCENE
#undef CREATOR_CHILD
#undef CREATOR_OPENS
#undef CREATOR_UNWIND
  return false;
}

// The bare key is written as true to mark that an opening exists. The parent's name does the same
// for the parent: without a parent none of its keys are written. Any change to the key suffixes
// has to be made in decodeOpening too.
void encodeOpening(platform::ui::KeyedCoder& coder, const std::string& key, const ChildOpening& opening) {
  coder.encodeBool(key, true);
  coder.encodeBool(key + "_toolOnly", opening.toolOnly);
  if (opening.groupType) coder.encodeString(key + "_groupType", std::string(opening.groupType->rawValue()));
  if (!opening.parent) return;
  coder.encodeString(key + "_parentName", opening.parent->name);
  coder.encodeInteger(key + "_parentColor", opening.parent->colorIndex);
  coder.encodeInteger(key + "_parentIcon", opening.parent->iconIndex);
}

// Leaves `edited` and the parent's `stored` null, since neither is written by encodeOpening;
// callers have to restore them by other means.
std::optional<ChildOpening> decodeOpening(const platform::ui::KeyedCoder& coder, const std::string& key) {
  if (!coder.decodeBool(key)) return std::nullopt;
  ChildOpening opening;
  opening.toolOnly = coder.decodeBool(key + "_toolOnly");
  // No group type is set when its key is absent, which means the child is not limited to one type.
  if (auto type = coder.decodeString(key + "_groupType"))
    opening.groupType = quorin::DnDFeatureGroupType::fromRawValue(*type);
  if (auto name = coder.decodeString(key + "_parentName"))
    opening.parent = ParentInCreation{.name = std::move(*name),
                                      .colorIndex = coder.decodeInteger(key + "_parentColor"),
                                      .iconIndex = coder.decodeInteger(key + "_parentIcon")};
  return opening;
}

// The dynamic_cast also covers a screen that was not presented at all: casting a null pointer
// gives null.
platform::ui::ViewController* screenUnder(const platform::ui::ViewController& presented) {
  const auto* navigation =
      dynamic_cast<const platform::ui::NavigationController*>(presented.presentingViewController());
  return navigation != nullptr ? navigation->topViewController() : nullptr;
}

// The returned pointer shares ownership of the screen, so holding on to it keeps the parent
// creator alive.
std::shared_ptr<CustomCreationDelegate> parentCreatorUnder(const platform::ui::ViewController& child) {
  platform::ui::ViewController* under = screenUnder(child);
  if (under == nullptr) return nullptr;
  return std::dynamic_pointer_cast<CustomCreationDelegate>(under->shared_from_this());
}

void offerChildCreation(VLSearchUVLObjectAlert& picker, std::weak_ptr<platform::ui::ViewController> owner,
                        UVLObjectList objects, const std::vector<std::string>& options,
                        std::function<void(const UVLObjectList& ticked, std::int64_t option)> chosen) {
  const QPointer<VLSearchUVLObjectAlert> shown(&picker);
  picker.setOption(options, [shown, owner = std::move(owner), objects = std::move(objects),
                             chosen = std::move(chosen)](std::int64_t option) {
    // The ticks have to be read before the picker is dismissed. With objects A, B, C and states
    // true, unset, true, the result is A, C; an unset state counts as not ticked. If the picker is
    // already gone, the option is still reported, with no rows.
    UVLObjectList ticked;
    if (shown) {
      // The rows report positions in the list the picker was made from.
      const auto states = shown->getStates();
      // Bounded by both lists, so a difference in length cannot index past the end of either.
      for (std::size_t row = 0; row < states.size() && row < objects.size(); ++row)
        if (states[row].value_or(false)) ticked.push_back(objects[row]);
      shown->cleanDismiss();
    }
    laterWhileAlive(owner, [chosen, ticked = std::move(ticked), option] { chosen(ticked, option); });
  });
}

void presentEntryCard(platform::ui::ViewController& owner, std::unique_ptr<quorin::QuorinCardAlert> card,
                      bool homeMade, std::function<void()> edit) {
  std::vector<quorin::QuorinCardActions> actions{quorin::QuorinCardActions::dismiss};
  // Home-made entries are edited in their own creators, which come back into this one.
  if (homeMade) actions.push_back(quorin::QuorinCardActions::titled("Edit"));
  // Taken before the card is moved into present. Moving the unique_ptr hands over ownership but
  // leaves the card at the same address, so the button action can still use it.
  quorin::QuorinCardAlert* shown = card.get();
  shown->setButton(actions, [self = owner.weak_from_this(), edit = std::move(edit),
                             shown](const quorin::QuorinCardActions& action) {
    // Only the text button, "Edit", leads to editing; the dismiss button just closes the card. The
    // edit runs on a later turn, after the dismissal below has been called.
    if (action.value() == quorin::QuorinCardActions::text) laterWhileAlive(self, edit);
    shown->dismiss();
  });
  quorin::QuorinCardAlert::present(std::move(card), owner.navigationController());
}

} // namespace velmora
