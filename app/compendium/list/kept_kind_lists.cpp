/*
 * Holds the lists of earlier loads, each with the change stamp it was loaded at, and compares that
 * stamp with the store's current one on every read, so nothing has to announce a change. The whole
 * compendium goes by the content stamp and a kind's list by the store stamp, which is why a change
 * to the saved filters alone drops only the kinds' lists. The caller takes the stamps before
 * loading and hands them in with the result.
 */
#include "app/compendium/list/kept_kind_lists.h"

#include "app/store/view_context.h"
#include "platform/services/let_go_when_idle.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// Every entity of the saved filters.
constexpr std::array kKeptListsFilterEntities{
#define STORE_ENTITY(entity) std::string_view(#entity),
#define STORE_ATTRIBUTE(...)
#define STORE_TO_ONE(...)
#define STORE_TO_MANY(...)
#define STORE_END(entity)
#include "app/store/model/saved_filters.def"
#undef STORE_ENTITY
#undef STORE_ATTRIBUTE
#undef STORE_TO_ONE
#undef STORE_TO_MANY
#undef STORE_END
};

// Monsters and races keep their sizes in the filters' size record, so it is content too.
constexpr std::string_view kKeptListsContentSizes = "VLCDFilterSize";

bool changesNoContent(std::string_view entity) {
  return entity != kKeptListsContentSizes &&
         std::ranges::find(kKeptListsFilterEntities, entity) != kKeptListsFilterEntities.end();
}

} // namespace

KeptKindLists::~KeptKindLists() {
  if (everything_) platform::services::letGoWhenIdle(std::move(everything_->objects));
  for (auto& [kind, kept] : kinds_)
    platform::services::letGoWhenIdle(std::move(kept.objects));
}

KeptKindLists::Stamps KeptKindLists::stampsNow() {
  return stampsOf(viewContext());
}

KeptKindLists::Stamps KeptKindLists::stampsOf(const platform::store::ObjectContext& context) {
  Stamps stamps{.store = context.changeStamp()};
  // The content stamp is the newest among the entities that count as content: with stamps 4 and 9
  // on two of them and 12 on a saved filter, it is 9 while the store's may be higher.
  for (const platform::store::ModelEntity& entity : context.model().entities())
    if (!changesNoContent(entity.name))
      stamps.content = std::max(stamps.content, context.changeStamp(entity));
  return stamps;
}

const UVLObjectList* KeptKindLists::everything() const {
  if (!everything_ || everything_->stamp != stampsNow().content) return nullptr;
  // Points into this object's own storage, so a later `keepEverything`, or a `keepKind` that finds
  // the content changed, ends it.
  return &everything_->objects;
}

void KeptKindLists::keepEverything(const UVLObjectList& objects, Stamps stamps) {
  everything_ = Kept{objects, stamps.content};
}

const UVLObjectList* KeptKindLists::kind(DnDCompendiumTypes kind) const {
  const auto found = kinds_.find(kind);
  if (found == kinds_.end() || found->second.stamp != stampsNow().store) return nullptr;
  return &found->second.objects;
}

void KeptKindLists::keepKind(DnDCompendiumTypes kind, const UVLObjectList& objects, Stamps stamps) {
  // Lists that no longer hold are let go rather than kept until their kind loads again.
  const Stamps now = stampsNow();
  std::erase_if(kinds_, [&now](const auto& kept) { return kept.second.stamp != now.store; });
  if (everything_ && everything_->stamp != now.content) everything_.reset();
  // Inserted even when `stamps` is already behind `now`; `kind` then answers null for it.
  kinds_.insert_or_assign(kind, Kept{objects, stamps.store});
}

} // namespace velmora
