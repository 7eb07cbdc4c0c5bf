#pragma once

// The compendium-group tile creator: a name, additional information, a set of compendium items of
// any kind (the user's own tiles among them), an icon and a colour. Items are picked from the whole
// compendium, listed by name, and stored by kind, name and origin. Opened to change a tile, the
// stored items are found again; those that name nothing any more are listed as missing and stored
// back unless the user removes them.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "pages/vlo_list_pane.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class CustomCompendiumGroupVC : public TileCreatorScreenOf<CDMSCompendiumGroup>,
                                public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(179, 48, 92);

  CustomCompendiumGroupVC();

  /// The chosen items, by name.
  UVLObjectList tempItems;
  /// Stored items that name no content now, listed after the others.
  std::vector<StoredCompendiumGroupItem> missingItems;

  /// The picker over the whole compendium.
  void showItemPicker();
  void refreshItemList(bool updatingReview);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPaneDetailPressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;
};

} // namespace velmora
