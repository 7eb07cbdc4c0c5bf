#include "app/content-file/save/record_save.h"

#include "app/store/store_save.h"
#include "app/store/view_context.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/services/beside_turns.h"

#include <algorithm>
#include <any>
#include <deque>
#include <iterator>
#include <utility>

namespace velmora {

namespace {

struct ImportListWalk {
  std::size_t count = 0;
  std::string kindWord;
  std::function<std::string(std::size_t)> nameOf;
  std::function<void(std::size_t, ImportCompletion)> saveOne;
  ImportProgress progress;
  ImportCompletion completion;
  std::string lines;
  std::vector<std::any> objects;
};

void runRecords(std::shared_ptr<ImportListWalk> walk, std::size_t index);

/// The record's line, in the progress and the list's result.
void addLine(ImportListWalk& walk, std::size_t index, const ImportResult& result) {
  const std::string name = quorin::nameInMessage(walk.nameOf(index));
  const std::string line = walk.kindWord + " : " + std::string(outcomeWords(result)) + " " + name;
  if (walk.progress) walk.progress(line);
  platform::foundation::log(line);
  if (!walk.lines.empty()) walk.lines += "\r\n";
  walk.lines += (result.success ? "✅ " : "❌ ") + name + " (" + walk.kindWord + ")";
  if (result.reason) walk.lines += ": " + *result.reason;
  if (result.object.has_value()) walk.objects.push_back(result.object);
}

/// The record's line and the next records, once what it left unsaved is written a part a turn.
void writtenThenNext(std::shared_ptr<ImportListWalk> walk, std::size_t index,
                     std::shared_ptr<const ImportResult> result) {
  if (BatchSave* batch = BatchSave::open(); batch && !batch->writeAsItGoes()) {
    platform::services::MainQueue::main().async([walk = std::move(walk), index, result = std::move(result)] {
      writtenThenNext(walk, index, result);
    });
    return;
  }
  addLine(*walk, index, *result);
  runRecords(std::move(walk), index + 1);
}

/// The batch told of the record's failure and what it left unsaved written: true when that is done
/// in this turn and its line added, else the writes, its line and the walk go on on later turns.
bool recordEnded(const std::shared_ptr<ImportListWalk>& walk, std::size_t index, ImportResult result) {
  BatchSave* batch = BatchSave::open();
  if (batch) {
    if (!result.success && result.reason) batch->stopOn(platform::foundation::Error{*result.reason});
    batch->stopOnFailedReads();
  }
  if (batch && !batch->writeAsItGoes()) {
    platform::services::MainQueue::main().async(
        [walk, index, result = std::make_shared<const ImportResult>(std::move(result))] {
          writtenThenNext(walk, index, result);
        });
    return false;
  }
  addLine(*walk, index, result);
  return true;
}

/// A record's result as its save gives it: in the turn that started the save, or on a later one.
struct RecordAnswer {
  bool inTheTurn = true;
  std::optional<ImportResult> result;
};

/// The records from `index` on, one after another in this turn while its share lasts and until the
/// batch's save writes what they left unsaved: a large batch's records take a few dozen
/// microseconds each, and a turn each would spend more on the turns than on the records. A record
/// that answers on a later turn (one written in parts) goes on from there.
void runRecords(std::shared_ptr<ImportListWalk> walk, std::size_t index) {
  const double start = platform::services::BesideTurn::clockSeconds();
  for (;;) {
    // Once the batch has stopped, the rest are not tried: they would only meet the same failure.
    for (const BatchSave* batch = BatchSave::open(); index < walk->count && batch && batch->stopped();
         ++index) {
      ImportResult result = ImportResult::failed(walk->kindWord, walk->nameOf(index), "");
      result.reason = "not tried"; // the batch's result says why once
      addLine(*walk, index, result);
    }
    if (index == walk->count) return walk->completion(ImportResult::summary(walk->lines, walk->objects));
    auto answer = std::make_shared<RecordAnswer>();
    walk->saveOne(index, [walk, index, answer](ImportResult result) {
      if (answer->inTheTurn) {
        answer->result = std::move(result);
        return;
      }
      platform::services::MainQueue::main().async([walk, index, result = std::move(result)]() mutable {
        if (recordEnded(walk, index, std::move(result))) runRecords(walk, index + 1);
      });
    });
    answer->inTheTurn = false;
    if (!answer->result) return;
    const std::size_t unwritten = viewContext().pendingWriteCount();
    if (!recordEnded(walk, index, std::move(*answer->result))) return;
    ++index;
    const bool wrote = viewContext().pendingWriteCount() < unwritten;
    if (wrote || platform::services::BesideTurn::clockSeconds() - start >=
                     platform::services::BesideTurn::kShareSeconds) {
      platform::services::MainQueue::main().async(
          [walk = std::move(walk), index] { runRecords(walk, index); });
      return;
    }
  }
}

/// What the record being saved left out; none while no record collects.
std::optional<std::vector<std::string>>& leftOutChildren() {
  static std::optional<std::vector<std::string>> notes;
  return notes;
}

/// The batch open on the main thread.
BatchSave* openBatch = nullptr;

struct BatchWork {
  std::weak_ptr<const void> running;
  std::function<void()> start;
};

std::deque<BatchWork>& waitingBatchWork() {
  static std::deque<BatchWork> waiting;
  return waiting;
}

std::weak_ptr<const void>& runningBatchWork() {
  static std::weak_ptr<const void> running;
  return running;
}

/// The running work's batch save has stored it; what is left of the work (its result) drops nothing.
bool runningWorkStored = false;
/// While a close's question shows, the open batch's commit waits for its answer.
bool commitHeldWhileAsked = false;

void startNow(BatchWork work) {
  runningBatchWork() = std::move(work.running);
  runningWorkStored = false;
  // What the work does from here, on this turn and on those it queues, is told apart from the rest.
  const platform::services::MainQueue::MarkedWork marked(platform::services::MainQueue::newWorkMark());
  work.start();
}

} // namespace

void startBatchWork(const std::shared_ptr<const void>& running, std::function<void()> start) {
  BatchWork work{running, std::move(start)};
  if (!runningBatchWork().expired() || BatchSave::open() != nullptr)
    return waitingBatchWork().push_back(std::move(work));
  startNow(std::move(work));
}

bool batchWorkUnderWay() {
  return !runningBatchWork().expired() || !waitingBatchWork().empty() || BatchSave::open() != nullptr;
}

bool batchWorkNotStored() {
  return (!runningBatchWork().expired() && !runningWorkStored) || !waitingBatchWork().empty() ||
         BatchSave::open() != nullptr;
}

void batchWorkEnded() {
  runningBatchWork().reset();
  if (waitingBatchWork().empty() || BatchSave::open() != nullptr) return;
  BatchWork next = std::move(waitingBatchWork().front());
  waitingBatchWork().pop_front();
  startNow(std::move(next));
}

std::string stoppedBatchReason(const platform::foundation::Error& error) {
  return "the store cannot be written and nothing of the batch was saved (" + error.message + ")";
}

BatchSave::BatchSave() : enclosing_(openBatch) {
  if (enclosing_ != nullptr) platform::foundation::programmerError("a batch save inside another");
  openBatch = this;
  platform::store::ObjectContext& context = viewContext();
  // The batch tells every failure of its saves itself: its records are then dropped, not kept
  // for a next save as the store's own alert would say.
  if (context.hasChanges())
    if (platform::foundation::Status saved = saveSharedStore(FailedSaveTeller::caller); !saved)
      stopped_ = saved.error();
  beganClean_ = !context.hasChanges();
  failedReadsSeen_ = context.failedReadCount();
  using platform::services::MainQueue;
  if (const MainQueue::WorkMark mark = MainQueue::currentWorkMark();
      mark != 0 && !context.hasSeparateWork()) {
    context.beginSeparateWork([mark] { return MainQueue::currentWorkMark() == mark; }, kChangedByTheImport);
    separate_ = true;
    generation_ = CoreDataStack::containerGeneration();
  }
}

BatchSave::~BatchSave() {
  if (openBatch != this) return;
  dropWritten();
  openBatch = enclosing_;
}

bool BatchSave::dropAtQuit() {
  commitHeldWhileAsked = false;
  const bool waited = !waitingBatchWork().empty();
  waitingBatchWork().clear();
  // A commit begun beside the window cannot be taken back: the batch is then stored or not by it.
  if (openBatch != nullptr && openBatch->commitEnded_ && !viewContext().dropPreparedSave())
    openBatch->endCommit(viewContext().endSave());
  const bool underWay = waited || batchWorkNotStored();
  if (openBatch != nullptr) {
    openBatch->stopFor(platform::foundation::Error{"VelmoraDM was closed before the import ended"});
    openBatch->dropWritten();
    // The commit a question held will not come: the batch closes, and the work that held it (and
    // owns the batch) goes.
    if (auto held = std::exchange(openBatch->heldCommit_, nullptr)) openBatch = openBatch->enclosing_;
  }
  return underWay;
}

void BatchSave::holdCommitWhileAsked(bool held) {
  commitHeldWhileAsked = held;
  if (held || openBatch == nullptr || !openBatch->heldCommit_) return;
  openBatch->commitBeside(std::exchange(openBatch->heldCommit_, nullptr));
}

void BatchSave::endPreparedCommit() {
  if (openBatch != nullptr && openBatch->commitEnded_) openBatch->endCommit(viewContext().endSave());
}

void BatchSave::dropWritten() {
  const bool began = std::exchange(beganClean_, false); // dropped once
  if (!std::exchange(separate_, false)) {
    // The user is told that nothing of the batch was saved: it must not be saved later either.
    if (!began) return;
    if (platform::foundation::Status dropped = viewContext().rollback(); !dropped)
      platform::foundation::log("The unsaved batch could not be dropped: " + dropped.error().message);
    return;
  }
  if (generation_ != CoreDataStack::containerGeneration()) return; // its store is gone
  platform::store::ObjectContext& context = viewContext();
  if (platform::foundation::Status dropped = context.dropSeparateWork(); !dropped)
    platform::foundation::log("The unsaved batch could not be dropped: " + dropped.error().message);
  context.endSeparateWork();
  // What the turns between changed waited for the batch's save: it is saved now, and a failure
  // told as any save's.
  if (takeHeldSave() && context.hasChanges()) CoreDataStack::saveContext();
}

void BatchSave::endSeparateWork() {
  if (!std::exchange(separate_, false)) return;
  runningWorkStored = true;
  if (generation_ != CoreDataStack::containerGeneration()) return;
  platform::store::ObjectContext& context = viewContext();
  context.endSeparateWork();
  // The saves held meanwhile stored what waited with the batch, but what was changed while its
  // commit ran beside (which that change waited for) is saved now.
  if (takeHeldSave() && context.hasChanges()) CoreDataStack::saveContext();
}

BatchSave* BatchSave::open() {
  return openBatch;
}

void BatchSave::stopFor(platform::foundation::Error error) {
  if (!stopped_) stopped_ = std::move(error);
}

bool BatchSave::stopOn(const platform::foundation::Error& error) {
  if (stopped_) return true;
  if (!platform::store::ObjectContext::stopsEverySave(viewContext().lastSaveFault())) return false;
  platform::foundation::log("The batch stops: " + error.message);
  stopped_ = error;
  return true;
}

bool BatchSave::stopOnFailedReads() {
  if (stopped_) return true;
  const platform::store::ObjectContext& context = viewContext();
  if (context.failedReadCount() == std::exchange(failedReadsSeen_, context.failedReadCount())) return false;
  const auto& failure = context.lastReadFailure();
  if (!failure || !platform::store::ObjectContext::stopsEverySave(failure->fault)) return false;
  platform::foundation::log("The batch stops: " + failure->error.message);
  stopped_ = failure->error;
  return true;
}

void BatchSave::linkAtEnd(const platform::store::ManagedObject* owner,
                          std::function<platform::foundation::Status()> link) {
  if (const auto placed = linkPlaces_.find(owner); placed != linkPlaces_.end()) {
    linksAtEnd_[placed->second].second = std::move(link);
  } else if (link) {
    linkPlaces_.emplace(owner, linksAtEnd_.size());
    linksAtEnd_.emplace_back(owner, std::move(link));
  }
}

void BatchSave::writeWhatWaits() {
  if (stopped_) return;
  if (platform::foundation::Status written = viewContext().writePendingPart(kWrittenInATurn); !written)
    stopOn(written.error());
}

bool BatchSave::writeAsItGoes() {
  // A few records' objects: a write of them takes well under a millisecond.
  constexpr std::size_t kUnwrittenObjects = 256;
  if (stopped_) return true;
  platform::store::ObjectContext& context = viewContext();
  const auto fewLeft = [&context] {
    return context.pendingWriteCount() <= kUnwrittenObjects && !context.writtenInPart();
  };
  if (fewLeft()) return true;
  if (platform::foundation::Status written = context.writePendingPart(kWrittenInATurn, kLinkRowsInATurn);
      !written) {
    stopOn(written.error());
    return true;
  }
  return fewLeft();
}

void BatchSave::runLinks(std::size_t most) {
  for (std::size_t run = 0; run < most && linksRun_ < linksAtEnd_.size() && !stopped_; ++run) {
    const auto& [owner, link] = linksAtEnd_[linksRun_++];
    if (!link || owner->isDeleted()) continue;
    if (platform::foundation::Status linked = link(); !linked) stopped_ = linked.error();
  }
}

bool BatchSave::linkAsItGoes() {
  if (!writeAsItGoes()) return false;
  runLinks(kLinkedInATurn);
  return stopped_ || linksRun_ == linksAtEnd_.size();
}

platform::foundation::Status BatchSave::commit() {
  runLinks(linksAtEnd_.size());
  linkPlaces_.clear();
  linksAtEnd_.clear();
  platform::foundation::Status saved =
      stopped_ ? platform::foundation::Status(*stopped_)
               : saveSharedStore(FailedSaveTeller::caller, platform::store::ObjectContext::Checkpoint::later);
  if (saved)
    endSeparateWork();
  else
    dropWritten();
  openBatch = enclosing_;
  return saved;
}

void BatchSave::commitBeside(std::function<void(platform::foundation::Status)> ended) {
  if (commitHeldWhileAsked) {
    heldCommit_ = std::move(ended);
    return;
  }
  runLinks(linksAtEnd_.size());
  linkPlaces_.clear();
  linksAtEnd_.clear();
  commitEnded_ = std::make_shared<std::function<void(platform::foundation::Status)>>(std::move(ended));
  if (stopped_) return endCommit(platform::foundation::Status(*stopped_));
  // Ended at a quit, or the batch gone: nothing more to tell.
  saveSharedStoreBeside(FailedSaveTeller::caller, platform::store::ObjectContext::Checkpoint::later,
                        [this, waiting = std::weak_ptr(commitEnded_)](platform::foundation::Status saved) {
                          if (waiting.lock() != nullptr) endCommit(std::move(saved));
                        });
}

void BatchSave::endCommit(platform::foundation::Status saved) {
  const auto ended = std::exchange(commitEnded_, nullptr);
  if (saved)
    endSeparateWork();
  else
    dropWritten();
  openBatch = enclosing_;
  (*ended)(std::move(saved));
}

BatchSave::NameIndex* BatchSave::currentIndex(std::string_view entityName) {
  const auto found = indexes_.find(std::string(entityName));
  if (found == indexes_.end()) return nullptr;
  platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity* entity = context.model().entityNamed(entityName);
  if (entity == nullptr || found->second->generation != CoreDataStack::containerGeneration() ||
      found->second->stamp != context.changeStamp(*entity))
    return nullptr;
  return found->second.get();
}

BatchSave::IndexRead* BatchSave::indexRead(std::string_view entityName) {
  const std::uint64_t stamp = stampOf(entityName);
  const auto [read, begun] = indexReads_.try_emplace(std::string(entityName));
  if (begun) {
    read->second.generation = CoreDataStack::containerGeneration();
    read->second.stamp = stamp;
  } else if (read->second.generation != CoreDataStack::containerGeneration() || read->second.stamp != stamp) {
    indexReads_.erase(read);
    return nullptr;
  }
  return &read->second;
}

bool BatchSave::indexPartRead(std::string_view entityName, IndexRead& read, std::size_t partSize) {
  if (partSize == kIndexedInATurn) return false;
  replaceIndex(entityName, read.named);
  indexReads_.erase(std::string(entityName));
  return true;
}

BatchSave::NameIndex& BatchSave::replaceIndex(
    std::string_view entityName,
    const std::vector<std::pair<std::optional<std::string>, platform::store::ManagedObject*>>& named) {
  platform::store::ObjectContext& context = viewContext();
  NameIndex& index = *(indexes_[std::string(entityName)] = std::make_unique<NameIndex>());
  index.generation = CoreDataStack::containerGeneration();
  const platform::store::ModelEntity* entity = context.model().entityNamed(entityName);
  index.stamp = entity ? context.changeStamp(*entity) : 0;
  // Of the names that match, the one a fetch in name order would find first: no name comes before
  // any, names compare byte by byte as the store sorts them, and the same name keeps the one stored
  // first. Where each kept entity stands in `named`, made at the first match (matches are rare).
  std::unordered_map<const platform::store::ManagedObject*, std::size_t> placeOf;
  for (std::size_t place = 0; place < named.size(); ++place) {
    const auto& [name, object] = named[place];
    const auto [kept, added] =
        index.byKey.emplace(quorin::preparedForMatch(name ? std::string_view(*name) : std::string_view(),
                                                     quorin::MatchRule::trimmed),
                            object);
    if (added) continue;
    if (placeOf.empty())
      for (std::size_t earlier = 0; earlier < place; ++earlier)
        placeOf.emplace(named[earlier].second, earlier);
    placeOf.emplace(object, place);
    const std::size_t keptPlace = placeOf.at(kept->second);
    if (name < named[keptPlace].first) kept->second = object;
  }
  return index;
}

std::uint64_t BatchSave::stampOf(std::string_view entityName) const {
  const platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity* kind = context.model().entityNamed(entityName);
  return kind ? context.changeStamp(*kind) : 0;
}

void BatchSave::keepInStepSince(std::string_view entityName, std::uint64_t stamp) {
  const auto found = indexes_.find(std::string(entityName));
  if (found == indexes_.end() || found->second->generation != CoreDataStack::containerGeneration() ||
      found->second->stamp != stamp)
    return;
  found->second->stamp = stampOf(entityName);
}

void BatchSave::keepInStep(std::string_view entityName, platform::store::ManagedObject* entity,
                           std::optional<std::string_view> name,
                           std::optional<std::uint64_t> unchangedSince) {
  const auto found = indexes_.find(std::string(entityName));
  if (found == indexes_.end() || found->second->generation != CoreDataStack::containerGeneration()) return;
  platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity* kind = context.model().entityNamed(entityName);
  if (kind == nullptr) return;
  // Changed since a write kept in step on a later turn: the index is stale, and is read again.
  if (unchangedSince && context.changeStamp(*kind) != *unchangedSince) return;
  // The batch's own write moved the kind's stamp; what it wrote is now in the index. A name kept
  // already (a record written over its twin) is not copied into the index's memory again.
  std::string key = quorin::preparedForMatch(name.value_or(std::string_view()), quorin::MatchRule::trimmed);
  if (!found->second->byKey.contains(key)) found->second->byKey.emplace(std::move(key), entity);
  found->second->stamp = context.changeStamp(*kind);
}

void noteLeftOutChild(const std::string& sentence) {
  platform::foundation::log(sentence);
  if (auto& notes = leftOutChildren()) notes->push_back(sentence);
}

bool beginLeftOutChildren() {
  if (leftOutChildren()) return false;
  leftOutChildren().emplace();
  return true;
}

std::optional<std::string> endLeftOutChildren() {
  std::optional<std::vector<std::string>> notes = std::exchange(leftOutChildren(), std::nullopt);
  if (!notes || notes->empty()) return std::nullopt;
  // A record carrying thousands may leave thousands out: a few are named, the rest counted, so that
  // its line stays one a window can lay out (the console has every one).
  constexpr std::size_t kNamedNotes = 8;
  std::string joined;
  for (std::size_t note = 0; note < std::min(notes->size(), kNamedNotes); ++note)
    joined += (joined.empty() ? "" : "; ") + (*notes)[note];
  if (notes->size() > kNamedNotes)
    joined += "; … and " + quorin::countText(notes->size() - kNamedNotes) + " more";
  return joined;
}

std::optional<platform::foundation::Error> refusedWithoutName(std::string_view name) {
  // Told without trimming a copy of the name, which a file may make long.
  if (!quorin::isBlankOrLineBreaks(name)) return std::nullopt;
  return platform::foundation::Error{"it has no name; nothing was saved"};
}

std::optional<std::string> builtInNamed(const std::vector<std::string>& builtInNames, std::string_view name) {
  return builtInNamedByKey(builtInNames, quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

std::optional<std::string> builtInNamedByKey(const std::vector<std::string>& builtInNames,
                                             std::string_view key) {
  for (const std::string& builtIn : builtInNames)
    if (quorin::preparedForMatch(builtIn, quorin::MatchRule::trimmed) == key) return builtIn;
  return std::nullopt;
}

BuiltInNameIndex builtInNameIndex(const std::vector<std::string>& builtInNames) {
  BuiltInNameIndex index;
  for (const std::string& builtIn : builtInNames)
    index.emplace(quorin::preparedForMatch(builtIn, quorin::MatchRule::trimmed), builtIn);
  return index;
}

std::optional<std::string> builtInNamed(const BuiltInNameIndex& index, std::string_view name) {
  return builtInNamedByKey(index, quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

std::optional<std::string> builtInNamedByKey(const BuiltInNameIndex& index, std::string_view key) {
  const auto found = index.find(key);
  if (found == index.end()) return std::nullopt;
  return found->second;
}

std::string storedNamePart(std::string_view name) {
  return storedNamePartOfKey(quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
}

std::string storedNamePartOfKey(std::string_view prepared) {
  const auto isAscii = [](char character) { return static_cast<unsigned char>(character) < 0x80; };
  std::string_view longest;
  for (auto start = prepared.begin(); start != prepared.end();) {
    start = std::find_if(start, prepared.end(), isAscii);
    const auto end = std::find_if_not(start, prepared.end(), isAscii);
    if (end - start > std::ssize(longest)) longest = std::string_view(start, end);
    start = end;
  }
  return std::string(longest);
}

void walkImportList(std::size_t count, std::string kindWord, std::string pluralKind,
                    std::function<std::string(std::size_t)> nameOf,
                    std::function<void(std::size_t, ImportCompletion)> saveOne, ImportProgress progress,
                    ImportCompletion completion) {
  if (count == 0) return completion(ImportResult::nothingToImport(pluralKind));
  auto walk = std::make_shared<ImportListWalk>(ImportListWalk{count,
                                                              std::move(kindWord),
                                                              std::move(nameOf),
                                                              std::move(saveOne),
                                                              std::move(progress),
                                                              std::move(completion),
                                                              {},
                                                              {}});
  platform::services::MainQueue::main().async([walk = std::move(walk)] { runRecords(walk, 0); });
}

} // namespace velmora
