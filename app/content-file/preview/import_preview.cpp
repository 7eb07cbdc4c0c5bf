#include "app/content-file/preview/import_preview.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_in_parts.h"
#include "platform/services/work_off_thread.h"

#include <array>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

using platform::foundation::smallStepEnd;
using platform::foundation::stepEnd;
using platform::foundation::Steps;
using Nodes = std::vector<DnDImporterObjectPtr>;

} // namespace

// Named rather than anonymous: the frames of the steps below hold these, and GCC warns of a frame
// that holds a type of an anonymous namespace when the unity build compiles this file.
namespace preview_steps {

/// The names of the new and the updating records, by kind.
class StateLookup {
public:
  explicit StateLookup(BatchClassification classification) : classification_(std::move(classification)) {}

  ImportState stateOf(UVLType kind, const std::string& name) const {
    const std::string key = importNameKey(name);
    if (classification_.newKeys[kind.value()].contains(key)) return ImportState::newItem;
    if (classification_.updateKeys[kind.value()].contains(key)) return ImportState::update;
    return ImportState::failed;
  }

  /// The names let go of, a few a step.
  Steps letGo() {
    for (auto* keys : {&classification_.newKeys, &classification_.updateKeys})
      for (std::unordered_set<std::string>& ofKind : *keys) {
        Steps lettingGo = platform::foundation::lettingGo(ofKind);
        co_await lettingGo;
      }
  }

private:
  BatchClassification classification_;
};

/// Makes the preview's nodes, a record's features a few a step: a file's record may list thousands.
class TreeBuilder {
public:
  explicit TreeBuilder(const StateLookup& states) : states_(states) {}

  DnDImporterObjectPtr node(UVLType kind, std::any record, const std::string& name,
                            Nodes children = {}) const {
    return std::make_shared<DnDImporterObject>(kind, std::move(record), states_.stateOf(kind, name), name,
                                               false, std::move(children));
  }

  /// The node of `record` (`made`), which is moved into it when given as an rvalue.
  template <class Record>
  Steps recordNode(UVLType kind, Record&& record, DnDImporterObjectPtr& made) const {
    Nodes children;
    Steps adding = childrenOf(record, children);
    co_await adding;
    const std::string name = record.name;
    made = node(kind, std::any(std::forward<Record>(record)), name, std::move(children));
  }

private:
  Steps addFeatures(const std::optional<std::vector<DnDImportFeat>>& entries, Nodes& nodes) const {
    if (!entries) co_return;
    for (const DnDImportFeat& entry : *entries) {
      if (!entry.isCustom) continue;
      if (entry.customFeat) {
        Nodes children;
        Steps adding = childrenOf(*entry.customFeat, children);
        co_await adding;
        nodes.push_back(node(UVLType::feature, *entry.customFeat, entry.name, std::move(children)));
      } else {
        nodes.push_back(node(UVLType::feature, {}, entry.name));
      }
      co_yield smallStepEnd;
    }
  }

  void addLanguages(const std::optional<std::vector<DnDImportLanguage>>& entries, Nodes& nodes) const {
    for (const DnDImportLanguage& entry : entries.value_or(std::vector<DnDImportLanguage>{})) {
      if (!entry.isCustom) continue;
      if (entry.customLanguage)
        nodes.push_back(node(UVLType::language, *entry.customLanguage, entry.customLanguage->name));
      else
        nodes.push_back(node(UVLType::language, {}, ""));
    }
  }

  /// The node of `record` added to `nodes`.
  template <class Record>
  Steps addRecordNode(UVLType kind, const Record& record, Nodes& nodes) const {
    DnDImporterObjectPtr made;
    Steps making = recordNode(kind, record, made);
    co_await making;
    nodes.push_back(std::move(made));
  }

  /// The node of a record another carries, named as its entry names it, added to `nodes`.
  template <class Record>
  Steps addCarriedNode(UVLType kind, const Record& record, const std::string& name, Nodes& nodes) const {
    Nodes children;
    Steps adding = childrenOf(record, children);
    co_await adding;
    nodes.push_back(node(kind, record, name, std::move(children)));
  }

