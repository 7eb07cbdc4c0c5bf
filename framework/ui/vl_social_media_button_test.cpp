/*
 * Checks the platform table, the opening of links and the button that joins the two. `OpenedLinks`
 * stands in for the desktop while it lives, so a test can compare the addresses that would have
 * been opened, and `LogCapture` does the same for log lines. The button tests style a button, lay
 * it out where a press is needed and tap its inner button, so the whole path from touch to address
 * is run.
 */
#include "framework/ui/vl_social_media_button.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

// The first gradient laid in the view, or null.
std::shared_ptr<platform::ui::GradientLayer> existingGradientLayer(const platform::ui::View& view) {
  // Layers of other kinds are passed over, so null means that the view shows no gradient, which
  // the tests read as a solid button.
  for (const auto& sublayer : view.layer().sublayers())
    if (auto gradient = std::dynamic_pointer_cast<platform::ui::GradientLayer>(sublayer)) return gradient;
  return nullptr;
}

// Records every address handed to the desktop; each open succeeds.
struct OpenedLinks {
  // Declared before `opener`, whose function writes here: members are destroyed in reverse order,
  // so the list outlives the opener. The function also holds `this`, so an object must stay where
  // it was made.
  std::vector<std::string> urls;
  Quorin::ScopedLinkOpener opener{[this](const std::string& url) {
    urls.push_back(url);
    return true;
  }};
};

TEST(VLSocialMediaPlatformTest, TitlesColoursAndTheListOfPublicPlatforms) {
  EXPECT_EQ(VLSocialMediaPlatform(VLSocialMediaPlatform::facebook).rawValue(), "  Facebook");
  EXPECT_EQ(VLSocialMediaPlatform(VLSocialMediaPlatform::none).rawValue(), "  error");
  EXPECT_EQ(VLSocialMediaPlatform(VLSocialMediaPlatform::custom).rawValue(), "");
  EXPECT_EQ(VLSocialMediaPlatform(VLSocialMediaPlatform::instagram).colors().size(), 4u);
  EXPECT_EQ(VLSocialMediaPlatform(VLSocialMediaPlatform::web).colors(),
            std::vector{Color::fromRgb255(53, 65, 71).lightened(30)});
  EXPECT_TRUE(VLSocialMediaPlatform(VLSocialMediaPlatform::none).colors().empty());
  EXPECT_TRUE(VLSocialMediaPlatform(VLSocialMediaPlatform::custom).icon().isEmpty());
  // Relies on the order of the platform list: the maker's apps stand together from `velmoraDM` up
  // to the entry before `custom`. A platform of another kind put between them would fail the
  // colour count.
  for (int value = VLSocialMediaPlatform::velmoraDM; value < VLSocialMediaPlatform::custom; ++value) {
    const VLSocialMediaPlatform app(static_cast<VLSocialMediaPlatform::Case>(value));
    EXPECT_EQ(app.colors().size(), 2u) << app.rawValue();
    // The search yields 1 only when the first character is a blank and the second is not: " V"
    // gives 1, "Ve" gives 0, and two blanks give no position at all.
    EXPECT_EQ(app.rawValue().substr(0, 2).find_first_not_of(' '), 1u) << "one blank before an app's name";
  }
  EXPECT_EQ(VLSocialMediaPlatform::constants::all(),
            (std::vector<VLSocialMediaPlatform>{
                VLSocialMediaPlatform::instagram, VLSocialMediaPlatform::twitter,
                VLSocialMediaPlatform::facebook, VLSocialMediaPlatform::web, VLSocialMediaPlatform::patreon,
                VLSocialMediaPlatform::discord, VLSocialMediaPlatform::youtube}));
}

TEST(VLSocialMediaPlatformTest, ViewOpensThePageOrStorePageAndLogsDone) {
  OpenedLinks opened;
  platform::foundation::LogCapture log;
  VLSocialMediaPlatform(VLSocialMediaPlatform::discord).view();
  VLSocialMediaPlatform(VLSocialMediaPlatform::velmoraDM).view();
  VLSocialMediaPlatform(VLSocialMediaPlatform::pintrest).view(); // no link: nothing opens
  // The page address is taken from the table, while the store address is written out, so that the
  // joining of host, path and id in `rateApp` is checked too.
  EXPECT_EQ(opened.urls,
            (std::vector<std::string>{VLSocialMediaPlatform(VLSocialMediaPlatform::discord).link(),
                                      "https://apps.apple.com/app/id1000000001"}));
  // The blanks add up: "done : " ends in one and the title brings its own, so Discord shows three
  // and VelmoraDM two. The last line appears although nothing was opened.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"done :   Discord", "done :  VelmoraDM", "done :   Pintrest"}));
}

TEST(VLSocialMediaPlatformTest, LinksOpenOnlyForWebAndMailAddresses) {
  struct Case {
    std::string url;
    bool opens;
  };
  const std::vector<Case> cases{
      {"https://example.org/page", true}, {"mailto:dm@example.org", true}, {"", false},
      {"javascript:alert(1)", false},     {"file:///etc/passwd", false},   {"not a link", false},
  };
  for (const Case& c : cases) {
    // A new recorder for each case starts the count at zero.
    OpenedLinks opened;
    // Empty until the completion runs, so a call that reports nothing differs from one that
    // reports false. The check right after the call also demands that the answer comes before
    // `viewLink` returns.
    std::optional<bool> reported;
    VLSocialMediaPlatform::actions::viewLink(c.url, [&](bool result) { reported = result; });
    EXPECT_EQ(reported, c.opens) << c.url;
    EXPECT_EQ(opened.urls.size(), c.opens ? 1u : 0u) << c.url;
  }
  // An empty id is turned down before any address reaches the opener, so no recorder is needed
  // here.
  std::optional<bool> rated;
  VLSocialMediaPlatform::actions::rateApp("", [&](bool result) { rated = result; });
  EXPECT_EQ(rated, false);
}

