#pragma once

// The save of imported home-made records, the same for every kind: each record of a list in turn,
// on later turns of the main queue, is refused when a built-in item has its name, written over the
// stored item of its name, or stored as new, and gives one result and one line. A record is written
// with everything it carries (spells, subclasses, caster classes, base items, features) in one
// save: the carried records are written by their own kinds' rules inside the carrier's save; inside
// a batch, the save of a record that carries a spell list (a class, whose own list may hold every
// spell of the batch; a subclass; an invocation) comes in parts on turns of their own
// (`WriteInParts`). Names are compared in NFC, trimmed and ignoring case; a record sees what the
// records before it wrote (inside a batch through the batch's index of stored names, else
// by a fetch). A record the writer refuses (a number that does not fit its field, a save that
// failed) is "failed" with the writer's reason, as is every record of a kind whose stored items
// cannot be read, rather than being stored a second time. An update keeps what the record does not
// carry.

#include "app/content-codec/value.h"
#include "app/content-file/records/record_fields.h"
#include "app/content-file/records/stored_named.h"
#include "app/content-file/save/import_result.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/universal/tags/kept_tags.h"
#include "app/writers/content_writer.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/expected.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"
#include "platform/store/fetch_request.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

using ImportCompletion = std::function<void(ImportResult result)>;
/// Receives each record's line as it is written.
using ImportProgress = std::function<void(const std::string& line)>;

/// A record's write in parts, for a record that carries more children than one turn of the main
/// queue writes: its own checks with what it writes before those children, then each child, then
/// the record itself. Inside a batch each part runs on a turn of its own (`importHomeMade`), all
/// into the batch's one save; run in a row (`writeAllParts`) they are the record's one write. The
/// record may be written in a part before the last, and linked to its children in the parts after
/// it, whose count is known only then.
template <class Entity>
class WriteInParts {
public:
  virtual ~WriteInParts() = default;
  /// How many parts come before the last.
  virtual std::size_t parts() const = 0;
  /// Part `index`; a refusal refuses the record, and no later part runs.
  virtual platform::foundation::Status part(std::size_t index) = 0;
  /// The last part: the record written.
  virtual platform::foundation::Expected<Entity*> last() = 0;
  /// The record, once a part before the last has written it; null until then.
  virtual Entity* written() const { return nullptr; }
};

template <class Entity>
platform::foundation::Expected<Entity*> writeAllParts(WriteInParts<Entity>& write) {
  for (std::size_t index = 0; index < write.parts(); ++index)
    if (platform::foundation::Status written = write.part(index); !written) return std::move(written).error();
  return write.last();
}

/// What the save needs of one kind of home-made record.
template <class Record, class Entity>
struct HomeMadeKind {
  /// "Weapon": the lines' kind word.
  std::string kindWord;
  /// "Weapons": the empty list's text.
  std::string pluralKind;
  /// The record's own name, not a copy: a name from a file may be long. A plain function, so that
  /// one giving a copy, which the reference would outlive, does not build.
  const std::string& (*name)(const Record&) = nullptr;
  /// The built-in items the kind's records may not be named like.
  std::function<std::vector<std::string>()> builtInNames;
  /// Writes the record with what it carries as new (no previous) or over `previous`, checked whole
  /// first, into the save that is open (the caller's); saves nothing itself.
  std::function<platform::foundation::Expected<Entity*>(const Record&, Entity* previous)> write;
  /// The stored item a record updates; without one, the first of the record's name.
  std::function<Entity*(const std::vector<Entity*>& stored, const Record&)> storedTwin{};
  /// What an updated result calls the updated item: "an item", "a magic item".
  std::string updatedItem = "an item";
  /// The built-in name a record's name matches, given the name as the import's name rule prepares
  /// it (`preparedForMatch`, trimmed); without it, looked for in `builtInNames`.
  std::function<std::optional<std::string>(std::string_view key)> builtInNamedLike{};
  /// The record of a stored item, as its export writes it: what an update keeps where its file
  /// carries nothing.
  std::function<std::optional<Record>(Entity&)> storedRecord{};
  /// In the place of `storedRecord`, for a kind whose whole stored record costs much to read: the parts
  /// of it that an update by `update` keeps (those `update` leaves empty).
  std::function<std::optional<Record>(Entity&, const Record& update)> storedRecordFor{};
  /// The same write as `write`, in parts (`WriteInParts`); without it, a record is written in one turn.
  std::function<std::unique_ptr<WriteInParts<Entity>>(Record record, Entity* previous)> writeInParts{};
};

/// A built-in item that refused a record, as the refused result carries it.
struct BuiltInItem {
  std::string name;
};

/// Walks `count` records from a later turn of the main queue: `saveOne` saves the record at an
/// index, `nameOf` names it in the lines. Records that answer at once follow one another in a turn
/// while its share of the wall clock (`BesideTurn`) lasts and until a batch's save writes what they
/// left unsaved (`BatchSave::writeAsItGoes`). Ends in the list's result: the summary lines joined by "\r\n"
/// and every object the records' results carried, or the empty list's text at once for no records.
void walkImportList(std::size_t count, std::string kindWord, std::string pluralKind,
                    std::function<std::string(std::size_t)> nameOf,
                    std::function<void(std::size_t, ImportCompletion)> saveOne, ImportProgress progress,
                    ImportCompletion completion);

