#pragma once

// One stored object: a row of its entity's table, owned by its ObjectContext (one object per row).
// Entity classes derive from it and add typed accessors (see entity_macros.h); the untyped
// accessors here work on property indexes of `entity()`.
//
// Invariants (checked by ObjectContext::isConsistent()):
//  - a live object is the only object of the context with its entity and primary key;
//  - both sides of every loaded relationship agree;
//  - a deleted object holds no values, and answers the model defaults and empty relationships.

#include "platform/foundation/expected.h"
#include "platform/store/attribute_type.h"
#include "platform/store/forward.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/stored_value.h"
#include "platform/store/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform::store {

class ManagedObject {
public:
  ManagedObject() = default;
  virtual ~ManagedObject() {
    std::destroy(columns_.begin(), columns_.end());
    std::destroy(toMany_.begin(), toMany_.end());
  }
  ManagedObject(const ManagedObject&) = delete;
  ManagedObject& operator=(const ManagedObject&) = delete;

  const ModelEntity& entity() const { return *entity_; }
  ObjectContext& context() const { return *context_; }
  /// The row's primary key, fixed when the object is inserted.
  std::int64_t primaryKey() const { return primaryKey_; }
  bool isDeleted() const { return deleted_; }
  /// True until the save that first stores the object.
  bool isInserted() const { return inserted_; }

  /// Untyped access by property index, a copy of the value kept. A deleted object answers the model
  /// defaults.
  SqlValue columnValue(std::size_t property) const;
  /// A view of a text attribute where the value lies, without a copy; none for no text (or a
  /// deleted object). It lasts while the value does not change.
  std::optional<std::string_view> textView(std::size_t property) const;
  /// Text is stored in NFC. A value of another kind than the attribute holds (text for a number, a
  /// fraction for a whole number) or outside a 16- or 32-bit attribute's range is refused with an
  /// error naming the attribute, which is also logged, and nothing changes.
  foundation::Status setColumnValue(std::size_t property, SqlValue value);
  /// The related object; none when there is none, or when it cannot be read (which is logged).
  ManagedObject* toOne(std::size_t property) const;
  /// The members of a to-many relationship: insertion order for an ordered one, no defined order
  /// otherwise. A set that cannot be read answers empty (and is logged); changes never act on
  /// such an answer.
  std::vector<ManagedObject*> toMany(std::size_t property) const;

  /// Relationship changes keep both sides of every link that is made or broken in step. A change
  /// that needs a relationship the store cannot read (an I/O error, a damaged file) changes
  /// nothing and returns the error, which is also logged. Changes to or with deleted objects are
  /// ignored.
  foundation::Status setToOne(std::size_t property, ManagedObject* destination);
  /// Adds `member` once; adding a member twice changes nothing.
  foundation::Status addToMany(std::size_t property, ManagedObject* member);
  foundation::Status removeFromMany(std::size_t property, ManagedObject* member);
  /// Makes `members` the whole set (in that order for an ordered relationship).
  foundation::Status setToMany(std::size_t property, const std::vector<ManagedObject*>& members);

protected:
  // Typed access for the accessors of entity classes; defined once, for every tag of
  // attribute_type.h, in managed_object.cpp, so that thousands of accessors stay one call each.
  template <class Tag>
  typename Tag::Value attribute(std::size_t property) const;
  template <class Tag>
  foundation::Status setAttribute(std::size_t property, const typename Tag::Input& value);
  template <class Target>
  foundation::Status setMembers(std::size_t property, const std::vector<Target*>& typed) {
    return setToMany(property, std::vector<ManagedObject*>(typed.begin(), typed.end()));
  }
  template <class Target>
  std::vector<Target*> members(std::size_t property) const {
    std::vector<Target*> typed;
    for (ManagedObject* member : toMany(property))
      typed.push_back(static_cast<Target*>(member));
    return typed;
  }

private:
  /// `setColumnValue` for a text attribute, the text kept without a copy on its way in.
  foundation::Status setText(std::size_t property, const std::optional<std::string>& text);
  /// Keeps `kept` as the property's value unless it holds it already; the value is checked.
  foundation::Status keepColumnValue(std::size_t property, StoredValue kept);

  friend class ObjectContext;

  struct ToManyState {
    std::vector<ManagedObject*> members;
    std::unordered_set<ManagedObject*> index;
    bool modified = false; ///< link-table rows differ from the last committed ones
    /// Link tables: the rows of the open transaction hold members[0, written) in this order and the
    /// rows of `removed`, which the next flush deletes; new rows take positions from `nextPosition`
    /// on, so that positions keep the order. `rewrite` asks for the whole set instead (when a
    /// transaction that `flushedSinceSave` changed was lost).
    std::size_t written = 0;
    std::vector<ManagedObject*> removed;
    std::int64_t nextPosition = 0;
    bool rewrite = false;
    bool flushedSinceSave = false;

    /// Adds `member` at the end unless it is one already.
    void add(ManagedObject* member) {
      if (index.insert(member).second) members.push_back(member);
    }
  };

  ObjectContext* context_ = nullptr;
  const ModelEntity* entity_ = nullptr;
  std::int64_t primaryKey_ = 0;
  bool deleted_ = false;
  bool inserted_ = false;
  bool needsFlush_ = false;  ///< in-memory state not yet written to the open transaction
  bool rowWritten_ = false;  ///< the row is in the file or in the open transaction
  bool uncommitted_ = false; ///< changed since the last successful save
  bool separate_ = false;    ///< changed by the context's separate work (see beginSeparateWork)
  /// Columns changed since the last successful save (`uncommitted`) and, of those, the ones not yet
  /// written to the open transaction (`unflushed`): a save of a stored row writes only them.
  struct ColumnChange {
    bool unflushed = false;
    bool uncommitted = false;
  };
  std::vector<ColumnChange> changedColumns_; ///< by property index; empty until the first change
  /// By property index, in the context's memory (see ObjectContext::makeObject); to-ones hold
  /// primary keys. Empty for a deleted object.
  std::span<StoredValue> columns_;
  /// By property index, null until loaded, in the context's memory as `columns_`; empty for an
  /// entity without to-many relationships.
  std::span<std::unique_ptr<ToManyState>> toMany_;
};

} // namespace platform::store
