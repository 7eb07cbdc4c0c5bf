#include "app/tour/web_tour_stops.h"

#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/shell/main_table_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/universal/web/character_web_store.h"
#include "app/web/character_token_detail_alert.h"
#include "app/web/character_web_vc.h"
#include "platform/foundation/log.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr std::array<WebStopRow, 8> kWebStops{{
    {WebTourStop::web, "web", "Harbourmaster", nullptr},
    {WebTourStop::newToken, "web-new-token", "New Character", "Custom"},
    {WebTourStop::iconGrid, "web-icon-grid", "Select an Icon", nullptr},
    {WebTourStop::tokenDetail, "web-token-detail", "Deeper Web", nullptr},
    {WebTourStop::lineDetail, "web-line-detail", "Enemy", nullptr},
    {WebTourStop::relationshipTypes, "web-relationship-types", "What kind of relationship is this?", nullptr},
    {WebTourStop::deepWeb, "web-deep-web", "Smuggler", nullptr},
    {WebTourStop::connectionMode, "web-connection-mode", "Brother Aldric", nullptr},
}};

struct TokenRow {
  const char* name;
  std::int64_t icon;
  std::int64_t color;
  double x;
  double y;
};
// The party character first, then seven figures of the harbour town.
constexpr std::array<TokenRow, 7> kTourTokens{{
    {"Harbourmaster", 14, 3, 560, 260},
    {"Brother Aldric", 2, 12, 180, 620},
    {"Widow Serra", 9, 20, 600, 760},
    {"Captain Vos", 4, 10, 240, 1080},
    {"The Gull", 8, 7, 640, 1160},
    {"Old Nan", 3, 25, 200, 1450},
    {"Mayor Quill", 24, 16, 620, 1520},
}};

struct LineRow {
  std::size_t from;
  std::size_t to;
  const char* type;
  std::int64_t color;
};
constexpr std::array<LineRow, 10> kTourLines{{
    {0, 1, "Friend", 12},
    {0, 2, "Enemy", 10},
    {1, 2, "Neutral", 7},
    {1, 3, "Rival", 19},
    {2, 4, "Friend", 12},
    {3, 4, "Enemy", 10},
    {3, 6, "Neutral", 7},
    {4, 7, "Friend", 12},
    {5, 6, "Friend", 12},
    {6, 7, "Debtor", 28},
}};

CharacterWebVC* openWeb(MainTableVC& home) {
  if (home.campaigns.empty() || home.navigationController() == nullptr) return nullptr;
  home.targetCampaign = home.campaigns.front();
  home.performSegue(segue::toCampaignMenuFromMain);
  auto* hub = dynamic_cast<CampaignMenuVC*>(home.navigationController()->topViewController());
  if (hub == nullptr) return nullptr;
  hub->performSegue(segue::toWebFromCampaignMenu);
  return dynamic_cast<CharacterWebVC*>(home.navigationController()->topViewController());
}

MMTokenView* tokenNamed(CharacterWebVC& web, const std::string& name) {
  const auto found = std::ranges::find_if(
      web.tokens, [&name](const MMTokenView* view) { return view->nameLabel->text() == name; });
  return found != web.tokens.end() ? *found : nullptr;
}

} // namespace

const WebStopRow& webStopRow(WebTourStop stop) {
  return *std::ranges::find(kWebStops, stop, &WebStopRow::stop);
}

void seedWebTourFixture() {
  const auto campaigns = CoreDataManager::fetchCampaigns();
  if (campaigns.empty()) return;
  Campaign& campaign = *campaigns.front();
  CWWeb& web = *getWeb(campaign);
  std::vector<CWToken*> tokens;
  const auto characters = campaign.characters();
  if (!characters.empty())
    tokens.push_back(createCWToken("", "", 0, 0, 0, &web, 260, 300, characters.front()));
  for (const TokenRow& row : kTourTokens)
    tokens.push_back(
        createCWToken(row.name, "", row.icon, std::ssize(tokens), row.color, &web, row.x, row.y, nullptr));
  if (tokens.size() != 8) return platform::foundation::log("tour: the first campaign has no party character");
  StoreEdit edit("the tour's web");
  for (std::size_t index = 0; index < kTourLines.size(); ++index) {
    const LineRow& row = kTourLines[index];
    CWLine* line = createCWLine("", row.type, row.color, static_cast<std::int64_t>(index), web);
    edit.change(line->addToTokens(tokens[row.from]));
    edit.change(line->addToTokens(tokens[row.to]));
    edit.change(tokens[row.from]->addToTokenRelationships(tokens[row.to]));
  }
  edit.change(tokens[5]->setNote(std::string("Knows every cove between here and the cape.")));
  edit.commit();
  CWWeb& crew = *getDeepWeb(*tokens[5]);
  for (const TokenRow& row : {TokenRow{"Smuggler", 8, 5, 300, 300}, TokenRow{"Lookout", 7, 14, 650, 420},
                              TokenRow{"Fence", 22, 30, 420, 760}})
    createCWToken(row.name, "", row.icon, std::ssize(getTokens(crew)), row.color, &crew, row.x, row.y,
                  nullptr);
}

bool openWebStop(MainTableVC& home, WebTourStop stop) {
  CharacterWebVC* web = openWeb(home);
  if (web == nullptr) return false;
  MMTokenView* harbourmaster = tokenNamed(*web, "Harbourmaster");
  MMTokenView* aldric = tokenNamed(*web, "Brother Aldric");
  MMTokenView* gull = tokenNamed(*web, "The Gull");
  if (harbourmaster == nullptr || aldric == nullptr || gull == nullptr) return false;
  switch (stop) {
  case WebTourStop::web:
    return true;
  case WebTourStop::newToken:
    web->addButtonPressed();
    return true;
  case WebTourStop::iconGrid:
  case WebTourStop::tokenDetail: {
    web->tokenPressed(*harbourmaster);
    if (stop == WebTourStop::tokenDetail) return true;
    auto* detail = platform::ui::findSubview<CharacterTokenDetailAlert>(*web->view()->rootView());
    if (detail == nullptr) return false;
    detail->tokenImage->button->sendActions(platform::ui::ControlEvent::touchUpInside);
    return true;
  }
  case WebTourStop::lineDetail: {
    const auto line =
        std::ranges::find_if(web->lines, [](const MMLineView* view) { return view->tag() == 1; });
    if (line == web->lines.end()) return false;
    web->linePressed(**line);
    return true;
  }
  case WebTourStop::relationshipTypes:
    harbourmaster->beginConnectionMode();
    gull->beginConnectionMode();
    return true;
  case WebTourStop::deepWeb: {
    CWToken* token = web->web != nullptr ? getToken(gull->tag(), *web->web) : nullptr;
    if (token == nullptr) return false;
    web->openDeepWeb(*token);
    return true;
  }
  case WebTourStop::connectionMode:
    aldric->progressIndicator->setAngle(360);
    aldric->beginConnectionMode();
    return true;
  }
  return false;
}

} // namespace velmora
