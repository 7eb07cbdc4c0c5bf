#include "framework/look/zi_vu_zeri.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <QImage>
#include <QTemporaryDir>

#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/graphics/testing/bold_label.h"

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::RenderingMode;

// Points the bundle at another resource folder for the lifetime of the object.
class ScopedResourceDir {
public:
  explicit ScopedResourceDir(const std::filesystem::path& folder) {
    if (const char* old = std::getenv(kVariable)) previous_ = old;
    setenv(kVariable, folder.c_str(), 1);
  }
  ~ScopedResourceDir() {
    if (previous_)
      setenv(kVariable, previous_->c_str(), 1);
    else
      unsetenv(kVariable);
  }
  ScopedResourceDir(const ScopedResourceDir&) = delete;
  ScopedResourceDir& operator=(const ScopedResourceDir&) = delete;

private:
  static constexpr const char* kVariable = "VELMORA_RESOURCE_DIR";
  std::optional<std::string> previous_;
};

using Icon = ZiVUzeri;
using Icons = std::vector<ZiVUzeri>;

TEST(ZiVUzeriTest, CasesKeepDeclarationOrderAndRawValues) {
  const Icons& all = Icon::allCases();
  ASSERT_EQ(all.size(), 163u);
  struct PositionCase {
    std::size_t position;
    std::string rawValue;
  };
  const std::vector<PositionCase> cases{{0, "barbarian"},
                                        {3, "cleric"},
                                        {12, "bloodHunter"},
                                        {17, "miniSorcerer"},
                                        {18, "hoardOfTheDragonQueen"},
                                        {28, "dragonHeist"},
                                        {29, "d2"},
                                        {31, "d100"},
                                        {37, "d20"},
                                        {38, "orderOfTheGauntlet"},
                                        {43, "collapse"},
                                        {108, "export"},
                                        {109, "more"},
                                        {110, "asleep"},
                                        {131, "stressed"},
                                        {132, "facebook"},
                                        {135, "pintrest"},
                                        {139, "discord"},
                                        {140, "miniVelmora"},
                                        {147, "unearthedArcanaSource"},
                                        {148, "playersHandbook"},
                                        {162, "keysFromTheGoldenVault"}};
  for (const auto& c : cases)
    EXPECT_EQ(all[c.position].rawValue(), c.rawValue) << c.position;

  std::set<std::string> seen;
  for (ZiVUzeri icon : all) {
    EXPECT_TRUE(seen.insert(icon.rawValue()).second) << icon.rawValue();
    EXPECT_EQ(Icon::fromRawValue(icon.rawValue()), icon);
  }
  EXPECT_EQ(Icon::fromRawValue("BloodHunter"), std::nullopt);
  EXPECT_EQ(Icon::fromRawValue("bloodHunter "), std::nullopt);
  EXPECT_EQ(Icon::fromRawValue("bloodHunterIcon"), std::nullopt);
  // A case whose name is a C++ keyword keeps its plain raw value.
  EXPECT_EQ(Icon(Icon::export_).rawValue(), "export");
  EXPECT_EQ(Icon::fromRawValue("export_"), std::nullopt);
}

TEST(ZiVUzeriTest, DisplayNameCapitalisesTheWholeRawValueAsOneWord) {
  struct ProperCase {
    ZiVUzeri icon;
    std::string proper;
  };
  const std::vector<ProperCase> cases{{Icon::bloodHunter, "Blood Hunter"},
                                      {Icon::gunslinger, "Gunslinger"},
                                      {Icon::theRiseOfTiamat, "Theriseoftiamat"},
                                      {Icon::d20, "D20"},
                                      {Icon::barbarian, "Barbarian"},
                                      {Icon::miniWarlock, "Miniwarlock"},
                                      {Icon::www, "Www"}};
  for (const auto& c : cases)
    EXPECT_EQ(c.icon.proper(), c.proper) << c.icon.rawValue();
}

TEST(ZiVUzeriTest, StoredPositionListsKeepTheirOrder) {
  const Icons classes{Icon::barbarian, Icon::bard,    Icon::cleric,      Icon::druid,     Icon::fighter,
                      Icon::monk,      Icon::paladin, Icon::ranger,      Icon::rogue,     Icon::sorcerer,
                      Icon::warlock,   Icon::wizard,  Icon::bloodHunter, Icon::gunslinger};
  const Icons campaigns{
      Icon::hoardOfTheDragonQueen,  Icon::lostMineOfPhandelver, Icon::outOfTheAbyss,
      Icon::princesOfTheApocalypse, Icon::stormKingsThunder,    Icon::talesFromTheYawningPortal,
      Icon::theRiseOfTiamat,        Icon::tombOfAnnihilation,   Icon::curseOfStrahd,
      Icon::dungeonOfTheMadMage,    Icon::dragonHeist};
  Icons expanded = classes;
  expanded.insert(expanded.end(), campaigns.begin(), campaigns.end());

  EXPECT_EQ(Icon::constants::classIcons(), classes);
  EXPECT_EQ(Icon::constants::campaignIcons(), campaigns);
  EXPECT_EQ(Icon::constants::expandedList(), expanded);
  ASSERT_EQ(Icon::constants::expandedList().size(), 25u);
}

