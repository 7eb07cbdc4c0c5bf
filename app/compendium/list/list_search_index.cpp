#include "app/compendium/list/list_search_index.h"

#include "app/store/core_data_stack.h"
#include "app/universal/object/search_match.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/text.h"
#include "platform/foundation/thread_priority.h"
#include "platform/services/let_go_when_idle.h"
#include "platform/services/main_queue.h"
#include "platform/store/object_context.h"
#include "platform/store/persistent_container.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <numeric>
#include <span>
#include <utility>

namespace velmora {

ListSearchIndex::ByteSet ListSearchIndex::ByteSet::of(std::string_view text) {
  ByteSet bytes;
  for (const char c : text) {
    const auto byte = static_cast<unsigned>(static_cast<unsigned char>(c));
    const unsigned bit = byte < 0x80 ? byte : 0;
    (bit < 64 ? bytes.low : bytes.high) |= std::uint64_t{1} << (bit % 64);
  }
  return bytes;
}

namespace {

// How many candidates ahead a search asks for their entries.
constexpr std::size_t kEntriesAhead = 8;

// Room for `more` bytes after what `text` holds, grown only when they do not fit already.
void reserveMore(std::string& text, std::size_t more) {
  if (text.size() + more > text.capacity()) text.reserve(text.size() + more);
}

// The same for `more` entries of a map: a reserve below the buckets it has would rehash them all.
template <class Map>
void reserveMore(Map& map, std::size_t more) {
  if (static_cast<double>(map.size() + more) >
      static_cast<double>(map.bucket_count()) * map.max_load_factor())
    map.reserve(map.size() + more);
}

} // namespace

ListSearchIndex::TextSpan ListSearchIndex::keep(std::string_view key) {
  const TextSpan span{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(key.size())};
  texts_.append(key);
  return span;
}

ListSearchIndex::TextSpan ListSearchIndex::keepSearchKey(std::string_view text, ByteSet& bytes) {
  const auto at = static_cast<std::uint32_t>(texts_.size());
  appendSearchKey(text, texts_);
  const TextSpan span{at, static_cast<std::uint32_t>(texts_.size() - at)};
  bytes = ByteSet::of(std::string_view(texts_).substr(span.at, span.size));
  return span;
}

std::uint32_t ListSearchIndex::enter(ObjectTexts& object) {
  const auto [found, isNew] =
      entryIndex_.try_emplace(object.object, static_cast<std::uint32_t>(entries_.size()));
  if (!isNew) return found->second;
  Entry& entry = entries_.emplace_back();
  EntryTexts& texts = entryTexts_.emplace_back();
  entry.object = object.object;
  entry.kind = kindOf(object.type);
  if (object.kept) {
    const std::string_view name = keptText(object.kept->name);
    const std::string_view subtitle = keptText(object.kept->subtitle);
    texts.name = keep(name);
    entry.nameBytes = ByteSet::of(name);
    texts.subtitle = keep(subtitle);
    entry.subtitleBytes = ByteSet::of(subtitle);
    entry.hasSubtitle = true;
    texts.sortName = keep(keptText(object.kept->sortName));
    return found->second;
  }
  texts.name = keepSearchKey(object.name, entry.nameBytes);
  platform::foundation::makeNfc(object.name);
  texts.sortName = keep(object.name);
  return found->second;
}

std::uint32_t ListSearchIndex::entryOf(const UVLObjectPtr& object) {
  if (const auto found = entryIndex_.find(object.get()); found != entryIndex_.end()) return found->second;
  owners_.push_back(object);
  ObjectTexts texts{
      .object = object.get(), .type = static_cast<std::size_t>(object->type.value()), .name = object->name()};
  return enter(texts);
}

bool ListSearchIndex::keptTextsHold() {
  const std::uint64_t stamp = CoreDataStack::persistentContainer().viewContext().changeStamp();
  if (stamp == keptStamp_) return true;
  kept_.clear();
  keptTexts_.clear();
  keptStamp_ = stamp;
  return false;
}

void ListSearchIndex::keepTexts(const ObjectTexts& object) {
  if (object.stored == nullptr) return;
  const EntryTexts& entry = entryTexts_[object.entry];
  const auto keptSpan = [this](std::string_view text) {
    const TextSpan span{static_cast<std::uint32_t>(keptTexts_.size()),
                        static_cast<std::uint32_t>(text.size())};
    keptTexts_.append(text);
    return span;
  };
  const std::string_view texts(texts_);
  kept_[object.stored] = {object.type, keptSpan(texts.substr(entry.name.at, entry.name.size)),
                          keptSpan(texts.substr(entry.subtitle.at, entry.subtitle.size)),
                          keptSpan(texts.substr(entry.sortName.at, entry.sortName.size))};
}

std::string_view ListSearchIndex::sortName(std::uint32_t entry) const {
  const TextSpan span = entryTexts_[entry].sortName;
  return std::string_view(texts_).substr(span.at, span.size);
}

std::string_view ListSearchIndex::keptText(TextSpan span) const {
  return std::string_view(keptTexts_).substr(span.at, span.size);
}

std::uint16_t ListSearchIndex::kindOf(std::size_t type) {
  const auto found = std::ranges::find(kinds_, type, &KindKey::type);
  if (found != kinds_.end()) return static_cast<std::uint16_t>(found - kinds_.begin());
  kinds_.push_back({type, searchKey(UVLType(static_cast<UVLType::Case>(type)).proper())});
  return static_cast<std::uint16_t>(kinds_.size() - 1);
}

void ListSearchIndex::makeSubtitle(std::uint32_t index, std::string_view subtitle) {
  Entry& entry = entries_[index];
  entryTexts_[index].subtitle = keepSearchKey(subtitle, entry.subtitleBytes);
  entry.hasSubtitle = true;
}

bool ListSearchIndex::namesHold(const Reading& reading) {
  return reading.names.names.size() == reading.pool.size() &&
         reading.names.stamp == CoreDataStack::persistentContainer().viewContext().changeStamp();
}

void ListSearchIndex::readPart(Reading& reading, std::size_t to) {
  TextsToMake& toMake = reading.toMake;
  // A name composed is searched as the name read would be, and sorts the same.
  const bool named = namesHold(reading);
  const std::size_t firstOfPart = toMake.objects.size();
  // The objects lacking a subtitle, as runs of the pool: made where they lie, not copied out one by
  // one (each copy a write to its owner count). An object passed over ends a run.
  std::vector<std::pair<std::size_t, std::size_t>> lacking{{reading.next, reading.next}};
  const auto passOver = [&lacking](std::size_t position) {
    if (lacking.back().first == position) {
      lacking.back().first = position + 1;
    } else {
      lacking.back().second = position;
      lacking.emplace_back(position + 1, position + 1);
    }
  };
  for (; reading.next < to; ++reading.next) {
    const UVLObjectPtr& object = reading.pool[reading.next];
    if (object == nullptr) continue;
    std::uint32_t entry = kNoEntry;
    if (const auto found = entryIndex_.find(object.get()); found != entryIndex_.end()) {
      if (entries_[found->second].hasSubtitle) {
        passOver(reading.next);
        continue;
      }
      entry = found->second;
    }
    ObjectTexts& texts = toMake.objects.emplace_back();
    texts.object = object.get();
    texts.stored = object->storedEntity();
    texts.type = static_cast<std::size_t>(object->type.value());
    texts.entry = entry;
    if (entry == kNoEntry) {
      owners_.push_back(object);
      const auto kept = reading.fromKept ? kept_.find(texts.stored) : kept_.end();
      if (kept != kept_.end() && kept->second.type == texts.type) {
        texts.kept = kept->second;
        toMake.textBytes += texts.kept->name.size + texts.kept->subtitle.size + texts.kept->sortName.size;
        passOver(reading.next);
        continue;
      }
      texts.name = named ? std::move(reading.names.names[reading.next]) : object->name();
      // Its cleaned name and its sort name.
      toMake.textBytes += 2 * texts.name.size();
    }
  }
  lacking.back().second = to;
  const std::span<const UVLObjectPtr> pool(reading.pool);
  for (const auto& [from, end] : lacking)
    if (end > from) reading.subtitles.make(pool.subspan(from, end - from));
  for (std::size_t index = firstOfPart; index < toMake.objects.size(); ++index) {
    ObjectTexts& texts = toMake.objects[index];
    if (texts.kept) continue;
    const std::string& subtitle = texts.object->subtitle();
    texts.subtitle = {static_cast<std::uint32_t>(toMake.subtitles.size()),
                      static_cast<std::uint32_t>(subtitle.size())};
    toMake.subtitles.append(subtitle);
    if (texts.stored == nullptr) continue;
    ++toMake.keptObjects;
    toMake.keptBytes += 2 * texts.name.size() + subtitle.size();
  }
}

void ListSearchIndex::prepare(const UVLObjectList& pool) {
  beginPreparing(pool);
  (void)prepareFurther([] { return false; });
}

void ListSearchIndex::beginPreparing(const UVLObjectList& pool, ComposedNames names) {
  takeOverWork();
  reading_.reset();
  const bool fromKept = keptTextsHold();
  // The rows several subtitles read are read once for all of them.
  Reading& reading =
      reading_.emplace(Reading{pool, 0, fromKept, std::move(names), SubtitlesInParts(pool), {}});
  reading.toMake.objects.reserve(pool.size());
  // Subtitles average well under this, so the buffer grows once at most.
  reading.toMake.subtitles.reserve(pool.size() * kSubtitleBytesPerObject);
  owners_.reserve(owners_.size() + pool.size());
}

bool ListSearchIndex::prepareFurther(const std::function<bool()>& shareUsed) {
  // A part takes a fraction of a millisecond.
  constexpr std::size_t kObjectsAPart = 1024;
  if (!reading_) return true;
  const std::size_t size = reading_->pool.size();
  while (reading_->next < size) {
    readPart(*reading_, std::min(size, reading_->next + kObjectsAPart));
    if (reading_->next < size && shareUsed()) return false;
  }
  TextsToMake toMake = std::move(reading_->toMake);
  reading_.reset();
  toMake.textBytes += toMake.subtitles.size();
  // Objects whose texts were kept bring no new names: the ranks stand.
  if (toMake.objects.empty() && entries_.size() == rankedEntries_) return true;
  startWorker(std::move(toMake));
  return true;
}

namespace {

// A part of the worker's work, about what a short turn takes: the window's thread, taking the work
// over, waits for no more than one part.
constexpr std::size_t kObjectsAPart = 256;
constexpr std::size_t kBytesAPart = 8192;
constexpr std::size_t kPlacesAPart = 2048;
static_assert(kPlacesAPart % LetterColumns::kPlacesAWord == 0, "a part of the letters starts a word");

// Adds each character beyond plain ASCII that begins in `text` [from, to) to `seen`, by its UTF-8
// sequence; bytes that start none are passed over. Gives where the next part begins.
std::size_t addBeyondAscii(std::string_view text, std::size_t from, std::size_t to,
                           std::set<std::string, std::less<>>& seen) {
  std::size_t at = from;
  for (; at < to; ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xC0) continue;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const std::string_view character = text.substr(at, length);
    if (!seen.contains(character)) seen.emplace(character);
    at += character.size() - 1;
  }
  return at;
}

// The end of the part that begins at `next` of `count` things.
std::size_t partEnd(std::size_t next, std::size_t count, std::size_t part) {
  return std::min(count, next + part);
}

} // namespace

