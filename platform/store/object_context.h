#pragma once

// The one context of a store: it owns every object it has read or inserted (one object per row,
// kept until the context ends, so handles never dangle), keeps both sides of each relationship in
// step, and saves all changes at once.
//
// How changes reach the file: the objects in memory are the truth. Before a fetch, changed objects
// are written into an open SQLite transaction, so fetches see unsaved inserts, changes and
// deletions; `save()` writes the rest and commits. A failed save rolls the transaction back and
// keeps every change in memory, so a later save writes them all again.
//
// Loading a relationship never writes, so it works while the file cannot be written (another
// connection holds the write lock, the file is read-only): a link-table set is read as stored,
// since only its loaded form is ever changed; a set kept in its members' to-one column is read as
// stored and corrected by the objects in memory. A relationship change or deletion that needs a
// set that cannot be read at all is refused before anything changes, and returns the error.

#include "platform/foundation/assert.h"
#include "platform/foundation/expected.h"
#include "platform/store/fetch_request.h"
#include "platform/store/integrity_check.h"
#include "platform/store/managed_object.h"
#include "platform/store/managed_object_model.h"
#include "platform/store/read_ahead.h"
#include "platform/store/row_order.h"
#include "platform/store/row_statements.h"
#include "platform/store/row_values.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/store_file_watch.h"
#include "platform/store/store_schema.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::store {

class ObjectContext {
public:
  ObjectContext(SqliteDatabase& database, const ManagedObjectModel& model);
  ~ObjectContext();
  ObjectContext(const ObjectContext&) = delete;
  ObjectContext& operator=(const ObjectContext&) = delete;

  const ManagedObjectModel& model() const { return model_; }

  /// Reads the next primary key of every entity: past every stored row and every key a saved
  /// change ever used, so that keys are never reused. The container calls it once at open; each
  /// write transaction checks the keys again (another store may share the file).
  [[nodiscard]] foundation::Status readKeys();

  /// A new object of the entity, with the model defaults. The name must be one of the model's.
  ManagedObject* insertObject(std::string_view entityName);
  template <class T>
  T* insert() {
    return static_cast<T*>(insertObject(T::entityName()));
  }

  /// Deletes `object` and applies the delete rules of its relationships: nullify unlinks, cascade
  /// deletes the related objects too, deny refuses the whole deletion (nothing changes) while the
  /// relationship holds an object that is not itself being deleted. Only a deny rule can refuse;
  /// a refusal is also logged.
  foundation::Status deleteObject(ManagedObject* object);