/// While a record is saved, the savers of what it carries say here what they had to leave out (a
/// carried feature the store refused), so that the record's result line tells the user. Records
/// are saved one at a time on the main thread; the outermost record collects for everything it
/// carries. Outside a record's save a note only goes to the console.
void noteLeftOutChild(const std::string& sentence);
/// Starts collecting for a record; false when a record that carries it collects already.
bool beginLeftOutChildren();
/// What was left out since the begin, joined by "; "; none when nothing was. Ends the collecting.
std::optional<std::string> endLeftOutChildren();

/// The refusal of a record without a name (none, or only blanks), which no creator stores either;
/// none when it has one.
std::optional<platform::foundation::Error> refusedWithoutName(std::string_view name);

/// The first of the built-in names that `name` matches; none when it matches none.
std::optional<std::string> builtInNamed(const std::vector<std::string>& builtInNames, std::string_view name);
/// The same for a name the import's name rule has prepared already (`key`).
std::optional<std::string> builtInNamedByKey(const std::vector<std::string>& builtInNames,
                                             std::string_view key);

/// Built-in names by their form under the import's name rule, the first name of each form kept:
/// a list's records are looked up without preparing every built-in name for each of them.
struct PreparedNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using BuiltInNameIndex = std::unordered_map<std::string, std::string, PreparedNameHash, std::equal_to<>>;
BuiltInNameIndex builtInNameIndex(const std::vector<std::string>& builtInNames);
/// What `builtInNamed` gives for the names of `index`.
std::optional<std::string> builtInNamed(const BuiltInNameIndex& index, std::string_view name);
/// The same for a name the import's name rule has prepared already (`key`).
std::optional<std::string> builtInNamedByKey(const BuiltInNameIndex& index, std::string_view key);

/// The stored entities of the kind by name, or the error of a fetch the store refused.
template <class Entity>
platform::foundation::Expected<std::vector<Entity*>> storedByName() {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  request.sortDescriptors = {{Entity::Key::name, true}};
  return CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
}

/// A part of `name` that every stored name the import's name rule matches with it holds, compared
/// ignoring case: the longest run of plain ASCII in the name as the rule prepares it, which NFC and
/// the stored text's case mapping leave as it is. Empty when the prepared name has no ASCII.
std::string storedNamePart(std::string_view name);
/// The same part of a name the import's name rule has prepared already (`key`).
std::string storedNamePartOfKey(std::string_view key);