void ListSearchIndex::nextStep(Making& making, Making::Step step) {
  making.step = step;
  making.next = 0;
}

void ListSearchIndex::makePart(Making& making) {
  using Step = Making::Step;
  switch (making.step) {
  case Step::names:
    return makeNames(making);
  case Step::nameCharacters:
    return findNameCharacters(making);
  case Step::subtitleCharacters:
    return findSubtitleCharacters(making);
  case Step::subtitles:
    return makeSubtitles(making);
  case Step::nameOrder:
    return checkNameOrder(making);
  case Step::ranks:
    return giveRanks(making);
  case Step::pool:
    return takeHandedPool(making);
  case Step::alignEntries:
    return alignEntries(making);
  case Step::alignLetters:
    return alignLetters(making);
  }
}

void ListSearchIndex::makeNames(Making& making) {
  std::vector<ObjectTexts>& objects = making.toMake.objects;
  if (making.next == 0) reserveFor(making.toMake);
  for (const std::size_t end = partEnd(making.next, objects.size(), kObjectsAPart); making.next < end;
       ++making.next) {
    ObjectTexts& object = objects[making.next];
    if (object.entry == kNoEntry) object.entry = enter(object);
  }
  if (making.next == objects.size()) nextStep(making, Making::Step::nameCharacters);
}

