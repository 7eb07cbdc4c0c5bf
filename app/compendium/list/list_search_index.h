#pragma once

// The list's search, kept fast while the user types: each object's texts are cleaned for search
// once and kept (the list has them made as it loads, so that the first letter only compares), and
// a term that holds the previous one is looked for only among the previous matches (a text that
// holds the longer term holds the shorter one too). The found objects are ordered by kept name ranks
// when every one of them has one.
//
// The texts of home-made objects are also kept from one load to the next while the store has not
// changed (its change stamp), so that loading the same objects again makes none of them anew; a
// load that brings the very objects of an earlier one keeps every text, built-in ones too.
//
// The kept texts lie one after another in one buffer, each with the set of bytes it holds: a text
// that lacks a byte of the term is passed over without reading it, and a term of one plain
// character (every first letter) is answered by the sets alone: over the whole pool aligned, by the
// sets turned into a column of bits per character (`LetterColumns`), made as the pool is aligned.
//
// Only reading the objects' names and subtitles needs the main thread: `prepare` reads them (or
// `beginPreparing` and `prepareFurther`, a part of the pool at a time, between other turns) and
// hands them to a worker thread of this index, which cleans them and keeps them a small part at a
// time. The worker reads no object, only the plain texts and addresses it was handed. Every call but
// `forgetMatches` first reads at once what is still unread, then makes itself what the worker has
// not made yet (an `align` meanwhile is handed to it): the main thread never waits for the worker's
// turn, only for the part it is making, if it is making one, and a search always sees every object.
// What it was handed is let go on the main queue's idle turns, and a worker ends on its own: the
// next one, or the index going, waits for it.
// `charactersBeyondAsciiIfMade` makes nothing: it reads what was made only once all of it is.

#include "app/compendium/list/found_rows.h"
#include "app/compendium/list/letter_columns.h"
#include "app/universal/forward.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

class ListSearchIndex {
public:
  ListSearchIndex() = default;
  /// Stops the worker where it is: what it makes would be dropped. The objects and texts of a large
  /// index go a part at a time on the main queue's idle turns.
  ~ListSearchIndex();
  ListSearchIndex(const ListSearchIndex&) = delete;
  ListSearchIndex& operator=(const ListSearchIndex&) = delete;