/// The stored entities of the kind that may match `name` under the import's name rule, in name
/// order: every one that matches and those holding its ASCII part, so that the rule is applied to a
/// few rows rather than to every stored one; all of them when the name has no ASCII part.
template <class Entity>
platform::foundation::Expected<std::vector<Entity*>> storedKeyCandidates(std::string_view key) {
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  if (const std::string part = storedNamePartOfKey(key); !part.empty())
    request.predicate = platform::store::Predicate::compare(
        Entity::Key::name, platform::store::Predicate::Comparison::contains, part, true);
  request.sortDescriptors = {{Entity::Key::name, true}};
  return CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
}
/// The same candidates for the name `name`, not yet prepared.
template <class Entity>
platform::foundation::Expected<std::vector<Entity*>> storedNameCandidates(std::string_view name) {
  return storedKeyCandidates<Entity>(quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

/// The first stored entity of the kind whose name matches `name` under the import's name rule;
/// null when none does, or the error of a fetch the store refused.
template <class Entity>
platform::foundation::Expected<Entity*> storedEntityNamed(std::string_view name) {
  const std::string key = quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
  auto candidates = storedKeyCandidates<Entity>(key);
  if (!candidates) return std::move(candidates).error();
  return storedNamedByKey(*candidates, key);
}

/// The record as it updates `previous`: every optional key it leaves empty (its file did not carry
/// it, and a new record would take the key's default) keeps the value of `stored`, the stored item's
/// own record, moved out of it. Without that record, a record that carries no tags keeps the
/// stored ones.
template <class Record, class Entity>
Record keepingStoredFields(Record updated, const Entity* previous,
                           std::optional<Record> stored = std::nullopt) {
  if (!previous) return updated;
  if constexpr (requires { record::Schema<Record>::keys(); }) {
    if (stored) {
      record::forEachKey<Record>([&](const auto& key) {
        auto& member = updated.*key.member;
        if constexpr (record::isOptional<std::remove_cvref_t<decltype(member)>>) {
          if (!member) member = std::move((*stored).*key.member);
        }
      });
      return updated;
    }
  }
  if constexpr (requires { updated.tags; }) {
    if (!updated.tags) updated.tags = presentText(previous->tags());
  }
  return updated;
}

/// The one save of a batch being imported. While one is open (on the main thread, from the batch's
/// first record to its end, across turns of the main queue), a record's save writes into it and
/// saves nothing itself, and `commit` then stores every record at once: a thousand records cost one
/// save, not a thousand. Opened inside batch work (`startBatchWork`), what the batch's turns change
/// is told apart from what the turns between change (the store's separate work): the saves of those
/// wait for the batch's one save (`saveSharedStore`), and a batch that is not stored drops its own
/// changes alone, the others then saved at once. A record's stored twin is found in an index of its kind's
/// stored names, read once and kept in step with what the batch writes, rather than by a fetch per record. A
/// failure that no later record can escape (no space left, a read-only store) stops the batch: the
/// records after it are not tried, and nothing of the batch is saved.
class BatchSave {
public:
  /// Opens the batch; one inside another is a bug. What an earlier failed save kept is saved first,
  /// so that the batch's changes are its own; when that save fails the batch is stopped at once.
  BatchSave();
  /// Closes the batch unless its commit did, dropping what it wrote as a batch that is not stored
  /// does.
  ~BatchSave();
  BatchSave(const BatchSave&) = delete;
  BatchSave& operator=(const BatchSave&) = delete;

  /// The batch open on the main thread; none outside one.
  static BatchSave* open();
  /// The program quits: the open batch is stopped for good and drops what it wrote, so that the
  /// quit's save stores the rest alone, and the batch work waiting will not start; gives whether
  /// any batch work not yet stored was running or waiting.
  static bool dropAtQuit();
  /// A close of the window asks while the open batch's one save is still to begin: while the
  /// question shows the commit waits (`true`), and it goes on with the answer "Stay" (`false`), so
  /// that "Close Anyway" finds nothing of the batch stored, as the question says.
  static void holdCommitWhileAsked(bool held);
  /// A close that comes once the open batch's one save is prepared, its commit begun or about to
  /// begin beside the window, lets that commit end here: the batch is then stored whole (or not at
  /// all, when the commit fails) and the close has nothing to ask about it.
  static void endPreparedCommit();

  /// Why the batch stopped; none while it goes on.
  const std::optional<platform::foundation::Error>& stopped() const { return stopped_; }
  /// Stops the batch, for `error`, when the store's last write failed in a way that no later record
  /// can escape; true when it did (or had).
  bool stopOn(const platform::foundation::Error& error);
  /// Stops the batch for `error` whatever it is, so that `commit` drops what it wrote: work that
  /// changed stored records in part before a refusal.
  void stopFor(platform::foundation::Error error);
  /// Stops the batch when a read has failed since the last look in a way that no later record can
  /// escape: a look-up that could not write what the batch holds unsaved (no space left) or could
  /// not read the file (a failing disk, damage), which the code that asked for it may have taken for
  /// no rows and gone on; true when it did (or had).
  bool stopOnFailedReads();
  /// Writes what the records so far left unsaved into the batch's transaction once it has grown past
  /// a few hundred objects, so that no one turn (the next kind's first look-up, the commit) writes a
  /// whole kind's records; stops the batch as `stopOn` does when that write fails. A turn writes a
  /// few hundred objects at most (`kWrittenInATurn`): false while more than that wait, for a later
  /// turn to write on, so that a record carrying thousands (a subclass's list of 20,000 spells)
  /// holds no turn for all of them; and `kLinkRowsInATurn` rows of their sets at most, false while
  /// an object's set is written in part (a class's own list of 10,000 spells).
  bool writeAsItGoes();
  static constexpr std::size_t kWrittenInATurn = 512;
  static constexpr std::size_t kLinkRowsInATurn = 1024;
  /// Runs a part of the links left to the batch's end (`linkAtEnd`), at most `kLinkedInATurn`, once
  /// what the records left unsaved is written as `writeAsItGoes` writes it; true once none is left,
  /// or the batch has stopped. Called a turn at a time before `commit`, so that neither the turn of
  /// the save nor any other makes thousands of links (a spell each, naming its batch's class).
  bool linkAsItGoes();
  static constexpr std::size_t kLinkedInATurn = 512;
  /// Saves what the batch wrote, once: the error that stopped the batch (nothing is saved then), or
  /// of the save. A batch that is not stored drops what it wrote, so that no later save of another
  /// action stores part of it. The copying of the saved pages into the store's file is left to the
  /// container's `checkpointInBackground`, for the caller to start. Closes the batch: what it
  /// kept to look names up by goes with the object, which the caller may drop on a later turn.
  platform::foundation::Status commit();
  /// `commit` with the save's commit on a thread beside the window's (saveSharedStoreBeside), for a
  /// batch that wrote much: `ended` is given what `commit` would give, on a later turn (on this one
  /// when nothing was to commit). The batch stays open until then: the saves other work asks for
  /// wait, and a quit that finds the commit begun lets it store the batch or not (`dropAtQuit`).
  void commitBeside(std::function<void(platform::foundation::Status)> ended);

  /// The first stored entity of the kind, in name order, whose name matches `name` under the
  /// import's name rule; null when none does, or the error of a fetch the store refused.
  template <class Entity>
  platform::foundation::Expected<Entity*> storedNamed(std::string_view name) {
    return storedNamedByKey<Entity>(quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
  }
  /// The same for a name the import's name rule has prepared already (`key`).
  template <class Entity>
  platform::foundation::Expected<Entity*> storedNamedByKey(std::string_view key);
  /// Reads the kind's stored entities for its index of names a part a turn (`kIndexedInATurn`), so
  /// that no turn reads thousands of stored records at once (a class's 10,000 spells shared again);
  /// true once the index is read, or when a part could not be read or the kind changed meanwhile:
  /// the first look-up then reads it whole, as it does without this.
  template <class Entity>
  bool readIndexAsItGoes();
  static constexpr std::size_t kIndexedInATurn = 1000;
  /// Keeps the index of the kind in step with an entity the batch has just written.
  template <class Entity>
  void wrote(Entity* entity);
  /// The kind's change stamp now, right after a write, for `wroteBefore` on a later turn.
  template <class Entity>
  std::uint64_t stampOf() const {
    return stampOf(Entity::entityName());
  }
  /// The same as `wrote` on a later turn than the write, while nothing changed the kind since the
  /// write (`stamp`, its `stampOf`); else the index is read again at the next look-up.
  template <class Entity>
  void wroteBefore(Entity* entity, std::uint64_t stamp) {
    keepInStep(Entity::entityName(), entity, storedName(*entity), stamp);
  }
  /// Writes what the records so far left unsaved into the batch's transaction now (a few hundred
  /// objects at most), on a turn of its own: a record with a long name, whose row alone takes a
  /// while to write, is not written in the turn of the next look-up. Stops the batch as `stopOn`
  /// does when that write fails.
  void writeWhatWaits();
  /// The kind's entities were only linked to others or unlinked since `stamp` (its `stampOf` then):
  /// none was made, renamed or deleted, so an index in step then stays in step, rather than being
  /// read again whole (a record's thousands of features, linked a few a turn).
  template <class Entity>
  void relinkedSince(std::uint64_t stamp) {
    keepInStepSince(Entity::entityName(), stamp);
  }
  /// Runs `link` once the batch's last record is written, before its save: a record that names
  /// one of a kind the batch writes after its own links it then, whatever the order of the kinds.
  /// A later link for the same `owner` (written again by the batch) takes the earlier one's place,
  /// an empty one takes it back; a refused link stops the batch.
  void linkAtEnd(const platform::store::ManagedObject* owner,
                 std::function<platform::foundation::Status()> link);

  /// One record's save while it lasts, inside the open batch if any: the outermost record's save
  /// is the batch's, while one that another record carries hands its refusal on to its carrier's
  /// as it does outside a batch.
  class RecordSave {
  public:
    RecordSave() : batch_(BatchSave::open()) {
      if (batch_) {
        ++batch_->openRecords_;
        ownWork_.emplace(batch_->tags_);
      }
    }
    ~RecordSave() {
      if (batch_) --batch_->openRecords_;
    }
    RecordSave(const RecordSave&) = delete;
    RecordSave& operator=(const RecordSave&) = delete;
    bool savesWithTheBatch() const { return batch_ && batch_->openRecords_ == 1; }

  private:
    BatchSave* batch_;
    /// A record's writers store tags through the tags' own writer only.
    std::optional<KeptTags::OwnWork> ownWork_;
  };

private:
  struct NameText {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    bool operator()(std::string_view one, std::string_view other) const { return one == other; }
  };
  struct NameIndex {
    std::uint64_t generation = 0; ///< the shared container's, when read
    std::uint64_t stamp = 0;      ///< the kind's change stamp, when last in step
    /// A batch of many records keeps as many names: they are carved from a few blocks, which go at
    /// once with the index rather than name by name on the batch's last turn.
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::pmr::string, platform::store::ManagedObject*, NameText, NameText> byKey{
        &memory};
  };
  /// The kind's index while it is in step with the store; none when it must be read again.
  NameIndex* currentIndex(std::string_view entityName);
  /// The stored entities of a kind read so far for its index, a part a turn, while the kind and the
  /// store stay as they were when the first part was read.
  struct IndexRead {
    std::uint64_t generation = 0;
    std::uint64_t stamp = 0;
    std::int64_t lastKey = 0;
    std::vector<std::pair<std::optional<std::string>, platform::store::ManagedObject*>> named;
  };
  /// The read of the kind's index under way, begun anew when there is none; none when the kind or
  /// the store changed since its last part (the read is then given up).
  IndexRead* indexRead(std::string_view entityName);
  /// The read's next part was taken: true once the kind's index is made of all of them.
  bool indexPartRead(std::string_view entityName, IndexRead& read, std::size_t partSize);
  /// The kind's index made anew from its stored entities in the order they were stored, with their
  /// names; of those whose names match, the index keeps the first in name order.
  NameIndex& replaceIndex(
      std::string_view entityName,
      const std::vector<std::pair<std::optional<std::string>, platform::store::ManagedObject*>>& named);
  /// The entity's stored name where it lies, not copied: a name from a file may be long.
  template <class Entity>
  static std::optional<std::string_view> storedName(const Entity& entity) {
    return entity.textView(static_cast<std::size_t>(Entity::Key::name));
  }
  void keepInStep(std::string_view entityName, platform::store::ManagedObject* entity,
                  std::optional<std::string_view> name,
                  std::optional<std::uint64_t> unchangedSince = std::nullopt);
  std::uint64_t stampOf(std::string_view entityName) const;
  void keepInStepSince(std::string_view entityName, std::uint64_t stamp);
  /// Runs the next `most` links left to the batch's end, fewer once it stops.
  void runLinks(std::size_t most);

  BatchSave* enclosing_ = nullptr;
  int openRecords_ = 0;
  std::optional<platform::foundation::Error> stopped_;
  /// The store held no unsaved change when the batch began: dropping the context's changes then
  /// drops the batch's alone.
  bool beganClean_ = false;
  /// The batch's changes are the store's separate work (the batch runs as batch work).
  bool separate_ = false;
  /// Drops what the batch wrote and ends its separate work; the changes of the turns between, kept
  /// meanwhile, are saved then.
  void dropWritten();
  /// Ends the batch's separate work once all of it is stored.
  void endSeparateWork();
  /// Ends the commit begun beside with what became of it: the batch closed, then `ended` told.
  void endCommit(platform::foundation::Status saved);
  /// What the commit begun beside tells once it ends; none once it has ended.
  std::shared_ptr<std::function<void(platform::foundation::Status)>> commitEnded_;
  /// The commit a close's question holds back (`holdCommitWhileAsked`): what `commitBeside` was given.
  std::function<void(platform::foundation::Status)> heldCommit_;
  std::uint64_t generation_ = 0; ///< the shared container's, when the separate work began
  /// The store's failed reads when the batch last looked.
  std::uint64_t failedReadsSeen_ = 0;
  std::unordered_map<std::string, std::unique_ptr<NameIndex>> indexes_;
  std::unordered_map<std::string, IndexRead> indexReads_;
  std::vector<std::pair<const platform::store::ManagedObject*, std::function<platform::foundation::Status()>>>
      linksAtEnd_;
  /// Where each owner's link stands in `linksAtEnd_`.
  std::unordered_map<const platform::store::ManagedObject*, std::size_t> linkPlaces_;
  /// The links of `linksAtEnd_` before this one have run.
  std::size_t linksRun_ = 0;
  /// The known tags, read once for the batch's records rather than once a record.
  KeptTags tags_;
};

template <class Entity>
platform::foundation::Expected<Entity*> BatchSave::storedNamedByKey(std::string_view key) {
  NameIndex* index = currentIndex(Entity::entityName());
  if (!index) {
    // In the order they were stored: the index picks the first of a name itself, which spares the
    // store sorting thousands of names.
    platform::store::FetchRequest request{std::string(Entity::entityName())};
    auto stored = CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
    if (!stored) return std::move(stored).error();
    std::vector<std::pair<std::optional<std::string>, platform::store::ManagedObject*>> named;
    named.reserve(stored->size());
    for (Entity* entity : *stored)
      named.emplace_back(entity->name(), entity);
    index = &replaceIndex(Entity::entityName(), named);
  }
  const auto found = index->byKey.find(key);
  if (found == index->byKey.end() || found->second->isDeleted()) return nullptr;
  return static_cast<Entity*>(found->second);
}

template <class Entity>
bool BatchSave::readIndexAsItGoes() {
  if (stopped_ || currentIndex(Entity::entityName())) return true;
  IndexRead* read = indexRead(Entity::entityName());
  if (!read) return true;
  platform::store::FetchRequest request{std::string(Entity::entityName())};
  request.fetchLimit = kIndexedInATurn;
  request.keysAfter = read->lastKey;
  auto part = CoreDataStack::persistentContainer().viewContext().template fetch<Entity>(request);
  if (!part) {
    indexReads_.erase(std::string(Entity::entityName()));
    return true;
  }
  for (Entity* entity : *part)
    read->named.emplace_back(entity->name(), entity);
  if (!part->empty()) read->lastKey = part->back()->primaryKey();
  return indexPartRead(Entity::entityName(), *read, part->size());
}

template <class Entity>
void BatchSave::wrote(Entity* entity) {
  keepInStep(Entity::entityName(), entity, storedName(*entity));
}

/// Why a record was not stored once its batch stopped on `error`.
std::string stoppedBatchReason(const platform::foundation::Error& error);

/// Work that keeps a batch's one save open over turns (a batch's save chain, a campaign file made
/// in parts) runs one at a time, in the order asked: a batch save inside another is a bug, and each
/// would save the other's records. `start` runs at once when no such work runs and no batch save
/// is open, else once the running work ends (`batchWorkEnded`). `running`, the work's own state,
/// marks it as running from its start while it lives: work dropped unfinished holds up no later one.
void startBatchWork(const std::shared_ptr<const void>& running, std::function<void()> start);
/// The running work's end, its save closed: the work that waits longest starts.
void batchWorkEnded();
/// Whether batch work runs or waits, or a batch save is open, until the running work's end.
bool batchWorkUnderWay();
/// The same, but for running work whose batch save has stored it: closing the program now would drop
/// this work.
bool batchWorkNotStored();

/// Why another action may not change what an import running as the store's separate work changed.
inline constexpr const char* kChangedByTheImport =
    "it is also being imported from a file, so it can be changed once the import has ended";

/// Runs `write` as one save: the record and every child its writer stores are saved once, at the
/// end; a refused write saves nothing, and a failed save refuses the record. Inside the save of a
/// record that carries this one it saves with that record, and inside a batch with the batch.
template <class Entity, class Write>
platform::foundation::Expected<Entity*> inOneSave(Write write) {
  const BatchSave::RecordSave record;
  StoreEdit edit("importing a " + std::string(Entity::entityName()));
  platform::foundation::Expected<Entity*> written = write();
  if (!written) return written;
  if (!(record.savesWithTheBatch() ? edit.ok() : edit.commit())) return unsavedWrite(Entity::entityName());
  return written;
}

/// What became of one record written now.
template <class Entity>
struct WrittenRecord {
  /// The stored item; null when a built-in item's name refused the record.
  Entity* entity = nullptr;
  /// Written over the stored item of its name.
  bool updated = false;
  /// The built-in item whose name refused the record.
  std::optional<std::string> builtIn;
};

/// A name from a file this long or longer costs its record's save a few milliseconds at each of the
/// few dozen times it is copied or prepared for matching: inside a batch, its record's look-ups,
/// its write and the keeping in step of the batch's index each take a turn of their own.
inline constexpr std::size_t kLongName = std::size_t{1} << 20;

/// What a record's write finds before it writes: the built-in item whose name refuses it, or the
/// stored twin it updates (none for a new record) and the record as it updates it.
template <class Record, class Entity>
struct RecordUpdate {
  std::optional<std::string> builtIn;
  Entity* previous = nullptr;
  /// The record as it updates `previous`; none for a new record, written as it came (`toWrite`).
  std::optional<Record> record;
  /// The batch whose index found the twin, kept in step with the write; none outside one.
  BatchSave* batch = nullptr;
  /// The record's name is `kLongName` or longer.
  bool longName = false;
};

/// The record's update by its kind's rules, before anything is written; a failure says why.
template <class Record, class Entity>
platform::foundation::Expected<RecordUpdate<Record, Entity>>
recordUpdate(const HomeMadeKind<Record, Entity>& kind, const Record& record) {
  const std::string& name = kind.name(record);
  if (auto unnamed = refusedWithoutName(name)) return std::move(*unnamed);
  // Prepared once for every look-up: a name from a file may be long.
  const std::string key = quorin::preparedForMatch(name, quorin::MatchRule::trimmed);
  if (auto builtIn =
          kind.builtInNamedLike ? kind.builtInNamedLike(key) : builtInNamedByKey(kind.builtInNames(), key))
    return RecordUpdate<Record, Entity>{.builtIn = *builtIn};
  BatchSave* batch = kind.storedTwin ? nullptr : BatchSave::open();
  Entity* previous = nullptr;
  if (batch) {
    auto twin = batch->template storedNamedByKey<Entity>(key);
    if (!twin)
      return platform::foundation::Error{"the stored " + kind.pluralKind +
                                         " could not be read: " + twin.error().message};
    previous = *twin;
  } else {
    // A twin found by more than the name sees every stored item; the name alone needs only its
    // candidates.
    const auto stored = kind.storedTwin ? storedByName<Entity>() : storedKeyCandidates<Entity>(key);
    if (!stored)
      return platform::foundation::Error{"the stored " + kind.pluralKind +
                                         " could not be read: " + stored.error().message};
    previous = kind.storedTwin ? kind.storedTwin(*stored, record) : storedNamedByKey(*stored, key);
  }
  std::optional<Record> storedRecord;
  if (previous && kind.storedRecordFor)
    storedRecord = kind.storedRecordFor(*previous, record);
  else if (previous && kind.storedRecord)
    storedRecord = kind.storedRecord(*previous);
  // A new record is written as it came, not copied: a large batch's records are copied once.
  return RecordUpdate<Record, Entity>{
      .previous = previous,
      .record = previous ? std::optional(keepingStoredFields(record, previous, std::move(storedRecord)))
                         : std::nullopt,
      .batch = batch,
      .longName = name.size() >= kLongName};
}

/// What became of the update once `written`.
template <class Record, class Entity>
platform::foundation::Expected<WrittenRecord<Entity>>
writtenUpdate(const RecordUpdate<Record, Entity>& update, platform::foundation::Expected<Entity*> written) {
  if (!written) return std::move(written).error();
  if (update.batch) update.batch->wrote(*written);
  return WrittenRecord<Entity>{*written, update.previous != nullptr, std::nullopt};
}

/// Writes one record now by its kind's rules, in one save (its carrier's, when another record
/// carries it): refused when a built-in item has its name, else written over its stored twin or as
/// new. A failure says why.
template <class Record, class Entity>
platform::foundation::Expected<WrittenRecord<Entity>>
writeHomeMadeNow(const HomeMadeKind<Record, Entity>& kind, const Record& record) {
  auto update = recordUpdate(kind, record);
  if (!update) return std::move(update).error();
  if (update->builtIn) return WrittenRecord<Entity>{nullptr, false, update->builtIn};
  const Record& toWrite = update->record ? *update->record : record;
  return writtenUpdate(*update, inOneSave<Entity>([&] { return kind.write(toWrite, update->previous); }));
}

template <class Record, class Entity>
using PartsDone = std::function<void(platform::foundation::Expected<WrittenRecord<Entity>>)>;

/// The parts of a record's write (`WriteInParts`) from `index` on, each on a turn of its own and in
/// the batch's save; `done` is given what became of the record. A refused part, or the batch
/// stopped meanwhile, ends the record as failed. A stored twin deleted between two parts (the user
/// goes on meanwhile) is not written into, nor the record once written and deleted so: `anew` writes
/// the record again from its first part.
template <class Record, class Entity>
void writePartsFrom(std::shared_ptr<WriteInParts<Entity>> write,
                    std::shared_ptr<const RecordUpdate<Record, Entity>> update, std::size_t index,
                    PartsDone<Record, Entity> done, std::function<void()> anew) {
  const Entity* record = write->written();
  if ((update->previous && update->previous->isDeleted()) || (record && record->isDeleted())) return anew();
  if (index == write->parts()) {
    auto written = inOneSave<Entity>([&] { return write->last(); });
    if (!written || !update->batch || !update->longName)
      return done(writtenUpdate(*update, std::move(written)));
    // A turn each for the long name: the batch's index takes it, its row is written, then the
    // record is done.
    const std::uint64_t stamp = update->batch->template stampOf<Entity>();
    const WrittenRecord<Entity> record{*written, update->previous != nullptr, std::nullopt};
    platform::services::MainQueue::main().oneATurn({[batch = update->batch, entity = *written, stamp] {
                                                      if (BatchSave::open() == batch)
                                                        batch->wroteBefore(entity, stamp);
                                                    },
                                                    [batch = update->batch] {
                                                      if (BatchSave::open() == batch) batch->writeWhatWaits();
                                                    },
                                                    [batch = update->batch, record, done = std::move(done)] {
                                                      if (BatchSave::open() == batch && batch->stopped())
                                                        return done(*batch->stopped());
                                                      done(record);
                                                    }});
    return;
  }
  auto written = inOneSave<Entity>([&]() -> platform::foundation::Expected<Entity*> {
    if (platform::foundation::Status part = write->part(index); !part) return std::move(part).error();
    return nullptr;
  });
  if (!written) return done(std::move(written).error());
  // As between two records: what the parts left unsaved is written as it goes.
  if (BatchSave* batch = BatchSave::open()) {
    batch->stopOnFailedReads();
    batch->writeAsItGoes();
    if (batch->stopped()) return done(*batch->stopped());
  }
  platform::services::MainQueue::main().async(
      [write = std::move(write), update = std::move(update), index, done = std::move(done),
       anew = std::move(anew)] { writePartsFrom(write, update, index + 1, done, anew); });
}

/// The write of a record of a kind without parts of its own, as one part on a turn after the
/// record's look-up, for a record with a long name (`kLongName`).
template <class Record, class Entity>
class WriteAfterLookUp final : public WriteInParts<Entity> {
public:
  WriteAfterLookUp(std::shared_ptr<const HomeMadeKind<Record, Entity>> kind,
                   std::shared_ptr<const Record> record, Entity* previous)
      : kind_(std::move(kind)), record_(std::move(record)), previous_(previous) {}
  std::size_t parts() const override { return 1; }
  platform::foundation::Status part(std::size_t) override { return {}; }
  platform::foundation::Expected<Entity*> last() override { return kind_->write(*record_, previous_); }

private:
  std::shared_ptr<const HomeMadeKind<Record, Entity>> kind_;
  /// Shared with the walk, not copied: its name is long.
  std::shared_ptr<const Record> record_;
  Entity* previous_;
};

/// The record's write in parts from its first, over its stored twin as it is now: the record is
/// kept until its last part, so that a twin deleted meanwhile leaves it to be written as new.
template <class Record, class Entity>
void writeInPartsFromTheStart(std::shared_ptr<const HomeMadeKind<Record, Entity>> kind,
                              std::shared_ptr<const Record> record, PartsDone<Record, Entity> done) {
  auto update = recordUpdate(*kind, *record);
  if (!update) return done(std::move(update).error());
  if (update->builtIn) return done(WrittenRecord<Entity>{nullptr, false, update->builtIn});
  if (!kind->writeInParts && !update->longName) {
    const Record& toWrite = update->record ? *update->record : *record;
    return done(
        writtenUpdate(*update, inOneSave<Entity>([&] { return kind->write(toWrite, update->previous); })));
  }
  std::shared_ptr<WriteInParts<Entity>> write;
  if (kind->writeInParts)
    write =
        kind->writeInParts(update->record ? std::move(*update->record) : Record(*record), update->previous);
  else // shared with the walk, not copied, when it is written as it came: its name is long
    write = std::make_shared<WriteAfterLookUp<Record, Entity>>(
        kind, update->record ? std::make_shared<const Record>(std::move(*update->record)) : record,
        update->previous);
  update->record.reset();
  std::function<void()> anew = [kind, record, done] {
    platform::foundation::log(kind->kindWord + " : " + quorin::nameInMessage(kind->name(*record)) +
                              " was deleted while it was written, and is written as new");
    writeInPartsFromTheStart(kind, record, done);
  };
  auto looked = std::make_shared<const RecordUpdate<Record, Entity>>(std::move(*update));
  if (!looked->longName || !kind->writeInParts)
    return writePartsFrom<Record, Entity>(std::move(write), std::move(looked), 0, std::move(done),
                                          std::move(anew));
  // The first part of a kind written in parts on a turn after the look-up's: each prepares or
  // copies the long name (a record written after its look-up waits for the next turn already).
  platform::services::MainQueue::main().async(
      [write = std::move(write), looked = std::move(looked), done = std::move(done), anew = std::move(anew)] {
        writePartsFrom<Record, Entity>(write, looked, 0, done, anew);
      });
}

/// A record another one carries, written now into the carrier's save by its kind's rules, with its
/// line on the console; none when a built-in item has its name (`builtIn` then names it) or it was
/// refused (the carrier's line says so).
template <class Record, class Entity>
Entity* writeCarried(const HomeMadeKind<Record, Entity>& kind, const Record& record,
                     std::optional<std::string>* builtIn = nullptr) {
  const std::string name = quorin::nameInMessage(kind.name(record));
  const auto written = writeHomeMadeNow(kind, record);
  const char* outcome = !written           ? "failed "
                        : written->builtIn ? "duplicate/no update "
                        : written->updated ? "updated "
                                           : "new saved ";
  platform::foundation::log(kind.kindWord + " : " + outcome + name);
  if (!written) {
    noteLeftOutChild("the " + platform::foundation::lowercased(kind.kindWord) + " " + name +
                     " could not be saved and was left out (" + written.error().message + ")");
    return nullptr;
  }
  if (builtIn) *builtIn = written->builtIn;
  return written->entity;
}

/// Saves one home-made record now, in the turn of its list's walk (`walkImportList`), and hands its
/// result on; inside a batch, a kind that writes in parts writes them on turns of their own, and a
/// record of another kind with a long name (`kLongName`) is written on the turn after its look-up.
/// The record is shared rather than copied: the answer is handed from turn to turn, and a name
/// from a file may be long.
template <class Record, class Entity>
void importHomeMade(std::shared_ptr<const HomeMadeKind<Record, Entity>> kind,
                    std::shared_ptr<const Record> shared, ImportCompletion completion) {
  const bool collects = beginLeftOutChildren();
  const auto give = [kind, shared, collects,
                     completion](const platform::foundation::Expected<WrittenRecord<Entity>>& written) {
    const std::optional<std::string> leftOut = collects ? endLeftOutChildren() : std::nullopt;
    if (!written)
      return completion(ImportResult::failed(kind->kindWord, kind->name(*shared), written.error().message));
    if (written->builtIn) {
      ImportResult refused = ImportResult::refused(BuiltInItem{*written->builtIn});
      refused.reason = "a built-in " + kind->kindWord + " has this name";
      return completion(std::move(refused));
    }
    ImportResult result =
        written->updated
            ? ImportResult::updated(written->entity, kind->updatedItem)
            : ImportResult::saved(kind->kindWord, written->entity->name().value_or("error"), written->entity);
    result.reason = leftOut;
    completion(std::move(result));
  };
  if (BatchSave::open() == nullptr) return give(writeHomeMadeNow(*kind, *shared));
  writeInPartsFromTheStart<Record, Entity>(kind, shared, give);
}

template <class Record, class Entity>
void importHomeMade(std::shared_ptr<const HomeMadeKind<Record, Entity>> kind, Record record,
                    ImportCompletion completion) {
  importHomeMade(std::move(kind), std::make_shared<const Record>(std::move(record)), std::move(completion));
}

/// The kind as one list saves it: its built-in names read and indexed at the list's first record
/// and kept for the others, since built-in content does not change while a list is saved.
template <class Record, class Entity>
std::shared_ptr<const HomeMadeKind<Record, Entity>> kindForOneList(const HomeMadeKind<Record, Entity>& kind) {
  auto forList = std::make_shared<HomeMadeKind<Record, Entity>>(kind);
  auto index = std::make_shared<std::optional<BuiltInNameIndex>>();
  forList->builtInNamedLike = [index, read = kind.builtInNames](std::string_view key) {
    if (!*index) *index = builtInNameIndex(read());
    return builtInNamedByKey(**index, key);
  };
  return forList;
}

/// Runs `walk` once the open batch has read the index of the kind's stored names, a part a turn;
/// at once outside a batch.
template <class Entity>
void afterIndexRead(std::function<void()> walk) {
  BatchSave* batch = BatchSave::open();
  if (!batch || batch->template readIndexAsItGoes<Entity>()) return walk();
  platform::services::MainQueue::main().async(
      [walk = std::move(walk)]() mutable { afterIndexRead<Entity>(std::move(walk)); });
}

/// Walks a list of `count` records of the kind once the batch has read what finds their twins.
template <class Record, class Entity>
void walkAfterIndexRead(const HomeMadeKind<Record, Entity>& kind, std::size_t count,
                        std::function<void()> walk) {
  // A kind that finds twins by more than the name, and an empty list, look no name up.
  if (count == 0 || kind.storedTwin) return walk();
  afterIndexRead<Entity>(std::move(walk));
}

/// The list link of a kind: saves the records one after another in list order.
template <class Record, class Entity>
void saveHomeMade(const HomeMadeKind<Record, Entity>& kind, std::vector<Record> records,
                  ImportProgress progress, ImportCompletion completion) {
  auto shared = kindForOneList(kind);
  auto list = std::make_shared<const std::vector<Record>>(std::move(records));
  walkAfterIndexRead(
      *shared, list->size(),
      [shared, list, progress = std::move(progress), completion = std::move(completion)]() mutable {
        walkImportList(
            list->size(), shared->kindWord, shared->pluralKind,
            [shared, list](std::size_t index) { return shared->name((*list)[index]); },
            [shared, list](std::size_t index, ImportCompletion done) {
              importHomeMade(shared, std::shared_ptr<const Record>(list, &(*list)[index]), std::move(done));
            },
            std::move(progress), std::move(completion));
      });
}

/// A built-in item a list entry names, as its found result carries it.
struct FoundBuiltIn {
  /// The item's own display name, for the found result's text.
  std::string name;
  std::any object;
};

/// The list link of a kind whose entries either carry a home-made record, saved as
/// `saveHomeMade` saves it, or name a built-in item: found (nothing written) or not found.
template <class Entry, class Record, class Entity>
void saveEntries(const HomeMadeKind<Record, Entity>& kind, std::vector<Entry> entries,
                 std::function<const Record*(const Entry&)> homeMade,
                 std::function<std::string(const Entry&)> entryName,
                 std::function<std::optional<FoundBuiltIn>(const Entry&)> builtIn, ImportProgress progress,
                 ImportCompletion completion) {
  auto shared = kindForOneList(kind);
  auto list = std::make_shared<const std::vector<Entry>>(std::move(entries));
  walkImportList(
      list->size(), kind.kindWord, kind.pluralKind,
      [list, entryName](std::size_t index) { return entryName((*list)[index]); },
      [shared, list, homeMade, entryName, builtIn](std::size_t index, ImportCompletion done) {
        const Entry& entry = (*list)[index];
        if (const Record* record = homeMade(entry))
          return importHomeMade(shared, std::shared_ptr<const Record>(list, record), std::move(done));
        if (auto found = builtIn(entry))
          return done(ImportResult::saved(shared->kindWord, found->name, std::move(found->object)));
        done(ImportResult::notFound(shared->kindWord, entryName(entry)));
      },
      std::move(progress), std::move(completion));
}

} // namespace velmora