TEST(VLSocialMediaButtonTest, PlatformColoursSolidOrReversedGradient) {
  VLSocialMediaButton button(Rect(0, 0, 240, 50));
  button.setPlatform(VLSocialMediaPlatform::youtube);
  EXPECT_EQ(button.button->backgroundColor(), Color::fromRgb255(255, 0, 0));
  EXPECT_EQ(existingGradientLayer(*button.gradientView), nullptr);
  EXPECT_EQ(button.button->title(), "  YouTube");

  // The same button goes from solid to gradient, so the red background set for YouTube must give
  // way to clear, or it would cover the gradient.
  button.setPlatform(VLSocialMediaPlatform::instagram);
  button.layoutSubviews();
  const auto gradient = existingGradientLayer(*button.gradientView);
  ASSERT_NE(gradient, nullptr);
  const auto brand = VLSocialMediaPlatform(VLSocialMediaPlatform::instagram).colors();
  EXPECT_EQ(gradient->colors().front(), brand.back()) << "reversed: the first brand colour ends on the left";
  EXPECT_EQ(button.button->backgroundColor(), Color::clear());
}

TEST(VLSocialMediaButtonTest, SetColorsByCount) {
  VLSocialMediaButton button(Rect(0, 0, 240, 50));
  const Color red = Color::fromRgb255(255, 0, 0);
  // The three calls build on each other: the gradient made here is what the single colour has to
  // remove, and its two stored colours are what the count below still finds.
  button.setColors({red, Color::white()});
  EXPECT_NE(existingGradientLayer(*button.gradientView), nullptr);
  button.setColors({red});
  EXPECT_EQ(existingGradientLayer(*button.gradientView), nullptr) << "one colour shows no gradient";
  EXPECT_EQ(button.button->backgroundColor(), red);
  EXPECT_EQ(button.customColors.size(), 2u) << "one colour leaves the custom colours";
  button.setColors({});
  EXPECT_EQ(button.button->backgroundColor(), Color::fromRgb255(53, 65, 71));
}

TEST(VLSocialMediaButtonTest, PressesOpenTheRightAddress) {
  struct Case {
    std::string name;
    std::function<void(VLSocialMediaButton&)> setUp;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
  };
  const std::string discord = VLSocialMediaPlatform(VLSocialMediaPlatform::discord).link();
  // Expected log lines depend on the route: a platform page logs its "done" line, an address of
  // the button's own logs the outcome. The ftp address gives two lines, the refusal by scheme and
  // then the button's message, while the empty one gives the button's message alone.
  const std::vector<Case> cases{
      {"platform page, not the stored address",
       [](VLSocialMediaButton& b) {
         b.setPlatform(VLSocialMediaPlatform::discord);
         // Set after `setPlatform`, which would overwrite it; the press must still go to Discord's
         // page.
         b.link = "https://example.org/other";
       },
       {discord},
       {"done :   Discord"}},
      {"none opens its address",
       [](VLSocialMediaButton& b) { b.link = "https://example.org/a"; },
       {"https://example.org/a"},
       {"user visited link"}},
      {"none with a bad address",
       [](VLSocialMediaButton& b) { b.link = "ftp://example.org"; },
       {},
       {"refused to open a link with the scheme \"ftp\"", "something went wrong"}},
      {"empty address", [](VLSocialMediaButton&) {}, {}, {"something went wrong"}},
  };
  for (const Case& c : cases) {
    OpenedLinks opened;
    VLSocialMediaButton button(Rect(0, 0, 240, 50));
    c.setUp(button);
    button.layoutIfNeeded();
    // Starts after set-up and layout, so that only lines caused by the tap are compared.
    platform::foundation::LogCapture log;
    platform::ui::input::tap(*button.button);
    EXPECT_EQ(opened.urls, c.opened) << c.name;
    EXPECT_EQ(log.lines(), c.logged) << c.name;
  }
}

// The address must come from `link`, as `custom` has no page of its own; the empty image shows
// that an icon is not required.
TEST(VLSocialMediaButtonTest, ACallerStyledButtonOpensItsOwnAddress) {
  OpenedLinks opened;
  VLSocialMediaButton button(Rect(0, 0, 240, 50), platform::graphics::Image(), "https://example.org/shop",
                             {Color::white(), Color::black()}, "Shop");
  EXPECT_EQ(button.platform, VLSocialMediaPlatform::custom);
  EXPECT_EQ(button.button->title(), "    Shop");
  button.layoutIfNeeded();
  platform::ui::input::tap(*button.button);
  EXPECT_EQ(opened.urls, std::vector<std::string>{"https://example.org/shop"});
}

TEST(VLSocialMediaButtonTest, AnotherTargetReplacesOpeningThePage) {
  OpenedLinks opened;
  VLSocialMediaButton button(Rect(0, 0, 240, 50));
  button.setPlatform(VLSocialMediaPlatform::youtube);
  int presses = 0;
  // The counter's address serves only as the target's identity. Had the button's own handler
  // stayed registered, the tap would also have run `view` for YouTube and left an address in
  // `opened`.
  button.setButtonTarget(
      &presses, [&presses](platform::ui::Control&) { ++presses; },
      static_cast<platform::ui::ControlEvents>(platform::ui::ControlEvent::touchUpInside));
  button.layoutIfNeeded();
  platform::ui::input::tap(*button.button);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(opened.urls.empty());
}

} // namespace
} // namespace quorin
