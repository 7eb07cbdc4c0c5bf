#pragma once

// What a saved record carries of other kinds, written in its save before it: the features of its
// feature list and the spells of its spell list, home-made ones by their own kinds' rules (their
// lines go to the console only), built-in ones looked up by name.

#include "app/content-file/import/selection_items_resolution.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_spell.h"
#include "app/content-file/save/record_save.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored_effects/effect_record_view.h"
#include "platform/foundation/expected.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class BatchSave;

/// Built-in features and feats: a home-made feature may take neither name.
std::vector<std::string> builtInFeatureNames();

/// Whether one of the connectors names home-made equipment the batch has not stored yet: a magic
/// item, which a batch saves after the kinds that name equipment (its weapons, armor and items come
/// before them).
bool namesEquipmentNotStored(BatchSave& batch, const std::vector<ConnectorName>& connectors);

/// The selection groups a feature's selection effects carry, each with the items it resolves to
/// (`resolveCarriedGroups`).
using CarriedGroupResolutions =
    std::vector<std::pair<std::shared_ptr<DnDImportSelectionGroup>, SelectionItemsResolution>>;

/// A home-made feature written (a new one, or `previous` updated) with the home-made features its
/// granted-feature effects carry and the groups of `groups` its selection effects carry (a carried
/// group not among them is left out with its effect), then the variants it carries saved as
/// features and named by it; a record without variants keeps the stored ones.
platform::foundation::Expected<CustomPFeature*>
writeFeatureWithCarried(const DnDImportCustomFeature& record, CustomPFeature* previous,
                        const CarriedGroupResolutions& groups);
/// A home-made feature a selection group's option carries, written (a new one, or `previous`
/// updated) as `writeFeature` writes it; inside a batch it is written again at the batch's end when
/// its effects name content the batch saves after it.
platform::foundation::Expected<CustomPFeature*> writeOptionFeature(const DnDImportCustomFeature& record,
                                                                   CustomPFeature* previous);
/// The selection groups carried by the selection effects of the home-made features of `features`
/// and of their variants, appended to `groups`.
void addCarriedGroups(const std::optional<std::vector<DnDImportFeat>>& features,
                      std::vector<std::shared_ptr<DnDImportSelectionGroup>>& groups);

/// While it lives, a feature written inside its carrier (a class's, a race's, a background's
/// feature) is written with these resolved groups of its selection effects. Main thread only.
class NestedCarriedGroups {
public:
  explicit NestedCarriedGroups(const CarriedGroupResolutions& groups);
  ~NestedCarriedGroups();
  NestedCarriedGroups(const NestedCarriedGroups&) = delete;
  NestedCarriedGroups& operator=(const NestedCarriedGroups&) = delete;

private:
  const CarriedGroupResolutions* previous_;
};

/// `writeFeatureWithCarried` with the groups of the carrier being written, if any.
platform::foundation::Expected<CustomPFeature*> writeFeatureWithVariants(const DnDImportCustomFeature& record,
                                                                         CustomPFeature* previous);

/// The feature one entry of a record's feature list names, a home-made one written first by `kind`
/// (the features' kind as one list saves it): as stored, or the built-in feature of its name when
/// one has it; none when the store refused it.
std::shared_ptr<UVLFeatureContainer>
importedFeature(const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>& kind, const DnDImportFeat& entry);
/// The features a record's feature list names, each as `importedFeature` gives it; one that is none
/// is left out.
UVLFeatureContainerList importedFeatures(const std::optional<std::vector<DnDImportFeat>>& entries);

/// The features' kind as one list saves it, for `importedFeature`.
std::shared_ptr<const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>> featureKindForOneList();

/// The spell one entry of a record's spell list names, a home-made one written first by `kind` (the
/// spells' kind as one list saves it): as stored (as the built-in spell of its name when one refused
/// it), or the built-in one of its name; none when it is neither.
std::optional<UVLSpell> importedSpell(const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>& kind,
                                      const DnDImportSpell& spell);
/// The spells a record's spell list names, in its order, each as `importedSpell` gives it; one that
/// is none is left out.
std::vector<UVLSpell> importedSpells(const std::vector<DnDImportSpell>& spells);

/// The spells' kind as one list saves it, for `importedSpell`.
std::shared_ptr<const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>> spellKindForOneList();

