#pragma once

// The screen of one session: a banner with its number and name, four sections that open and close
// (Characters, Notes, Encounters, Maps) and a bar of actions. Adding a campaign character to the
// session is stored at once.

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
  static constexpr double kBarHeight = 84;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  /// Portrait on a phone while shown; every orientation again once gone.
  void viewDidAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  /// The tracker gets the session, the DM screen the session's campaign, the notes their note.
  void prepare(platform::ui::Segue& transition, const std::any& sender) override;

  void reloadCharacters();
  void reloadEncounters();
  void reloadMaps();
  /// Opens a closed section, or closes an open one.
  void toggleSection(std::int64_t section);
  /// The campaign's characters to choose from; the chosen one joins the session and is stored.
  void addCharacter();
  void addToSession(CampaignCharacter& character);

  std::int64_t numberOfSections(platform::ui::TableView& table) override;
  std::int64_t numberOfRowsInSection(platform::ui::TableView& table, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& table,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& table,
                                       platform::ui::IndexPath indexPath) override;
  void didSelectRowAt(platform::ui::TableView& table, platform::ui::IndexPath indexPath) override;

private:
  void setUpActionStack();
  void setUpRowColors();
  std::optional<SessionMenuTableOptions> optionOf(std::int64_t section) const;
  std::int64_t itemCount(SessionMenuTableOptions option) const;
  platform::ui::TableViewCell* headerCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  platform::ui::TableViewCell* itemCell(platform::ui::TableView& table, platform::ui::IndexPath indexPath);
  void selectItem(SessionMenuTableOptions option, std::int64_t row);
  void showMessage(const std::string& title, const std::string& message);
};

} // namespace velmora