  bool hasChanges() const { return !uncommitted_.empty(); }
  /// Moves on with every change to an object (an insert, a value, a relationship, a deletion),
  /// saved or not, and no two contexts share one: what was worked out from the objects at one
  /// stamp still holds while the stamp is the same.
  std::uint64_t changeStamp() const { return changeStamp_; }
  /// The stamp of the last change to an object of `entity` (of this model): what was worked out
  /// from that entity's objects alone still holds while it is the same.
  std::uint64_t changeStamp(const ModelEntity& entity) const { return entityStamps_[entity.index]; }
  /// Writes every change in one transaction. On failure logs "Unresolved error " and the error,
  /// keeps the changes and returns the error. Does nothing when there are no changes. A store that
  /// another writer holds is not waited for long: the save fails (its error says why) and the
  /// changes wait for the next save, so that the window keeps answering meanwhile.
  ///
  /// A save of many changes writes a long write-ahead log, which SQLite copies into the file as the
  /// commit ends (its checkpoint), as long again: `later` leaves that copy to the container's
  /// `checkpointInBackground`, so that work saved across turns of the main queue never waits for it.
  /// What the save stored is stored either way; the next save or the store's closing copies it when
  /// no checkpoint does, and while a copy is asked for the saves leave the log to it (see
  /// SqliteDatabase::leaveLogToCopy).
  enum class Checkpoint : std::uint8_t { withTheSave, later };
  [[nodiscard]] foundation::Status save(Checkpoint checkpoint = Checkpoint::withTheSave);
  /// `save` in three steps, so that its commit (SQLite writing the last pages and its log's sums,
  /// then waiting for the disk: tens of milliseconds after an import) runs on a thread beside the
  /// window's: this writes every change into the open transaction and gives the commit, which the
  /// caller runs once on any thread; `endSave` then gives what `save` would have. No commit (an empty
  /// function) when there is nothing to save; a write that fails ends the save as `save` does. Until
  /// the save has ended, whatever else uses the context on its own thread (a fetch, a change, a
  /// relationship read, a save, a drop) ends it first: it runs the commit itself when the thread
  /// beside has not begun it and waits while it runs, except that a drop of the separate work or of
  /// every change drops a commit not yet begun (and then its transaction) rather than run it.
  [[nodiscard]] foundation::Expected<std::function<void()>>
  prepareSave(Checkpoint checkpoint = Checkpoint::withTheSave);
  /// Ends the prepared save (running its commit here when it has not begun, waiting while it runs)
  /// and gives its result; once other use ended it first, gives that result, once. None to end: ok.
  [[nodiscard]] foundation::Status endSave();
  /// A prepared save has not ended yet.
  bool saveUnderWay() const { return static_cast<bool>(commitBeside_); }
  /// Whether the prepared save's commit, run beside, has ended, so that `endSave` waits for nothing.
  bool saveCommitted() const;
  /// Ends the prepared save, keeping its result for `endSave`: for work that uses the connection
  /// itself (the container's copy of the log).
  void awaitSave();
  /// Drops the prepared save when its commit has not begun (its transaction rolled back, every
  /// change kept, queued again, as after a failed save; `endSave` then gives why); otherwise ends it
  /// as `awaitSave` does. True when dropped.
  bool dropPreparedSave();
  /// Writes the unsaved changes into the open transaction, without committing, once more than
  /// `objects` objects wait to be written: work of many changes across turns writes them as it goes,
  /// rather than all at once at the next fetch or save. A failed write keeps the changes, as a
  /// failed save does, and gives the error.
  [[nodiscard]] foundation::Status writePendingBeyond(std::size_t objects);
  /// Writes the first `objects` of the unsaved changes waiting to be written into the open
  /// transaction, in the order a whole write takes them, and of their to-many sets `linkRows` rows
  /// at most: work that left many changes writes them over several turns rather than in one, an
  /// object whose set gained thousands of members (a class's list of 10,000 spells) included. A
  /// failed write keeps the changes, as a failed save does.
  [[nodiscard]] foundation::Status writePendingPart(std::size_t objects, std::size_t linkRows = SIZE_MAX);
  /// The last `writePendingPart` stopped inside an object's set: the rest of its rows wait.
  bool writtenInPart() const { return writtenInPart_ && !pendingFlush_.empty(); }
  /// How many objects' changes wait to be written.
  std::size_t pendingWriteCount() const { return pendingFlush_.size(); }
  /// What stopped a write to the file: the store as a whole (no space left, a read-only file or
  /// medium, a failing disk, damage, its file moved from its path or replaced there), another
  /// writer holding it, or the changes themselves.
  enum class SaveFault : std::uint8_t { none, noSpace, readOnly, diskFailing, damaged, moved, busy, changes };
  /// The fault of the last write that failed, a save or the writing of unsaved changes that a fetch
  /// needs; none once a write succeeds.
  SaveFault lastSaveFault() const { return lastSaveFault_; }
  /// Whether no later write can escape `fault` either until the user mends the store, so that work
  /// of many saves stops at the first one. The one test of a store that takes no write.
  static bool stopsEverySave(SaveFault fault);
  /// Drops every unsaved change: inserted objects end as deleted ones (their handles stay valid),
  /// and every other changed or deleted object takes its stored values again; sets are read again
  /// on first use. For work that was refused as a whole and told the user nothing of it was saved,
  /// so that no later save writes part of it. Changes an earlier failed save kept go too, so such
  /// work begins with none. A stored row that cannot be read gives the error, and every change is
  /// then kept.
  [[nodiscard]] foundation::Status rollback();
  /// Work of many turns that is stored whole or not at all while other work changes and saves
  /// between its turns (an import): while `isTheWorks` says yes, each object changed becomes the
  /// work's, so that `dropSeparateWork` can drop its changes alone. A save stores everything, the
  /// work's own too: whether the caller saves while the work runs is the caller's to decide
  /// (`inOtherWork`). One at a time; `endSeparateWork` ends it, its objects then as any other.
  /// Meanwhile an object is changed by the work that changed it first: other work's change to an
  /// object of the separate work is refused with `othersWait` (a deletion stands), and an object
  /// that other work changed and did not store becomes the separate work's with what other work
  /// left in it kept aside, which a drop gives it back.
  void beginSeparateWork(std::function<bool()> isTheWorks,
                         std::string othersWait = "it is changed by work not stored yet");
  void endSeparateWork();
  bool hasSeparateWork() const { return static_cast<bool>(separateWork_); }
  /// Separate work is open and what runs now is not of it.
  bool inOtherWork() const { return separateWork_ && !separateWork_(); }
  /// Drops the separate work's unsaved changes, as `rollback` drops every change, and keeps every
  /// other change, written again at the next write; the separate work goes on (now with none). An
  /// object the separate work took from other work gets what other work left in it again. A link of
  /// other work to an object the work made goes with the object. A stored row that cannot be read
  /// gives the error, and every change is then kept.
  [[nodiscard]] foundation::Status dropSeparateWork();
  /// Changes that may be dropped alone, later changes of the thread kept apart from the unsaved ones
  /// before them (one user action's, whatever waits unsaved): `dropToSavepoint` gives every object
  /// changed since `openSavepoint` what it held then (its stored values, or what unsaved changes it
  /// had), as `rollback` would for work that began with none; `closeSavepoint` keeps the changes. A
  /// save closes it too. One at a time.
  void openSavepoint();
  [[nodiscard]] foundation::Status dropToSavepoint();
  void closeSavepoint();
  /// From now on a save fails, keeping its changes, once `check` has found the file damaged.
  void refuseSavesOnDamage(const IntegrityCheck& check) { integrity_ = &check; }
  /// From now on a save fails, keeping its changes, once `file` is no longer in place.
  void refuseSavesOnceMoved(StoreFileWatch& file) { file_ = &file; }