  /// What `rankedSearch(term, pool)` finds, in the same order.
  UVLObjectList search(std::string_view term, const UVLObjectList& pool);
  /// The same as places of the pool, none of the objects found copied.
  FoundRows::Places searchPlaces(std::string_view term, const UVLObjectList& pool);
  /// The first `count` of what a search for `term` finds, looked for a part of the pool at a time.
  class FirstFound;
  /// Looks through up to `candidates` more objects of `pool` for `first` (from the start again when
  /// the pool is not the one it looked through so far); once it has looked through all of them, the
  /// first `count` of what `search(term, pool)` finds. It does not count as the previous search.
  std::optional<UVLObjectList> searchFurther(FirstFound& first, const UVLObjectList& pool,
                                             std::size_t candidates);
  /// The characters the prepared objects' names begin with as searched (lower case), most names
  /// first.
  std::vector<std::string> nameInitials();
  /// Makes and keeps the texts of every object of the pool that has none yet: reads them here and
  /// leaves the rest to the worker.
  void prepare(const UVLObjectList& pool);
  /// `prepare` in parts: starts it, dropping the unread part of one begun before; the pool's
  /// objects are read by `prepareFurther`, or at once by the first call that needs them. `names`,
  /// when it holds one per object, stands for the names while the store has not changed since.
  void beginPreparing(const UVLObjectList& pool, ComposedNames names = {});
  /// Reads the texts of more objects of the pool begun, a part at a time, until `shareUsed` says so;
  /// once every one is read, leaves the rest to the worker. Gives whether every one is read.
  bool prepareFurther(const std::function<bool()>& shareUsed);
  /// Readies searches of `pool` (the loaded objects or a part of them, prepared), so that the next
  /// search does not have to; done by the worker after the texts when it is still making them.
  void align(const UVLObjectList& pool);
  /// Forgets the loaded objects' texts and the matches; called whenever the loaded objects change.
  /// Home-made objects' texts stay kept for the next load while the store does not change.
  void reset();
  /// Forgets the previous matches only; called whenever a pool is filled anew with loaded objects.
  void forgetMatches();
  /// Forgets the matches and the pools searched, keeping every object's texts; called when a load
  /// brings the very objects of an earlier one.
  void forgetPools();
  /// Makes what the worker has not made yet, and says when the work last ended: its texts made,
  /// the pools handed to it aligned.
  std::chrono::steady_clock::time_point awaitPrepared();
  /// Runs `task` on a later turn of the main queue once the worker has ended, so that what would
  /// wait for it need not; on the next turn when none runs.
  void afterWorker(std::function<void()> task);
  /// Every character beyond plain ASCII that the names and subtitles of the objects prepared so
  /// far hold (those of earlier loads too), each once, in UTF-8; makes what the worker has not.
  std::string charactersBeyondAscii();
  /// The same without waiting: none while texts are still to be read or the worker makes them.
  std::optional<std::string> charactersBeyondAsciiIfMade();
  /// For tests: run on the worker before each part of its work, while it holds nothing, so that a
  /// test can hold it there. Set before the first `prepare`.
  void setBeforeWorkerPart(std::function<void()> hook);

private:
  // The byte values a text holds, on 128 bits: exact for plain ASCII; every byte beyond it sets
  // bit 0 (NUL's), so that none stands for a plain character the text lacks.
  struct ByteSet {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static ByteSet of(std::string_view text);
    bool holdsAll(const ByteSet& wanted) const {
      return (low & wanted.low) == wanted.low && (high & wanted.high) == wanted.high;
    }
  };
  // Where a kept text lies in `texts_`.
  struct TextSpan {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
  };
  // What a search reads of every candidate; its texts lie apart (`EntryTexts`, of the same index),
  // so that a letter, answered by the byte sets, streams two thirds of the memory.
  struct Entry {
    UVLObject* object = nullptr;
    ByteSet nameBytes;
    ByteSet subtitleBytes;
    // The place of the name among the kept names (equal names share one), given by `prepare`:
    // results are ordered by it rather than by comparing the names again on every keystroke.
    std::uint32_t nameRank = kUnranked;
    std::uint16_t kind = 0;   // index into `kinds_`
    bool hasSubtitle = false; // made by `prepare`, or the first time the name does not match
  };
  struct EntryTexts {
    TextSpan name;
    TextSpan subtitle;
    TextSpan sortName; // the name as it sorts (NFC), not cleaned
  };
  // A home-made object's texts, kept across loads by its stored entity, in `keptTexts_`.
  struct KeptTexts {
    std::size_t type = 0;
    TextSpan name;
    TextSpan subtitle;
    TextSpan sortName;
  };
  struct KindKey {
    std::size_t type = 0;
    std::string key;
  };
  struct Match {
    std::uint32_t entry;
    std::uint32_t nameRank;
    std::uint32_t position;
  };
  // An object's texts as the main thread read them for the worker: its name and subtitle as they
  // are, or the texts kept for its stored entity.
  struct ObjectTexts {
    UVLObject* object = nullptr;
    const void* stored = nullptr;
    std::size_t type = 0;
    std::uint32_t entry = kNoEntry; // its entry, when it has one already (without a subtitle)
    std::optional<KeptTexts> kept;  // then neither name nor subtitle was read
    std::string name;               // only when it had no entry; maybe composed
    TextSpan subtitle;              // in `TextsToMake::subtitles`
  };
  struct TextsToMake {
    std::vector<ObjectTexts> objects; // in pool order
    std::string subtitles;
    std::size_t textBytes = 0; // about what they add to `texts_`
    std::size_t keptBytes = 0; // and to `keptTexts_`, for the `keptObjects` stored ones
    std::size_t keptObjects = 0;
  };
  // A pool whose texts the main thread reads a part at a time.
  struct Reading {
    UVLObjectList pool;
    std::size_t next = 0; // the first object not read yet
    bool fromKept = false;
    ComposedNames names; // the pool's, when handed over
    SubtitlesInParts subtitles;
    TextsToMake toMake;
  };
  // The worker's work, where its last part left it: made further by whoever holds `making_`.
  struct Making {
    enum class Step : std::uint8_t {
      names,
      nameCharacters,
      subtitleCharacters,
      subtitles,
      nameOrder,
      ranks,
      pool, // a pool handed over, if any, else the end
      alignEntries,
      alignLetters
    };
    TextsToMake toMake;
    std::uint64_t generation = 0; // of the worker it was handed to
    Step step = Step::names;
    std::size_t next = 0;              // the first object, byte or place of the step still to do
    std::vector<std::uint32_t> byName; // the entries in name order, for their ranks
    bool inNameOrder = true;
    std::uint32_t rank = 0;
    std::vector<const UVLObject*> pool; // being aligned
    std::size_t nextEntry = 0;          // the entry tried first at `next` of `pool`
  };
  // The term as the entries are tested against it.
  struct Wanted {
    std::string key;
    ByteSet bytes;
    bool bytesSuffice = false; // one plain character: a text holds it when its set does
  };
  static constexpr std::uint32_t kUnranked = UINT32_MAX;
  static constexpr std::uint32_t kNoEntry = UINT32_MAX;
  // A subtitle as most objects have it, in bytes.
  static constexpr std::size_t kSubtitleBytesPerObject = 32;
  // Where a term was found, best first: the ranked search scores these 1, 0.75 and 0.5.
  enum class Tier : std::uint8_t { name, subtitle, kind, none };
  static constexpr std::size_t kTiers = 3;
  // What a search matched, by tier, each in pool order, and every pool position matched.
  struct Found {
    std::array<std::vector<Match>, kTiers> tiers;
    bool ranked = true; // every match has a name rank
    std::vector<std::uint32_t> positions;
  };

