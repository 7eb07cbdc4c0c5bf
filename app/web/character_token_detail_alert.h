#pragma once

// The card of a custom token: its picture on its colour (tap to change both), its name and note
// edited in place, the tokens related to it, "Deeper Web" and "Delete". A related token takes the
// card's place when chosen.

#include "app/web/web_detail_alert.h"

namespace velmora {

class CharacterTokenDetailAlert : public WebDetailAlert {
public:
  explicit CharacterTokenDetailAlert(CWToken& shown);
  ~CharacterTokenDetailAlert() override;

  /// Shows the card, its picture growing out of the tapped token (`point` and `size` in the
  /// window's root view).
  void show(bool animated, std::optional<platform::graphics::Image> image, platform::graphics::Point point,
            platform::graphics::Size size);

protected:
  void saveChanges() override;
  std::string deletionName() const override { return "Token"; }
  void deletionConfirmed() override;
};

} // namespace velmora