  /// The matching objects, unsaved changes included. Unsaved changes that cannot be written to
  /// the open transaction, or rows that cannot be read (a locked, failing or damaged file), give
  /// an error rather than a result that would miss them. An unknown entity, a sort key the entity
  /// cannot sort by, or a bad predicate is a bug: it stops a debug build; a release build logs it
  /// and gets no objects (for a bad sort key, the objects without that order).
  foundation::Expected<std::vector<ManagedObject*>> fetch(const FetchRequest& request);
  /// Starts reading, on a thread of its own through the read-only connection `open` gives, the rows
  /// that the fetches among `requests` that read every matching row (no fetch limit) will ask for.
  /// Such a fetch then takes those rows rather than reading them, while the file is as it was when
  /// this began (no commit since, by this connection or another, and no unsaved change); otherwise,
  /// or when the thread failed or has not come to them yet, it reads as it would without. So do
  /// the prefetches the requests name. Replaces the rows of an earlier call.
  void readAhead(const std::vector<FetchRequest>& requests, ReadAhead::Opener open);
  /// Waits at most `most` while the thread reading ahead has still to read, or is reading, rows
  /// that `request`'s fetch or its prefetches would take; gives whether that fetch would now
  /// wait for none. Work that must not hold the main thread asks first, and comes back later.
  bool awaitRowsReadAhead(const FetchRequest& request, std::chrono::microseconds most);
  /// Drops the rows read ahead that no fetch took, and stops reading more.
  void endReadAhead() { readAhead_.reset(); }
  /// Frees the pages its connection's page cache holds unused: after work that read much of the
  /// file once (every object of a kind loaded), they would stay for as long as the program runs.
  /// Gives the bytes the cache let go of.
  std::size_t releaseCachedPages();
  /// Waits until the rows asked for by `readAhead` are read (tests: a fetch never needs to).
  void awaitReadAhead() {
    if (readAhead_) readAhead_->awaitReads();
  }
  /// How many fetches took rows read ahead rather than reading them.
  std::uint64_t readAheadFetchCount() const { return readAheadFetches_; }
  /// How many fetches of `entity` it has run: work that looks its objects up once an item shows a
  /// count that grows with its items.
  std::uint64_t fetchCount(const ModelEntity& entity) const { return entityFetches_[entity.index]; }
  /// How many objects of `entity` it holds, read or inserted: work that must not read a whole kind
  /// in one turn reads a part a turn.
  std::size_t objectCount(const ModelEntity& entity) const { return identity_[entity.index].size(); }
  /// How many times a row of `entity` was written (inserted or updated) into the file's
  /// transaction: work that writes a long text writes it once.
  std::uint64_t rowWriteCount(const ModelEntity& entity) const { return entityRowWrites_[entity.index]; }
  /// How many rows of to-many sets were written or removed in the file's transaction: work that
  /// links thousands writes them a part a turn.
  std::uint64_t linkRowWriteCount() const { return linkRowWrites_; }
  /// How many reads the last `readAhead` asked for: one per request, and one per relationship
  /// prefetched that another does not read already.
  std::size_t readAheadReadCount() const { return readAheadReads_; }
  /// Reads the relationship `property` of every object in `objects` (all of one entity) that has
  /// not read it yet, in one statement: the related objects of a to-one, the members of a to-many.
  /// Afterwards it answers as if each object had read it on first use; objects already in memory
  /// are never read again, so unsaved changes stay. A read that fails changes nothing (each object
  /// then reads it on first use) and gives the error.
  foundation::Status prefetch(const std::vector<ManagedObject*>& objects, std::size_t property);
  /// How many reads have failed so far: fetches, and relationships read on first use. A screen
  /// whose rows come through layers that turn a failed read into no rows compares it before and
  /// after reading, so that it can say the list could not be read rather than show it empty.
  std::uint64_t failedReadCount() const { return failedReads_; }
  /// What stopped the last read that failed, as `lastSaveFault` tells a write's (a fetch that could
  /// not write the unsaved changes it needs gives that write's fault), and its error; none before
  /// any read failed. Work of many reads stops at one that no later read can escape either.
  struct ReadFailure {
    SaveFault fault;
    foundation::Error error;
  };
  const std::optional<ReadFailure>& lastReadFailure() const { return lastReadFailure_; }
  template <class T>
  foundation::Expected<std::vector<T*>> fetch(const FetchRequest& request) {
    if (request.entityName != T::entityName()) {
      foundation::programmerError("fetch of one entity into another's class");
      return std::vector<T*>{};
    }
    auto objects = fetch(request);
    if (!objects) return objects.error();
    std::vector<T*> typed;
    typed.reserve(objects->size());
    for (ManagedObject* object : *objects)
      typed.push_back(static_cast<T*>(object));
    return typed;
  }