void ListSearchIndex::reserveFor(const TextsToMake& toMake) {
  // Room for the texts at once, as long as the texts handed over: a buffer grown by doubling leaves
  // its old copies behind in the heap. Only stored objects' texts are kept across loads.
  reserveMore(texts_, toMake.textBytes);
  reserveMore(keptTexts_, toMake.keptBytes);
  entries_.reserve(entries_.size() + toMake.objects.size());
  entryTexts_.reserve(entries_.capacity());
  reserveMore(entryIndex_, toMake.objects.size());
  reserveMore(kept_, toMake.keptObjects);
}

void ListSearchIndex::findNameCharacters(Making& making) {
  const std::vector<ObjectTexts>& objects = making.toMake.objects;
  for (const std::size_t end = partEnd(making.next, objects.size(), kObjectsAPart); making.next < end;
       ++making.next) {
    const std::string& name = objects[making.next].name;
    (void)addBeyondAscii(name, 0, name.size(), beyondAscii_);
  }
  if (making.next == objects.size()) nextStep(making, Making::Step::subtitleCharacters);
}

void ListSearchIndex::findSubtitleCharacters(Making& making) {
  const std::string_view subtitles(making.toMake.subtitles);
  making.next = addBeyondAscii(subtitles, making.next, partEnd(making.next, subtitles.size(), kBytesAPart),
                               beyondAscii_);
  if (making.next >= subtitles.size()) nextStep(making, Making::Step::subtitles);
}

