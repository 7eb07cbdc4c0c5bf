#include "app/content-file/preview/import_preview.h"

#include "app/content-file/import/batch/batch_lists.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

/// The names of the new and the updating records, by kind.
class StateLookup {
public:
  explicit StateLookup(const BatchClassification& classification) {
    forEachBatchList([&](auto list) {
      for (const auto& record : list.records(classification.newRecords))
        newNames_.insert(keyOf(list.kind(), record.name));
      for (const auto& record : list.records(classification.updates))
        updateNames_.insert(keyOf(list.kind(), record.name));
    });
  }

  ImportState stateOf(UVLType kind, const std::string& name) const {
    const std::string key = keyOf(kind, name);
    if (newNames_.contains(key)) return ImportState::newItem;
    if (updateNames_.contains(key)) return ImportState::update;
    return ImportState::failed;
  }

private:
  static std::string keyOf(UVLType kind, const std::string& name) {
    return kind.rawValue() + '\n' + importNameKey(name);
  }

  std::unordered_set<std::string> newNames_;
  std::unordered_set<std::string> updateNames_;
};

using Nodes = std::vector<DnDImporterObjectPtr>;

class TreeBuilder {
public:
  explicit TreeBuilder(const BatchClassification& classification) : states_(classification) {}

  DnDImporterObjectPtr node(UVLType kind, std::any record, const std::string& name,
                            Nodes children = {}) const {
    return std::make_shared<DnDImporterObject>(kind, std::move(record), states_.stateOf(kind, name), name,
                                               false, std::move(children));
  }

  template <class Record>
  DnDImporterObjectPtr recordNode(UVLType kind, const Record& record) const {
    return node(kind, record, record.name, childrenOf(record));
  }

private:
  void addFeatures(const std::optional<std::vector<DnDImportFeat>>& entries, Nodes& nodes) const {
    for (const DnDImportFeat& entry : entries.value_or(std::vector<DnDImportFeat>{})) {
      if (!entry.isCustom) continue;
      if (entry.customFeat)
        nodes.push_back(node(UVLType::feature, *entry.customFeat, entry.name, childrenOf(*entry.customFeat)));
      else
        nodes.push_back(node(UVLType::feature, {}, entry.name));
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

  void addSelectionItems(const DnDImportSelectionGroup& group, Nodes& nodes) const {
    for (const DnDImportSelectionItem& item : group.items) {
      if (item.customFeatures) nodes.push_back(recordNode(UVLType::feature, *item.customFeatures));
      if (item.customEldritchInvocations)
        nodes.push_back(recordNode(UVLType::eldritchInvocation, *item.customEldritchInvocations));
      if (item.customMonster) nodes.push_back(recordNode(UVLType::monster, *item.customMonster));
      if (item.customLanguage) nodes.push_back(recordNode(UVLType::language, *item.customLanguage));
    }
  }

  template <class Record>
  Nodes childrenOf(const Record& record) const {
    Nodes nodes;
    if constexpr (std::is_same_v<Record, DnDImportCustomClass>) {
      for (const DnDImportSubclass& entry : record.subclasses)
        if (entry.customSubclass)
          nodes.push_back(
              node(UVLType::subclass, *entry.customSubclass, entry.name, childrenOf(*entry.customSubclass)));
      addFeatures(record.newFeatures, nodes);
      addLanguages(record.newLanguages, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomRace>) {
      for (const DnDImportSubrace& entry : record.subraces)
        if (entry.customSubrace)
          nodes.push_back(
              node(UVLType::subrace, *entry.customSubrace, entry.name, childrenOf(*entry.customSubrace)));
      addFeatures(record.newFeatures, nodes);
      addLanguages(record.newLanguages, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomSubclass> ||
                         std::is_same_v<Record, DnDImportCustomSubrace>) {
      addFeatures(record.newFeatures, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomBackground>) {
      addFeatures(record.features, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportSelectionGroup>) {
      addSelectionItems(record, nodes);
    } else if constexpr (std::is_same_v<Record, DnDImportCustomFeature>) {
      // What the feature's effects carry: a whole selection group, a free feature.
      if (!record.newEffects) return nodes;
      for (const auto& effect : record.newEffects->selections.value_or(std::vector<DnDImportEffectsObject>{}))
        if (effect.selectionGroup)
          nodes.push_back(recordNode(UVLType::selectionGroup, *effect.selectionGroup));
      for (const auto& effect :
           record.newEffects->freeFeatures.value_or(std::vector<DnDImportEffectsObject>{}))
        if (effect.freeCustomFeature)
          nodes.push_back(recordNode(UVLType::feature, *effect.freeCustomFeature));
    }
    return nodes;
  }

  StateLookup states_;
};

} // namespace

std::vector<DnDImporterObjectPtr> buildImportTree(const BatchClassification& classification,
                                                  const DnDImportBatch& cleaned) {
  const TreeBuilder builder(classification);
  Nodes groups;
  forEachBatchList([&](auto list) {
    Nodes records;
    for (const auto& record : list.records(cleaned))
      records.push_back(builder.recordNode(list.kind(), record));
    if (records.empty()) return;
    groups.push_back(std::make_shared<DnDImporterObject>(list.kind(), std::any{}, std::nullopt, std::nullopt,
                                                         true, std::move(records)));
  });
  return groups;
}

void getImportObjectsFrom(const DnDImportBatch& batch, std::function<void(ImportPreview)> completion) {
  auto cleaned = std::make_shared<DnDImportBatch>(batch);
  auto leftOut = cleanBatch(*cleaned);
  platform::foundation::log("getImportObjectsFrom batch: " + std::to_string(batch.totalCount()));
  flattenAndClassify(*cleaned, [cleaned, leftOut = std::move(leftOut),
                                completion = std::move(completion)](BatchClassification classification) {
    platform::services::MainQueue::main().async(
        [cleaned, leftOut, completion, classification = std::move(classification)] {
          completion(ImportPreview{buildImportTree(classification, *cleaned), leftOut});
        });
  });
}

} // namespace velmora
