#include "platform/store/object_context.h"

#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>

namespace platform::store {

namespace {

foundation::Status reported(foundation::Error error) {
  foundation::log(error.message);
  return error;
}

// One sequence for every context, so that a new context never repeats another's stamp.
std::uint64_t nextChangeStamp() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

} // namespace

ObjectContext::ObjectContext(SqliteDatabase& database, const ManagedObjectModel& model)
    : database_(database), model_(model), statements_(database, model), nextKeys_(model.entities().size(), 0),
      recordedKeys_(model.entities().size(), 0), keysClaimed_(model.entities().size(), false),
      changeStamp_(nextChangeStamp()), entityStamps_(model.entities().size(), changeStamp_),
      entityFetches_(model.entities().size(), 0), entityRowWrites_(model.entities().size(), 0) {
  identity_.reserve(model.entities().size());
  for (const auto& entity : model.entities()) {
    identity_.emplace_back(&memory_);
    std::vector<std::uint32_t>& slots = setSlots_.emplace_back(entity.properties.size(), 0);
    std::uint32_t sets = 0;
    for (std::size_t property = 0; property < entity.properties.size(); ++property)
      if (entity.properties[property].description.isToMany()) slots[property] = sets++;
    setCounts_.push_back(sets);
  }
}

ObjectContext::~ObjectContext() {
  // Unsaved changes end with the context, and a commit not begun with them.
  (void)dropPreparedSave();
  database_.rollBackIfOpen();
  for (ManagedObject* object : owned_)
    object->~ManagedObject();
}

// ---- Objects -----------------------------------------------------------------------------------

ManagedObject* ObjectContext::insertObject(std::string_view entityName) {
  settleSave();
  const ModelEntity* entity = model_.entityNamed(entityName);
  if (!foundation::check(entity != nullptr, "insert of an entity the model does not have")) return nullptr;
  ManagedObject* object = makeObject(*entity, nextKey(entity->index));
  object->inserted_ = true;
  for (std::size_t property = 0; property < entity->properties.size(); ++property) {
    const PropertyDescription& description = entity->properties[property].description;
    object->columns_[property] = StoredValue(description.defaultValue); // NULL for relationships
    // A new object has no links yet, so its to-many sets start loaded and empty.
    if (description.isToMany()) setOf(*object, property) = std::make_unique<ToManyState>();
  }
  identity_[entity->index][object->primaryKey_] = object;
  markChanged(*object);
  return object;
}

ManagedObject* ObjectContext::makeObject(const ModelEntity& entity, std::int64_t key,
                                         std::span<StoredValue> columns) {
  ManagedObject* object = entity.factory ? entity.factory(memory_) : makeObjectIn<ManagedObject>(memory_);
  owned_.push_back(object);
  object->context_ = this;
  object->entity_ = &entity;
  object->primaryKey_ = key;
  if (columns.size() == entity.properties.size()) object->columns_ = columns;
  allocateValues(*object);
  return object;
}

void ObjectContext::allocateValues(ManagedObject& object) {
  const std::size_t count = object.entity_->properties.size();
  if (object.columns_.size() != count) {
    auto* made =
        static_cast<StoredValue*>(memory_.allocate(count * sizeof(StoredValue), alignof(StoredValue)));
    std::uninitialized_default_construct_n(made, count);
    object.columns_ = {made, count};
  }
  if (const std::size_t setCount = setCounts_[object.entity_->index]; setCount > 0) {
    using Set = std::unique_ptr<ToManyState>;
    auto* sets = static_cast<Set*>(memory_.allocate(setCount * sizeof(Set), alignof(Set)));
    std::uninitialized_value_construct_n(sets, setCount);
    object.toMany_ = {sets, setCount};
  }
}

void ObjectContext::releaseValues(ManagedObject& object) {
  // Their memory stays with the context, but text, data and sets go now.
  std::destroy(object.columns_.begin(), object.columns_.end());
  object.columns_ = {};
  std::destroy(object.toMany_.begin(), object.toMany_.end());
  object.toMany_ = {};
}

foundation::Expected<std::int64_t> ObjectContext::largestStoredKey(std::size_t entity) {
  const std::string& name = model_.entity(entity).name;
  const std::string sql = "SELECT max(coalesce((SELECT max(\"Z_PK\") FROM " + quotedIdentifier(name) +
                          "), 0), coalesce((SELECT \"Z_MAX\" FROM " + quotedIdentifier(kPrimaryKeyTable) +
                          " WHERE \"Z_ENTITY\" = ?), 0))";
  std::optional<std::int64_t> largest;
  auto read = database_.forEachRow(sql, {name}, [&](const SqliteStatement& row) {
    SqlValue value = row.column(0);
    if (const auto* key = std::get_if<std::int64_t>(&value)) largest = *key;
  });
  if (!read) return failedRead(read.error());
  if (!largest) return foundation::Error{"the keys of " + name + " could not be read"};
  return *largest;
}

foundation::Status ObjectContext::readKeys() {
  settleSave();
  // The same keys as largestStoredKey gives, read for many tables by one statement: one statement
  // per entity, each prepared on its own, took a good part of an open.
  std::vector<std::int64_t> largest(model_.entities().size(), 0);
  auto raise = [&](std::size_t entity, const SqlValue& value) {
    if (const auto* key = std::get_if<std::int64_t>(&value))
      largest[entity] = std::max(largest[entity], *key);
  };
  auto recorded =
      database_.forEachRow("SELECT \"Z_ENTITY\", \"Z_MAX\" FROM " + quotedIdentifier(kPrimaryKeyTable), {},
                           [&](const SqliteStatement& row) {
                             const SqlValue name = row.column(0);
                             const auto* text = std::get_if<std::string>(&name);
                             if (const ModelEntity* entity = text ? model_.entityNamed(*text) : nullptr)
                               raise(entity->index, row.column(1));
                           });
  if (!recorded) return failedRead(recorded.error());
  constexpr std::size_t kTablesPerStatement = 100; // well below SQLite's limit of terms in a compound
  const auto& entities = model_.entities();
  for (std::size_t first = 0; first < entities.size(); first += kTablesPerStatement) {
    std::string sql;
    for (std::size_t entity = first; entity < std::min(entities.size(), first + kTablesPerStatement);
         ++entity) {
      sql += (sql.empty() ? "SELECT " : " UNION ALL SELECT ") + std::to_string(entity) +
             ", max(\"Z_PK\") FROM " + quotedIdentifier(entities[entity].name);
    }
    auto read = database_.forEachRow(sql, {}, [&](const SqliteStatement& row) {
      const SqlValue entity = row.column(0);
      if (const auto* index = std::get_if<std::int64_t>(&entity))
        raise(static_cast<std::size_t>(*index), row.column(1));
    });
    if (!read) return failedRead(read.error());
  }
  for (std::size_t entity = 0; entity < largest.size(); ++entity) {
    recordedKeys_[entity] = largest[entity];
    nextKeys_[entity] = largest[entity] + 1;
  }
  return {};
}

std::int64_t ObjectContext::nextKey(std::size_t entity) {
  foundation::check(nextKeys_[entity] > 0, "an object inserted before the store read its keys");
  // While this context holds the write transaction no other store can take keys, so one look at
  // the file keeps them safe until it ends. A key handed out outside one is checked when the next
  // begins (see claimKeys).
  if (database_.inTransaction() && !keysClaimed_[entity]) {
    if (auto largest = largestStoredKey(entity)) {
      nextKeys_[entity] = std::max(nextKeys_[entity], *largest + 1);
      keysClaimed_[entity] = true;
    }
  }
  return nextKeys_[entity]++;
}

foundation::Status ObjectContext::claimKeys() {
  // Another store on the same file (a second copy of the program) may have saved rows with keys
  // this context handed out before the transaction began: objects whose rows are not written yet
  // move past the largest key the file knows.
  std::vector<std::vector<ManagedObject*>> unwritten(identity_.size());
  for (ManagedObject* object : uncommitted_) {
    if (object->inserted_ && !object->rowWritten_) unwritten[object->entity_->index].push_back(object);
  }
  std::vector<std::unordered_map<std::int64_t, std::int64_t>> replaced(identity_.size());
  bool anyReplaced = false;
  for (std::size_t entity = 0; entity < unwritten.size(); ++entity) {
    auto& objects = unwritten[entity];
    if (objects.empty()) continue;
    auto largest = largestStoredKey(entity);
    if (!largest) return largest.error();
    keysClaimed_[entity] = true;
    nextKeys_[entity] = std::max(nextKeys_[entity], *largest + 1);
    std::sort(objects.begin(), objects.end(),
              [](const ManagedObject* a, const ManagedObject* b) { return a->primaryKey_ < b->primaryKey_; });
    for (ManagedObject* object : objects) {
      if (object->primaryKey_ > *largest) break;
      replaced[entity][object->primaryKey_] = nextKeys_[entity]++;
      anyReplaced = true;
    }
  }
  if (anyReplaced) replaceKeys(replaced);
  return {};
}

void ObjectContext::replaceKeys(const std::vector<std::unordered_map<std::int64_t, std::int64_t>>& replaced) {
  std::vector<ManagedObject*> moved;
  for (std::size_t entity = 0; entity < replaced.size(); ++entity) {
    for (const auto& [old, fresh] : replaced[entity]) {
      ManagedObject* object = identity_[entity].at(old);
      identity_[entity].erase(old);
      object->primaryKey_ = fresh;
      moved.push_back(object);
    }
  }
  for (ManagedObject* object : moved)
    identity_[object->entity_->index][object->primaryKey_] = object;
  // Only a to-one column this context changed can name an object that was never saved.
  for (ManagedObject* object : uncommitted_) {
    if (object->deleted_ || object->changedColumns_.empty()) continue;
    const auto& properties = object->entity_->properties;
    for (std::size_t property = 0; property < properties.size(); ++property) {
      if (!properties[property].description.isToOne() || !object->changedColumns_[property].uncommitted)
        continue;
      const auto key = object->columns_[property].integer();
      if (!key) continue;
      const auto& keys = replaced[properties[property].destinationEntity];
      if (auto found = keys.find(*key); found != keys.end())
        object->columns_[property] = StoredValue(found->second);
    }
  }
}

foundation::Status ObjectContext::recordKeys() {
  // The larger of the two: another store on the file may have recorded more.
  const std::string sql = "INSERT INTO " + quotedIdentifier(kPrimaryKeyTable) +
                          " (\"Z_ENTITY\", \"Z_MAX\") VALUES (?, ?) ON CONFLICT (\"Z_ENTITY\") DO UPDATE SET "
                          "\"Z_MAX\" = max(\"Z_MAX\", excluded.\"Z_MAX\")";
  for (const auto& entity : model_.entities()) {
    std::int64_t largest = nextKeys_[entity.index] - 1;
    if (largest <= recordedKeys_[entity.index]) continue;
    if (auto written = database_.write(sql, {entity.name, largest}); !written) return written;
  }
  return {};
}

foundation::Error ObjectContext::failedRead(foundation::Error error) {
  // SQLite ends the whole transaction by itself when a statement in it meets an I/O error or a full
  // disk or temporary folder. What was written into it is gone: every unsaved change is queued to
  // be written again, so that reads from now on (which see the file without it) still see them
  // through memory, and the next flush writes them into a new transaction.
  if (!database_.inTransaction()) requeueUncommitted();
  noteFailedRead(error);
  return error;
}

ManagedObject* ObjectContext::existingObject(std::size_t entity, std::int64_t key) const {
  const auto& map = identity_[entity];
  auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

foundation::Expected<ManagedObject*> ObjectContext::object(std::size_t entity, std::int64_t key) {
  if (ManagedObject* existing = existingObject(entity, key)) return existing->deleted_ ? nullptr : existing;
  settleSave(); // it reads the file
  // An object that is not in memory has no unsaved changes, so its row is current.
  auto select = statements_.selectRow(entity);
  if (!select) return failedRead(select.error());
  (*select)->reset();
  (*select)->bind(1, key);
  auto objects = materializeRows(entity, **select);
  if (!objects) return objects.error();
  return objects->empty() ? nullptr : objects->front();
}

template <class ColumnValue>
ManagedObject* ObjectContext::materializeWith(std::size_t entity, std::int64_t key,
                                              const ColumnValue& columnValue) {
  // An object in memory is the truth, so its row is not read again: a repeat fetch costs a key per
  // row, not a copy of every column (images included).
  auto [slot, added] = identity_[entity].try_emplace(key, nullptr);
  if (!added) return slot->second->deleted_ ? nullptr : slot->second;
  ManagedObject* object = makeObject(model_.entity(entity), key);
  slot->second = object;
  object->rowWritten_ = true;
  fillColumns(*object, columnValue);
  return object;
}

template <class ColumnValue>
void ObjectContext::fillColumns(ManagedObject& object, const ColumnValue& columnValue) {
  const ModelEntity& description = *object.entity_;
  const auto& columnProperties = statements_.table(description.index).columnProperties;
  for (std::size_t column = 0; column < columnProperties.size(); ++column) {
    StoredValue value = columnValue(column + 1);
    const PropertyDescription& property = description.properties[columnProperties[column]].description;
    if (value.kind() == StoredValue::Kind::data && property.isAttribute())
      value = loadedForm(property.attributeType, std::move(value));
    object.columns_[columnProperties[column]] = std::move(value);
  }
}

ManagedObject* ObjectContext::materialize(std::size_t entity, const SqliteStatement& row) {
  return materializeWith(entity, row.integerColumn(0),
                         [&](std::size_t column) { return row.storedColumn(static_cast<int>(column)); });
}

foundation::Expected<std::vector<ManagedObject*>>
ObjectContext::materializeAll(std::size_t entity, const std::string& sql,
                              const std::vector<SqlValue>& values) {
  auto statement = database_.statement(sql);
  if (!statement) return failedRead(statement.error());
  (*statement)->bindAll(values);
  return materializeRows(entity, **statement);
}

foundation::Expected<std::vector<ManagedObject*>> ObjectContext::materializeRows(std::size_t entity,
                                                                                 SqliteStatement& rows) {
  std::vector<ManagedObject*> objects;
  while (true) {
    auto row = rows.step();
    if (!row) return failedRead(row.error());
    if (!*row) return objects;
    if (ManagedObject* object = materialize(entity, rows)) objects.push_back(object);
  }
}

// ---- Relationships -----------------------------------------------------------------------------
//
// Reading a relationship never writes: a change that needs a set that cannot be read is refused
// before anything changes, and the caller gets the error.

foundation::Expected<ManagedObject*> ObjectContext::relatedObject(const ManagedObject& source,
                                                                  std::size_t property) {
  const auto key = source.columns_[property].integer();
  if (!key) return nullptr;
  return object(source.entity_->properties[property].destinationEntity, *key);
}

ManagedObject* ObjectContext::preparedRelatedObject(const ManagedObject& source, std::size_t property) {
  auto related = relatedObject(source, property);
  return related ? *related : nullptr;
}

foundation::Expected<ManagedObject::ToManyState*> ObjectContext::loadedMembers(ManagedObject& source,
                                                                               std::size_t property) {
  auto& slot = setOf(source, property);
  if (slot) return slot.get();
  settleSave(); // it reads the file
  const ModelProperty& description = source.entity_->properties[property];
  auto state = std::make_unique<ToManyState>();
  auto read = description.storage == PropertyStorage::inverseColumn
                  ? storedMembersByInverse(source, description, *state)
                  : storedMembersByLinkTable(source, description, *state);
  if (!read) {
    return foundation::Error{"The " + source.entity_->name + "'s \"" + description.name() +
                             "\" could not be read: " + read.error().message};
  }
  slot = std::move(state);
  return slot.get();
}

ManagedObject::ToManyState& ObjectContext::preparedMembers(ManagedObject& source, std::size_t property) {
  auto& slot = setOf(source, property);
  if (!foundation::check(slot != nullptr, "a change to a set that was not loaded first")) {
    slot = std::make_unique<ToManyState>();
  }
  return *slot;
}

foundation::Status ObjectContext::storedMembersByLinkTable(const ManagedObject& source,
                                                           const ModelProperty& description,
                                                           ToManyState& state) {
  // The link table is written from this side only, and only once the set is loaded: the rows of an
  // unloaded set are current, whatever else is waiting to be written.
  std::size_t destination = description.destinationEntity;
  const EntityTableSql& table = statements_.table(destination);
  std::string link = quotedIdentifier(description.linkTable);
  std::string sql = "SELECT " + table.columns + ", " + link + ".\"Z_POSITION\" FROM " +
                    quotedIdentifier(model_.entity(destination).name) + " JOIN " + link + " ON " + link +
                    ".\"Z_MEMBER\" = " + quotedIdentifier(model_.entity(destination).name) +
                    ".\"Z_PK\" WHERE " + link + ".\"Z_OWNER\" = ? ORDER BY " + link + ".\"Z_POSITION\"";
  auto statement = database_.statement(sql);
  if (!statement) return failedRead(statement.error());
  SqliteStatement& rows = **statement;
  rows.bindAll({source.primaryKey_});
  const int positionColumn = static_cast<int>(table.columnProperties.size()) + 1;
  while (true) {
    auto row = rows.step();
    if (!row) return failedRead(row.error());
    if (!*row) break;
    if (const auto stored = rows.storedColumn(positionColumn).integer())
      state.nextPosition = std::max(state.nextPosition, *stored + 1);
    if (ManagedObject* member = materialize(destination, rows)) state.add(member);
  }
  state.written = state.members.size(); // as the file holds them
  return {};
}

foundation::Status ObjectContext::storedMembersByInverse(const ManagedObject& source,
                                                         const ModelProperty& description,
                                                         ToManyState& state) {
  // The members' to-one columns in the file may lag behind memory, which is the truth: the file's
  // answer loses the objects that now point elsewhere and gains those not yet written.
  std::size_t destination = description.destinationEntity;
  const ModelProperty& inverse = model_.entity(destination).properties[description.inverse];
  std::string sql = statements_.table(destination).select + " WHERE " + quotedIdentifier(inverse.name()) +
                    " = ? ORDER BY \"Z_PK\"";
  auto stored = materializeAll(destination, sql, {source.primaryKey_});
  if (!stored) return stored.error();
  auto pointsAtSource = [&](const ManagedObject* member) {
    if (member->deleted_ || member->entity_->index != destination) return false;
    const auto key = member->columns_[description.inverse].integer();
    return key && *key == source.primaryKey_;
  };
  state.members.reserve(stored->size());
  state.index.reserve(stored->size());
  for (ManagedObject* member : *stored) {
    if (pointsAtSource(member)) state.add(member);
  }
  for (ManagedObject* member : pendingFlush_) {
    if (pointsAtSource(member)) state.add(member);
  }
  return {};
}

foundation::Status ObjectContext::loadIfLinkTable(ManagedObject& object, std::size_t property) {
  if (object.entity_->properties[property].storage != PropertyStorage::linkTable) return {};
  auto loaded = loadedMembers(object, property);
  if (!loaded) return loaded.error();
  return {};
}

// ---- Prefetching ------------------------------------------------------------------------------
//
// The same rows as the reads on first use above, for many objects in one statement: the keys go
// in as one JSON array, as in objectsByKey.

namespace {

// The owners' keys of a map from key to set.
template <class StatesByKey>
std::string prefetchKeyArray(const StatesByKey& states) {
  std::string keys;
  for (const auto& [key, state] : states)
    keys += (keys.empty() ? "[" : ",") + std::to_string(key);
  return keys + "]";
}

// Whether the owner `owner(row)` of each of `count` rows is a key or nothing: then the owners a
// statement's `IN` would match are those equal to a key.
template <class Owner>
bool ownersAreKeys(std::size_t count, const Owner& owner) {
  for (std::size_t row = 0; row < count; ++row) {
    const StoredValue& value = owner(row);
    if (value.kind() != StoredValue::Kind::integer && !value.isNull()) return false;
  }
  return true;
}

} // namespace

foundation::Status ObjectContext::prefetch(const std::vector<ManagedObject*>& objects, std::size_t property) {
  settleSave();
  if (objects.empty()) return {};
  const ModelEntity& entity = *objects.front()->entity_;
  const bool sameEntity = std::all_of(objects.begin(), objects.end(), [&](const ManagedObject* object) {
    return object->entity_ == &entity;
  });
  if (!foundation::check(sameEntity && property < entity.properties.size() &&
                             !entity.properties[property].description.isAttribute(),
                         "a prefetch of what is no relationship of the objects"))
    return {};
  const ModelProperty& description = entity.properties[property];
  if (description.description.isToOne()) return prefetchToOne(objects, property);
  // A new object's sets start loaded, and a deleted one has none. The map lives as long as the
  // read: its entries come from one buffer, freed at once.
  std::pmr::monotonic_buffer_resource entries;
  std::vector<std::unique_ptr<ToManyState>> made;
  StatesByOwner states(&entries);
  states.reserve(objects.size());
  made.reserve(objects.size());
  std::vector<ManagedObject*> sources;
  sources.reserve(objects.size());
  for (ManagedObject* object : objects) {
    if (object->deleted_ || setOf(*object, property) || states.contains(object->primaryKey_)) continue;
    made.push_back(std::make_unique<ToManyState>());
    states.emplace(object->primaryKey_, made.back().get());
    sources.push_back(object);
  }
  if (sources.empty()) return {};
  auto read = description.storage == PropertyStorage::inverseColumn
                  ? prefetchMembersByInverse(description, states)
                  : prefetchMembersByLinkTable(description, states);
  if (!read) return read;
  for (std::size_t index = 0; index < sources.size(); ++index)
    setOf(*sources[index], property) = std::move(made[index]);
  return {};
}

foundation::Status ObjectContext::prefetchToOne(const std::vector<ManagedObject*>& objects,
                                                std::size_t property) {
  const std::size_t destination = objects.front()->entity_->properties[property].destinationEntity;
  std::vector<std::int64_t> missing;
  for (const ManagedObject* object : objects) {
    if (object->deleted_) continue;
    const auto key = object->columns_[property].integer();
    if (key && !existingObject(destination, *key)) missing.push_back(*key);
  }
  if (missing.empty()) return {};
  // Every row of the destination read ahead, in key order, holds the missing ones; the rest are not
  // wanted.
  if (auto rows = rowsReadAhead(everyRowRead(destination))) {
    ++readAheadFetches_;
    std::ranges::sort(missing);
    std::vector<std::size_t> wanted;
    auto next = missing.begin();
    for (const std::size_t position : rows->order) {
      const std::int64_t key = rows->keys[position];
      while (next != missing.end() && *next < key)
        ++next;
      if (next == missing.end()) break;
      if (*next == key) wanted.push_back(position);
    }
    const bool adopt = wanted.size() == rows->keys.size();
    for (const std::size_t position : wanted)
      objectOfRow(destination, *rows, position, adopt);
    finishTaking(std::move(*rows), adopt);
    return {};
  }
  std::string keys;
  std::unordered_set<std::int64_t> listed;
  for (const std::int64_t key : missing) {
    if (listed.insert(key).second) keys += (keys.empty() ? "[" : ",") + std::to_string(key);
  }
  // Objects not in memory have no unsaved changes, so their rows are current (as in object()).
  auto rows = materializeAll(destination, statements_.table(destination).selectByKeys, {keys + "]"});
  if (!rows) return rows.error();
  return {};
}

foundation::Status ObjectContext::prefetchMembersByInverse(const ModelProperty& description,
                                                           StatesByOwner& states) {
  // As storedMembersByInverse: a stored row counts for the owner the file names only while memory
  // still points it there; then the unwritten objects that now point at an owner.
  const std::size_t destination = description.destinationEntity;
  const ModelProperty& inverse = model_.entity(destination).properties[description.inverse];
  const EntityTableSql& table = statements_.table(destination);
  const auto column =
      std::find(table.columnProperties.begin(), table.columnProperties.end(), description.inverse);
  const int ownerColumn = static_cast<int>(column - table.columnProperties.begin()) + 1;
  auto ownerOf = [&](const ManagedObject& member) -> ToManyState* {
    if (member.deleted_ || member.entity_->index != destination) return nullptr;
    const auto key = member.columns_[description.inverse].integer();
    if (!key) return nullptr;
    auto found = states.find(*key);
    return found == states.end() ? nullptr : found->second;
  };
  // A stored row whose owner is one of the sets': its object joins the set it still points at.
  auto add = [&](ManagedObject* member, std::optional<std::int64_t> storedOwner) {
    auto named = storedOwner ? states.find(*storedOwner) : states.end();
    if (member && named != states.end() && ownerOf(*member) == named->second) named->second->add(member);
  };
  // Every row of the members' entity, or every row that names an owner, in key order: those the
  // statement below would give are the rows whose owner is one of the sets'.
  std::optional<ReadAhead::Rows> read = rowsReadAhead(everyRowRead(destination));
  if (!read) read = rowsReadAhead(membersRead(description));
  const auto storedOwner = [&](std::size_t row) -> const StoredValue& {
    return read->values.row(row)[description.inverse];
  };
  if (read && !ownersAreKeys(read->keys.size(), storedOwner)) {
    finishTaking(std::move(*read), false);
    read.reset();
  }
  if (read) {
    ++readAheadFetches_;
    std::vector<std::size_t> wanted;
    for (const std::size_t position : read->order) {
      const auto owner = storedOwner(position).integer();
      if (owner && states.contains(*owner)) wanted.push_back(position);
    }
    const bool adopt = wanted.size() == read->keys.size();
    for (const std::size_t position : wanted) {
      const auto stored = storedOwner(position).integer(); // before the row's values move
      add(objectOfRow(destination, *read, position, adopt), stored);
    }
    finishTaking(std::move(*read), adopt);
  } else {
    const std::string sql = table.select + " WHERE " + quotedIdentifier(inverse.name()) +
                            " IN (SELECT value FROM json_each(?1)) ORDER BY \"Z_PK\"";
    auto statement = database_.statement(sql);
    if (!statement) return failedRead(statement.error());
    SqliteStatement& rows = **statement;
    rows.bindAll({prefetchKeyArray(states)});
    while (true) {
      auto row = rows.step();
      if (!row) return failedRead(row.error());
      if (!*row) break;
      const auto stored = rows.storedColumn(ownerColumn).integer();
      add(materialize(destination, rows), stored);
    }
  }
  for (ManagedObject* member : pendingFlush_) {
    if (ToManyState* state = ownerOf(*member)) state->add(member);
  }
  return {};
}

foundation::Status ObjectContext::prefetchMembersByLinkTable(const ModelProperty& description,
                                                             StatesByOwner& states) {
  // As storedMembersByLinkTable: the rows of an unloaded set are current.
  const std::size_t destination = description.destinationEntity;
  // A link row of one of the sets: its member joins the set.
  const auto add = [&](const StoredValue& owner, const StoredValue& position, const auto& member) {
    const auto ownerKey = owner.integer();
    auto found = ownerKey ? states.find(*ownerKey) : states.end();
    if (found == states.end()) return;
    ToManyState& state = *found->second;
    if (const auto stored = position.integer())
      state.nextPosition = std::max(state.nextPosition, *stored + 1);
    if (ManagedObject* made = member()) state.add(made);
  };
  const ReadAhead::Read everyLink = membersRead(description);
  std::optional<ReadAhead::Rows> read = rowsReadAhead(everyLink);
  if (read && !ownersAreKeys(read->keys.size(),
                             [&](std::size_t row) -> const StoredValue& { return read->extra(row, 0); })) {
    finishTaking(std::move(*read), false);
    read.reset();
  }
  if (read) {
    // Every link row of the relationship, in the order below: those of the sets are the rows the
    // statement below would give.
    ++readAheadFetches_;
    const bool adopt = std::ranges::all_of(read->order, [&](std::size_t row) {
      const auto owner = read->extra(row, 0).integer();
      return owner && states.contains(*owner);
    });
    for (const std::size_t row : read->order)
      add(read->extra(row, 0), read->extra(row, 1),
          [&] { return objectOfRow(destination, *read, row, adopt); });
    finishTaking(std::move(*read), adopt);
  } else {
    const std::string sql = everyLink.sql + " WHERE " + quotedIdentifier(description.linkTable) +
                            ".\"Z_OWNER\" IN (SELECT value FROM json_each(?1)) ORDER BY " +
                            quotedIdentifier(description.linkTable) + ".\"Z_OWNER\", " +
                            quotedIdentifier(description.linkTable) + ".\"Z_POSITION\"";
    auto statement = database_.statement(sql);
    if (!statement) return failedRead(statement.error());
    SqliteStatement& rows = **statement;
    rows.bindAll({prefetchKeyArray(states)});
    const int ownerColumn = static_cast<int>(statements_.table(destination).columnProperties.size()) + 1;
    while (true) {
      auto row = rows.step();
      if (!row) return failedRead(row.error());
      if (!*row) break;
      add(rows.storedColumn(ownerColumn), rows.storedColumn(ownerColumn + 1),
          [&] { return materialize(destination, rows); });
    }
  }
  for (auto& [key, state] : states)
    state->written = state->members.size(); // as the file holds them
  return {};
}

foundation::Status ObjectContext::prepareToOneChange(ManagedObject& source, std::size_t property,
                                                     ManagedObject* destination) {
  std::size_t inverse = source.entity_->properties[property].inverse;
  if (auto refused = refusedForSeparateWork(&source, property); !refused) return refused;
  auto old = relatedObject(source, property);
  if (!old) return old.error();
  if (*old) {
    if (auto refused = refusedForSeparateWork(*old, inverse); !refused) return refused;
    if (auto loaded = loadIfLinkTable(**old, inverse); !loaded) return loaded;
  }
  if (!destination) return {};
  if (auto refused = refusedForSeparateWork(destination, inverse); !refused) return refused;
  if (auto loaded = loadIfLinkTable(*destination, inverse); !loaded) return loaded;
  if (destination->entity_->properties[inverse].description.isToOne()) {
    auto previous = relatedObject(*destination, inverse);
    if (!previous) return previous.error();
    if (auto refused = refusedForSeparateWork(*previous, property); !refused) return refused;
  }
  return {};
}

foundation::Status ObjectContext::prepareToManyChange(ManagedObject& source, std::size_t property,
                                                      ManagedObject& member) {
  std::size_t inverse = source.entity_->properties[property].inverse;
  if (member.entity_->properties[inverse].description.isToOne()) {
    return prepareToOneChange(member, inverse, &source);
  }
  if (auto refused = refusedForSeparateWork(&source, property); !refused) return refused;
  if (auto refused = refusedForSeparateWork(&member, inverse); !refused) return refused;
  if (auto loaded = loadIfLinkTable(source, property); !loaded) return loaded;
  return loadIfLinkTable(member, inverse);
}

foundation::Status ObjectContext::refused(const ManagedObject& source, std::size_t property,
                                          const foundation::Error& cause) {
  return reported(foundation::Error{"The " + source.entity_->name + "'s \"" +
                                    source.entity_->properties[property].name() +
                                    "\" was not changed: " + cause.message});
}

bool ObjectContext::isMember(ManagedObject& source, std::size_t property, ManagedObject& member) {
  const ModelProperty& description = source.entity_->properties[property];
  if (description.storage == PropertyStorage::inverseColumn) {
    const auto key = member.columns_[description.inverse].integer();
    return key && *key == source.primaryKey_;
  }
  return preparedMembers(source, property).index.contains(&member);
}

void ObjectContext::link(ManagedObject& source, std::size_t property, ManagedObject& destination) {
  const ModelProperty& description = source.entity_->properties[property];
  if (description.storage == PropertyStorage::column) {
    willChange(source);
    source.columns_[property] = StoredValue(destination.primaryKey_);
    markColumnChanged(source, property);
    return;
  }
  bool derived = description.storage == PropertyStorage::inverseColumn;
  if (derived && !setOf(source, property)) return; // read from the inverse when first needed
  ToManyState& state = preparedMembers(source, property);
  if (state.index.contains(&destination)) return;
  if (!derived) willChange(source);
  state.index.insert(&destination);
  state.members.push_back(&destination);
  if (derived) return;
  state.modified = true;
  markChanged(source);
}

void ObjectContext::unlink(ManagedObject& source, std::size_t property, ManagedObject& destination) {
  const ModelProperty& description = source.entity_->properties[property];
  if (description.storage == PropertyStorage::column) {
    const auto key = source.columns_[property].integer();
    if (!key || *key != destination.primaryKey_) return;
    willChange(source);
    source.columns_[property] = StoredValue{};
    markColumnChanged(source, property);
    return;
  }
  bool derived = description.storage == PropertyStorage::inverseColumn;
  if (derived && !setOf(source, property)) return;
  ToManyState& state = preparedMembers(source, property);
  if (!state.index.contains(&destination)) return;
  if (!derived) willChange(source);
  state.index.erase(&destination);
  auto position = std::find(state.members.begin(), state.members.end(), &destination);
  bool hasRow = static_cast<std::size_t>(position - state.members.begin()) < state.written;
  state.members.erase(position);
  if (derived) return;
  if (hasRow) { // its row goes at the next flush; the rows after it keep their positions
    state.removed.push_back(&destination);
    --state.written;
  }
  state.modified = true;
  markChanged(source);
}

void ObjectContext::applyToOne(ManagedObject& source, std::size_t property, ManagedObject* destination) {
  ManagedObject* old = preparedRelatedObject(source, property);
  if (old == destination) return;
  std::size_t inverse = source.entity_->properties[property].inverse;
  if (old) {
    unlink(source, property, *old);
    unlink(*old, inverse, source);
  }
  if (!destination) return;
  if (destination->entity_->properties[inverse].description.isToOne()) {
    // One-to-one: the destination leaves its previous partner.
    ManagedObject* previous = preparedRelatedObject(*destination, inverse);
    if (previous && previous != &source) {
      unlink(*previous, property, *destination);
      unlink(*destination, inverse, *previous);
    }
  }
  link(source, property, *destination);
  link(*destination, inverse, source);
}

void ObjectContext::applyAddToMany(ManagedObject& source, std::size_t property, ManagedObject& member) {
  if (isMember(source, property, member)) return;
  std::size_t inverse = source.entity_->properties[property].inverse;
  if (member.entity_->properties[inverse].description.isToOne()) {
    applyToOne(member, inverse, &source); // also takes the member from its previous owner
    return;
  }
  link(source, property, member);
  link(member, inverse, source);
}

void ObjectContext::applyRemoveFromMany(ManagedObject& source, std::size_t property, ManagedObject& member) {
  if (!isMember(source, property, member)) return;
  std::size_t inverse = source.entity_->properties[property].inverse;
  if (member.entity_->properties[inverse].description.isToOne()) {
    applyToOne(member, inverse, nullptr);
    return;
  }
  unlink(source, property, member);
  unlink(member, inverse, source);
}

foundation::Status ObjectContext::setToOne(ManagedObject& source, std::size_t property,
                                           ManagedObject* destination) {
  settleSave();
  if (auto prepared = prepareToOneChange(source, property, destination); !prepared) {
    return refused(source, property, prepared.error());
  }
  applyToOne(source, property, destination);
  return {};
}

foundation::Status ObjectContext::addToMany(ManagedObject& source, std::size_t property,
                                            ManagedObject& member) {
  settleSave();
  if (!foundation::check(member.entity_->index == source.entity_->properties[property].destinationEntity,
                         "a member of the wrong entity"))
    return {};
  if (auto prepared = prepareToManyChange(source, property, member); !prepared) {
    return refused(source, property, prepared.error());
  }
  applyAddToMany(source, property, member);
  return {};
}

foundation::Status ObjectContext::removeFromMany(ManagedObject& source, std::size_t property,
                                                 ManagedObject& member) {
  settleSave();
  if (auto prepared = prepareToManyChange(source, property, member); !prepared) {
    return refused(source, property, prepared.error());
  }
  applyRemoveFromMany(source, property, member);
  return {};
}

foundation::Status ObjectContext::setToMany(ManagedObject& source, std::size_t property,
                                            const std::vector<ManagedObject*>& members) {
  settleSave();
  auto loaded = loadedMembers(source, property);
  if (!loaded) return refused(source, property, loaded.error());
  std::vector<ManagedObject*> current = (*loaded)->members;
  for (ManagedObject* member : current) {
    if (auto prepared = prepareToManyChange(source, property, *member); !prepared) {
      return refused(source, property, prepared.error());
    }
  }
  for (ManagedObject* member : members) {
    if (!member || member->deleted_) continue;
    if (auto prepared = prepareToManyChange(source, property, *member); !prepared) {
      return refused(source, property, prepared.error());
    }
  }
  // An ordered set is rebuilt so that it takes the given order; an unordered one only loses the
  // members that are not kept.
  bool ordered =
      source.entity_->properties[property].description.relationshipKind == RelationshipKind::orderedToMany;
  ObjectSet kept(members.begin(), members.end());
  for (ManagedObject* member : current) {
    if (ordered || !kept.contains(member)) applyRemoveFromMany(source, property, *member);
  }
  for (ManagedObject* member : members) {
    if (member && !member->deleted_) applyAddToMany(source, property, *member);
  }
  return {};
}

void ObjectContext::markColumnChanged(ManagedObject& object, std::size_t property) {
  if (object.changedColumns_.empty()) object.changedColumns_.resize(object.entity_->properties.size());
  object.changedColumns_[property] = {true, true};
  markChanged(object);
}

void ObjectContext::markChanged(ManagedObject& object) {
  changeStamp_ = nextChangeStamp();
  entityStamps_[object.entity_->index] = changeStamp_;
  if (!object.needsFlush_) {
    object.needsFlush_ = true;
    pendingFlush_.push_back(&object);
  }
  if (!object.uncommitted_) {
    object.uncommitted_ = true;
    uncommitted_.push_back(&object);
  }
  // Changed with no unsaved change before (`willChange` kept the others): a drop reads its row.
  if (savepoint_ && savepoint_->seen.insert(&object).second) savepoint_->changed.push_back(&object);
  if (separateWork_ && !object.separate_ && separateWork_()) object.separate_ = true;
}

void ObjectContext::willChange(ManagedObject& object) {
  if (!object.uncommitted_ || object.deleted_) return; // a drop reads its stored row, or ends it
  if (savepoint_ && savepoint_->seen.insert(&object).second) {
    savepoint_->changed.push_back(&object);
    savepoint_->held.emplace(&object, heldStateOf(object));
  }
  if (separateWork_ && !object.separate_ && separateWork_()) {
    separateHeld_.emplace(&object, heldStateOf(object));
    object.separate_ = true;
  }
}

ObjectContext::HeldState ObjectContext::heldStateOf(const ManagedObject& object) {
  HeldState held{{object.columns_.begin(), object.columns_.end()},
                 object.changedColumns_,
                 {},
                 object.inserted_,
                 object.separate_};
  held.sets.reserve(object.toMany_.size());
  for (const auto& state : object.toMany_)
    held.sets.push_back(state ? std::make_unique<ToManyState>(*state) : nullptr);
  return held;
}

void ObjectContext::giveBack(ManagedObject& object, HeldState& held) {
  if (object.deleted_) {
    allocateValues(object);
    object.deleted_ = false;
  }
  std::ranges::move(held.columns, object.columns_.begin());
  object.changedColumns_ = std::move(held.changedColumns);
  for (std::size_t set = 0; set < object.toMany_.size(); ++set) {
    object.toMany_[set] = std::move(held.sets[set]);
    // The transaction went: a changed set is written whole again.
    if (object.toMany_[set] && object.toMany_[set]->modified) object.toMany_[set]->rewrite = true;
  }
  object.inserted_ = held.inserted;
  object.separate_ = held.separate;
  object.rowWritten_ = !held.inserted;
}

foundation::Status ObjectContext::refusedForSeparateWork(const ManagedObject* object,
                                                         std::size_t property) const {
  if (object == nullptr || !object->separate_ || object->deleted_ || !separateWork_) return {};
  // A set read from the other side's column is not the object's change.
  if (object->entity_->properties[property].storage == PropertyStorage::inverseColumn) return {};
  if (separateWork_()) return {};
  return foundation::Error{othersWait_};
}

// ---- Deletion ----------------------------------------------------------------------------------
//
// Everything a deletion reads (the cascade closure, the deny rules, the sets it unlinks from) is
// read before the first change, so that a read that fails refuses the whole deletion.

foundation::Expected<std::vector<ManagedObject*>> ObjectContext::relatedObjects(ManagedObject& source,
                                                                                std::size_t property) {
  if (source.entity_->properties[property].description.isToOne()) {
    auto related = relatedObject(source, property);
    if (!related) return related.error();
    return *related ? std::vector<ManagedObject*>{*related} : std::vector<ManagedObject*>{};
  }
  auto members = loadedMembers(source, property);
  if (!members) return members.error();
  return (*members)->members;
}

foundation::Expected<std::vector<ManagedObject*>> ObjectContext::deletionClosure(ManagedObject& root) {
  std::vector<ManagedObject*> closure{&root};
  ObjectSet seen{&root};
  for (std::size_t next = 0; next < closure.size(); ++next) {
    ManagedObject& object = *closure[next];
    for (std::size_t property = 0; property < object.entity_->properties.size(); ++property) {
      const auto& description = object.entity_->properties[property].description;
      if (description.isAttribute() || description.deleteRule != DeleteRule::cascade) continue;
      auto related = relatedObjects(object, property);
      if (!related) return related.error();
      for (ManagedObject* member : *related) {
        if (seen.insert(member).second) closure.push_back(member);
      }
    }
  }
  return closure;
}

foundation::Status ObjectContext::denial(const std::vector<ManagedObject*>& closure,
                                         const ObjectSet& deleting) {
  for (ManagedObject* object : closure) {
    for (std::size_t property = 0; property < object->entity_->properties.size(); ++property) {
      const auto& description = object->entity_->properties[property].description;
      if (description.isAttribute() || description.deleteRule != DeleteRule::deny) continue;
      auto related = relatedObjects(*object, property);
      if (!related) return related.error();
      for (ManagedObject* member : *related) {
        if (deleting.contains(member)) continue;
        return foundation::Error{"The " + object->entity_->name + " cannot be deleted while its \"" +
                                 description.name + "\" is not empty"};
      }
    }
  }
  return {};
}

foundation::Status ObjectContext::prepareDetach(const std::vector<ManagedObject*>& closure,
                                                const ObjectSet& deleting) {
  for (ManagedObject* object : closure) {
    for (std::size_t property = 0; property < object->entity_->properties.size(); ++property) {
      const ModelProperty& description = object->entity_->properties[property];
      if (description.description.isAttribute()) continue;
      auto related = relatedObjects(*object, property);
      if (!related) return related.error();
      for (ManagedObject* member : *related) {
        if (deleting.contains(member)) continue;
        if (auto loaded = loadIfLinkTable(*member, description.inverse); !loaded) return loaded;
      }
    }
  }
  return {};
}

void ObjectContext::detach(ManagedObject& object, const ObjectSet& deleting) {
  for (std::size_t property = 0; property < object.entity_->properties.size(); ++property) {
    const ModelProperty& description = object.entity_->properties[property];
    if (description.description.isAttribute()) continue;
    auto related = relatedObjects(object, property);
    if (!foundation::check(related.ok(), "detach of a relationship that was not loaded first")) continue;
    for (ManagedObject* member : *related) {
      if (!deleting.contains(member)) unlink(*member, description.inverse, object);
    }
  }
}

foundation::Status ObjectContext::deleteObject(ManagedObject* object) {
  settleSave();
  if (!object || object->deleted_) return {};
  auto closure = deletionClosure(*object);
  if (!closure) return reported(closure.error());
  ObjectSet deleting(closure->begin(), closure->end());
  if (auto denied = denial(*closure, deleting); !denied) return reported(denied.error());
  if (auto prepared = prepareDetach(*closure, deleting); !prepared) return reported(prepared.error());
  for (ManagedObject* member : *closure)
    willChange(*member);
  for (ManagedObject* member : *closure)
    detach(*member, deleting);
  for (ManagedObject* member : *closure) {
    member->deleted_ = true;
    releaseValues(*member);
    markChanged(*member);
    // A deletion of other work stands whatever becomes of separate work that changed the object.
    if (inOtherWork()) member->separate_ = false;
  }
  return {};
}

// ---- Writing -----------------------------------------------------------------------------------

foundation::Status ObjectContext::writeLinks(ManagedObject& object, std::size_t property, ToManyState& state,
                                             std::size_t& linkRows, bool& whole) {
  // Only what changed since the last flush is written: the rows of removed members are deleted and
  // new members appended after the last position. A write that runs out of rows goes on from there.
  std::size_t entity = object.entity_->index;
  state.flushedSinceSave = true;
  if (state.rewrite) {
    if (auto cleared = removeLinks(object, property); !cleared) return cleared;
    state.written = 0;
    state.removed.clear();
    state.nextPosition = 0;
    state.rewrite = false;
  }
  if (!state.removed.empty()) {
    auto remove = statements_.removeLink(entity, property);
    if (!remove) return remove.error();
    std::size_t done = 0;
    for (; done < state.removed.size() && linkRows > 0; ++done, --linkRows, ++linkRowWrites_) {
      (*remove)->reset();
      (*remove)->bind(1, object.primaryKey_);
      (*remove)->bind(2, state.removed[done]->primaryKey_);
      if (auto removed = (*remove)->run(); !removed) return removed;
    }
    state.removed.erase(state.removed.begin(), state.removed.begin() + static_cast<std::ptrdiff_t>(done));
    if (!state.removed.empty()) {
      whole = false;
      return {};
    }
  }
  if (state.written < state.members.size()) {
    auto insert = statements_.insertLink(entity, property);
    if (!insert) return insert.error();
    SqliteStatement& statement = **insert;
    for (; state.written < state.members.size() && linkRows > 0; --linkRows, ++linkRowWrites_) {
      statement.reset();
      statement.bind(1, object.primaryKey_);
      statement.bind(2, state.members[state.written]->primaryKey_);
      statement.bind(3, state.nextPosition);
      if (auto written = statement.run(); !written) return written;
      ++state.nextPosition;
      ++state.written;
    }
    if (state.written < state.members.size()) whole = false;
  }
  return {};
}

foundation::Status ObjectContext::removeLinks(const ManagedObject& object, std::size_t property) {
  auto remove = statements_.removeLinks(object.entity_->index, property);
  if (!remove) return remove.error();
  (*remove)->reset();
  (*remove)->bind(1, object.primaryKey_);
  return (*remove)->run();
}

namespace {

/// Binds a column as the file keeps it (see storedForm). Text and data are bound where the object
/// holds them, without a copy: the caller runs the statement and clears its bindings before the
/// object can change. Gives the bytes of text or data bound.
std::size_t bindColumn(SqliteStatement& statement, int parameter, const PropertyDescription& description,
                       const StoredValue& value) {
  if (description.isAttribute() && value.kind() == StoredValue::Kind::real) {
    statement.bind(parameter, storedForm(description.attributeType, value)); // may be a temporary
    return 0;
  }
  statement.bindInPlace(parameter, value);
  if (const auto text = value.text()) return text->size();
  if (const auto data = value.data()) return data->size();
  return 0;
}

/// A row past this many bytes of text and data is written with room for it in SQLite's page cache.
constexpr std::size_t kLargeRowBytes = std::size_t{1} << 20;

/// SQLite's page cache made larger, while a statement runs, by the room a row of `bytes` takes: its
/// pages and those of the indexes of its texts, three times its bytes. A row larger than the cache
/// otherwise writes the pages it leaves in the log one by one, in the turn that stores it; with the
/// room they wait in memory for a later write of the transaction (the save, which writes every page
/// left, or a later statement's, a page at a time), which meets a full disk as any write does.
class RoomForALargeRow {
public:
  RoomForALargeRow(SqliteDatabase& database, std::size_t bytes) {
    if (bytes < kLargeRowBytes) return;
    auto cache = database.query("PRAGMA cache_size", {});
    auto page = database.query("PRAGMA page_size", {});
    if (!cache || !page || cache->empty() || page->empty()) return;
    const auto* size = std::get_if<std::int64_t>(&cache->front().front());
    const auto* pageBytes = std::get_if<std::int64_t>(&page->front().front());
    if (size == nullptr || pageBytes == nullptr) return;
    // A negative size is in kibibytes, a positive one in pages.
    const std::int64_t kibibytes = *size < 0 ? -*size : *size * *pageBytes / 1024;
    const auto room = static_cast<std::int64_t>(3 * bytes / 1024);
    if (!database.execute("PRAGMA cache_size = -" + std::to_string(kibibytes + room))) return;
    database_ = &database;
    before_ = *size;
  }
  ~RoomForALargeRow() {
    // Setting a size read just before cannot fail; left larger, the cache would only hold more.
    if (database_ != nullptr)
      foundation::checkSucceeded(database_->execute("PRAGMA cache_size = " + std::to_string(before_)),
                                 "the page cache set back");
  }
  RoomForALargeRow(const RoomForALargeRow&) = delete;
  RoomForALargeRow& operator=(const RoomForALargeRow&) = delete;

private:
  SqliteDatabase* database_ = nullptr;
  std::int64_t before_ = 0;
};

/// Runs a statement whose columns `bindColumn` bound (`bytes` of text and data), then lets go of them.
foundation::Status runWithColumns(SqliteDatabase& database, SqliteStatement& statement, std::size_t bytes) {
  foundation::Status written = [&] {
    const RoomForALargeRow room(database, bytes);
    return statement.run();
  }();
  statement.clearBindings();
  return written;
}

} // namespace

foundation::Status ObjectContext::writeRow(ManagedObject& object) {
  ++entityRowWrites_[object.entity_->index];
  return object.rowWritten_ ? updateRow(object) : insertRow(object);
}

foundation::Status ObjectContext::insertRow(ManagedObject& object) {
  // A plain insert: a key that is somehow taken fails the save instead of replacing a stored row.
  std::size_t entity = object.entity_->index;
  auto insert = statements_.insertRow(entity);
  if (!insert) return insert.error();
  SqliteStatement& statement = **insert;
  statement.reset();
  statement.bind(1, object.primaryKey_);
  int parameter = 2;
  std::size_t bytes = 0;
  for (std::size_t property : statements_.table(entity).columnProperties)
    bytes += bindColumn(statement, parameter++, object.entity_->properties[property].description,
                        object.columns_[property]);
  if (auto written = runWithColumns(database_, statement, bytes); !written) return written;
  object.rowWritten_ = true;
  markColumnsFlushed(object);
  return {};
}

foundation::Status ObjectContext::updateRow(ManagedObject& object) {
  // A stored row gets only its changed columns, not all of its up to 80.
  std::vector<bool> changed(object.changedColumns_.size());
  for (std::size_t property = 0; property < changed.size(); ++property)
    changed[property] = object.changedColumns_[property].unflushed;
  if (std::find(changed.begin(), changed.end(), true) == changed.end()) return {};
  auto update = statements_.updateColumns(object.entity_->index, changed);
  if (!update) return update.error();
  SqliteStatement& statement = **update;
  statement.reset();
  statement.bind(1, object.primaryKey_);
  int parameter = 2;
  std::size_t bytes = 0;
  for (std::size_t property = 0; property < changed.size(); ++property) {
    if (changed[property])
      bytes += bindColumn(statement, parameter++, object.entity_->properties[property].description,
                          object.columns_[property]);
  }
  if (auto written = runWithColumns(database_, statement, bytes); !written) return written;
  markColumnsFlushed(object);
  return {};
}

void ObjectContext::markColumnsFlushed(ManagedObject& object) {
  for (auto& change : object.changedColumns_)
    change.unflushed = false;
}

foundation::Status ObjectContext::flushObject(ManagedObject& object, std::size_t& linkRows, bool& whole) {
  const auto& properties = object.entity_->properties;
  if (object.deleted_) {
    // An object deleted before its row was written has nothing stored to remove.
    if (!object.rowWritten_) return {};
    auto remove = statements_.deleteRow(object.entity_->index);
    if (!remove) return remove.error();
    (*remove)->reset();
    (*remove)->bind(1, object.primaryKey_);
    if (auto removed = (*remove)->run(); !removed) return removed;
    for (std::size_t property = 0; property < properties.size(); ++property) {
      if (properties[property].storage != PropertyStorage::linkTable) continue;
      if (auto removed = removeLinks(object, property); !removed) return removed;
    }
    return {};
  }
  if (auto written = writeRow(object); !written) return written;
  for (std::size_t property = 0; property < properties.size(); ++property) {
    if (properties[property].storage != PropertyStorage::linkTable) continue;
    auto& state = setOf(object, property);
    if (!state || !state->modified) continue;
    if (auto written = writeLinks(object, property, *state, linkRows, whole); !written) return written;
    if (!whole) return {};
  }
  return {};
}

namespace {

ObjectContext::SaveFault faultOf(int code) {
  using Fault = ObjectContext::SaveFault;
  switch (code & 0xff) {
  case SQLITE_FULL:
    return Fault::noSpace;
  case SQLITE_READONLY:
  case SQLITE_PERM:
  case SQLITE_CANTOPEN:
    return Fault::readOnly;
  case SQLITE_IOERR:
    return Fault::diskFailing;
  case SQLITE_CORRUPT:
  case SQLITE_NOTADB:
    return Fault::damaged;
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    return Fault::busy;
  }
  return Fault::changes;
}

} // namespace

foundation::Status ObjectContext::flush(std::size_t objects, std::size_t linkRows) {
  if (!database_.inTransaction()) {
    if (uncommitted_.empty()) return {};
    // Nothing written outside a transaction survives: SQLite also ends one by itself after some
    // errors (I/O, a full disk), so every unsaved change is written again. Immediate: the write
    // lock is taken (or waited for) at once, so a transaction never has to upgrade a read
    // snapshot that another writer made stale.
    requeueUncommitted();
    if (auto begun = database_.execute("BEGIN IMMEDIATE"); !begun) return writeFailed(begun);
    if (auto claimed = claimKeys(); !claimed) {
      rollBackAfterFailure();
      return writeFailed(claimed);
    }
  }
  const auto last =
      pendingFlush_.begin() + static_cast<std::ptrdiff_t>(std::min(objects, pendingFlush_.size()));
  auto written = pendingFlush_.begin();
  bool whole = true;
  writtenInPart_ = false;
  for (; written != last; ++written) {
    if (auto flushed = flushObject(**written, linkRows, whole); !flushed) {
      rollBackAfterFailure();
      return writeFailed(flushed);
    }
    if (!whole) break; // it stays first, for the next write to go on with
  }
  writtenInPart_ = !whole;
  if (written != pendingFlush_.begin() || !whole) lastSaveFault_ = SaveFault::none;
  for (auto object = pendingFlush_.begin(); object != written; ++object)
    (*object)->needsFlush_ = false;
  pendingFlush_.erase(pendingFlush_.begin(), written);
  return {};
}

void ObjectContext::noteFailedRead(const foundation::Error& error) {
  ++failedReads_;
  lastReadFailure_ = ReadFailure{faultOf(SqliteDatabase::lastFailureOnThisThread()), error};
}

foundation::Status ObjectContext::writeFailed(foundation::Status failure) {
  lastSaveFault_ = faultOf(SqliteDatabase::lastFailureOnThisThread());
  return failure;
}

void ObjectContext::requeueUncommitted() {
  writtenInPart_ = false;
  keysClaimed_.assign(keysClaimed_.size(), false);
  for (ManagedObject* object : pendingFlush_)
    object->needsFlush_ = false;
  pendingFlush_.clear();
  for (ManagedObject* object : uncommitted_) {
    object->needsFlush_ = true;
    if (object->inserted_) object->rowWritten_ = false; // its row went with the transaction
    for (auto& change : object->changedColumns_)
      change.unflushed = change.uncommitted;
    for (auto& state : object->toMany_) {
      // Rows written since the last save went with the transaction; a set not written since then
      // still differs from the saved rows by exactly what it records.
      if (state && state->modified && state->flushedSinceSave) state->rewrite = true;
    }
    pendingFlush_.push_back(object);
  }
}

void ObjectContext::rollBackAfterFailure() {
  // SQLite may already have rolled back; either way the file holds the last saved state, and every
  // change since then is written again by the next flush.
  database_.rollBackIfOpen();
  requeueUncommitted();
}

bool ObjectContext::stopsEverySave(SaveFault fault) {
  switch (fault) {
  case SaveFault::noSpace:
  case SaveFault::readOnly:
  case SaveFault::diskFailing:
  case SaveFault::damaged:
  case SaveFault::moved:
    return true;
  case SaveFault::none:
  case SaveFault::busy:
  case SaveFault::changes:
    return false;
  }
  foundation::unreachable("a save fault of no known kind");
}

std::optional<ObjectContext::Refusal> ObjectContext::refusalOfSaves() const {
  if (file_ && !file_->inPlace()) return Refusal{SaveFault::moved, StoreFileWatch::movedError()};
  if (std::optional<foundation::Error> damage = integrity_ ? integrity_->damage() : std::nullopt)
    return Refusal{SaveFault::damaged,
                   foundation::Error{"The store is not written any more: " + damage->message}};
  return std::nullopt;
}

foundation::Status ObjectContext::writePendingBeyond(std::size_t objects) {
  settleSave();
  if (pendingFlush_.size() <= objects) return {};
  return flush();
}

foundation::Status ObjectContext::writePendingPart(std::size_t objects, std::size_t linkRows) {
  settleSave();
  if (pendingFlush_.empty() || objects == 0) return {};
  return flush(objects, linkRows);
}

struct ObjectContext::CommitBeside {
  enum class Stage : std::uint8_t { written, committing, committed, dropped };
  std::mutex mutex;
  std::condition_variable ended;
  Stage stage = Stage::written;
  SqliteDatabase* database;
  foundation::Status result;
  SaveFault fault = SaveFault::none;

  explicit CommitBeside(SqliteDatabase& written) : database(&written) {}

  /// Commits unless another thread has begun or the context dropped it.
  void run() {
    {
      std::lock_guard lock(mutex);
      if (stage != Stage::written) return;
      stage = Stage::committing;
    }
    foundation::Status committed = database->execute("COMMIT");
    const SaveFault failed = committed ? SaveFault::none : faultOf(SqliteDatabase::lastFailureOnThisThread());
    {
      std::lock_guard lock(mutex);
      result = std::move(committed);
      fault = failed;
      stage = Stage::committed;
    }
    ended.notify_all();
  }
};

foundation::Status ObjectContext::writeSave(const std::optional<Refusal>& refusal) {
  foundation::Status result = refusal ? foundation::Status(refusal->error) : flush();
  if (result) result = recordKeys();
  return result;
}

foundation::Status ObjectContext::save(Checkpoint checkpoint) {
  settleSave();
  if (!hasChanges()) return {};
  const std::optional<Refusal> refusal = refusalOfSaves();
  foundation::Status result = writeSave(refusal);
  database_.setAutomaticCheckpoints(checkpoint == Checkpoint::withTheSave);
  if (result) result = database_.execute("COMMIT");
  const SaveFault fault = refusal ? refusal->fault : faultOf(SqliteDatabase::lastFailureOnThisThread());
  return endSave(std::move(result), fault);
}

foundation::Expected<std::function<void()>> ObjectContext::prepareSave(Checkpoint checkpoint) {
  settleSave();
  if (!hasChanges()) return std::function<void()>{};
  const std::optional<Refusal> refusal = refusalOfSaves();
  if (foundation::Status written = writeSave(refusal); !written)
    return endSave(std::move(written),
                   refusal ? refusal->fault : faultOf(SqliteDatabase::lastFailureOnThisThread()))
        .error();
  database_.setAutomaticCheckpoints(checkpoint == Checkpoint::withTheSave);
  commitBeside_ = std::make_shared<CommitBeside>(database_);
  return std::function<void()>([commit = commitBeside_] { commit->run(); });
}

bool ObjectContext::saveCommitted() const {
  if (!commitBeside_) return true;
  std::lock_guard lock(commitBeside_->mutex);
  return commitBeside_->stage == CommitBeside::Stage::committed;
}

foundation::Status ObjectContext::endSave() {
  if (!commitBeside_) return std::exchange(endedEarly_, std::nullopt).value_or(foundation::Status{});
  const std::shared_ptr<CommitBeside> commit = std::move(commitBeside_);
  commit->run(); // here, when the thread beside has not begun it
  std::unique_lock lock(commit->mutex);
  commit->ended.wait(lock, [&commit] { return commit->stage == CommitBeside::Stage::committed; });
  return endSave(std::move(commit->result), commit->fault);
}

void ObjectContext::awaitSave() {
  if (commitBeside_) endedEarly_ = endSave();
}

bool ObjectContext::dropPreparedSave() {
  if (!commitBeside_) return false;
  bool dropped = false;
  {
    std::lock_guard lock(commitBeside_->mutex);
    if (commitBeside_->stage == CommitBeside::Stage::written) {
      commitBeside_->stage = CommitBeside::Stage::dropped;
      dropped = true;
    }
  }
  if (!dropped) {
    awaitSave();
    return false;
  }
  commitBeside_.reset();
  database_.setAutomaticCheckpoints(true);
  rollBackAfterFailure();
  endedEarly_ = foundation::Error{"The save was dropped before its commit"};
  return true;
}

foundation::Status ObjectContext::endSave(foundation::Status result, SaveFault fault) {
  database_.setAutomaticCheckpoints(true);
  if (!result) {
    lastSaveFault_ = fault;
    rollBackAfterFailure();
    // What becomes of the changes is the caller's to say: an editor keeps them for the next save,
    // a creator or an import drops them.
    if (lastSaveFault_ == SaveFault::busy)
      result = foundation::Error{"Another program is writing to the store, so nothing was written (" +
                                 result.error().message + ")"};
    foundation::log("Unresolved error " + result.error().message);
    return result;
  }
  lastSaveFault_ = SaveFault::none;
  readAhead_.reset(); // rows of the file before this commit
  separateHeld_.clear();
  savepoint_.reset();
  for (ManagedObject* object : uncommitted_) {
    object->uncommitted_ = false;
    object->separate_ = false;
    object->inserted_ = false;
    object->changedColumns_.clear();
    for (auto& state : object->toMany_) {
      if (state) state->modified = state->flushedSinceSave = false;
    }
    if (object->deleted_) identity_[object->entity_->index].erase(object->primaryKey_);
  }
  uncommitted_.clear();
  for (std::size_t entity = 0; entity < nextKeys_.size(); ++entity)
    recordedKeys_[entity] = nextKeys_[entity] - 1;
  keysClaimed_.assign(keysClaimed_.size(), false);
  return {};
}

foundation::Status ObjectContext::rollback() {
  (void)dropPreparedSave();
  if (uncommitted_.empty()) return {};
  const std::vector<ManagedObject*> dropped = uncommitted_;
  foundation::Status rolledBack = dropChangesOf(dropped);
  if (rolledBack) {
    separateHeld_.clear();
    savepoint_.reset();
  }
  return rolledBack;
}

void ObjectContext::beginSeparateWork(std::function<bool()> isTheWorks, std::string othersWait) {
  settleSave();
  if (separateWork_) foundation::programmerError("separate work inside another");
  separateWork_ = std::move(isTheWorks);
  othersWait_ = std::move(othersWait);
}

void ObjectContext::endSeparateWork() {
  settleSave();
  separateWork_ = nullptr;
  separateHeld_.clear();
  for (ManagedObject* object : uncommitted_)
    object->separate_ = false;
}

foundation::Status ObjectContext::dropSeparateWork() {
  (void)dropPreparedSave();
  std::vector<ManagedObject*> dropped;
  for (ManagedObject* object : uncommitted_)
    if (object->separate_) dropped.push_back(object);
  if (dropped.empty()) return {};
  foundation::Status droppedAll = dropChangesOf(dropped, &separateHeld_);
  if (droppedAll) separateHeld_.clear();
  return droppedAll;
}

void ObjectContext::openSavepoint() {
  settleSave();
  if (savepoint_) foundation::programmerError("a savepoint inside another");
  savepoint_.emplace();
}

foundation::Status ObjectContext::dropToSavepoint() {
  settleSave();
  if (!savepoint_) return {};
  Savepoint savepoint = std::move(*savepoint_);
  savepoint_.reset();
  std::erase_if(savepoint.changed, [](const ManagedObject* object) { return !object->uncommitted_; });
  if (savepoint.changed.empty()) return {};
  return dropChangesOf(savepoint.changed, &savepoint.held);
}

void ObjectContext::closeSavepoint() {
  savepoint_.reset();
}

foundation::Status ObjectContext::dropChangesOf(const std::vector<ManagedObject*>& dropped,
                                                HeldStates* held) {
  // The file then holds the last saved state; its rows are read before anything changes, so that a
  // read that fails keeps every change (queued again, as after any lost transaction).
  database_.rollBackIfOpen();
  struct StoredRow {
    ManagedObject* object;
    std::optional<std::vector<StoredValue>> values; ///< none: never stored, or its row is gone
  };
  std::vector<StoredRow> rows;
  rows.reserve(dropped.size());
  const auto heldFor = [held](ManagedObject* object) -> HeldState* {
    if (held == nullptr) return nullptr;
    const auto found = held->find(object);
    return found == held->end() ? nullptr : &found->second;
  };
  for (ManagedObject* object : dropped) {
    StoredRow& stored = rows.emplace_back(StoredRow{object, std::nullopt});
    if (object->inserted_ || heldFor(object) != nullptr) continue;
    const std::size_t entity = object->entity_->index;
    auto select = statements_.selectRow(entity);
    if (!select) return failedRead(select.error());
    (*select)->reset();
    (*select)->bind(1, object->primaryKey_);
    auto row = (*select)->step();
    if (!row) return failedRead(row.error());
    if (*row) {
      stored.values.emplace();
      for (std::size_t column = 0; column <= statements_.table(entity).columnProperties.size(); ++column)
        stored.values->push_back((*select)->storedColumn(static_cast<int>(column)));
    }
    (*select)->reset();
  }
  // An object given back what other work left in it is not as stored: sets that hold it stay.
  ObjectSet droppedSet;
  ObjectSet ended;
  std::vector<std::unordered_set<std::int64_t>> endedKeys(identity_.size());
  for (auto& [object, values] : rows) {
    object->needsFlush_ = false;
    if (HeldState* kept = heldFor(object)) {
      giveBack(*object, *kept);
      continue;
    }
    droppedSet.insert(object);
    object->uncommitted_ = false;
    object->separate_ = false;
    object->changedColumns_.clear();
    if (!values) {
      if (!object->deleted_) releaseValues(*object);
      object->deleted_ = true;
      object->inserted_ = false;
      object->rowWritten_ = false;
      identity_[object->entity_->index].erase(object->primaryKey_);
      ended.insert(object);
      endedKeys[object->entity_->index].insert(object->primaryKey_);
      continue;
    }
    if (object->deleted_) {
      allocateValues(*object);
      object->deleted_ = false;
    } else {
      std::ranges::fill(object->columns_, StoredValue{});
    }
    fillColumns(*object, [&values](std::size_t column) { return std::move((*values)[column]); });
    object->rowWritten_ = true;
  }
  std::erase_if(uncommitted_, [](const ManagedObject* object) { return !object->uncommitted_; });
  for (ManagedObject* object : uncommitted_)
    forgetEnded(*object, droppedSet, ended, endedKeys);
  // A set of an unchanged object may hold what the dropped changes linked to it; a set that kept
  // work changed keeps its changes, without the objects that ended.
  for (ManagedObject* object : owned_)
    for (auto& state : object->toMany_)
      if (state && !(object->uncommitted_ && state->modified)) state.reset();
  requeueUncommitted();
  readAhead_.reset();
  changeStamp_ = nextChangeStamp();
  entityStamps_.assign(entityStamps_.size(), changeStamp_);
  return {};
}

void ObjectContext::forgetEnded(ManagedObject& object, const ObjectSet& dropped, const ObjectSet& ended,
                                const std::vector<std::unordered_set<std::int64_t>>& endedKeys) {
  if (object.deleted_) return;
  const auto& properties = object.entity_->properties;
  for (std::size_t property = 0; property < properties.size(); ++property) {
    const ModelProperty& description = properties[property];
    if (description.description.isAttribute() || description.storage != PropertyStorage::column) continue;
    const auto key = object.columns_[property].integer();
    if (!key || !endedKeys[description.destinationEntity].contains(*key)) continue;
    object.columns_[property] = StoredValue{};
    if (object.changedColumns_.empty()) object.changedColumns_.resize(properties.size());
    object.changedColumns_[property] = {true, true};
  }
  for (auto& state : object.toMany_) {
    if (!state || !state->modified) continue;
    // Links to an object that takes its stored values again go with its changes: the set is read
    // again as stored, as the object's own side is.
    const auto restored = [&](const ManagedObject* member) {
      return dropped.contains(member) && !ended.contains(member);
    };
    if (std::ranges::any_of(state->members, restored) || std::ranges::any_of(state->removed, restored)) {
      state.reset();
      continue;
    }
    const auto isEnded = [&ended](const ManagedObject* member) { return ended.contains(member); };
    if (std::ranges::none_of(state->members, isEnded) && std::ranges::none_of(state->removed, isEnded))
      continue;
    std::erase_if(state->members, isEnded);
    std::erase_if(state->index, isEnded);
    std::erase_if(state->removed, isEnded);
    state->rewrite = true;
  }
}

// ---- Fetching ----------------------------------------------------------------------------------

foundation::Expected<std::vector<ManagedObject*>> ObjectContext::fetch(const FetchRequest& request) {
  settleSave();
  const ModelEntity* entity = model_.entityNamed(request.entityName);
  if (entity) ++entityFetches_[entity->index];
  auto objects = fetchMatching(request);
  if (!objects) {
    noteFailedRead(objects.error());
    return objects;
  }
  for (const PropertyKey& key : request.prefetchedRelationships) {
    auto index = entity ? key.resolve(*entity) : std::nullopt;
    if (!index || entity->properties[*index].description.isAttribute()) {
      foundation::programmerError("Fetch of " + request.entityName + " prefetching unknown relationship \"" +
                                  key.description() + "\"");
      continue;
    }
    if (auto read = prefetch(*objects, *index); !read) {
      // Nothing changed: each object reads the relationship on first use, which reports a failure
      // as it would without the prefetch.
      continue;
    }
  }
  return objects;
}

ObjectContext::FetchSql ObjectContext::fetchSql(const ModelEntity& entity,
                                                const FetchRequest& request) const {
  FetchSql fetch;
  if (request.predicate) {
    SqlCondition condition = request.predicate->sql(entity);
    fetch.where = " WHERE " + (request.keysAfter ? "(" + condition.text + ")" : condition.text);
    fetch.values = std::move(condition.values);
  }
  if (request.keysAfter) {
    fetch.where += fetch.where.empty() ? " WHERE \"Z_PK\" > ?" : " AND \"Z_PK\" > ?";
    fetch.values.emplace_back(std::in_place_type<std::int64_t>, *request.keysAfter);
  }
  const EntityTableSql& table = statements_.table(entity.index);
  fetch.orderBy = " ORDER BY ";
  for (const auto& sort : request.sortDescriptors) {
    auto index = sort.key.resolve(entity);
    if (!index || entity.properties[*index].storage != PropertyStorage::column) {
      foundation::programmerError("Fetch of " + entity.name + " sorted by unknown key \"" +
                                  sort.key.description() + "\"");
      continue;
    }
    fetch.orderBy +=
        quotedIdentifier(entity.properties[*index].name()) + (sort.ascending ? " ASC, " : " DESC, ");
    const auto column = std::ranges::find(table.columnProperties, *index) - table.columnProperties.begin();
    fetch.order.push_back({static_cast<int>(column) + 1, sort.ascending});
  }
  fetch.orderBy += "\"Z_PK\"";
  return fetch;
}

foundation::Expected<std::vector<ManagedObject*>> ObjectContext::fetchMatching(const FetchRequest& request) {
  const ModelEntity* entity = model_.entityNamed(request.entityName);
  if (!entity) {
    foundation::programmerError("Fetch of unknown entity \"" + request.entityName + "\"");
    return std::vector<ManagedObject*>{};
  }
  // Written first: the flush may move new objects to other keys (see claimKeys), and the
  // predicate names objects by their keys.
  if (auto written = flush(); !written) return written.error();
  FetchSql fetch = fetchSql(*entity, request);
  const EntityTableSql& table = statements_.table(entity->index);
  std::string sql = fetch.where;
  std::vector<SqlValue>& values = fetch.values;
  // Rows read ahead while the file is as it was hold every object as memory does (see
  // readAheadIsCurrent), so they answer whatever is in memory.
  if (readAhead_ && !request.fetchLimit) {
    if (auto rows = rowsReadAhead({.sql = table.select + sql, .values = values, .order = fetch.order}))
      return materializeReadAhead(entity->index, std::move(*rows));
  }
  // A context that has read none of the entity's objects reads every row at once, sorted here:
  // SQLite would copy every column of every row into its sorter and read them all back.
  if (identity_[entity->index].empty() && !request.fetchLimit)
    return materializeSorted(entity->index, table.select + sql, values, fetch.order);
  // With objects of the entity in memory, the keys come first, and only rows not yet in memory are
  // read whole. All of them are sorted here, by the values the objects hold: sorting the keys,
  // SQLite would copy a long text (a name from a file) into its sorter and read it back.
  if (!identity_[entity->index].empty() && !request.fetchLimit && !fetch.order.empty()) {
    auto objects = objectsByKey(entity->index, table.selectKeys + sql, values);
    if (!objects) return objects;
    return inOrder(entity->index, std::move(*objects), fetch.order);
  }
  sql += fetch.orderBy;
  if (request.fetchLimit) {
    sql += " LIMIT ?";
    values.emplace_back(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(*request.fetchLimit));
  }
  if (identity_[entity->index].empty()) return materializeAll(entity->index, table.select + sql, values);
  return objectsByKey(entity->index, table.selectKeys + sql, values);
}

std::size_t ObjectContext::releaseCachedPages() {
  const auto cacheBytes = [handle = database_.handle()] {
    int used = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
  };
  const int before = cacheBytes();
  sqlite3_db_release_memory(database_.handle());
  return static_cast<std::size_t>(std::max(0, before - cacheBytes()));
}

void ObjectContext::readAhead(const std::vector<FetchRequest>& requests, ReadAhead::Opener open) {
  settleSave();
  readAhead_.reset();
  // Read before the thread begins: any commit from now on shows in them.
  auto version = database_.dataVersion();
  if (!version) return; // nothing to tell a changed file by: every fetch reads as it would
  std::vector<ReadAhead::Read> reads;
  const auto add = [&reads](ReadAhead::Read read) {
    const bool listed = std::ranges::any_of(reads, [&](const ReadAhead::Read& other) {
      return other.sql == read.sql && other.values == read.values && other.order == read.order;
    });
    if (!listed) reads.push_back(std::move(read));
  };
  for (const FetchRequest& request : requests)
    for (ReadAhead::Read& read : readsOf(request))
      add(std::move(read));
  readAheadCommits_ = database_.commitCount();
  readAheadVersion_ = *version;
  readAheadReads_ = reads.size();
  readAhead_ = std::make_unique<ReadAhead>(std::move(open), std::move(reads));
}

std::vector<ReadAhead::Read> ObjectContext::readsOf(const FetchRequest& request) const {
  const ModelEntity* entity = model_.entityNamed(request.entityName);
  if (!entity || request.fetchLimit) return {};
  std::vector<ReadAhead::Read> reads{fetchRead(*entity, request)};
  // What its prefetches read, right after it: they follow the fetch.
  for (const PropertyKey& key : request.prefetchedRelationships) {
    auto index = key.resolve(*entity);
    if (!index || entity->properties[*index].description.isAttribute()) continue;
    const ModelProperty& relationship = entity->properties[*index];
    reads.push_back(relationship.description.isToOne() ? everyRowRead(relationship.destinationEntity)
                                                       : membersRead(relationship));
  }
  return reads;
}

bool ObjectContext::awaitRowsReadAhead(const FetchRequest& request, std::chrono::microseconds most) {
  settleSave();
  // Rows that no longer answer are not taken, so there is nothing to wait for.
  if (!readAhead_ || !readAheadIsCurrent()) return true;
  const auto until = std::chrono::steady_clock::now() + most;
  for (const ReadAhead::Read& wanted : readsOf(request)) {
    const std::optional<std::size_t> read = readAheadIndex(wanted);
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(until - std::chrono::steady_clock::now());
    if (read && !readAhead_->awaitRead(*read, std::max(left, std::chrono::microseconds{0}))) return false;
  }
  return true;
}

ReadAhead::RowShape ObjectContext::rowShape(std::size_t entity, std::size_t extraColumns) const {
  const ModelEntity& description = model_.entity(entity);
  ReadAhead::RowShape shape{.properties = description.properties.size(), .extraColumns = extraColumns};
  for (const std::size_t property : statements_.table(entity).columnProperties) {
    const PropertyDescription& column = description.properties[property].description;
    shape.targets.push_back(
        {.property = property,
         .attribute = column.isAttribute() ? std::optional(column.attributeType) : std::nullopt});
  }
  return shape;
}

ReadAhead::Read ObjectContext::fetchRead(const ModelEntity& entity, const FetchRequest& request) const {
  FetchSql fetch = fetchSql(entity, request);
  return {.sql = statements_.table(entity.index).select + fetch.where,
          .values = std::move(fetch.values),
          .order = std::move(fetch.order),
          .shape = rowShape(entity.index, 0)};
}

ReadAhead::Read ObjectContext::everyRowRead(std::size_t entity) const {
  return {.sql = statements_.table(entity).select, .shape = rowShape(entity, 0)};
}

ReadAhead::Read ObjectContext::membersRead(const ModelProperty& relationship) const {
  const std::size_t destination = relationship.destinationEntity;
  const EntityTableSql& table = statements_.table(destination);
  if (relationship.storage == PropertyStorage::inverseColumn) {
    // The rows that name an owner, in key order.
    const ModelProperty& inverse = model_.entity(destination).properties[relationship.inverse];
    return {.sql = table.select + " WHERE " + quotedIdentifier(inverse.name()) + " IS NOT NULL",
            .shape = rowShape(destination, 0)};
  }
  // Every link row with its member's row, its owner and its position, by owner and position.
  const std::string link = quotedIdentifier(relationship.linkTable);
  const std::string members = quotedIdentifier(model_.entity(destination).name);
  const int ownerColumn = static_cast<int>(table.columnProperties.size()) + 1;
  return {.sql = "SELECT " + table.columns + ", " + link + ".\"Z_OWNER\", " + link + ".\"Z_POSITION\" FROM " +
                 members + " JOIN " + link + " ON " + link + ".\"Z_MEMBER\" = " + members + ".\"Z_PK\"",
          .order = {{ownerColumn, true}, {ownerColumn + 1, true}},
          .shape = rowShape(destination, 2)};
}

bool ObjectContext::readAheadIsCurrent() {
  // An open transaction holds writes the other connection cannot see.
  if (!uncommitted_.empty() || database_.inTransaction() || database_.commitCount() != readAheadCommits_)
    return false;
  auto version = database_.dataVersion();
  return version && *version == readAheadVersion_;
}

std::optional<std::size_t> ObjectContext::readAheadIndex(const ReadAhead::Read& wanted) const {
  const auto& reads = readAhead_->reads();
  const auto read = std::ranges::find_if(reads, [&](const ReadAhead::Read& candidate) {
    return candidate.sql == wanted.sql && candidate.values == wanted.values &&
           candidate.order == wanted.order;
  });
  if (read == reads.end()) return std::nullopt;
  return static_cast<std::size_t>(read - reads.begin());
}

std::optional<ReadAhead::Rows> ObjectContext::rowsReadAhead(const ReadAhead::Read& wanted) {
  if (!readAhead_) return std::nullopt;
  const std::optional<std::size_t> read = readAheadIndex(wanted);
  if (!read) return std::nullopt;
  if (!readAheadIsCurrent()) {
    readAhead_.reset();
    return std::nullopt;
  }
  return readAhead_->take(*read);
}

std::vector<ManagedObject*> ObjectContext::materializeReadAhead(std::size_t entity, ReadAhead::Rows rows) {
  ++readAheadFetches_;
  const bool adopt = identity_[entity].empty(); // else the rows of objects in memory are not kept
  std::vector<ManagedObject*> objects;
  objects.reserve(rows.order.size());
  identity_[entity].reserve(identity_[entity].size() + rows.order.size());
  for (const std::size_t position : rows.order) {
    if (ManagedObject* object = objectOfRow(entity, rows, position, adopt)) objects.push_back(object);
  }
  finishTaking(std::move(rows), adopt);
  return objects;
}

ManagedObject* ObjectContext::objectOfRow(std::size_t entity, ReadAhead::Rows& rows, std::size_t row,
                                          bool adopt) {
  // As materializeWith: an object in memory is the truth.
  std::span<StoredValue> values = rows.values.row(row);
  const std::int64_t key = rows.keys[row];
  auto [slot, added] = identity_[entity].try_emplace(key, nullptr);
  if (!added) {
    if (adopt) std::destroy(values.begin(), values.end()); // nothing keeps them
    return slot->second->deleted_ ? nullptr : slot->second;
  }
  ManagedObject* object = makeObject(model_.entity(entity), key, adopt ? values : std::span<StoredValue>{});
  if (!adopt) std::ranges::move(values, object->columns_.begin());
  slot->second = object;
  object->rowWritten_ = true;
  return object;
}

void ObjectContext::finishTaking(ReadAhead::Rows rows, bool adopted) {
  if (adopted) adoptedRows_.push_back(rows.values.release());
  if (readAhead_) readAhead_->discard(std::move(rows));
}

foundation::Expected<std::vector<ManagedObject*>>
ObjectContext::materializeSorted(std::size_t entity, const std::string& sql,
                                 const std::vector<SqlValue>& values, const std::vector<RowOrder>& order) {
  auto objects = materializeAll(entity, sql, values);
  if (!objects) return objects;
  return inOrder(entity, std::move(*objects), order);
}

std::vector<ManagedObject*> ObjectContext::inOrder(std::size_t entity, std::vector<ManagedObject*> objects,
                                                   const std::vector<RowOrder>& order) const {
  // Compared where the objects hold their values: a copy of a long text would cost more than the sort.
  const std::vector<std::size_t>& columns = statements_.table(entity).columnProperties;
  const auto stored = [&](std::size_t object, std::size_t sort) -> const StoredValue& {
    return objects[object]->columns_[columns[static_cast<std::size_t>(order[sort].column - 1)]];
  };
  const auto key = [&](std::size_t object) { return objects[object]->primaryKey_; };
  std::vector<ManagedObject*> sorted;
  sorted.reserve(objects.size());
  for (const std::size_t position : positionsInOrder(objects.size(), order, stored, key))
    sorted.push_back(objects[position]);
  return sorted;
}

foundation::Expected<std::vector<ManagedObject*>>
ObjectContext::objectsByKey(std::size_t entity, const std::string& sql, const std::vector<SqlValue>& values) {
  // The keys in the fetch's order, then one statement for the rows not in memory.
  std::vector<std::int64_t> keys;
  std::string missing;
  auto read = database_.forEachRow(sql, values, [&](const SqliteStatement& row) {
    std::int64_t key = std::get<std::int64_t>(row.column(0));
    keys.push_back(key);
    if (!existingObject(entity, key)) missing += (missing.empty() ? "[" : ",") + std::to_string(key);
  });
  if (!read) return failedRead(read.error());
  if (!missing.empty()) {
    auto rows = materializeAll(entity, statements_.table(entity).selectByKeys, {missing + "]"});
    if (!rows) return rows.error();
  }
  std::vector<ManagedObject*> objects;
  objects.reserve(keys.size());
  for (std::int64_t key : keys) {
    // A row another writer removed between the two statements is left out.
    ManagedObject* object = existingObject(entity, key);
    if (object && !object->deleted_) objects.push_back(object);
  }
  return objects;
}

// ---- Self-check --------------------------------------------------------------------------------

bool ObjectContext::sidesAgree(const ManagedObject& object) const {
  const auto& properties = object.entity_->properties;
  for (std::size_t property = 0; property < properties.size(); ++property) {
    const ModelProperty& description = properties[property];
    if (description.description.isAttribute()) continue;
    std::vector<const ManagedObject*> related;
    if (description.description.isToOne()) {
      const auto key = object.columns_[property].integer();
      const ManagedObject* target = key ? existingObject(description.destinationEntity, *key) : nullptr;
      if (target) related.push_back(target);
    } else if (const auto& state = setOf(object, property)) {
      if (state->index.size() != state->members.size()) return false;
      related.assign(state->members.begin(), state->members.end());
    }
    for (const ManagedObject* other : related) {
      if (other->deleted_) return false;
      const auto& inverse = other->entity_->properties[description.inverse];
      if (inverse.description.isToOne()) {
        const auto back = other->columns_[description.inverse].integer();
        if (!back || *back != object.primaryKey_) return false;
      } else if (const auto& otherState = setOf(*other, description.inverse)) {
        if (!otherState->index.contains(const_cast<ManagedObject*>(&object))) return false;
      }
    }
  }
  return true;
}

bool ObjectContext::isConsistent() const {
  for (std::size_t entity = 0; entity < identity_.size(); ++entity) {
    for (const auto& [key, object] : identity_[entity]) {
      if (object->primaryKey_ != key || object->entity_->index != entity || object->context_ != this)
        return false;
      if (object->deleted_) {
        if (!object->columns_.empty() || !object->toMany_.empty() || !object->uncommitted_) return false;
        continue;
      }
      if (!sidesAgree(*object)) return false;
    }
  }
  auto flagged = [](const std::vector<ManagedObject*>& list, bool ManagedObject::*flag) {
    return std::all_of(list.begin(), list.end(), [&](const ManagedObject* object) { return object->*flag; });
  };
  return flagged(pendingFlush_, &ManagedObject::needsFlush_) &&
         flagged(uncommitted_, &ManagedObject::uncommitted_);
}

} // namespace platform::store
