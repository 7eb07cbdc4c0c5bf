#pragma once

// How a parent creator opens a child creator in its segue preparation, without knowing the
// child's class: it hands the child creator it finds at the segue's destination itself as the
// delegate the child reports its object to, the stored object to edit when `edited` is a
// home-made one of the child's kind (none: the child makes a new one), and what it asks beyond
// that. The child never tells the compendium: only the parent's own save does.

#include "app/ui/creator/custom_creation_delegate.h"
#include "app/universal/object/uvl_object.h"
#include "framework/data/classes/dnd_feature_group_type.h"
#include "platform/ui/keyed_coder.h"
#include "platform/ui/segue.h"
#include "platform/ui/view_controller.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::store {
class ManagedObject;
}

namespace quorin {
class QuorinCardAlert;
}

namespace velmora {

class VLSearchUVLObjectAlert;

/// The class or race a parent creator is still building, which the child it opens belongs to.
struct ParentInCreation {
  std::string name;
  std::int64_t colorIndex = 0;
  std::int64_t iconIndex = 0;
  /// The parent's stored record, when it is stored already (an edit).
  platform::store::ManagedObject* stored = nullptr;
};

/// What a parent asks of the child creator it opens.
struct ChildOpening {
  ChildOpening(UVLObjectPtr edited = nullptr) : edited(std::move(edited)) {}

  /// The object to edit when it is a home-made one of the child's kind; none: a new one.
  UVLObjectPtr edited;
  /// An item child makes a tool only: the parent takes no other item.
  bool toolOnly = false;
  /// A selection-group child makes a group of this type only.
  std::optional<quorin::DnDFeatureGroupType> groupType;
  /// The parent the child belongs to, while it is being built.
  std::optional<ParentInCreation> parent;
};

/// A creator a parent creator can open over itself.
class ChildCreator {
public:
  virtual ~ChildCreator() = default;
  /// Opens for `parent`, which hears of what the child makes.
  virtual void openAsChild(std::weak_ptr<CustomCreationDelegate> parent, const ChildOpening& opening) = 0;
};

/// Keeps what a parent asked of a child under `key` in the state written for the next launch (the
/// object to edit is kept by its edit mark instead). The parent's stored record is not kept: a
/// child that needs it keeps it among its own values.
void encodeOpening(platform::ui::KeyedCoder& coder, const std::string& key, const ChildOpening& opening);
/// None when the state holds no opening under `key`: the creator was no child.
std::optional<ChildOpening> decodeOpening(const platform::ui::KeyedCoder& coder, const std::string& key);

/// The screen `presented` was opened over: the top of the navigation that presents it; null when
/// none is.
platform::ui::ViewController* screenUnder(const platform::ui::ViewController& presented);

/// The parent creator `child` was opened over, as the parent it reports to; none when the screen
/// under it is no creator that opens children.
std::shared_ptr<CustomCreationDelegate> parentCreatorUnder(const platform::ui::ViewController& child);

/// Whether `transition` leads from a creator to a child creator that the creator hands itself to
/// (a child segue of creator_scenes.def).
bool opensChildCreator(const platform::ui::Segue& transition);

/// Opens the child creator at `transition`'s destination for `parent`.
template <class Parent>
void handToChildCreator(platform::ui::Segue& transition, Parent& parent, ChildOpening opening) {
  // The child's hold shares the parent's ownership: a weak one ends with the parent.
  transition.destinationAs<ChildCreator>().openAsChild(
      std::shared_ptr<CustomCreationDelegate>(parent.weak_from_this().lock(), &parent), opening);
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
