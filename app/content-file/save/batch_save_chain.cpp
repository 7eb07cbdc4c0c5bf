#include "app/content-file/save/batch_save_chain.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/records/dnd_import_initiative_participant.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/content-file/save/tile_kinds.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

/// The save of one kind's list: the batch's records of the kind handed to its list link.
template <UVLType::Case Kind, auto Member, class Record>
BatchSaveStep::Save savingList(void (*link)(std::vector<Record>, ImportProgress, ImportCompletion)) {
  return [link](DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
    link(BatchList<Kind, Member>::take(batch), std::move(progress), std::move(completion));
  };
}

/// The batch's home-made languages, each as the entry of a home-made language.
void saveBatchLanguages(DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
  std::vector<DnDImportLanguage> entries;
  for (DnDImportCustomLanguage& language :
       BatchList<UVLType::language, &DnDImportBatch::languages>::take(batch))
    entries.push_back({true, language.name, std::move(language)});
  saveLanguages(std::move(entries), std::move(progress), std::move(completion));
}

using D = DnDImportBatch;
using T = UVLType;

const std::vector<BatchSaveStep> steps{
    {T::spell, "Spells", 1, "spells", savingList<T::spell, &D::spells>(saveSpells)},
    {T::eldritchInvocation, "Eldritch Invocations", 2, "eldritchInvocations",
     savingList<T::eldritchInvocation, &D::invocations>(saveEldritchInvocations)},
    {T::deity, "Deities", 3, "deities", savingList<T::deity, &D::deities>(saveDeities)},
    {T::monster, "Monsters", 4, "monsters", savingList<T::monster, &D::monsters>(saveMonsters)},
    {T::language, "Languages", 5, "languages", saveBatchLanguages},
    {T::weapon, "Weapons", 6, "weapons", savingList<T::weapon, &D::weapons>(saveWeapons)},
    {T::armor, "Armor", 7, "armor", savingList<T::armor, &D::armor>(saveArmor)},
    {T::item, "Items", 8, "items", savingList<T::item, &D::items>(saveItems)},
    {T::feature, "Features", 9, "features", savingList<T::feature, &D::feats>(saveFeatures)},
    {T::background, "Backgrounds", 14, "backgrounds",
     savingList<T::background, &D::backgrounds>(saveBackgrounds)},
    {T::classObject, "Classes", 12, "classes", savingList<T::classObject, &D::classes>(saveClasses)},
    {T::subclass, "Subclasses", 13, "subclasses", savingList<T::subclass, &D::subclasses>(saveSubclasses)},
    {T::race, "Races", 10, "races", savingList<T::race, &D::races>(saveRaces)},
    {T::subrace, "Subraces", 11, "subraces", savingList<T::subrace, &D::subraces>(saveSubraces)},
    {T::magicItem, "Magic Items", 15, "magicItems", savingList<T::magicItem, &D::magicItems>(saveMagicItems)},
    {T::selectionGroup, "Selection Items", 16, "selectionGroups",
     savingList<T::selectionGroup, &D::selectionGroup>(saveSelectionGroups)},
    {T::informationTable, "Information Tables", 17, "informationTables",
     savingList<T::informationTable, &D::informationTables>(saveInformationTables)},
    {T::rollTable, "Roll Tables", 18, "rollTables", savingList<T::rollTable, &D::rollTables>(saveRollTables)},
    {T::simpleText, "Simple Text Tiles", 19, "simpleTexts",
     savingList<T::simpleText, &D::simpleTexts>(saveSimpleTexts)},
    {T::dropdownGlossary, "Glossary Dropdown Tiles", 20, "glossaryDropdowns",
     savingList<T::dropdownGlossary, &D::glossaryDropdowns>(saveGlossaryDropdowns)},
    {T::scrollableImage, "Scrollable Image Tiles", 21, "scrollableImages",
     savingList<T::scrollableImage, &D::scrollableImages>(saveScrollableImages)},
    {T::compendiumGroup, "Compendium Group Tiles", 22, "compendiumGroups",
     savingList<T::compendiumGroup, &D::compendiumGroups>(saveCompendiumGroups)},
};

/// What a batch brings that shared campaigns may lack: its monsters' names and its tiles.
struct ArrivingContent {
  std::vector<std::string> monsters;
  std::vector<NamedUserTile> tiles;
};

struct KindResult {
  const BatchSaveStep* step;
  ImportResult result;
};

