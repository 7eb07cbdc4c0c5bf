/*
 * Checks bundles against real files in a temporary folder and against nibs and storyboards built
 * in code. Bundles stay registered after a test ends, so tests use their own identifiers, or share
 * one where what is left behind does no harm. The nib tests follow a builder from addNib through
 * loadNibNamed or Nib::instantiate to the finished views, their outlets and their awakening.
 */
#include "platform/ui/bundle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

// A view that fills itself from its own nib, as the program's content views do.
class CardView : public View {
public:
  // The builder writes the outlets while this constructor is still running. That works because the
  // members' null initialisers run before the constructor body; an assignment of null after the
  // load would wipe the outlets.
  explicit CardView(const Bundle& bundle) {
    if (std::unique_ptr<View> content = bundle.loadNibNamed("CardView", NibOwner(this))) {
      content->setFrame(bounds());
      // The raw pointer goes to the view tree, which owns it from here on.
      addSubview(content.release());
    }
  }
  View* title = nullptr; // outlets
  View* detailCover = nullptr;
};

class BundleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("velmora-bundle-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder / "images");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(BundleTest, BundlesAreFoundByIdentifierAndRegisteredOnce) {
  Bundle& framework = Bundle::registerBundle("test.bundle.framework", folder);
  EXPECT_EQ(Bundle::withIdentifier("test.bundle.framework"), &framework);
  EXPECT_EQ(&Bundle::registerBundle("test.bundle.framework"), &framework);
  // The second registration above passed an empty path, which leaves the stored folder alone.
  EXPECT_EQ(framework.resourceFolder(), folder);                             // kept when no folder is given
  EXPECT_EQ(services::ResourceFolders::of("test.bundle.framework"), folder); // where models read it
  framework.setResourceFolder(folder / "moved");
  EXPECT_EQ(services::ResourceFolders::of("test.bundle.framework"), folder / "moved");
  EXPECT_EQ(Bundle::withIdentifier("test.bundle.unknown"), nullptr);
  EXPECT_EQ(Bundle::main().identifier(), "VelmoraDM");
  EXPECT_EQ(&Bundle::main(), Bundle::withIdentifier("VelmoraDM"));
}

TEST_F(BundleTest, LoadingANibRunsItsBuilderForTheOwner) {
  Bundle& bundle = Bundle::registerBundle("test.bundle.nibs");
  bundle.addNib("CardView", [](const NibOwner& owner) {
    auto content = std::make_unique<View>(graphics::Rect{0, 0, 100, 60});
    auto& title = content->add<View>(graphics::Rect{8, 8, 84, 20});
    auto& cover = content->add<View>(graphics::Rect{0, 0, 100, 60});
    // The same builder runs below without an owner, where the cast gives null and no outlets are
    // set.
    if (auto* card = owner.as<CardView>()) {
      card->title = &title;
      card->detailCover = &cover;
    }
    return content;
  });
  EXPECT_TRUE(bundle.hasNib("CardView"));
  CardView card(bundle);
  // One subview, the content root: the title and the cover are children of that root, not of the
  // card.
  ASSERT_EQ(card.subviews().size(), 1u);
  ASSERT_NE(card.title, nullptr);
  EXPECT_TRUE(card.title->isDescendantOf(&card));
  EXPECT_TRUE(card.detailCover->isDescendantOf(&card));

  // A nib kept for reuse makes fresh views each time, here without an owner.
  auto nib = Nib::named("CardView", bundle);
  ASSERT_TRUE(nib);
  std::unique_ptr<View> first = nib->instantiate();
  std::unique_ptr<View> second = nib->instantiate();
  ASSERT_TRUE(first && second);
  // Both views are alive here, so different addresses prove two separate objects.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->subviews().size(), 2u);
  EXPECT_FALSE(Nib::named("Missing", bundle));
}

