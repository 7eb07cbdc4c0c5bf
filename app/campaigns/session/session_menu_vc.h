#pragma once

// The screen of one session: a banner with its number and name, four sections that open and close
// (Characters, Notes, Encounters, Maps) and a bar of actions. Adding a campaign character to the
// session is stored at once; so is a new map, made from a stored picture tile or a picture file.

#include "app/campaigns/hub/campaign_hub_cells.h"
#include "app/campaigns/notes/session_note_type.h"
#include "app/store/velmora_model.h"
#include "app/ui/screen.h"
#include "framework/ui/vl_bottom_buttons_view.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class EncounterBuilder;
class EncounterRunner;

/// The sections the session screen shows, in order.
enum class SessionMenuTableOptions : std::uint8_t { characters, notes, encounters, maps };

/// The title row of a section, with an arrow that says whether it is open.
class SessionHeaderCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "sessionHeaderCell";
  explicit SessionHeaderCell(std::string reuseIdentifier = kReuseIdentifier);

  platform::ui::Label* itemTitle = nullptr;
  platform::ui::View* topBar = nullptr;
  platform::ui::View* bottomBar = nullptr;
  platform::ui::ImageView* expandArrow = nullptr;
};

class SessionMenuVC : public ScreenController<platform::ui::ViewController>,
                      public platform::ui::TableViewDataSource,
                      public platform::ui::TableViewDelegate {
public:
  std::vector<CampaignCharacter*> characters;
  std::vector<CustomPEncounter*> encounters;
  std::vector<CampaignMap*> maps;
  Session* session = nullptr;
  Campaign* campaign = nullptr;
  /// The encounter builder and the stored encounters' summaries and runs.
  std::shared_ptr<EncounterBuilder> encounterBuilder;
  std::shared_ptr<EncounterRunner> encounterRunner;
  /// The character the character editor opens on; none for a new character.
  CampaignCharacter* targetCharacter = nullptr;
  /// The map the map screen opens on, from the tapped row of the Maps section.
  CampaignMap* targetMap = nullptr;
  /// The note the notes editor opens on, from the tapped row of the Notes section.
  std::optional<SessionNoteType> targetNote;
  /// The two colours the note, encounter and map rows take in turn.
  std::vector<platform::graphics::Color> color1;
  static constexpr std::array<SessionMenuTableOptions, 4> pageOrder{
      SessionMenuTableOptions::characters, SessionMenuTableOptions::notes,
      SessionMenuTableOptions::encounters, SessionMenuTableOptions::maps};
  std::array<bool, 4> isExpanded{};
  platform::ui::TableView* tableView = nullptr;
  quorin::VLBottomButtonsView* actionStack = nullptr;

  static constexpr double kRowHeight = 44;
  static constexpr const char* kTilesReadFailureText =
      "Your image DM screen tiles could not be read just now. Please try again in a moment.";
  static constexpr double kBarHeight = 84;
  static constexpr const char* kListsReadFailureText =
      "This session's characters, encounters or maps could not be read just now; the lists show them "
      "as last read.";

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  /// Portrait on a phone while shown; every orientation again once gone.
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  /// The tracker gets the session, the DM screen the session's campaign, the notes their note.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  /// The characters, encounters and maps read again; when a read fails, the lists stay as last
  /// read (less what was deleted since) and say so.
  void reloadLists();
  void reloadCharacters();
  void reloadEncounters();
  void reloadMaps();
  /// Opens a closed section, or closes an open one.
  void toggleSection(std::int64_t section);
  /// The campaign's characters to choose from; the chosen one joins the session and is stored.
  void addCharacter();
  void addToSession(CampaignCharacter& character);
  /// The card of the session's character at `index`, which offers to remove it from the session.
  void showCharacterCardAt(std::int64_t index);
  /// Asks before the character leaves this session; it stays in the campaign and other sessions.
  void confirmRemoval(CampaignCharacter& character);
  void removeFromSession(CampaignCharacter& character);

  /// The session menu: rename, renumber, the characters, the tracker, delete.
  void showMenu();
  void showRename();
  /// A number the store cannot hold (outside -32768 to 32767) leaves the session as it was.
  void showRenumber();
  /// The campaign's characters by name, each opening its editor, and "Add New".
  void showCharacters();
  void openInitiativeTracker();
  /// Asks first; the session is deleted and the screen goes back to the hub.
  void confirmDeleteSession();

  /// The add row of the Maps section: a stored picture tile or a picture file.
  void showMapSourcePrompt();
  void showScrollableImageTiles();
  void presentMapDocumentPicker();
  /// A picture file becomes a map once it is named; a file that is no picture is refused with a
  /// sentence that names it.
  void importMapImage(const std::filesystem::path& file);
  void askMapName(const platform::graphics::Image& image);
  /// A new picture tile named `name` and a map on it, stored at once.
  void createMap(const std::string& name, const platform::graphics::Image& image);
  /// A new map on a stored tile, stored at once; it shows the tile's name.
  void addMap(CDMSScrollableImage& tile);
  void showTileImage(const CDMSScrollableImage& tile);

  std::int64_t numberOfSections(platform::ui::TableView& table) override;
  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;

private:
  /// What a character, encounter or map row shows, read from the store when the list is reloaded
  /// so that opening a section reads nothing.
  struct RowText {
    std::string title;
    std::string detail;
  };

  void setUpActionStack();
  void setUpNavigationBar();
  void setUpRowColors();
  std::optional<SessionMenuTableOptions> optionOf(std::int64_t section) const;
  std::int64_t itemCount(SessionMenuTableOptions option) const;
  platform::ui::TableViewCell* headerCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  platform::ui::TableViewCell* itemCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  void selectItem(SessionMenuTableOptions option, std::int64_t row);
  void showMessage(const std::string& title, const std::string& message);
  void readCharacterRows();
  void readEncounterRows();
  void readMapRows();

  std::vector<RowText> characterRows_;
  std::vector<RowText> encounterRows_;
  std::vector<RowText> mapRows_;
};

} // namespace velmora
