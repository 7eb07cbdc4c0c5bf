#include "app/ui/cards/monster_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/monsters/uvl_monster.h"
#include "framework/data/monsters/dnd_monster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

using testing::rgbText;
using testing::ScopedStore;
using testing::ShownLayout;

UVLMonster builtInMonsterCard(quorin::DnDMonster monster) {
  UVLMonster wrapper;
  wrapper.monster = monster;
  return wrapper;
}

// The sections come in the fixed order, each only when it has entries; the legendary section puts
// its description on its own line with a blank line before the actions.
TEST(MonsterCardTest, ActionSectionsInTheirOrder) {
  ScopedStore store;
  const UVLMonster dragon = builtInMonsterCard(quorin::DnDMonster::adultRedDragon);
  const std::string sections = monsterActionSections(dragon);
  const auto actions = sections.find("<boldUnderline>ACTIONS</boldUnderline>\r\n");
  const auto legendary = sections.find("<boldUnderline>LEGENDARY ACTIONS</boldUnderline>\r\n" +
                                       dragon.legendaryActionDescription() + "\r\n\r\n<medium>");
  EXPECT_EQ(actions, 0u);
  ASSERT_NE(legendary, std::string::npos) << sections;
  EXPECT_LT(actions, legendary);
  EXPECT_EQ(sections.find("BONUS ACTIONS"), std::string::npos);

  const std::string goblin = monsterActionSections(builtInMonsterCard(quorin::DnDMonster::goblin));
  EXPECT_EQ(goblin.find("LEGENDARY"), std::string::npos);
  EXPECT_EQ(goblin.rfind("<boldUnderline>ACTIONS</boldUnderline>\r\n<medium>", 0), 0u) << goblin;
  EXPECT_TRUE(monsterActionSections(UVLMonster{}).empty());
}

// The stat block fills the header: ability row, three lines, challenge badge and band colour on
// both layouts; a stored monster whose record is gone takes the colour of rating 0.
TEST(MonsterCardTest, HeaderAndColours) {
  ScopedStore store;
  const UVLMonster goblin = builtInMonsterCard(quorin::DnDMonster::goblin);
  const auto card = makeCardAlert(goblin);
  const ShownLayout shown = testing::shownCard(*card->view);
  EXPECT_EQ(shown.name, "Goblin");
  EXPECT_EQ(shown.badge, "1/4");
  EXPECT_EQ(shown.lines[0], "AC : " + goblin.armorClassText());
  EXPECT_EQ(shown.lines[1], "HP : " + goblin.hitPointsText());
  EXPECT_EQ(shown.lines[2], "Speed : " + goblin.speedText());
  EXPECT_EQ(shown.lines[3], std::nullopt);
  EXPECT_EQ(shown.bottom[0].rfind("ACTIONS\r\n", 0), 0u);
  EXPECT_FALSE(card->view->vert()->topView()->stats->isHidden());
  const std::string band = rgbText(quorin::DnDMonster::actions{}.colorFor(0.25));
  EXPECT_EQ(rgbText(*card->view->color), band);
  EXPECT_EQ(rgbText(*card->view->horz()->topView()->bubble->backgroundColor()), band);

  UVLMonster lost;
  lost.isCustom = true;
  lost.customMonster = store.context().insert<CustomPMonster>();
  ASSERT_TRUE(store.context().deleteObject(lost.customMonster).ok());
  const auto lostCard = makeCardAlert(lost);
  EXPECT_EQ(rgbText(*lostCard->view->color), rgbText(quorin::DnDMonster::actions{}.colorFor(0)));
  EXPECT_FALSE(testing::shownCard(*lostCard->view).subtitle.empty());
}

} // namespace
} // namespace velmora