struct ChainRun {
  DnDImportBatch batch;
  ImportProgress progress;
  ImportCompletion finish;
  std::vector<KindResult> results;
  /// Open from the first record to its commit, kept until the result.
  std::unique_ptr<BatchSave> save;
  /// What became of the batch's one save, once made.
  platform::foundation::Status saved;
  /// The result, made on a turn before the one that gives it.
  std::optional<ImportResult> summary;
  /// The monsters and tiles the batch holds, which rows and screens shared before may stand in for.
  ArrivingContent arriving;
  std::shared_ptr<ImportUnderWay> underWay;
};

template <class Records>
void addNames(std::vector<std::string>& names, const std::optional<Records>& records) {
  for (const auto& record : records.value_or(Records{}))
    names.push_back(record.name);
}

template <class Records>
void addTiles(std::vector<NamedUserTile>& tiles, UVLType kind, const std::optional<Records>& records) {
  for (const auto& record : records.value_or(Records{}))
    tiles.push_back({kind, record.name});
}

ArrivingContent arrivingContent(const DnDImportBatch& batch) {
  ArrivingContent arriving;
  addNames(arriving.monsters, batch.monsters);
  addTiles(arriving.tiles, UVLType::informationTable, batch.informationTables);
  addTiles(arriving.tiles, UVLType::rollTable, batch.rollTables);
  addTiles(arriving.tiles, UVLType::simpleText, batch.simpleTexts);
  addTiles(arriving.tiles, UVLType::scrollableImage, batch.scrollableImages);
  addTiles(arriving.tiles, UVLType::dropdownGlossary, batch.glossaryDropdowns);
  addTiles(arriving.tiles, UVLType::compendiumGroup, batch.compendiumGroups);
  return arriving;
}

std::pair<int, int> markedLines(std::string_view text);

/// Whether the batch stored or updated a record of a kind that `arriving` names.
bool storedArrivingContent(const ChainRun& run) {
  return std::ranges::any_of(run.results, [](const KindResult& kind) {
    constexpr std::array<UVLType::Case, 7> kArriving{
        UVLType::monster,         UVLType::informationTable, UVLType::rollTable,      UVLType::simpleText,
        UVLType::scrollableImage, UVLType::dropdownGlossary, UVLType::compendiumGroup};
    const bool arrives = std::ranges::find(kArriving, kind.step->kind.value()) != kArriving.end();
    return arrives && markedLines(kind.result.errorDescription.value_or("")).first > 0;
  });
}

/// The tracker rows and screen options that a shared campaign or session kept in the place of the
/// batch's monsters and tiles, then not stored, linked to them in the batch's one save.
void completeCampaigns(ChainRun& run) {
  if (run.save->stopped() || !storedArrivingContent(run)) return;
  for (platform::foundation::Status linked : {linkStandInsToTheirMonsters(run.arriving.monsters),
                                              linkUserTileOptionsToTheirTiles(run.arriving.tiles)})
    if (!linked) return run.save->stopFor(std::move(linked).error());
  run.save->stopOnFailedReads();
}

void runStep(std::shared_ptr<ChainRun> run, std::size_t index);

void startChain(std::shared_ptr<ChainRun> run) {
  run->arriving = arrivingContent(run->batch);
  run->save = std::make_unique<BatchSave>();
  runStep(std::move(run), 0);
}

/// Hands each line of a kind's text to `take`, in order (a blank text has none), without copying
/// them: a batch's text holds a line per record.
template <class Take>
void forEachLine(std::string_view text, Take take) {
  constexpr std::string_view kBreak = "\r\n";
  if (text.find(kBreak) == std::string_view::npos && quorin::isBlank(text)) return;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(kBreak, start);
    take(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + kBreak.size();
  }
}

/// The text of a kind once the batch's one save failed: every record it stored is not stored (the
/// summary says why, once).
std::string unsavedText(std::string_view text) {
  constexpr std::string_view kStored = "✅ ";
  std::string unsaved;
  forEachLine(text, [&unsaved, kStored](std::string_view line) {
    if (!unsaved.empty()) unsaved += "\r\n";
    if (line.starts_with(kStored)) {
      unsaved += "❌ ";
      unsaved += line.substr(kStored.size());
      unsaved += ": not saved";
    } else {
      unsaved += line;
    }
  });
  return unsaved;
}

/// How many lines of a kind's text mark a record as stored, and how many as not.
std::pair<int, int> markedLines(std::string_view text) {
  int stored = 0;
  int notStored = 0;
  forEachLine(text, [&](std::string_view line) {
    if (line.starts_with("✅ ")) ++stored;
    if (line.starts_with("❌ ")) ++notStored;
  });
  return {stored, notStored};
}

/// A kind's part of the summary: its header and its text, the batch's own unless the save failed.
struct SummarySection {
  int order = 0;
  std::string_view header;
  std::string_view given;
  std::optional<std::string> unsaved;

  std::string_view text() const { return unsaved ? std::string_view(*unsaved) : given; }
};