  // On the main thread.
  static Wanted wantedOf(std::string_view term);
  // Looks at the candidates [from, to) only.
  Found find(const Wanted& wanted, const UVLObjectList& pool, const std::vector<std::uint32_t>* narrowed,
             std::size_t from = 0, std::size_t to = SIZE_MAX);
  // The same for one plain character over the whole aligned pool, read from its letter columns.
  Found findLetter(const Wanted& wanted, const UVLObjectList& pool, std::vector<bool>& kindHolds);
  // Room in `found` for what a letter finds among `places`, counted from the letter columns: grown a
  // match at a time, the tiers were copied again and again, the first letter faulting each page in.
  void reserveLetterMatches(Found& found, unsigned char letter, const std::vector<bool>& kindHolds,
                            std::size_t places) const;
  // What `find` does at one place: the place's tier, its entry given anew when the pool changed.
  Tier tierAt(const Wanted& wanted, const UVLObjectList& pool, std::uint32_t position,
              std::vector<bool>& kindHolds, std::uint32_t& entry);
  static void add(Found& found, Tier tier, Match match);
  // Orders as the search's stable sort by name: by rank where both have one (ranks follow the sort
  // names), else by sort name; then by pool position.
  bool before(const Match& left, const Match& right) const;
  void readPart(Reading& reading, std::size_t to);
  static bool namesHold(const Reading& reading);
  std::uint32_t entryOf(const UVLObjectPtr& object);
  bool keptTextsHold();
  void startWorker(TextsToMake toMake);
  bool handToWorker(const UVLObjectList& pool);
  // Reads what is left unread, then makes what the worker has not made.
  void makeEveryText();
  void takeOverWork();
  // Under `making_`, on the worker or the main thread: one part of `making`'s step.
  void makePart(Making& making);
  static void nextStep(Making& making, Making::Step step);
  void makeNames(Making& making);
  void reserveFor(const TextsToMake& toMake);
  void findNameCharacters(Making& making);
  void findSubtitleCharacters(Making& making);
  void makeSubtitles(Making& making);
  void checkNameOrder(Making& making);
  void giveRanks(Making& making);
  void takeHandedPool(Making& making);
  void alignEntries(Making& making);
  void alignLetters(Making& making);
  std::string joinedBeyondAscii() const;
  template <class Pool>
  void alignTo(const Pool& pool);
  // Aligns the places [from, to) of the pool, trying entry `next` first; gives the next to try.
  template <class Pool>
  std::size_t alignPart(const Pool& pool, std::size_t from, std::size_t to, std::size_t next);
  // Sets the letter columns' places [from, to), `from` at the start of a word of them.
  template <class Pool>
  void makeLetters(const Pool& pool, std::size_t from, std::size_t to);
  std::uint32_t enter(ObjectTexts& object);
  std::uint16_t kindOf(std::size_t type);
  void keepTexts(const ObjectTexts& object);
  TextSpan keep(std::string_view key);
  TextSpan keepSearchKey(std::string_view text, ByteSet& bytes);
  std::string_view keptText(TextSpan span) const;
  std::string_view sortName(std::uint32_t entry) const;
  void makeSubtitle(std::uint32_t entry, std::string_view subtitle);
  bool holds(const Wanted& wanted, const ByteSet& bytes, const TextSpan& text) const;
  Tier tierOf(const Wanted& wanted, const std::vector<bool>& kindHolds, std::uint32_t entry);
  void order(std::vector<Match>& matches, bool ranked) const;

