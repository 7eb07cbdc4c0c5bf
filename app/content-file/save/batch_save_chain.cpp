#include "app/content-file/save/batch_save_chain.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/content-file/save/tile_kinds.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

/// The save of one kind's list: the batch's records of the kind handed to its list link.
template <UVLType::Case Kind, auto Member, class Record>
BatchSaveStep::Save savingList(void (*link)(std::vector<Record>, ImportProgress, ImportCompletion)) {
  return [link](const DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
    const auto records = BatchList<Kind, Member>::records(batch);
    link(std::vector<Record>(records.begin(), records.end()), std::move(progress), std::move(completion));
  };
}

/// The batch's home-made languages, each as the entry of a home-made language.
void saveBatchLanguages(const DnDImportBatch& batch, ImportProgress progress, ImportCompletion completion) {
  std::vector<DnDImportLanguage> entries;
  for (const DnDImportCustomLanguage& language :
       BatchList<UVLType::language, &DnDImportBatch::languages>::records(batch))
    entries.push_back({true, language.name, language});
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

struct KindResult {
  const BatchSaveStep* step;
  ImportResult result;
};

struct ChainRun {
  DnDImportBatch batch;
  ImportProgress progress;
  ImportCompletion finish;
  std::vector<KindResult> results;
};

/// How many lines of a kind's text mark a record as stored, and how many as not.
std::pair<int, int> markedLines(const std::string& text) {
  int stored = 0;
  int notStored = 0;
  for (const std::string& line : quorin::nonBlankComponents(text, "\r\n")) {
    if (line.starts_with("✅ ")) ++stored;
    if (line.starts_with("❌ ")) ++notStored;
  }
  return {stored, notStored};
}

ImportResult summaryOf(const ChainRun& run) {
  std::vector<std::pair<int, std::string>> sections;
  int stored = 0;
  int notStored = 0;
  auto addSection = [&](int order, const std::string& header, const std::optional<std::string>& body) {
    const std::string text = body.value_or("");
    const auto [saved, failed] = markedLines(text);
    stored += saved;
    notStored += failed;
    sections.emplace_back(order, header + "\r\n" + quorin::nonBlank(text, "No errors"));
  };
  for (const KindResult& kind : run.results)
    addSection(kind.step->summaryOrder, kind.step->header, kind.result.errorDescription);
  std::ranges::stable_sort(sections, {}, &std::pair<int, std::string>::first);
  std::string summary;
  for (const auto& [order, section] : sections)
    summary += (summary.empty() ? "" : "\r\n\r\n") + section;
  ImportResult result{notStored == 0, false, "Results", summary, {}, {}};
  if (notStored > 0)
    result.reason = std::to_string(notStored) + " of " + std::to_string(stored + notStored) +
                    " records were not imported";
  return result;
}

void runStep(std::shared_ptr<ChainRun> run, std::size_t index) {
  if (index == steps.size()) {
    platform::ui::MainQueue::main().async([run] { run->finish(summaryOf(*run)); });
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

void runBatchImport(const DnDImportBatch& batch, ImportProgress progress, ImportCompletion finish) {
  if (batch.totalCount() < 1)
    return finish(
        ImportResult{false, false, "Empty", "There are no new items to save in this batch.", {}, {}});
  runStep(std::make_shared<ChainRun>(ChainRun{batch, std::move(progress), std::move(finish), {}}), 0);
}

} // namespace velmora
