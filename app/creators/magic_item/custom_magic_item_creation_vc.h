#pragma once

// The magic item creator: a magic weapon or armor built on base weapons or armor (or on any common
// one) with a magic bonus, or a magical item of a named kind (wondrous item, potion, ring, ...) with a
// weight and a container flag; a cost, the features it grants, notes, rarity, attunement, source and
// tags on fourteen pages, a template taken from any magic item, reviewed and written with the magic
// item writer. The frame runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/ui/dnd_segue.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "pages/vlo_card_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLMagicItem;

class CustomMagicItemCreationVC : public CreatorScreenOf<CustomPMagicItem>,
                                  public vlo::VLOListPaneDelegate,
                                  public vlo::VLOPickerPaneDelegate,
                                  public vlo::VLONumberfieldPaneDelegate,
                                  public vlo::VLOCardPaneDelegate,
                                  public CustomCreationDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(108, 194, 243);

  CustomMagicItemCreationVC();

  std::string name;
  std::string notes;
  /// Weapon, armor or magical: what the item is built on.
  quorin::DnDMagicItemType type = quorin::DnDMagicItemType::weapon;
  /// Each kind keeps its own list; only the current kind's is written.
  std::vector<UVLEquipment> baseWeapons;
  std::vector<UVLEquipment> baseArmor;
  /// Built on any common weapon (or armor) of its kind.
  bool isAnyVariant = false;
  /// The named kind of a magical item; none: not chosen yet.
  std::optional<quorin::DnDMagicItemType> itemType = quorin::DnDMagicItemType::magical;
  std::int64_t magicBonus = 0;
  std::int64_t cost = 0;
  quorin::DnDCurrency currency = quorin::DnDCurrency::copper;
  /// The features the item grants, by level then name.
  UVLFeatureContainerList properties;
  quorin::DnDRarity rarity = quorin::DnDRarity::common;
  double weight = 0;
  bool requiresAttunement = false;
  bool isContainer = false;
  /// What the next child creator edits; none makes a new one.
  UVLObjectPtr targetObject;

  /// Whether the item has what its kind is built on: base items (or any) or a named kind.
  bool hasBaseItem() const;
  /// The review's "Magic Item Type" line.
  std::string baseItemText() const;
  /// The review's "Properties" line.
  std::string propertiesText() const;
  void updateBaseItemCard();
  void showBaseItem(vlo::VLOCardPane& card) const;
  void chooseType(quorin::DnDMagicItemType chosen);
  /// The base weapons or armor from `candidates`; "Any" builds on any common one.
  void showBaseItemChooser(const std::vector<UVLEquipment>& candidates);
  void showItemTypeChooser();
  void showFeatureChooser(const UVLFeatureContainerList& features);
  void applyTemplate(const UVLMagicItem& item);
  /// The base-item page's control takes the colour of the kind the item is built on.
  platform::graphics::Color VLOPagePageControlColorFor(std::int64_t pageIndex) override;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  /// A weight below zero is refused and the field shows the weight kept.
  void VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane, std::optional<double> value) override;
  void VLOCardPanePressed(vlo::VLOCardPane& pane) override;

  // Child creators: a property made or edited on the way, and a new base weapon or armor.
  void viewDidLoad() override;
  void prepare(platform::ui::Segue& segue, const std::any& sender) override;
  /// A feat is refused: a property is a feature.
  void didCreateFeature(const UVLObjectPtr& feature) override;
  /// The new weapon (armor) becomes the only base item of its kind.
  void didCreateWeapon(const UVLObjectPtr& weapon) override;
  void didCreateArmor(const UVLObjectPtr& armor) override;
  /// A property an edit turned into a feat leaves the list.
  void didUpdateChildObject() override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::magicItem; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  bool isPage(const vlo::VLOPane& pane, const char* key) const;
  CreatorCost costList();
  void chooseBaseItems();
  void sortProperties();
  void showPropertyCard(std::int64_t index);
  void quickCreateProperty();
  void openChildCreator(DnDSegue segue, UVLObjectPtr edited);
  void showTemplates();
};

} // namespace velmora
