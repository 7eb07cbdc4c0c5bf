#pragma once

// What a parent creator hands a child creator it opens, in its segue preparation: itself as the
// delegate the child reports its object to, and the stored object to edit when `edited` is a
// home-made one of the child's kind (none: the child makes a new one). The child never tells the
// compendium: only the parent's own save does.

#include "app/ui/creator/custom_creation_delegate.h"
#include "app/universal/object/uvl_object.h"
#include "platform/ui/segue.h"
#include "platform/ui/view_controller.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {
class QuorinCardAlert;
}

namespace velmora {

class VLSearchUVLObjectAlert;

template <class Child, class Parent>
void handToChildCreator(Child& child, Parent& parent, const UVLObjectPtr& edited) {
  // The child's hold shares the parent's ownership: a weak one ends with the parent.
  child.delegate = std::shared_ptr<CustomCreationDelegate>(parent.weak_from_this().lock(), &parent);
  child.receive({}, edited);
}

/// Makes `parent` the controller its children's unwind segues walk back to. What a child made has
/// reached the parent through its delegate before: the actions do nothing more.
inline void acceptChildUnwinds(platform::ui::ViewController& parent,
                               std::initializer_list<std::string_view> segues) {
  for (const std::string_view segue : segues)
    parent.addUnwindAction(std::string(segue), [](platform::ui::Segue&) {});
}

/// Gives a multiple-choice picker over `objects` the options that make a new item on the way
/// ("Create New", "Quick Create"). A press closes the picker without its completions and hands
/// `chosen`, on a later turn while `owner` lives, the rows ticked so far (in list order: they stay
/// chosen) and the pressed option's position.
void offerChildCreation(VLSearchUVLObjectAlert& picker, std::weak_ptr<platform::ui::ViewController> owner,
                        UVLObjectList objects, const std::vector<std::string>& options,
                        std::function<void(const UVLObjectList& ticked, std::int64_t option)> chosen);

/// Presents the card of an entry of `owner`'s lists over its navigation, with "Edit" for a
/// home-made entry: a press closes the card, and "Edit" runs `edit` on a later turn while `owner`
/// lives.
void presentEntryCard(platform::ui::ViewController& owner, std::unique_ptr<quorin::QuorinCardAlert> card,
                      bool homeMade, std::function<void()> edit);

} // namespace velmora
