#pragma once

// The row the homebrew list shows instead of its content when it has none: a button that invites
// the user to create content (its list adds the action to `buildCover`) and a link to the
// community chat, which opens by itself.

#include "framework/ui/vl_social_media_button.h"
#include "platform/ui/button.h"
#include "platform/ui/nib.h"
#include "platform/ui/table_view_cell.h"

namespace velmora {

class EmptyCompendiumCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "emptyCompendiumCell";
  /// The nib "EmptyCompendiumCell" of the main bundle.
  static platform::ui::Nib nib();

  using TableViewCell::TableViewCell;

  /// Outlets of the nib, inside the cell's content.
  quorin::VLSocialMediaButton* buildButton = nullptr;
  quorin::VLSocialMediaButton* discordButton = nullptr;
  /// Laid over `buildButton`; it receives the taps meant for creating content.
  platform::ui::Button* buildCover = nullptr;

  void awakeFromNib() override;
  void layoutSubviews() override;
};

} // namespace velmora
