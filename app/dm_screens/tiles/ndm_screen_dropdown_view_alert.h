#pragma once

// The modal of a glossary tile, built-in or the user's own, shown in the dropdown card.

#include "app/dm_screens/tiles/ndm_screen_dropdown_view.h"
#include "app/dm_screens/tiles/ndm_screen_tile_modal.h"
#include "platform/graphics/color.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class NDMScreenDropdownViewAlert : public NDMScreenTileModal, public NDMScreenDropdownViewDelegate {
public:
  NDMScreenDropdownViewAlert();
  ~NDMScreenDropdownViewAlert() override;

  /// `colors` holds at least one colour (the opener passes the tile's two).
  static std::unique_ptr<NDMScreenDropdownViewAlert>
  make(const std::string& title, const std::vector<platform::graphics::Color>& colors,
       std::vector<std::string> titles, std::vector<std::vector<std::string>> content);

  // A subview of the alert, which owns it.
  NDMScreenDropdownView* view = nullptr;
  /// What the edit button runs; set for the user's own tiles.
  std::function<void()> editCompletion;

  /// Shows the edit button, which runs `completion`.
  void setEdit(std::function<void()> completion);

  void NDMScreenDropdownViewCancelPressed() override;
  void NDMScreenDropdownViewEditPressed() override;
};

} // namespace velmora
