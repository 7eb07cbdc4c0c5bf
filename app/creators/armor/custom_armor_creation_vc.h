#pragma once

// The armor creator: name, category, weight, cost in one coin, an armour class that is either a
// base (with its DEX bonus) or a bonus on top of the wearer's, strength requirement, stealth
// disadvantage, notes, rarity, source and tags on fourteen pages (one of the two armour-class pages
// shows at a time), a template taken from any armor, reviewed and written with the armor writer.
// The frame runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/rules/dnd_armor_type.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLArmor;

class CustomArmorCreationVC : public CreatorScreenOf<CustomPArmor>,
                              public vlo::VLOListPaneDelegate,
                              public vlo::VLOPickerPaneDelegate,
                              public vlo::VLONumberfieldPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(53, 115, 195);
  /// The DEX bonus kinds by their index.
  static const std::vector<std::string>& dexBonusNames();

  CustomArmorCreationVC();

  /// The working texts; the numbers and choices below are written with them.
  std::string name;
  std::string notes;
  quorin::DnDArmorType armorType = quorin::DnDArmorType::light;
  double weight = 0;
  std::int64_t cost = 0;
  quorin::DnDCurrency currency = quorin::DnDCurrency::copper;
  quorin::DnDRarity rarity = quorin::DnDRarity::common;
  /// A base armour class (plate's 18) when true, a bonus on top of the wearer's (a shield's +2)
  /// when false; both values are kept while the kind changes.
  bool hasBaseAC = true;
  std::optional<std::int64_t> baseAC;
  std::optional<std::int64_t> bonusAC;
  /// 0 no DEX bonus, 1 the full modifier, 2 the modifier up to +2.
  std::int64_t dexBonusIndex = 0;
  std::optional<std::int64_t> strengthRequirement;
  bool hasStealthDisadvantage = false;

  /// Copies a chosen armor's values (not its name or source) and says so.
  void applyTemplate(const UVLArmor& armor);
  /// The armour-class kind; the page of the other kind hides.
  void chooseBaseAC(bool base);
  void askDexBonus();
  /// The review's armour-class text: the kind, a line break, the value or "❌ AC not set".
  std::string armorClassText() const;

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  /// The weight (refused below zero) and the two armour-class values.
  void VLONumberfieldPaneDidEndEditing(vlo::VLONumberFieldPane& pane, std::optional<double> value) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::armor; }
  void loadEdited() override;
  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  bool isPage(const vlo::VLOPane& pane, const char* key) const;
  CreatorCost costList();
  void updateDexBonusLabel();
  void showTemplates();
};

} // namespace velmora
