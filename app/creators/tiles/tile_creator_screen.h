#pragma once

// The frame the creators of the user's own DM-screen tiles stand on, over the creator frame: the
// tile's name, free text, icon and colour (`basics`), the icon and colour pages, the tile card of
// the review, the name check against the tiles of the main DM screen, and a save that puts the
// tile on every DM screen before the opener is told. A tile creator keeps nothing across quitting
// the program. Leaving asks first, for a new tile and for an edit alike, so an edit is never saved
// or thrown away without the user's word.

#include "app/ui/creator/creator_screen.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "framework/look/du_di_vozar.h"
#include "pages/vlo_color_picker_pane.h"
#include "pages/vlo_icon_picker_pane.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// What a tile creator makes: its kind word, colour, default tile colour and content kind.
struct TileKind {
  std::string creationName;
  platform::graphics::Color creationColor;
  quorin::DuDIvozar defaultColor;
  /// The review card's first subtitle.
  std::string cardSubtitle = "DM Screen Tile";
};

class TileCreatorScreen : public CreatorScreen,
                          public vlo::VLOIconPickerPaneDelegate,
                          public vlo::VLOColorPickerPaneDelegate {
public:
  explicit TileCreatorScreen(const TileKind& kind);

  /// The working values the writer stores.
  TileBasics basics;

  void VLOIconPickerPaneSelected(std::int64_t index) override;
  void VLOColorPickerPaneSelected(vlo::VLOColorPickerPane& pane, std::int64_t index) override;
  /// A new tile: "Exiting" with "No" and "Yes"; an edit: the frame's question, to leave it unsaved
  /// or to save it.
  void confirmLeave() override;

protected:
  /// The page rows of the shared pages; the creator fills in its own.
  CreatorPage namePage(std::string key, std::string title, std::string question);
  CreatorPage iconPage(std::string key, std::string title, std::string question);
  CreatorPage colorPage(std::string key, std::string title, std::string question);
  CreatorPage reviewPage(std::string key, std::string title, std::string question);

  /// The first refusal of the kind's content; none when it is complete.
  virtual std::optional<CreatorProblem> contentProblem() { return std::nullopt; }
  /// Stores the tile: the option that names it.
  virtual platform::foundation::Expected<UVLDMScreenOption> writeTile() = 0;

  std::optional<CreatorProblem> problem() override;
  void fetchNames(std::function<void(std::vector<NameCandidate>)> delivered) override;
  platform::foundation::Expected<platform::store::ManagedObject*> write() override;
  void fillReviewCard(vlo::VLOReviewPane& pane) override;
  void fillOwnPanes() override;

private:
  void markPicker(const std::string& key, std::int64_t index);
  std::string iconKey_;
  std::string colorKey_;
};

/// The tile frame for a tile stored as `Entity`: the tile being changed is `previous`.
template <class Entity>
class TileCreatorScreenOf : public TileCreatorScreen {
public:
  using TileCreatorScreen::TileCreatorScreen;

  Entity* previous = nullptr;

protected:
  platform::store::ManagedObject* editedObject() const override { return previous; }
  bool adoptEdited(platform::store::ManagedObject* object) override {
    Entity* entity = asEntity<Entity>(object);
    if (entity != nullptr) previous = entity;
    return entity != nullptr;
  }
};

/// The stored tile entity an option names; null for a built-in option.
platform::store::ManagedObject* tileEntityOf(const UVLDMScreenOption& option);

} // namespace velmora