void ListSearchIndex::makeSubtitles(Making& making) {
  // After every name: kept texts are all copied before any is kept anew.
  const std::vector<ObjectTexts>& objects = making.toMake.objects;
  const std::string_view subtitles(making.toMake.subtitles);
  for (const std::size_t end = partEnd(making.next, objects.size(), kObjectsAPart); making.next < end;
       ++making.next) {
    const ObjectTexts& object = objects[making.next];
    if (entries_[object.entry].hasSubtitle) continue; // kept texts, or an object met twice
    makeSubtitle(object.entry, subtitles.substr(object.subtitle.at, object.subtitle.size));
    keepTexts(object);
  }
  if (making.next < objects.size()) return;
  nextStep(making, entries_.size() != rankedEntries_ ? Making::Step::nameOrder : Making::Step::pool);
}

void ListSearchIndex::checkNameOrder(Making& making) {
  std::vector<std::uint32_t>& byName = making.byName;
  if (making.next == 0) {
    byName.resize(entries_.size());
    std::iota(byName.begin(), byName.end(), std::uint32_t{0});
    making.inNameOrder = true;
    making.next = 1;
  }
  // The objects mostly come in name order already: then there is nothing to sort.
  for (const std::size_t end = partEnd(making.next, byName.size(), kPlacesAPart);
       making.next < end && making.inNameOrder; ++making.next)
    making.inNameOrder = !(sortName(byName[making.next]) < sortName(byName[making.next - 1]));
  if (making.inNameOrder && making.next < byName.size()) return;
  if (!making.inNameOrder)
    std::ranges::sort(
        byName, [this](std::uint32_t left, std::uint32_t right) { return sortName(left) < sortName(right); });
  nextStep(making, Making::Step::ranks);
  making.rank = 0;
}

void ListSearchIndex::giveRanks(Making& making) {
  const std::vector<std::uint32_t>& byName = making.byName;
  for (const std::size_t end = partEnd(making.next, byName.size(), kPlacesAPart); making.next < end;
       ++making.next) {
    const std::size_t index = making.next;
    if (index > 0 && sortName(byName[index]) != sortName(byName[index - 1])) ++making.rank;
    entries_[byName[index]].nameRank = making.rank;
  }
  if (making.next < byName.size()) return;
  making.byName = {};
  rankedEntries_ = entries_.size();
  ++ranked_;
  nextStep(making, Making::Step::pool);
}

void ListSearchIndex::takeHandedPool(Making& making) {
  // Freeing a hundred thousand objects' texts takes milliseconds: on the main queue's idle turns,
  // so that neither a search nor a frame waits for it; the pools aligned need none of them.
  if (!making.toMake.objects.empty())
    platform::services::MainQueue::main().async([objects = std::move(making.toMake.objects)]() mutable {
      platform::services::letGoWhenIdle(std::move(objects));
    });
  const std::scoped_lock lock(handOver_);
  if (poolToAlign_ && !stopping_) {
    making.pool = std::move(*poolToAlign_);
    poolToAlign_.reset();
    making.nextEntry = 0;
    return nextStep(making, Making::Step::alignEntries);
  }
  preparedAt_ = std::chrono::steady_clock::now();
  workerDone_ = true;
  for (std::function<void()>& task : std::exchange(afterWorker_, {}))
    platform::services::MainQueue::main().async(std::move(task));
  work_.reset(); // `making` with it
}

void ListSearchIndex::alignEntries(Making& making) {
  if (making.next == 0) aligned_.resize(making.pool.size());
  const std::size_t end = partEnd(making.next, making.pool.size(), kPlacesAPart);
  making.nextEntry = alignPart(making.pool, making.next, end, making.nextEntry);
  making.next = end;
  if (end == making.pool.size()) nextStep(making, Making::Step::alignLetters);
}

void ListSearchIndex::alignLetters(Making& making) {
  if (making.next == 0) {
    letters_.reset(making.pool.size());
    lettersRanked_ = ranked_;
  }
  const std::size_t end = partEnd(making.next, making.pool.size(), kPlacesAPart);
  makeLetters(making.pool, making.next, end);
  making.next = end;
  if (end == making.pool.size()) nextStep(making, Making::Step::pool);
}

void ListSearchIndex::startWorker(TextsToMake toMake) {
  takeOverWork();
  const std::uint64_t generation = ++workGeneration_;
  {
    const std::scoped_lock lock(making_);
    work_.emplace(Making{.toMake = std::move(toMake), .generation = generation});
  }
  {
    const std::scoped_lock lock(handOver_);
    workerDone_ = false;
  }
  // The thread before, its work taken over, is ending: the new one, not the window, waits for it.
  worker_ = std::thread([this, generation, previous = std::move(worker_)]() mutable {
    if (previous.joinable()) previous.join();
    // A first letter takes over what is left, and the slide's frames must not wait for it.
    platform::foundation::giveProcessorBackOften();
    platform::foundation::ShortTurns turns;
    while (!stopping_) {
      if (beforeWorkerPart_) beforeWorkerPart_();
      {
        const std::scoped_lock lock(making_);
        if (!work_ || work_->generation != generation) return;
        makePart(*work_);
      }
      turns.longStep();
    }
  });
}