  /// Self-check for tests: the identity map, the relationship sides and the deleted objects obey
  /// the invariants stated in managed_object.h.
  bool isConsistent() const;

private:
  friend class ManagedObject;
  using ToManyState = ManagedObject::ToManyState;

  using ObjectSet = std::unordered_set<const ManagedObject*>;
  /// The sets a prefetch reads, by their owners' keys.
  using StatesByOwner = std::pmr::unordered_map<std::int64_t, ToManyState*>;
  /// What an object held when work that may be dropped alone first changed it, the object then
  /// holding unsaved changes of other work: a drop gives it this again rather than its stored row.
  struct HeldState {
    std::vector<StoredValue> columns;
    std::vector<ManagedObject::ColumnChange> changedColumns;
    std::vector<std::unique_ptr<ToManyState>> sets;
    bool inserted = false;
    bool separate = false;
  };
  using HeldStates = std::unordered_map<ManagedObject*, HeldState>;

  /// A new object without its row, whose values go in `columns` (by property index) when given, or
  /// else in the context's memory, all NULL.
  ManagedObject* makeObject(const ModelEntity& entity, std::int64_t key, std::span<StoredValue> columns = {});
  void releaseValues(ManagedObject& object);
  ManagedObject* existingObject(std::size_t entity, std::int64_t key) const;
  foundation::Expected<ManagedObject*> object(std::size_t entity, std::int64_t key);
  ManagedObject* materialize(std::size_t entity, const SqliteStatement& row);
  template <class ColumnValue>
  ManagedObject* materializeWith(std::size_t entity, std::int64_t key, const ColumnValue& columnValue);
  foundation::Expected<std::vector<ManagedObject*>> objectsByKey(std::size_t entity, const std::string& sql,
                                                                 const std::vector<SqlValue>& values);
  foundation::Expected<std::vector<ManagedObject*>> materializeAll(std::size_t entity, const std::string& sql,
                                                                   const std::vector<SqlValue>& values);
  foundation::Expected<std::vector<ManagedObject*>> materializeRows(std::size_t entity,
                                                                    SqliteStatement& rows);
  foundation::Expected<std::vector<ManagedObject*>> materializeSorted(std::size_t entity,
                                                                      const std::string& sql,
                                                                      const std::vector<SqlValue>& values,
                                                                      const std::vector<RowOrder>& order);
  /// `objects` in `order`, then by key, as SQLite's `ORDER BY` over their rows would give them.
  std::vector<ManagedObject*> inOrder(std::size_t entity, std::vector<ManagedObject*> objects,
                                      const std::vector<RowOrder>& order) const;
  std::int64_t nextKey(std::size_t entity);
  foundation::Expected<std::int64_t> largestStoredKey(std::size_t entity);
  foundation::Status claimKeys();
  void replaceKeys(const std::vector<std::unordered_map<std::int64_t, std::int64_t>>& replaced);
  foundation::Status recordKeys();
  foundation::Error failedRead(foundation::Error error);
  /// Counts a read that failed with `error` and keeps what stopped it.
  void noteFailedRead(const foundation::Error& error);
  foundation::Expected<std::vector<ManagedObject*>> fetchMatching(const FetchRequest& request);
  /// What a fetch of `entity` reads: its condition (" WHERE ...", or empty), the values bound to it
  /// and the columns it sorts by.
  struct FetchSql {
    std::string where;
    std::vector<SqlValue> values;
    std::vector<RowOrder> order;
    std::string orderBy; ///< " ORDER BY ..., "Z_PK""
  };
  FetchSql fetchSql(const ModelEntity& entity, const FetchRequest& request) const;
  // What the fetches and prefetches read ahead: a fetch's rows, every row of an entity, and the
  // rows of a to-many relationship for every owner.
  ReadAhead::RowShape rowShape(std::size_t entity, std::size_t extraColumns) const;
  ReadAhead::Read fetchRead(const ModelEntity& entity, const FetchRequest& request) const;
  /// What `request`'s fetch and its prefetches would take of rows read ahead; none for a fetch with
  /// a limit or of an unknown entity.
  std::vector<ReadAhead::Read> readsOf(const FetchRequest& request) const;
  ReadAhead::Read everyRowRead(std::size_t entity) const;
  ReadAhead::Read membersRead(const ModelProperty& relationship) const;
  /// The rows read ahead for `wanted`, once.
  /// The set of to-many `property` of `object`.
  std::unique_ptr<ManagedObject::ToManyState>& setOf(ManagedObject& object, std::size_t property) const {
    return object.toMany_[setSlots_[object.entity_->index][property]];
  }
  const std::unique_ptr<ManagedObject::ToManyState>& setOf(const ManagedObject& object,
                                                           std::size_t property) const {
    return object.toMany_[setSlots_[object.entity_->index][property]];
  }
  std::optional<ReadAhead::Rows> rowsReadAhead(const ReadAhead::Read& wanted);
  /// Where `wanted` is among the reads of `readAhead_` (which must be), if it is.
  std::optional<std::size_t> readAheadIndex(const ReadAhead::Read& wanted) const;
  bool readAheadIsCurrent();
  std::vector<ManagedObject*> materializeReadAhead(std::size_t entity, ReadAhead::Rows rows);
  /// The object of row `row` of `rows` (of `entity`): the one in memory (none when deleted), or
  /// one made from the row's values. `adopt` (only when every row is taken once): a new object
  /// keeps its values where they lie, and the context the rows' memory (see finishTaking).
  ManagedObject* objectOfRow(std::size_t entity, ReadAhead::Rows& rows, std::size_t row, bool adopt);
  void finishTaking(ReadAhead::Rows rows, bool adopted);