ImportResult summaryOf(const ChainRun& run, const platform::foundation::Status& saved) {
  std::vector<SummarySection> sections;
  int stored = 0;
  int notStored = 0;
  const std::optional<std::string> why =
      saved ? std::nullopt : std::optional(stoppedBatchReason(saved.error()));
  for (const KindResult& kind : run.results) {
    const std::optional<std::string>& description = kind.result.errorDescription;
    const std::string_view given = description ? std::string_view(*description) : std::string_view();
    SummarySection& section = sections.emplace_back(kind.step->summaryOrder, kind.step->header, given);
    if (why) section.unsaved = unsavedText(given);
    const auto [savedLines, failedLines] = markedLines(section.text());
    stored += savedLines;
    notStored += failedLines;
  }
  std::ranges::stable_sort(sections, {}, &SummarySection::order);
  std::optional<std::string> reason;
  if (notStored > 0)
    reason = std::to_string(notStored) + " of " + std::to_string(stored + notStored) +
             " records were not imported";
  if (why) reason = reason.value_or("No record was imported") + ": " + *why;
  // The reason every record shares leads the summary, which shows without it on a single record's
  // import. A batch's texts hold a line per record: each is copied once, into the summary.
  constexpr std::string_view kBetweenSections = "\r\n\r\n";
  constexpr std::string_view kAfterHeader = "\r\n";
  constexpr std::string_view kNoErrors = "No errors";
  std::string summary = why ? *reason : std::string();
  std::size_t length = summary.size();
  for (const SummarySection& section : sections)
    length += kBetweenSections.size() + section.header.size() + kAfterHeader.size() +
              std::max(section.text().size(), kNoErrors.size());
  summary.reserve(length);
  for (const SummarySection& section : sections) {
    if (!summary.empty()) summary += kBetweenSections;
    summary.append(section.header).append(kAfterHeader);
    summary += quorin::isBlankOrLineBreaks(section.text()) ? kNoErrors : section.text();
  }
  ImportResult result{notStored == 0, false, "Results", std::move(summary), {}, {}};
  result.reason = std::move(reason);
  return result;
}

/// The batch's end, in turns of its own so that none of them holds up the window for long: the links
/// left to it, a part a turn, the one save (its commit, and the copying of what it wrote into the
/// store's file, go on beside the window), the batch's indexes let go, its summary, then the result,
/// given once all of it is done; the work waiting for a batch's save starts after that.
void endChain(std::shared_ptr<ChainRun> run) {
  if (!run->save->linkAsItGoes()) {
    platform::services::MainQueue::main().async([run = std::move(run)] { endChain(run); });
    return;
  }
  platform::services::MainQueue::main().oneATurn({
      // What the last records left unsaved is written on a turn of its own, not in the look-up
      // of the links below: a record's row with a long name takes a while.
      [run] { run->save->writeWhatWaits(); },
      [run] { completeCampaigns(*run); },
      [run] {
        run->save->commitBeside([run](platform::foundation::Status saved) {
          run->saved = std::move(saved);
          if (run->saved && run->underWay) run->underWay->stored(); // a close now drops nothing of it
          CoreDataStack::persistentContainer().checkpointInBackground();
          platform::services::MainQueue::main().oneATurn({
              [run] { run->save.reset(); },
              [run] { run->summary = summaryOf(*run, run->saved); },
              [run] {
                run->finish(std::move(*run->summary));
                batchWorkEnded();
              },
          });
        });
      },
  });
}

void runStep(std::shared_ptr<ChainRun> run, std::size_t index) {
  if (index == steps.size()) {
    platform::services::MainQueue::main().async([run = std::move(run)] { endChain(run); });
    return;
  }
  const BatchSaveStep& step = steps[index];
  step.save(run->batch, run->progress, [run, index, &step](ImportResult result) {
    platform::foundation::log("✅✅✅ save(" + step.linkName + ":) done");
    run->results.push_back({&step, std::move(result)});
    runStep(run, index + 1);
  });
}

} // namespace

const std::vector<BatchSaveStep>& batchSaveSteps() {
  return steps;
}

void runBatchImport(DnDImportBatch batch, ImportProgress progress, ImportCompletion finish,
                    std::shared_ptr<ImportUnderWay> underWay) {
  if (batch.totalCount() < 1)
    return finish(
        ImportResult{false, false, "Empty", "There are no new items to save in this batch.", {}, {}});
  auto run = std::make_shared<ChainRun>(ChainRun{
      std::move(batch), std::move(progress), std::move(finish), {}, {}, {}, {}, {}, std::move(underWay)});
  startBatchWork(run, [run] { startChain(run); });
}

} // namespace velmora
