#pragma once

// The card of a relationship line: both tokens' pictures and names, a bar and a label in the
// relationship's colour and type (tap to change them), the line's note, the two tokens, and
// "Delete" for the line. Choosing a custom token in the list turns the card into that token's
// card for good.

#include "app/web/web_detail_alert.h"

namespace velmora {

class ConnectionDetailAlert : public WebDetailAlert {
public:
  /// Where a token's picture starts: the canvas token's icon, centre and size in the root view.
  struct Origin {
    std::optional<platform::graphics::Image> image;
    platform::graphics::Point center;
    platform::graphics::Size size;
  };

  ConnectionDetailAlert(CWToken& firstToken, CWToken& secondToken, CWLine& shownLine);
  ~ConnectionDetailAlert() override;

  platform::ui::Button* connectionView = nullptr;
  platform::ui::Button* connectionLabel = nullptr;
  DetailIconButton* tokenImage1 = nullptr;
  DetailIconButton* tokenImage2 = nullptr;
  platform::ui::TextField* nameTF1 = nullptr;
  platform::ui::TextField* nameTF2 = nullptr;
  CWLine* line = nullptr;
  bool viewingConnection = true;

  void show(bool animated, const Origin& first, const Origin& second);
  void connectionTypeButtonPressed();
  void connectionTypeChosen(const std::string& type, std::int64_t colorIndex);
  void deepWebButtonPressed() override;

protected:
  void saveChanges() override;
  std::string deletionName() const override { return viewingConnection ? "Connection" : "Token"; }
  void deletionConfirmed() override;
  std::pair<CWToken*, DetailIconButton*> picture(std::int64_t tag) override;
  void layOutContent() override;
  void showToken(CWToken& related) override;

private:
  /// The pair's pictures: their side and where each stands (position 1 or 2) once shown.
  double pairImageSide() const;
  platform::graphics::Point pairImageCenter(std::int64_t position) const;
  DetailIconButton& addPairPicture(CWToken& shown, std::int64_t tag);
  platform::ui::TextField& addPairName(CWToken& shown);
  std::vector<platform::ui::View*> pairParts() const;
};

} // namespace velmora