  // Relationship reads. None of them writes; a read that fails gives its error.
  foundation::Expected<ManagedObject*> relatedObject(const ManagedObject& source, std::size_t property);
  foundation::Expected<ToManyState*> loadedMembers(ManagedObject& source, std::size_t property);
  foundation::Status storedMembersByLinkTable(const ManagedObject& source, const ModelProperty& description,
                                              ToManyState& state);
  foundation::Status storedMembersByInverse(const ManagedObject& source, const ModelProperty& description,
                                            ToManyState& state);
  foundation::Status loadIfLinkTable(ManagedObject& object, std::size_t property);
  foundation::Status prefetchToOne(const std::vector<ManagedObject*>& objects, std::size_t property);
  foundation::Status prefetchMembersByInverse(const ModelProperty& description, StatesByOwner& states);
  foundation::Status prefetchMembersByLinkTable(const ModelProperty& description, StatesByOwner& states);

  // Relationship changes, in two steps: `prepare…` reads every set and object the change will touch
  // (and refuses it when a read fails), then `apply…`, `link` and `unlink` change memory only and
  // cannot fail. `link`/`unlink` change one side; the others keep both sides in step.
  foundation::Status setToOne(ManagedObject& source, std::size_t property, ManagedObject* destination);
  foundation::Status addToMany(ManagedObject& source, std::size_t property, ManagedObject& member);
  foundation::Status removeFromMany(ManagedObject& source, std::size_t property, ManagedObject& member);
  foundation::Status setToMany(ManagedObject& source, std::size_t property,
                               const std::vector<ManagedObject*>& members);
  foundation::Status prepareToOneChange(ManagedObject& source, std::size_t property,
                                        ManagedObject* destination);
  foundation::Status prepareToManyChange(ManagedObject& source, std::size_t property, ManagedObject& member);
  foundation::Status refused(const ManagedObject& source, std::size_t property,
                             const foundation::Error& cause);
  ManagedObject* preparedRelatedObject(const ManagedObject& source, std::size_t property);
  ToManyState& preparedMembers(ManagedObject& source, std::size_t property);
  void applyToOne(ManagedObject& source, std::size_t property, ManagedObject* destination);
  void applyAddToMany(ManagedObject& source, std::size_t property, ManagedObject& member);
  void applyRemoveFromMany(ManagedObject& source, std::size_t property, ManagedObject& member);
  bool isMember(ManagedObject& source, std::size_t property, ManagedObject& member);
  void link(ManagedObject& source, std::size_t property, ManagedObject& destination);
  void unlink(ManagedObject& source, std::size_t property, ManagedObject& destination);
  void markChanged(ManagedObject& object);
  void markColumnChanged(ManagedObject& object, std::size_t property);

