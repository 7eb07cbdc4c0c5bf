// What the creator frame does for every creator, held once over all of them: each page shows its
// question in every look, every value a creator keeps survives quitting and launching again, and
// leaving asks first. Each creator's own suite keeps only what is its own.

#include "app/creators/creator_screen_test_fixture.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/creator/creator_screen.h"
#include "platform/ui/keyed_coder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// The frame's own calls take no page enumeration here: every creator is reached through the
// frame's page table.
struct AnyPage {
  std::string_view rawValue() const;
  std::int64_t index() const;
  static const std::vector<AnyPage>& allCases();
};

// Each creator's navigation scene; `keepsState`: whether it comes back after quitting (the feature
// creators keep nothing); `dependent`: a kept value that only holds beside another one, and that a
// change of its own rightly does not bring back.
struct CreatorCase {
  static constexpr bool keepsState = true;
  static constexpr std::string_view dependent = "";
};

#define CREATOR_CASE(name, navigation)                                                                       \
  struct name##Creator : CreatorCase {                                                                       \
    static constexpr const auto& scene = scene::navigation;                                                  \
  };
CREATOR_CASE(Language, languageCreatorNavigation)
CREATOR_CASE(Spell, spellCreatorNavigation)
CREATOR_CASE(Invocation, invocationCreatorNavigation)
CREATOR_CASE(Deity, deityCreatorNavigation)
CREATOR_CASE(Item, itemCreatorNavigation)
CREATOR_CASE(Class, classCreatorNavigation)
CREATOR_CASE(Race, raceCreatorNavigation)
CREATOR_CASE(Background, backgroundCreatorNavigation)
CREATOR_CASE(Weapon, weaponCreatorNavigation)
CREATOR_CASE(Armor, armorCreatorNavigation)
CREATOR_CASE(MagicItem, magicItemCreatorNavigation)
CREATOR_CASE(SelectionGroup, selectionGroupCreatorNavigation)
CREATOR_CASE(Subrace, subraceCreatorNavigation)
CREATOR_CASE(Subclass, subclassCreatorNavigation)
#undef CREATOR_CASE

struct MonsterCreator : CreatorCase {
  static constexpr const auto& scene = scene::monsterCreatorNavigation;
  // Only with a custom race.
  static constexpr std::string_view dependent = "usingCustomRace";
};

struct FeatureCreator : CreatorCase {
  static constexpr const auto& scene = scene::customFeatureCreation;
  static constexpr bool keepsState = false;
};

template <class Case>
class CreatorFrameTest : public testing::CreatorScreenTest<CreatorScreen, AnyPage> {
protected:
  CreatorFrameTest() : CreatorScreenTest("test.every.creator") {}

  CreatorScreen& open() { return openCreator(Case::scene, {}, nullptr); }

  /// The key under which the creator keeps `field`.
  std::string keyOf(const std::string& field) const {
    return "create_" + creator_->kind().creationName + "_" + field;
  }

  /// What the creator keeps of itself, by key: its own values and the frame's.
  std::map<std::string, nlohmann::json> keptNow() {
    platform::ui::KeyedCoder coder;
    creator_->encodeRestorableState(coder);
    std::map<std::string, nlohmann::json> kept;
    const std::string prefix = keyOf("");
    const nlohmann::json state = coder.toJson();
    for (const auto& [key, value] : state.items())
      if (key.starts_with(prefix)) kept[key] = value;
    return kept;
  }
};

using EveryCreator = ::testing::Types<LanguageCreator, SpellCreator, InvocationCreator, DeityCreator,
                                      ItemCreator, MonsterCreator, ClassCreator, RaceCreator,
                                      BackgroundCreator, WeaponCreator, ArmorCreator, MagicItemCreator,
                                      FeatureCreator, SelectionGroupCreator, SubraceCreator, SubclassCreator>;
TYPED_TEST_SUITE(CreatorFrameTest, EveryCreator);

TYPED_TEST(CreatorFrameTest, ShowsEveryPageWithItsQuestionInEveryLook) {
  this->forEachLook([this](const platform::ui::testing::Look&) {
    CreatorScreen& creator = this->open();
    for (const CreatorPage& page : creator.pages()) {
      if (!creator.visibleIndex(page.key)) continue;
      creator.goToPage(page.key);
      this->settle();
      EXPECT_TRUE(this->shows(page.question)) << page.key;
    }
    this->navigation_->dismiss(false);
    this->settle();
  });
}

// Every value the creator keeps is changed in the kept state between quitting and launching (a
// flag turned, a number moved, a text page's text replaced): the creator launched again keeps each
// changed value, so that none is written under one key and read under another.
TYPED_TEST(CreatorFrameTest, KeepsEveryValueAcrossARelaunch) {
  if (!TypeParam::keepsState) GTEST_SKIP() << "this creator keeps nothing across quitting";
  this->root().setRestorationIdentifier("testRoot");
  CreatorScreen& opened = this->open();
  std::set<std::string> texts;
  for (const CreatorPage& page : opened.pages())
    if (page.text != nullptr && !page.restorationField.empty())
      texts.insert(this->keyOf(page.restorationField));
  const std::string prefix = this->keyOf("");
  std::set<std::string> unchanged{this->keyOf("page"), this->keyOf("editing"), this->keyOf("tags")};
  if (!TypeParam::dependent.empty()) unchanged.insert(this->keyOf(std::string(TypeParam::dependent)));
  std::map<std::string, nlohmann::json> changed;
  const auto change = [&](nlohmann::json& node, const auto& self) -> void {
    if (node.is_array()) {
      for (nlohmann::json& child : node)
        self(child, self);
      return;
    }
    if (!node.is_object()) return;
    if (node.contains("state") && node["state"].is_object()) {
      for (auto& [key, entry] : node["state"].items()) {
        if (!key.starts_with(prefix) || unchanged.contains(key) || key.starts_with(this->keyOf("source")))
          continue;
        nlohmann::json& value = entry["value"];
        const std::string kind = entry["type"].get<std::string>();
        if (kind == "bool") value = !value.get<bool>();
        if (kind == "int") value = value.get<std::int64_t>() == 0 ? 2 : value.get<std::int64_t>() - 1;
        if (kind == "double") value = value.get<double>() + 1.5;
        if (kind == "string" && texts.contains(key)) value = "Kept " + key;
        if (kind != "data") changed[key] = entry;
      }
    }
    for (auto& [key, child] : node.items())
      if (key != "state") self(child, self);
  };
  CreatorScreen* restored = this->restart([&] {
    const auto file = std::filesystem::path(this->folder_.path().toStdString()) / "restoration.json";
    nlohmann::json saved = nlohmann::json::parse(std::ifstream(file));
    change(saved, change);
    std::ofstream(file) << saved.dump();
  });
  ASSERT_NE(restored, nullptr);
  ASSERT_FALSE(changed.empty());
  this->creator_ = restored;
  const std::map<std::string, nlohmann::json> kept = this->keptNow();
  for (const auto& [key, entry] : changed) {
    const auto found = kept.find(key);
    ASSERT_NE(found, kept.end()) << key;
    EXPECT_EQ(found->second, entry) << key;
  }
}

TYPED_TEST(CreatorFrameTest, LeavingAsksFirst) {
  CreatorScreen& creator = this->open();
  creator.VLOPagesBackPressed();
  this->settle();
  EXPECT_TRUE(this->shows("Exiting"));
  EXPECT_TRUE(this->isOpen());
}

} // namespace
} // namespace velmora