TEST(ZiVUzeriTest, ClassIndexIsThePositionInClassIconsNotInTheEnumeration) {
  EXPECT_EQ(Icon(Icon::cleric).classIndex(), 2);
  EXPECT_EQ(Icon(Icon::druid).classIndex(), 3);
  EXPECT_EQ(Icon(Icon::gunslinger).classIndex(), 13);
  for (std::size_t position = 0; position < Icon::constants::classIcons().size(); ++position) {
    EXPECT_EQ(Icon::constants::classIcons()[position].classIndex(), static_cast<std::int64_t>(position));
  }
  for (ZiVUzeri icon : {Icon(Icon::miniWarlock), Icon(Icon::d20), Icon(Icon::hoardOfTheDragonQueen)})
    EXPECT_EQ(icon.classIndex(), std::nullopt) << icon.rawValue();
}

TEST(ZiVUzeriTest, GetIconFromMatchesDisplayNameOrRawValueIgnoringCase) {
  struct TextCase {
    std::optional<std::string> text;
    std::optional<ZiVUzeri> icon;
  };
  const std::vector<TextCase> cases{
      {"Blood Hunter", Icon::bloodHunter},
      {"blood hunter", Icon::bloodHunter},
      {"bloodhunter", Icon::bloodHunter},
      {"BLOODHUNTER", Icon::bloodHunter},
      {"D20", Icon::d20},
      {"theriseoftiamat", Icon::theRiseOfTiamat},
      {"cleric", Icon::cleric},
      {"blood-hunter", std::nullopt},
      {" cleric", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Icon::actions().getIconFrom(c.text), c.icon) << c.text.value_or("<none>");
}

TEST(ZiVUzeriTest, PositionLookupsGiveNothingOutsideTheirLists) {
  const Icon::actions actions;
  struct PositionCase {
    std::int64_t position;
    std::optional<ZiVUzeri> classIcon;
    std::optional<ZiVUzeri> expanded;
    std::optional<ZiVUzeri> campaign;
  };
  const std::vector<PositionCase> cases{
      {-1, std::nullopt, std::nullopt, std::nullopt},
      {0, Icon::barbarian, Icon::barbarian, Icon::hoardOfTheDragonQueen},
      {10, Icon::warlock, Icon::warlock, Icon::dragonHeist},
      {11, Icon::wizard, Icon::wizard, std::nullopt},
      {13, Icon::gunslinger, Icon::gunslinger, std::nullopt},
      {14, std::nullopt, Icon::hoardOfTheDragonQueen, std::nullopt},
      {24, std::nullopt, Icon::dragonHeist, std::nullopt},
      {25, std::nullopt, std::nullopt, std::nullopt},
      {INT64_MIN, std::nullopt, std::nullopt, std::nullopt},
      {INT64_MAX, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(actions.getIconFromClassIndex(c.position), c.classIcon) << c.position;
    EXPECT_EQ(actions.getIconFromExpandedIndex(c.position), c.expanded) << c.position;
    EXPECT_EQ(actions.getIconFromCampaignIndex(c.position), c.campaign) << c.position;
  }
}

TEST(ZiVUzeriTest, WebIconNameFallsBackToBarbarian) {
  const Icon::actions actions;
  EXPECT_EQ(actions.getWebIconNameFrom(1), "bardIcon");
  EXPECT_EQ(actions.getWebIconNameFrom(2), "clericIcon");
  EXPECT_EQ(actions.getWebIconNameFrom(12), "bloodHunterIcon");
  EXPECT_EQ(actions.getWebIconNameFrom(99), "barbarianIcon");
  EXPECT_EQ(actions.getWebIconNameFrom(-1), "barbarianIcon");
}

TEST(ZiVUzeriTest, RandomClassIndexCoversEveryClassAndNothingElse) {
  auto seeded = std::make_shared<platform::foundation::SeededRandomSource>(42);
  std::set<std::int64_t> drawn;
  for (int draw = 0; draw < 1000; ++draw)
    drawn.insert(Icon::actions().randomClassIndex(*seeded));
  EXPECT_EQ(drawn.size(), 14u);
  EXPECT_EQ(*drawn.begin(), 0);
  EXPECT_EQ(*drawn.rbegin(), 13);

  platform::foundation::ScopedRandomSource scoped(
      std::make_shared<platform::foundation::SeededRandomSource>(7));
  platform::foundation::SeededRandomSource same(7);
  EXPECT_EQ(Icon::actions().randomClassIndex(), Icon::actions().randomClassIndex(same));
}

TEST(ZiVUzeriTest, EveryCaseLoadsARealImageFromTheBundle) {
  LogCapture log;
  for (ZiVUzeri icon : Icon::allCases()) {
    const auto image = icon.icon();
    EXPECT_FALSE(image.isEmpty()) << icon.rawValue();
    EXPECT_GT(image.size().width, 0) << icon.rawValue();
    EXPECT_EQ(image.renderingMode(), RenderingMode::automatic) << icon.rawValue();
    // Something is drawn: at least one pixel is not fully transparent.
    const QImage& pixels = image.pixels();
    bool drawn = false;
    for (int y = 0; y < pixels.height() && !drawn; ++y)
      for (int x = 0; x < pixels.width() && !drawn; ++x)
        drawn = qAlpha(pixels.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << icon.rawValue();
  }
  EXPECT_TRUE(log.lines().empty());
}

// An icon-only button is read by its icon's word, so an icon without a word would be read as nothing.
TEST(ZiVUzeriTest, EveryIconHasAWordThatItsImagesCarry) {
  for (ZiVUzeri icon : Icon::allCases()) {
    EXPECT_FALSE(icon.spokenWord().empty()) << icon.rawValue() << " has no row in zi_vu_zeri_words.def";
    EXPECT_EQ(icon.template_().spokenName(), icon.spokenWord()) << icon.rawValue();
    EXPECT_EQ(icon.template_().tinted(platform::graphics::Color::black()).spokenName(), icon.spokenWord());
  }
  EXPECT_EQ(ZiVUzeri(ZiVUzeri::cancel).spokenWord(), "Close");
  EXPECT_EQ(ZiVUzeri(ZiVUzeri::add).spokenWord(), "Add");
}

// A resource folder of its own holding the bundle's image of `icon`.
class FolderWithIcon {
public:
  explicit FolderWithIcon(ZiVUzeri icon) {
    const std::filesystem::path images =
        std::filesystem::path(dir_.path().toStdString()) / "framework" / "images";
    std::filesystem::create_directories(images);
    const std::string file = std::string(icon.rawValue()) + ".svg";
    std::filesystem::copy_file(platform::foundation::resourceDirectory() / "framework" / "images" / file,
                               images / file);
  }
  std::filesystem::path path() const { return dir_.path().toStdString(); }

private:
  QTemporaryDir dir_;
};

TEST(ZiVUzeriTest, ABadgeDecodedAheadComesOutAsDecodedOnFirstUseWhateverTextWasDrawnLast) {
  const ZiVUzeri badge = ZiVUzeri::canonSource;
  {
    // A badge with the same letters shown before: its letters' layout is known already.
    const FolderWithIcon earlier(badge);
    const ScopedResourceDir resources(earlier.path());
    ASSERT_FALSE(badge.icon().isEmpty());
  }
  struct Case {
    double x;      // where the last text in the badges' face was drawn
    int pixelSize; // a size of its own, so that its glyph is drawn anew
  };
  for (const Case last : {Case{3.0, 21}, Case{3.25, 22}, Case{3.5, 23}, Case{3.75, 24}}) {
    const FolderWithIcon ahead(badge);
    const FolderWithIcon late(badge);
    {
      const ScopedResourceDir resources(ahead.path());
      ZiVUzeri::decodeAhead({badge});
    }
    platform::graphics::testing::drawBoldLabelAt(last.pixelSize, last.x);
    QImage decodedLate;
    {
      const ScopedResourceDir resources(late.path());
      decodedLate = badge.icon().pixels();
    }
    const ScopedResourceDir resources(ahead.path());
    EXPECT_EQ(badge.icon().pixels(), decodedLate) << "last text at " << last.x;
  }
}

TEST(ZiVUzeriTest, TemplateKeepsTheImageAndSwitchesItsRendering) {
  const auto original = Icon(Icon::trash).icon();
  const auto shape = Icon(Icon::trash).template_();
  EXPECT_EQ(shape.renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_EQ(shape.pixels(), original.pixels());
}

TEST(ZiVUzeriTest, MissingImageIsLoggedAndGivesAnEmptyImage) {
  const std::filesystem::path empty = std::filesystem::path(::testing::TempDir()) / "no-framework-images";
  std::filesystem::create_directories(empty);
  ScopedResourceDir resources(empty);
  LogCapture log;

  const auto image = Icon(Icon::skull).icon();
  EXPECT_TRUE(image.isEmpty());
  const auto shape = Icon(Icon::skull).template_();
  EXPECT_TRUE(shape.isEmpty());
  EXPECT_EQ(shape.renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"ZiVUzeri.icon() error", "ZiVUzeri.icon() error"}));
}

TEST(ZiVUzeriTest, NamedPicturesComeFromTheirOwnFolderByFileName) {
  const auto placeholder = Icon::namedImage("charIcon");
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(placeholder->isEmpty());
  EXPECT_FALSE(Icon::namedImage("noSuchPicture"));
  EXPECT_FALSE(Icon::namedImage("trash")) << "icons are not pictures";
  EXPECT_FALSE(Icon::namedImage("../images/trash"));
}

} // namespace
} // namespace quorin