void ListSearchIndex::afterWorker(std::function<void()> task) {
  {
    const std::scoped_lock lock(handOver_);
    if (worker_.joinable() && !workerDone_) return afterWorker_.push_back(std::move(task));
  }
  platform::services::MainQueue::main().async(std::move(task));
}

void ListSearchIndex::setBeforeWorkerPart(std::function<void()> hook) {
  beforeWorkerPart_ = std::move(hook);
}

bool ListSearchIndex::handToWorker(const UVLObjectList& pool) {
  if (!worker_.joinable()) return false;
  std::vector<const UVLObject*> objects(pool.size());
  std::ranges::transform(pool, objects.begin(), [](const UVLObjectPtr& object) { return object.get(); });
  const std::scoped_lock lock(handOver_);
  if (workerDone_) return false;
  poolToAlign_ = std::move(objects);
  return true;
}

void ListSearchIndex::makeEveryText() {
  if (reading_) (void)prepareFurther([] { return false; });
  takeOverWork();
}

void ListSearchIndex::takeOverWork() {
  // Held by the worker only while it makes a part: between parts, whether it runs or waits for its
  // turn, the rest is made here and the worker, finding nothing left, ends.
  const std::scoped_lock lock(making_);
  while (work_)
    makePart(*work_);
}

std::chrono::steady_clock::time_point ListSearchIndex::awaitPrepared() {
  makeEveryText();
  return preparedAt_;
}

std::string ListSearchIndex::charactersBeyondAscii() {
  makeEveryText();
  return joinedBeyondAscii();
}

std::optional<std::string> ListSearchIndex::charactersBeyondAsciiIfMade() {
  if (reading_) return std::nullopt;
  {
    // Once the work is said done, nothing touches the characters, though the worker may not have
    // ended yet.
    const std::scoped_lock lock(handOver_);
    if (worker_.joinable() && !workerDone_) return std::nullopt;
  }
  return joinedBeyondAscii();
}

std::string ListSearchIndex::joinedBeyondAscii() const {
  std::string characters;
  for (const std::string& character : beyondAscii_)
    characters += character;
  return characters;
}

// A whole compendium's index holds a hundred thousand objects and their kept texts: freed at once,
// they would hold the turn that lets the list go for many milliseconds.
ListSearchIndex::~ListSearchIndex() {
  stopping_ = true;
  if (worker_.joinable()) worker_.join();
  if (work_) platform::services::letGoWhenIdle(std::move(work_->toMake.objects));
  platform::services::letGoWhenIdle(std::move(owners_));
  platform::services::letGoWhenIdle(std::move(entryIndex_));
  platform::services::letGoWhenIdle(std::move(kept_));
}

template <class Pool>
std::size_t ListSearchIndex::alignPart(const Pool& pool, std::size_t from, std::size_t to, std::size_t next) {
  // A pool mostly holds the objects in the order their texts were made (the loaded list, or a
  // part of it), so the next entry is tried before the look-up. An object without texts is given
  // its entry by the search that meets it.
  for (std::size_t position = from; position < to; ++position) {
    const UVLObject* object = std::to_address(pool[position]);
    aligned_[position] = kNoEntry;
    if (object == nullptr) continue;
    if (next < entries_.size() && entries_[next].object == object) {
      aligned_[position] = static_cast<std::uint32_t>(next);
    } else if (const auto found = entryIndex_.find(object); found != entryIndex_.end()) {
      aligned_[position] = found->second;
    } else {
      continue;
    }
    next = aligned_[position] + std::size_t{1};
  }
  return next;
}

template <class Pool>
void ListSearchIndex::alignTo(const Pool& pool) {
  aligned_.resize(pool.size());
  (void)alignPart(pool, 0, pool.size(), 0);
  letters_.reset(pool.size());
  lettersRanked_ = ranked_;
  makeLetters(pool, 0, pool.size());
}

template <class Pool>
void ListSearchIndex::makeLetters(const Pool& pool, std::size_t from, std::size_t to) {
  using Word = LetterColumns::Word;
  constexpr std::size_t kPlaces = LetterColumns::kPlacesAWord;
  std::array<LetterColumns::Texts, kPlaces> texts{};
  for (std::size_t first = from; first < to; first += kPlaces) {
    Word sure = 0;
    for (std::size_t place = first; place < std::min(to, first + kPlaces); ++place) {
      const UVLObject* object = std::to_address(pool[place]);
      const std::uint32_t index = aligned_[place];
      // An object without an entry, or without its subtitle made, is searched by its entry.
      if (index == kNoEntry || !entries_[index].hasSubtitle) {
        letters_.setUnsure(place, object);
        continue;
      }
      const Entry& entry = entries_[index];
      letters_.setPlace(place, object, entry.kind, entry.nameRank);
      texts[place - first] = {{entry.nameBytes.low, entry.nameBytes.high},
                              {entry.subtitleBytes.low, entry.subtitleBytes.high}};
      sure |= Word{1} << (place - first);
    }
    letters_.setWord(first / kPlaces, sure, texts);
  }
}

