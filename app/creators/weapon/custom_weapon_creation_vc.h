#pragma once

// The weapon creator: name, complexity, range, weight, cost in one coin, to-hit abilities, damage
// rolls, properties with the details five of them need, rarity, notes, source and tags on thirteen
// pages, a template taken from any weapon, reviewed and written with the weapon writer. A firearm
// is always ranged and hides the range page. The frame runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"
#include "pages/vlo_wrapping_list_pane.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLWeapon;

class CustomWeaponCreationVC : public CreatorScreenOf<CustomPWeapon>,
                               public vlo::VLOListPaneDelegate,
                               public vlo::VLOPickerPaneDelegate,
                               public vlo::VLONumberfieldPaneDelegate,
                               public vlo::VLOWrappingListPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(213, 82, 55);

  CustomWeaponCreationVC();

  /// The working values; the complexity, range, coin and rarity are written as texts, the source
  /// and tags live in the page wrappers until the write.
  WeaponValues values;
  quorin::DnDWeaponComplexity complexity = quorin::DnDWeaponComplexity::martial;
  quorin::DnDWeaponRange range = quorin::DnDWeaponRange::melee;
  quorin::DnDCurrency currency = quorin::DnDCurrency::copper;
  quorin::DnDRarity rarity = quorin::DnDRarity::common;

  /// Copies a chosen weapon's kind, weight, cost, damage, rarity, notes, to-hit abilities, tags and
  /// properties (not its name or source) and says so.
  void applyTemplate(const UVLWeapon& weapon);
  /// The complexity at `row`; a firearm makes the weapon ranged and hides the range page.
  void chooseComplexity(quorin::DnDWeaponComplexity chosen);
  /// The alert of the property at `index`: its rules text and details, remove, and edit details.
  void showPropertyInfo(std::size_t index);
  void showPropertyPicker();
  void askMisfireDescription();
  void askSpecialDescription();
  void askReloadCount();
  void askRanges();
  void askVersatileDamage();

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
  void VLOWrappingListPanePressed(vlo::VLOWrappingListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::weapon; }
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
  std::string damageText() const;
  void editDamageRoll(std::optional<std::size_t> index);
  void confirmClear(const std::string& message, std::function<void()> clear);
  void showTemplates();
};

} // namespace velmora
