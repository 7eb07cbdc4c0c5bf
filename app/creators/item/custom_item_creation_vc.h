#pragma once

// The item creator: name, tool, container, weight, cost in one coin, dice rolls, description,
// rarity, source and tags on eleven pages, a template taken from any item, reviewed and written
// with the item writer. A parent creator that asks for a tool sets `isForcedTool`: the item is
// then always a tool and its tool page is hidden. The frame runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_cost_list.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_number_field_pane.h"
#include "pages/vlo_picker_pane.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct UVLItem;

class CustomItemCreationVC : public CreatorScreenOf<CustomPItem>,
                             public vlo::VLOListPaneDelegate,
                             public vlo::VLOPickerPaneDelegate,
                             public vlo::VLONumberfieldPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(107, 152, 63);

  CustomItemCreationVC();

  /// The working values; the coin and rarity are written as texts, the source and tags live in
  /// the page wrappers until the write.
  ItemValues values;
  quorin::DnDCurrency currency = quorin::DnDCurrency::copper;
  quorin::DnDRarity rarity = quorin::DnDRarity::common;
  bool isForcedTool = false;

  /// The rolls' texts, one a line.
  std::string damageText() const;
  /// Copies a chosen item's weight, cost, rolls, description, rarity and tags (not its name,
  /// container flag or source) and says so.
  void applyTemplate(const UVLItem& item);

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

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void takeOpening(const ChildOpening& opening) override;
  std::optional<UVLType> editedKind() const override { return UVLType::item; }
  void loadEdited() override;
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
  void editRoll(std::optional<std::size_t> index);
  void showTemplates();
};

} // namespace velmora