void ListSearchIndex::align(const UVLObjectList& pool) {
  alignedPool_ = pool.data();
  alignedSize_ = pool.size();
  if (handToWorker(pool)) return;
  makeEveryText();
  alignTo(pool);
}

inline bool ListSearchIndex::holds(const Wanted& wanted, const ByteSet& bytes, const TextSpan& text) const {
  if (!bytes.holdsAll(wanted.bytes)) return false;
  return wanted.bytesSuffice ||
         std::string_view(texts_).substr(text.at, text.size).find(wanted.key) != std::string_view::npos;
}

inline ListSearchIndex::Tier ListSearchIndex::tierOf(const Wanted& wanted, const std::vector<bool>& kindHolds,
                                                     std::uint32_t index) {
  const Entry* entry = &entries_[index];
  if (holds(wanted, entry->nameBytes, entryTexts_[index].name)) return Tier::name;
  if (!entry->hasSubtitle) makeSubtitle(index, entry->object->subtitle());
  if (holds(wanted, entry->subtitleBytes, entryTexts_[index].subtitle)) return Tier::subtitle;
  if (kindHolds[entry->kind]) return Tier::kind;
  return Tier::none;
}

void ListSearchIndex::order(std::vector<Match>& matches, bool ranked) const {
  // Equal names keep their pool order either way: the sorts are stable and equal names share a rank.
  if (!ranked) {
    std::ranges::stable_sort(matches, [this](const Match& left, const Match& right) {
      return sortName(left.entry) < sortName(right.entry);
    });
    return;
  }
  const auto byRank = [](const Match& left, const Match& right) { return left.nameRank < right.nameRank; };
  // The pool mostly comes in name order already: then there is nothing to sort.
  if (!std::ranges::is_sorted(matches, byRank)) std::ranges::stable_sort(matches, byRank);
}

ListSearchIndex::Wanted ListSearchIndex::wantedOf(std::string_view term) {
  Wanted wanted;
  wanted.key = searchKey(term);
  wanted.bytes = ByteSet::of(wanted.key);
  const auto lone = wanted.key.size() == 1 ? static_cast<unsigned char>(wanted.key[0]) : 0;
  wanted.bytesSuffice = lone > 0 && lone < 0x80;
  return wanted;
}

ListSearchIndex::Found ListSearchIndex::find(const Wanted& wanted, const UVLObjectList& pool,
                                             const std::vector<std::uint32_t>* narrowed, std::size_t from,
                                             std::size_t to) {
  const std::size_t candidates = std::min(to, narrowed             ? narrowed->size()
                                              : wanted.key.empty() ? 0
                                                                   : pool.size());
  const auto positionOf = [&](std::size_t candidate) {
    return narrowed ? (*narrowed)[candidate] : static_cast<std::uint32_t>(candidate);
  };
  if (pool.data() != alignedPool_ || pool.size() != alignedSize_) align(pool);
  // The entries are read one by one, each in a new line of memory: asked for some candidates ahead,
  // their reads overlap instead of each waiting for the one before.
  const auto askAhead = [&](std::size_t candidate) {
    if (candidate >= candidates) return;
    const std::uint32_t entry = aligned_[positionOf(candidate)];
    if (entry < entries_.size()) __builtin_prefetch(&entries_[entry]);
  };
  std::vector<bool> kindHolds;
  for (const KindKey& kind : kinds_)
    kindHolds.push_back(kind.key.find(wanted.key) != std::string::npos);
  if (wanted.bytesSuffice && narrowed == nullptr && from == 0 && candidates == pool.size() &&
      letters_.places() == pool.size())
    return findLetter(wanted, pool, kindHolds);
  Found found;
  // The candidates walk the pool in its order, so the matches, and the next narrowing search, do too.
  for (std::size_t candidate = from; candidate < candidates; ++candidate) {
    askAhead(candidate + kEntriesAhead);
    const std::uint32_t position = positionOf(candidate);
    std::uint32_t entry = kNoEntry;
    const Tier tier = tierAt(wanted, pool, position, kindHolds, entry);
    if (tier != Tier::none) add(found, tier, {entry, entries_[entry].nameRank, position});
  }
  return found;
}

inline ListSearchIndex::Tier ListSearchIndex::tierAt(const Wanted& wanted, const UVLObjectList& pool,
                                                     std::uint32_t position, std::vector<bool>& kindHolds,
                                                     std::uint32_t& entry) {
  const UVLObjectPtr& object = pool[position];
  if (object == nullptr) return Tier::none;
  entry = aligned_[position];
  // A pool changed in place since it was aligned: the object's own entry, maybe of a new kind; its
  // letters are read from the entry from now on.
  if (entry == kNoEntry || entries_[entry].object != object.get()) {
    entry = aligned_[position] = entryOf(object);
    if (position < letters_.places()) letters_.setUnsure(position, object.get());
    for (std::size_t kind = kindHolds.size(); kind < kinds_.size(); ++kind)
      kindHolds.push_back(kinds_[kind].key.find(wanted.key) != std::string::npos);
  }
  return tierOf(wanted, kindHolds, entry);
}