  // Made under `making_` while there is work.
  std::string texts_;                  // every kept name and subtitle, cleaned, and sort name
  std::vector<Entry> entries_;         // in the order their objects were first met
  std::vector<EntryTexts> entryTexts_; // one per entry
  std::unordered_map<const UVLObject*, std::uint32_t> entryIndex_;
  std::vector<KindKey> kinds_;    // the same for every object of one kind
  std::size_t rankedEntries_ = 0; // the entries ranked last
  std::string keptTexts_;
  std::unordered_map<const void*, KeptTexts> kept_; // by stored entity
  // The entry of each place of the pool searched last (`alignedPool_`, `alignedSize_`), and what
  // its texts hold, with the ranks of `ranked_` (counts the rankings).
  std::vector<std::uint32_t> aligned_;
  LetterColumns letters_;
  std::uint64_t ranked_ = 0;
  std::uint64_t lettersRanked_ = 0;
  // The main thread's alone.
  std::optional<Reading> reading_;
  std::vector<UVLObjectPtr> owners_; // keeps the objects, so their addresses are not reused
  std::uint64_t keptStamp_ = 0;      // the store's change stamp the kept texts were made at
  const UVLObjectPtr* alignedPool_ = nullptr;
  std::size_t alignedSize_ = 0;
  // The previous search: its pool, cleaned term and the pool positions it matched.
  const UVLObjectPtr* lastPool_ = nullptr;
  std::size_t lastPoolSize_ = 0;
  std::string lastWanted_;
  std::vector<std::uint32_t> lastMatches_;
  // What the worker is handed while it runs, and its end.
  std::mutex handOver_; // of the three below
  std::optional<std::vector<const UVLObject*>> poolToAlign_;
  bool workerDone_ = false;
  std::vector<std::function<void()>> afterWorker_;
  std::chrono::steady_clock::time_point preparedAt_; // read once the work is done
  std::set<std::string, std::less<>> beyondAscii_;   // one character each
  std::mutex making_;                                // held while a part is made
  std::optional<Making> work_;                       // under `making_`
  std::uint64_t workGeneration_ = 0;
  std::function<void()> beforeWorkerPart_;
  std::atomic<bool> stopping_{false};
  std::thread worker_; // last: it starts once the rest is made
};

class ListSearchIndex::FirstFound {
public:
  FirstFound(std::string term, std::size_t count) : term_(std::move(term)), count_(count) {}
  const std::string& term() const { return term_; }

private:
  friend ListSearchIndex;
  std::string term_;
  std::size_t count_;
  const UVLObjectPtr* pool_ = nullptr;
  std::size_t poolSize_ = 0;
  std::size_t lookedAt_ = 0;
  std::array<std::vector<Match>, kTiers> best_; // of each tier, at most `count_`, in order
};

} // namespace velmora
