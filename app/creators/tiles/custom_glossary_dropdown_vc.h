#pragma once

// The glossary-dropdown tile creator: a name, additional information, an ordered list of entries
// (a title and a content each, kept as typed), an icon and a colour. Entries are added, changed and
// moved in entry alerts over the list, or all reset.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"
#include "pages/vlo_list_pane.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin_alert {
class QuorinAlert;
}

namespace velmora {

class CustomGlossaryDropdownVC : public TileCreatorScreenOf<CDMSGlossaryDropdown>,
                                 public vlo::VLOListPaneDelegate {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(73, 32, 108);

  CustomGlossaryDropdownVC();

  std::vector<std::pair<std::string, std::string>> tempEntries;

  void refreshEntryList(bool updatingReview);
  void confirmReset();
  /// The new-entry alert.
  void addEntry();
  /// The entry alert of the entry at `position`.
  void editEntry(std::int64_t position);

  std::optional<std::int64_t> VLOListPaneNumberOfItems(vlo::VLOListPane& pane) override;
  std::optional<vlo::VLOListPaneItem> VLOListPaneItemFor(vlo::VLOListPane& pane, std::int64_t index) override;
  void VLOListPanePressedFor(vlo::VLOListPane& pane, std::int64_t index) override;

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  void fillOwnPanes() override;
  std::pair<std::vector<std::string>, std::vector<std::string>> reviewRows() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;

private:
  /// What an entry alert works on until its texts reach the list.
  struct Draft {
    std::string title;
    std::string content;
    std::optional<std::int64_t> position;
  };
  void askTitle(std::shared_ptr<Draft> draft, quorin_alert::QuorinAlert& entryAlert);
  void askContent(std::shared_ptr<Draft> draft, quorin_alert::QuorinAlert& entryAlert);
  void move(Draft& draft, std::int64_t by);
};

} // namespace velmora