  // Deletion: the closure, the deny rules and the sets to unlink from are read before any change.
  foundation::Expected<std::vector<ManagedObject*>> relatedObjects(ManagedObject& source,
                                                                   std::size_t property);
  foundation::Expected<std::vector<ManagedObject*>> deletionClosure(ManagedObject& root);
  foundation::Status denial(const std::vector<ManagedObject*>& closure, const ObjectSet& deleting);
  foundation::Status prepareDetach(const std::vector<ManagedObject*>& closure, const ObjectSet& deleting);
  void detach(ManagedObject& object, const ObjectSet& deleting);

  // Writing.
  foundation::Status flush(std::size_t objects = SIZE_MAX, std::size_t linkRows = SIZE_MAX);
  /// Writes the object; its sets' rows take from `linkRows`, and `whole` is false when they ran out
  /// before its last row.
  foundation::Status flushObject(ManagedObject& object, std::size_t& linkRows, bool& whole);
  foundation::Status writeRow(ManagedObject& object);
  foundation::Status insertRow(ManagedObject& object);
  foundation::Status updateRow(ManagedObject& object);
  void markColumnsFlushed(ManagedObject& object);
  foundation::Status writeLinks(ManagedObject& object, std::size_t property, ToManyState& state,
                                std::size_t& linkRows, bool& whole);
  foundation::Status removeLinks(const ManagedObject& object, std::size_t property);
  void requeueUncommitted();
  /// Gives `dropped` their stored values again (those never stored end as deleted) and keeps every
  /// other uncommitted change, queued to be written again; the open transaction is rolled back. The
  /// rows are read first: a read that fails changes nothing and gives the error.
  foundation::Status dropChangesOf(const std::vector<ManagedObject*>& dropped, HeldStates* held = nullptr);
  /// Takes out of the kept `object`'s to-ones and changed sets the objects that a drop ended, and
  /// reads again as stored a changed set that holds another dropped object.
  void forgetEnded(ManagedObject& object, const ObjectSet& dropped, const ObjectSet& ended,
                   const std::vector<std::unordered_set<std::int64_t>>& endedKeys);
  void rollBackAfterFailure();
  /// Keeps the fault of a write that failed and gives its result.
  foundation::Status writeFailed(foundation::Status failure);
  /// What refuses every save before anything is written: the file moved from its path, or damage
  /// that its check found. None while saves may write.
  struct Refusal {
    SaveFault fault;
    foundation::Error error;
  };
  std::optional<Refusal> refusalOfSaves() const;
  void allocateValues(ManagedObject& object);
  template <class ColumnValue>
  void fillColumns(ManagedObject& object, const ColumnValue& columnValue);

  bool sidesAgree(const ManagedObject& object) const;