void ListSearchIndex::add(Found& found, Tier tier, Match match) {
  found.tiers[static_cast<std::size_t>(tier)].push_back(match);
  found.ranked = found.ranked && match.nameRank != kUnranked;
  found.positions.push_back(match.position);
}

namespace {

// Calls `visit` with each place whose bit `bits` sets, first the lowest, from place `first`.
template <class Visit>
void forEachPlace(LetterColumns::Word bits, std::size_t first, const Visit& visit) {
  for (; bits != 0; bits &= bits - 1)
    visit(static_cast<std::uint32_t>(first + static_cast<std::size_t>(std::countr_zero(bits))));
}

} // namespace

ListSearchIndex::Found ListSearchIndex::findLetter(const Wanted& wanted, const UVLObjectList& pool,
                                                   std::vector<bool>& kindHolds) {
  using Word = LetterColumns::Word;
  const auto letter = static_cast<unsigned char>(wanted.key[0]);
  // Ranks made since the columns were are read from the entries.
  const bool ranksHold = lettersRanked_ == ranked_;
  Found found;
  const auto addTo = [&](Tier tier) {
    return [&, tier](std::uint32_t position) {
      const std::uint32_t entry = aligned_[position];
      const std::uint32_t rank = ranksHold ? letters_.nameRank(position) : entries_[entry].nameRank;
      found.tiers[static_cast<std::size_t>(tier)].push_back({entry, rank, position});
      found.ranked = found.ranked && rank != kUnranked;
    };
  };
  const auto addName = addTo(Tier::name);
  const auto addSubtitle = addTo(Tier::subtitle);
  const auto addKind = addTo(Tier::kind);
  const auto addPosition = [&found](std::uint32_t position) { found.positions.push_back(position); };
  const auto addUnsure = [&](std::uint32_t position) {
    std::uint32_t entry = kNoEntry;
    const Tier tier = tierAt(wanted, pool, position, kindHolds, entry);
    if (tier != Tier::none) add(found, tier, {entry, entries_[entry].nameRank, position});
  };
  reserveLetterMatches(found, letter, kindHolds, pool.size());
  for (std::size_t word = 0; word * LetterColumns::kPlacesAWord < pool.size(); ++word) {
    const std::size_t first = word * LetterColumns::kPlacesAWord;
    const std::size_t end = std::min(pool.size(), first + LetterColumns::kPlacesAWord);
    // A place whose object is not the one aligned is read from its entry as well.
    Word unsure = letters_.unsure(word);
    for (std::size_t place = first; place < end; ++place)
      if (pool[place].get() != letters_.object(place)) unsure |= Word{1} << (place - first);
    if (end - first < LetterColumns::kPlacesAWord) unsure &= (Word{1} << (end - first)) - 1;
    if (unsure != 0) {
      // Rare: the word's places read from their entries one by one, so that each tier keeps the
      // pool's order.
      for (std::size_t place = first; place < end; ++place)
        addUnsure(static_cast<std::uint32_t>(place));
      continue;
    }
    const Word names = letters_.names(letter, word);
    const Word subtitles = letters_.subtitles(letter, word) & ~names;
    const Word kinds = letters_.kinds(kindHolds, word) & ~names & ~subtitles;
    forEachPlace(names, first, addName);
    forEachPlace(subtitles, first, addSubtitle);
    forEachPlace(kinds, first, addKind);
    forEachPlace(names | subtitles | kinds, first, addPosition);
  }
  return found;
}

void ListSearchIndex::reserveLetterMatches(Found& found, unsigned char letter,
                                           const std::vector<bool>& kindHolds, std::size_t places) const {
  using Word = LetterColumns::Word;
  std::array<std::size_t, kTiers> counts{};
  const auto count = [&counts](Tier tier, Word bits) {
    counts[static_cast<std::size_t>(tier)] += static_cast<std::size_t>(std::popcount(bits));
  };
  for (std::size_t word = 0; word * LetterColumns::kPlacesAWord < places; ++word) {
    // An unsure place may fall in any tier.
    const Word unsure = letters_.unsure(word);
    const Word names = letters_.names(letter, word);
    const Word subtitles = letters_.subtitles(letter, word) & ~names;
    count(Tier::name, names | unsure);
    count(Tier::subtitle, subtitles | unsure);
    count(Tier::kind, (letters_.kinds(kindHolds, word) & ~names & ~subtitles) | unsure);
  }
  for (std::size_t tier = 0; tier < kTiers; ++tier)
    found.tiers[tier].reserve(counts[tier]);
  found.positions.reserve(std::min(places, counts[0] + counts[1] + counts[2]));
}