/// The write in parts (`WriteInParts`) of a record that carries a spell list, a feature list or
/// both: its own checks with what it writes before them (`begin`), then each spell of its spell list
/// and each feature of its feature list as a part of its own, as `importedSpells` and
/// `importedFeatures` write them, then the record with what came of them (`end`). A list may hold
/// every spell of a batch, or thousands of a file's spells or features, too many to write in one
/// turn, or to link in one: a kind that carries features (`featureLinks`) writes the record in a
/// part of its own without its feature links, then links its features `kLinkedInAPart` a part, so
/// that the count of its parts grows once the record is written by those the links take.
template <class Entity>
class ChildListsWrite : public WriteInParts<Entity> {
public:
  /// A few dozen microseconds of links: a feature unlinked or linked reads its other side at most.
  static constexpr std::size_t kLinkedInAPart = 16;

  std::size_t parts() const final {
    const std::size_t children = 1 + spellList().size() + featureList().size();
    return featureLinks() ? children + 1 + linkParts_ : children;
  }
  platform::foundation::Status part(std::size_t index) final {
    if (index == 0) {
      // Each feature's part then adds to the feature cache without growing it on the way.
      DnDCache::shared().reserveForUpdates(featureList().size());
      return begin();
    }
    const std::size_t spells = spellList().size();
    const std::size_t children = spells + featureList().size();
    if (index <= spells) {
      if (auto spell = importedSpell(*spellKind_, spellList()[index - 1])) spells_.push_back(*spell);
    } else if (index <= children) {
      if (auto feature = importedFeature(*featureKind_, featureList()[index - 1 - spells]))
        features_.push_back(std::move(feature));
    } else if (index == children + 1) {
      return writeRecord();
    } else {
      return relink();
    }
    return {};
  }
  platform::foundation::Expected<Entity*> last() final {
    if (written_) return written_;
    return end(std::move(spells_));
  }
  Entity* written() const final { return written_; }

protected:
  ChildListsWrite() : spellKind_(spellKindForOneList()), featureKind_(featureKindForOneList()) {}
  /// The list whose spells are written; empty for a record that carries none or does not use it.
  virtual const std::vector<DnDImportSpell>& spellList() const { return noSpells(); }
  /// The list whose features are written; empty for a record that carries none.
  virtual const std::vector<DnDImportFeat>& featureList() const { return noFeatures(); }
  /// The links the record's features take; none for a kind that carries no feature list.
  virtual std::optional<FeatureLinks<Entity>> featureLinks() const { return std::nullopt; }
  virtual platform::foundation::Status begin() = 0;
  /// The record written with its spells; a kind with `featureLinks` leaves its feature links as
  /// stored, for the parts after it.
  virtual platform::foundation::Expected<Entity*> end(std::vector<UVLSpell> spells) = 0;

  static const std::vector<DnDImportSpell>& noSpells() {
    static const std::vector<DnDImportSpell> none;
    return none;
  }
  static const std::vector<DnDImportFeat>& noFeatures() {
    static const std::vector<DnDImportFeat> none;
    return none;
  }
  /// A record's feature list as `featureList` gives it.
  static const std::vector<DnDImportFeat>& featuresOf(const std::optional<std::vector<DnDImportFeat>>& list) {
    return list ? *list : noFeatures();
  }

private:
  platform::foundation::Status writeRecord() {
    auto written = end(std::move(spells_));
    if (!written) return std::move(written).error();
    written_ = *written;
    relinking_.emplace(*written_, std::move(features_), *featureLinks());
    linkParts_ = (relinking_->size() + kLinkedInAPart - 1) / kLinkedInAPart;
    return {};
  }

  platform::foundation::Status relink() {
    BatchSave* batch = BatchSave::open();
    const std::uint64_t features = batch ? batch->stampOf<CustomPFeature>() : 0;
    const std::uint64_t records = batch ? batch->stampOf<Entity>() : 0;
    WriteCheck check;
    relinking_->relink(kLinkedInAPart, check);
    if (batch) {
      batch->relinkedSince<CustomPFeature>(features);
      batch->relinkedSince<Entity>(records);
    }
    return check.status();
  }

  std::shared_ptr<const HomeMadeKind<DnDImportCustomSpell, CustomPSpell>> spellKind_;
  std::shared_ptr<const HomeMadeKind<DnDImportCustomFeature, CustomPFeature>> featureKind_;
  std::vector<UVLSpell> spells_;
  UVLFeatureContainerList features_;
  /// Once its part has run, the record written without its feature links, which the parts after it
  /// make.
  Entity* written_ = nullptr;
  std::optional<FeatureRelinking<Entity>> relinking_;
  std::size_t linkParts_ = 0;
};

} // namespace velmora