  SqliteDatabase& database_;
  const ManagedObjectModel& model_;
  RowStatements statements_;
  /// The objects, their columns and the identity map: a fetch of thousands of rows makes thousands
  /// of objects that all live until the context ends, so they are carved from pooled chunks rather
  /// than allocated one by one. Chunks stay small enough to come from the heap, whose pages a later
  /// context reuses, rather than from fresh mappings that fault on every first touch.
  std::pmr::unsynchronized_pool_resource memory_{
      {.max_blocks_per_chunk = 64, .largest_required_pool_block = 4096}};
  std::vector<std::pmr::unordered_map<std::int64_t, ManagedObject*>> identity_; ///< by entity
  std::vector<std::int64_t> nextKeys_;     ///< by entity; 0 until `readKeys()`
  std::vector<std::int64_t> recordedKeys_; ///< by entity: the largest key the file records
  std::uint64_t failedReads_ = 0;
  /// By entity: `nextKeys_` was checked against the file inside the open write transaction.
  std::vector<bool> keysClaimed_;
  /// By entity and property: where a to-many's set lies among an object's sets, which hold one
  /// for each to-many only (most properties are attributes, and thousands of objects are kept).
  std::vector<std::vector<std::uint32_t>> setSlots_;
  std::vector<std::size_t> setCounts_; ///< by entity: the to-manys (an object with none has no sets)
  std::vector<ManagedObject*> owned_;  ///< every object made, ended with the context
  /// The memory of rows read ahead whose values objects keep; freed after the objects.
  std::vector<RowValues::Storage> adoptedRows_;
  std::vector<ManagedObject*> pendingFlush_;
  std::vector<ManagedObject*> uncommitted_;
  std::uint64_t changeStamp_;
  std::vector<std::uint64_t> entityStamps_;    ///< by entity: `changeStamp_` at its last change
  std::vector<std::uint64_t> entityFetches_;   ///< by entity: the fetches run
  std::vector<std::uint64_t> entityRowWrites_; ///< by entity: the rows written
  std::uint64_t linkRowWrites_ = 0;
  bool writtenInPart_ = false;
  const IntegrityCheck* integrity_ = nullptr;
  StoreFileWatch* file_ = nullptr;
  std::function<bool()> separateWork_;
  std::string othersWait_;  ///< why other work may not change the separate work's objects
  HeldStates separateHeld_; ///< objects the separate work took from other work
  struct Savepoint {
    std::vector<ManagedObject*> changed;
    HeldStates held;
    std::unordered_set<const ManagedObject*> seen;
  };
  std::optional<Savepoint> savepoint_;
  /// The commit of a prepared save, shared with the thread that runs it, which may outlive the
  /// context: a commit dropped before it began is never run.
  struct CommitBeside;
  std::shared_ptr<CommitBeside> commitBeside_;
  /// The result of a prepared save that other use of the context ended first, for `endSave`.
  std::optional<foundation::Status> endedEarly_;
  /// Writes a save's changes into its transaction; the error of a write that failed.
  foundation::Status writeSave(const std::optional<Refusal>& refusal);
  /// What follows a save's commit (`committed`, or the failure of a step before it, for `fault`).
  foundation::Status endSave(foundation::Status committed, SaveFault fault);
  /// The prepared save ended before other use of the context (see `prepareSave`).
  void settleSave() {
    if (commitBeside_) awaitSave();
  }
  /// Called before `object` changes (its values, a set, its deletion): keeps what a drop of the
  /// separate work or of the savepoint gives back.
  void willChange(ManagedObject& object);
  static HeldState heldStateOf(const ManagedObject& object);
  void giveBack(ManagedObject& object, HeldState& held);
  /// Refuses other work's change of `object`'s `property` when the object is the separate work's.
  foundation::Status refusedForSeparateWork(const ManagedObject* object, std::size_t property) const;
  SaveFault lastSaveFault_ = SaveFault::none;
  std::optional<ReadFailure> lastReadFailure_;
  /// Rows read ahead, taken while the file is as it was when the read began: this connection's
  /// commit count and the file's data version then.
  std::unique_ptr<ReadAhead> readAhead_;
  std::uint64_t readAheadCommits_ = 0;
  std::int64_t readAheadVersion_ = 0;
  std::uint64_t readAheadFetches_ = 0;
  std::size_t readAheadReads_ = 0;
};

} // namespace platform::store
