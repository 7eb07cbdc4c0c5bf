#pragma once

// The simple-text tile creator: a name, one block of text, an icon and a colour, reviewed and
// written with the simple-text tile writer. Everything else is the tile frame's.

#include "app/creators/tiles/tile_creator_screen.h"
#include "app/store/velmora_model.h"

namespace velmora {

class CustomSimpleTextVC : public TileCreatorScreenOf<CDMSSimpleText> {
public:
  static constexpr auto kCreationColor = platform::graphics::Color::fromRgb255(73, 32, 108);

  CustomSimpleTextVC();

protected:
  std::vector<CreatorPage> makePages() override;
  void takeRecord(const UVLObject& record) override;
  void loadEdited() override;
  std::optional<CreatorProblem> contentProblem() override;
  platform::foundation::Expected<UVLDMScreenOption> writeTile() override;
};

} // namespace velmora
