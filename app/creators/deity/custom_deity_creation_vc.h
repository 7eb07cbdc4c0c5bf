#pragma once

// The deity creator: name, god or goddess, what the deity rules over, ruler of the gods, alignment,
// domains (typed or standard), symbol, colour, pantheon, description, source and tags on thirteen
// pages, a template taken from any deity, reviewed and written with the deity writer. The frame
// runs everything else.

#include "app/store/velmora_model.h"
#include "app/ui/creator/creator_screen.h"
#include "app/ui/creator/custom_creation_delegate.h"
#include "app/writers/simple_content_writers.h"
#include "framework/rules/dnd_alignment.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_picker_pane.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct UVLDeity;

class CustomDeityCreationVC : public CreatorScreenOf<CustomPDeity>,
                              public vlo::VLOListPaneDelegate,
                              public vlo::VLOPickerPaneDelegate,
                              public vlo::VLOColorPickerPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(119, 5, 3);

  CustomDeityCreationVC();

  /// The working values; the alignment is written as its display name, the source and tags live
  /// in the page wrappers until the write.
  DeityValues values;
  quorin::DnDAlignment alignment = quorin::DnDAlignment::constants::std().front();

  /// "goddess of war and wisdom, ruler of the gods", "god".
  std::string godOfDescription() const;
  /// Copies a chosen deity's rules into the working values (not its name, description, colour or
  /// source) and says so.
  void applyTemplate(const UVLDeity& deity);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// The entry's editor: its text field, a cancel icon that changes nothing and a trash icon.
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  /// Removes the entry at once.
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

  std::int64_t VLOPickerPaneNumberOfRows(vlo::VLOPickerPane& pane) override;
  std::optional<std::string> VLOPickerPaneTitleFor(vlo::VLOPickerPane& pane, std::int64_t row) override;
  void VLOPickerPaneDidSelect(vlo::VLOPickerPane& pane, std::int64_t row) override;
  std::optional<platform::graphics::Color> VLOPickerPaneTextColorFor(vlo::VLOPickerPane& pane) override;
  double VLOPickerPaneFontSize(vlo::VLOPickerPane& pane) override;

  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  std::optional<UVLType> editedKind() const override { return UVLType::deity; }
  void loadEdited() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void didStore(platform::store::ManagedObject* stored, bool wasEdit) override;
  std::vector<KeptField> keptFields() override;
  void fillOwnPanes() override;

private:
  /// The list a list pane of this creator shows; null for another pane.
  std::vector<std::string>* listOf(const vlo::VLOPane& pane);
  bool isPage(const vlo::VLOPane& pane, const char* key) const;
  void askEntry(const std::string& key, std::optional<std::int64_t> index);
  void setEntry(const std::string& key, std::optional<std::int64_t> index, const std::string& text);
  void confirmRemoval(const std::string& key, std::int64_t index);
  void chooseStandardDomains();
  void showTemplates();
};

} // namespace velmora