// Records its awakening, and whether its outlet was already connected then.
class AwakeningView : public View {
public:
  // The log is held by reference and must outlive the view.
  AwakeningView(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void awakeFromNib() override { log_.push_back(name_ + (outlet ? " connected" : " unconnected")); }
  View* outlet = nullptr;

private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST_F(BundleTest, EveryViewANibMakesAwakesOnceAfterItsOutletsAreConnected) {
  std::vector<std::string> log;
  Bundle& bundle = Bundle::registerBundle("test.bundle.awake");
  // The bundle keeps this builder after the test, with a reference to the local log, so the nib
  // must not be loaded once the test is over.
  bundle.addNib("Card", [&log](const NibOwner&) -> std::unique_ptr<View> {
    auto card = std::make_unique<AwakeningView>("card", log);
    auto& title = card->add<AwakeningView>("title", log);
    card->outlet = &title;
    title.outlet = card.get(); // connected after the child was made: awakening waits for the builder
    card->add<AwakeningView>("unconnected", log);
    return card;
  });

  // Both ways of loading must awaken the views alike, so the same expectation runs over each.
  for (const auto& load : std::vector<std::function<std::unique_ptr<View>()>>{
           [&] { return bundle.loadNibNamed("Card", {}); },
           [&] { return Nib::named("Card", bundle)->instantiate(); }}) {
    // Both loads write to the same log; without clearing, the second would also show the first
    // one's three lines.
    log.clear();
    std::unique_ptr<View> card = load();
    EXPECT_NE(card, nullptr);
    // The parent awakes first, then its children in the order they were added. Three entries for
    // three views show that none awakes twice. "title connected" proves the wait: its outlet is
    // set after the title was made and added.
    EXPECT_EQ(log,
              (std::vector<std::string>{"card connected", "title connected", "unconnected unconnected"}));
  }
}

TEST_F(BundleTest, AMissingNibLogsAndGivesNoView) {
  foundation::LogCapture capture;
  // Another test may have added "CardView" to this bundle already. The name asked for here is
  // never added, so the order of the tests does not matter.
  const Bundle& bundle = Bundle::registerBundle("test.bundle.nibs");
  EXPECT_EQ(bundle.loadNibNamed("VLAddCell", {}), nullptr);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{
                                 "Could not load NIB in bundle: 'test.bundle.nibs' with name 'VLAddCell'"});
}

TEST_F(BundleTest, NibOwnerAnswersOnlyForItsOwnKind) {
  View view;
  const NibOwner owner(&view);
  EXPECT_EQ(owner.as<View>(), &view);
  // A plain View is not a CardView, so the cast gives null instead of a wrongly typed pointer.
  EXPECT_EQ(owner.as<CardView>(), nullptr);
  EXPECT_EQ(NibOwner().as<View>(), nullptr);
}

TEST_F(BundleTest, ImagesComeFromTheImagesFolder) {
  // Width and height differ, so a swapped size would show.
  QImage pixels(4, 2, QImage::Format_ARGB32);
  pixels.fill(Qt::red);
  ASSERT_TRUE(pixels.save(QString::fromStdString((folder / "images" / "circleMenu.png").string())));
  Bundle& bundle = Bundle::registerBundle("test.bundle.images", folder);
  auto image = bundle.image("circleMenu");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (graphics::Size{4, 2}));
  EXPECT_FALSE(bundle.image("screen"));
  // This path leads back to the file written above, so getting none shows that the name is
  // refused, not that the file is absent.
  EXPECT_FALSE(bundle.image("../images/circleMenu"));
}

TEST_F(BundleTest, FontsOfTheFontsFolderAreRegistered) {
  const std::filesystem::path fonts = FontLibrary::bundledFontsDirectory();
  ASSERT_TRUE(std::filesystem::exists(fonts / "Montserrat-Bold.ttf"));
  std::filesystem::create_directories(folder / "fonts");
  std::filesystem::copy_file(fonts / "Montserrat-Bold.ttf", folder / "fonts" / "Montserrat-Bold.ttf");
  std::filesystem::copy_file(fonts / "Montserrat-Light.ttf", folder / "fonts" / "Montserrat-Light.ttf");
  // A file that is no font must not keep the real fonts beside it from being registered.
  std::ofstream(folder / "fonts" / "notes.txt") << "not a font";
  Bundle& bundle = Bundle::registerBundle("test.bundle.fonts", folder);
  const auto families = bundle.registerFonts();
  EXPECT_NE(std::ranges::find(families, "Montserrat"), families.end());
  EXPECT_TRUE(graphics::Font::named("Montserrat-Bold", 12));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(Bundle::registerBundle("test.bundle.nofonts", folder / "missing").registerFonts().empty());
}

TEST_F(BundleTest, StoryboardsAreFoundByNameInTheirBundle) {
  Bundle& bundle = Bundle::registerBundle("test.bundle.storyboards");
  Storyboard& main = bundle.addStoryboard(std::make_unique<Storyboard>("Main"));
  EXPECT_EQ(main.bundle(), &bundle);
  // Compares addresses: the lookup must give the stored storyboard itself, not an equal one.
  EXPECT_EQ(Storyboard::named("Main", bundle), &main);
  EXPECT_EQ(Storyboard::named("Other", bundle), nullptr);
}

} // namespace
} // namespace platform::ui