UVLObjectList ListSearchIndex::search(std::string_view term, const UVLObjectList& pool) {
  return objectsAt(pool, *searchPlaces(term, pool));
}

FoundRows::Places ListSearchIndex::searchPlaces(std::string_view term, const UVLObjectList& pool) {
  makeEveryText();
  Wanted wanted = wantedOf(term);
  // The pool is known by where its elements are; the list resets the index whenever it loads anew.
  const bool narrows = pool.data() == lastPool_ && pool.size() == lastPoolSize_ && !lastWanted_.empty() &&
                       wanted.key.find(lastWanted_) != std::string::npos;
  // A narrowing search looks among the previous matches, any other among the whole pool.
  std::vector<std::uint32_t> narrowed;
  if (narrows) narrowed = std::move(lastMatches_);
  Found matches = find(wanted, pool, narrows ? &narrowed : nullptr);
  lastMatches_ = std::move(matches.positions);
  lastPool_ = pool.data();
  lastPoolSize_ = pool.size();
  lastWanted_ = std::move(wanted.key);
  // One list per tier, each in pool order: ordering each alone and putting them one after the other
  // gives the stable order by tier, then name.
  auto places = std::make_shared<std::vector<std::uint32_t>>();
  places->reserve(lastMatches_.size());
  for (std::vector<Match>& tier : matches.tiers) {
    order(tier, matches.ranked);
    for (const Match& match : tier)
      places->push_back(match.position);
  }
  return places;
}

bool ListSearchIndex::before(const Match& left, const Match& right) const {
  if (left.nameRank != kUnranked && right.nameRank != kUnranked) {
    if (left.nameRank != right.nameRank) return left.nameRank < right.nameRank;
  } else if (const auto names = sortName(left.entry) <=> sortName(right.entry); names != 0) {
    return names < 0;
  }
  return left.position < right.position;
}

std::optional<UVLObjectList> ListSearchIndex::searchFurther(FirstFound& first, const UVLObjectList& pool,
                                                            std::size_t candidates) {
  makeEveryText();
  if (first.pool_ != pool.data() || first.poolSize_ != pool.size()) {
    first.pool_ = pool.data();
    first.poolSize_ = pool.size();
    first.lookedAt_ = 0;
    first.best_ = {};
  }
  const std::size_t to = std::min(pool.size(), first.lookedAt_ + candidates);
  Found part = find(wantedOf(first.term_), pool, nullptr, first.lookedAt_, to);
  first.lookedAt_ = to;
  const auto inOrder = [this](const Match& left, const Match& right) { return before(left, right); };
  // Each tier's best so far, and this part's: the best of them are the best of both.
  for (std::size_t tier = 0; tier < kTiers; ++tier) {
    std::vector<Match>& best = first.best_[tier];
    best.insert(best.end(), part.tiers[tier].begin(), part.tiers[tier].end());
    const auto kept = static_cast<std::ptrdiff_t>(std::min(first.count_, best.size()));
    std::ranges::partial_sort(best, best.begin() + kept, inOrder);
    best.resize(static_cast<std::size_t>(kept));
  }
  if (to < pool.size()) return std::nullopt;
  UVLObjectList found;
  for (const std::vector<Match>& tier : first.best_)
    for (const Match& match : tier)
      if (found.size() < first.count_) found.push_back(pool[match.position]);
  return found;
}

std::vector<std::string> ListSearchIndex::nameInitials() {
  makeEveryText();
  std::unordered_map<std::string_view, std::size_t> names;
  for (const EntryTexts& entry : entryTexts_) {
    const std::string_view name = std::string_view(texts_).substr(entry.name.at, entry.name.size);
    if (name.empty()) continue;
    const auto lead = static_cast<unsigned char>(name.front());
    const std::size_t length = lead < 0xC0 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    ++names[name.substr(0, length)];
  }
  std::vector<std::pair<std::string_view, std::size_t>> counted(names.begin(), names.end());
  std::ranges::sort(counted, [](const auto& left, const auto& right) {
    return left.second != right.second ? left.second > right.second : left.first < right.first;
  });
  std::vector<std::string> initials;
  for (const auto& [initial, count] : counted)
    initials.emplace_back(initial);
  return initials;
}

void ListSearchIndex::reset() {
  reading_.reset();
  takeOverWork();
  texts_.clear();
  entries_.clear();
  entryTexts_.clear();
  owners_.clear();
  entryIndex_.clear();
  rankedEntries_ = 0;
  forgetPools();
}

void ListSearchIndex::forgetPools() {
  // The pools are the worker's to align while it works; texts still unread stay to be read.
  takeOverWork();
  aligned_.clear();
  letters_.clear();
  alignedPool_ = nullptr;
  alignedSize_ = 0;
  forgetMatches();
}

void ListSearchIndex::forgetMatches() {
  lastPool_ = nullptr;
  lastPoolSize_ = 0;
  lastWanted_.clear();
  lastMatches_.clear();
}

} // namespace velmora