  /// The node of the record an option carries, if it carries one.
  template <class Record>
  Steps addCarriedRecordNode(UVLType kind, const std::optional<Record>& record, Nodes& nodes) const {
    if (!record) co_return;
    Steps adding = addRecordNode(kind, *record, nodes);
    co_await adding;
  }

  Steps addSelectionItems(const DnDImportSelectionGroup& group, Nodes& nodes) const {
    for (const DnDImportSelectionItem& item : group.items) {
      std::array options{
          addCarriedRecordNode(UVLType::feature, item.customFeatures, nodes),
          addCarriedRecordNode(UVLType::eldritchInvocation, item.customEldritchInvocations, nodes),
          addCarriedRecordNode(UVLType::monster, item.customMonster, nodes),
          addCarriedRecordNode(UVLType::language, item.customLanguage, nodes)};
      for (Steps& option : options)
        co_await option;
    }
  }

  template <class Record>
  Steps childrenOf(const Record& record, Nodes& nodes) const {
    if constexpr (std::is_same_v<Record, DnDImportCustomClass>) {
      for (const DnDImportSubclass& entry : record.subclasses)
        if (entry.customSubclass) {
          Steps adding = addCarriedNode(UVLType::subclass, *entry.customSubclass, entry.name, nodes);
          co_await adding;
        }
      Steps features = addFeatures(record.newFeatures, nodes);
      co_await features;
      addLanguages(record.newLanguages, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomRace>) {
      for (const DnDImportSubrace& entry : record.subraces)
        if (entry.customSubrace) {
          Steps adding = addCarriedNode(UVLType::subrace, *entry.customSubrace, entry.name, nodes);
          co_await adding;
        }
      Steps features = addFeatures(record.newFeatures, nodes);
      co_await features;
      addLanguages(record.newLanguages, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomSubclass> ||
                         std::is_same_v<Record, DnDImportCustomSubrace>) {
      Steps features = addFeatures(record.newFeatures, nodes);
      co_await features;
    } else if constexpr (std::is_same_v<Record, DnDImportCustomBackground>) {
      Steps features = addFeatures(record.features, nodes);
      co_await features;
    } else if constexpr (std::is_same_v<Record, DnDImportSelectionGroup>) {
      Steps items = addSelectionItems(record, nodes);
      co_await items;
    } else if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) {
      // What the feature's effects carry: a whole selection group, a free feature.
      if (!record.newEffects) co_return;
      for (const auto& effect : record.newEffects->selections.value_or(std::vector<DnDImportEffectsObject>{}))
        if (effect.selectionGroup) {
          Steps adding = addRecordNode(UVLType::selectionGroup, *effect.selectionGroup, nodes);
          co_await adding;
        }
      for (const auto& effect :
           record.newEffects->freeFeatures.value_or(std::vector<DnDImportEffectsObject>{}))
        if (effect.freeCustomFeature) {
          Steps adding = addRecordNode(UVLType::feature, *effect.freeCustomFeature, nodes);
          co_await adding;
        }
    }
  }

  const StateLookup& states_;
};

} // namespace preview_steps

namespace {

using preview_steps::StateLookup;
using preview_steps::TreeBuilder;

/// The group of the list's records, when it has any; the records are moved out of `cleaned`.
template <class List>
Steps groupOf(List list, const TreeBuilder& builder, DnDImportBatch& cleaned, Nodes& groups) {
  auto taken = list.take(cleaned);
  Nodes records;
  records.reserve(taken.size());
  for (auto& record : taken) {
    DnDImporterObjectPtr made;
    Steps making = builder.recordNode(List::kind(), std::move(record), made);
    co_await making;
    records.push_back(std::move(made));
    co_yield stepEnd;
  }
  if (records.empty()) co_return;
  groups.push_back(std::make_shared<DnDImporterObject>(List::kind(), std::any{}, std::nullopt, std::nullopt,
                                                       true, std::move(records)));
}

/// The batch's content lists, a record a step; players' characters, which the preview shows
/// nothing of, are left behind.
template <class List>
Steps copyList(List list, const DnDImportBatch& batch, DnDImportBatch& copy) {
  if (!list.isPresent(batch)) co_return;
  const auto records = list.records(batch);
  std::vector<typename List::Record> copied;
  copied.reserve(records.size());
  for (const auto& record : records) {
    copied.push_back(record);
    co_yield smallStepEnd;
  }
  list.assign(copy, std::move(copied));
}

Steps makePreview(const DnDImportBatch& batch, const ExistingContentNames& existing, ImportPreview& preview) {
  DnDImportBatch cleaned;
  std::vector<Steps> lists;
  forEachBatchList([&](auto list) { lists.push_back(copyList(list, batch, cleaned)); });
  for (Steps& list : lists)
    co_await list;
  Steps cleaning = cleanBatch(cleaned, preview.leftOut);
  co_await cleaning;
  platform::foundation::log("getImportObjectsFrom batch: " + std::to_string(batch.totalCount()));
  BatchClassification classification;
  Steps classifying = flattenAndClassify(cleaned, existing, classification);
  co_await classifying;
  Steps building = buildImportTree(classification, cleaned, preview.groups);
  co_await building;
}

/// What the preview's thread reads and writes, its own while it runs: the batch is read only, by
/// every holder.
struct PreviewData {
  std::shared_ptr<const DnDImportBatch> batch;
  ExistingContentNames existing;
  ImportPreview preview;
};

} // namespace

Steps buildImportTree(BatchClassification& classification, DnDImportBatch& cleaned, Nodes& groups) {
  StateLookup states(std::move(classification));
  // The tree from a step of its own: a part done goes on in the step of the part before, and a
  // record named by mebibytes costs its node milliseconds.
  co_yield stepEnd;
  const TreeBuilder builder(states);
  std::vector<Steps> lists;
  forEachBatchList([&](auto list) { lists.push_back(groupOf(list, builder, cleaned, groups)); });
  for (Steps& list : lists)
    co_await list;
  // Rather than all at once as the tree's last step ends.
  Steps lettingGo = states.letGo();
  co_await lettingGo;
}

void ImportPreviewWork::stop() {
  stopped_ = true;
  if (thread_) thread_->stop();
}

struct ImportPreviewRun {
  /// Once everything existing is gathered: the rest on its thread, given at `due` or after it.
  static void startThread(const std::shared_ptr<ImportPreviewWork>& work, PreviewData data, double due,
                          std::function<void(ImportPreview)> completion) {
    work->thread_ = platform::services::WorkOffThread::start<PreviewData>(
        std::move(data), [](PreviewData& own) { return makePreview(*own.batch, own.existing, own.preview); },
        [held = std::weak_ptr(work), due, completion = std::move(completion)](PreviewData own) {
          platform::services::MainQueue& queue = platform::services::MainQueue::main();
          if (queue.now() >= due) return completion(std::move(own.preview));
          queue.asyncAfter(
              due - queue.now(),
              [held, completion, preview = std::make_shared<ImportPreview>(std::move(own.preview))] {
                if (const auto work = held.lock(); work && !work->isStopped())
                  completion(std::move(*preview));
              });
        });
  }
};

std::shared_ptr<ImportPreviewWork> getImportObjectsFrom(std::shared_ptr<const DnDImportBatch> batch,
                                                        std::function<void(ImportPreview)> completion,
                                                        double shownAfter) {
  auto work = std::make_shared<ImportPreviewWork>();
  auto data = std::make_shared<PreviewData>(PreviewData{std::move(batch), {}, {}});
  const double due = platform::services::MainQueue::main().now() + shownAfter;
  Steps gathering = gatherExistingNames(data->existing);
  platform::services::runInParts(
      std::move(gathering), [work, data, due, completion = std::move(completion)]() mutable {
        if (work->isStopped()) return;
        ImportPreviewRun::startThread(work, std::move(*data), due, std::move(completion));
      });
  return work;
}

} // namespace velmora
