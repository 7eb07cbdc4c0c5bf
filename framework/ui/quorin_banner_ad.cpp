/*
 * Cycles a gradient strip through entries held in three parallel lists. Each timer tick moves the
 * index on and fades the strip out; when that fade ends, the next title, icon and gradient go in
 * unseen and the strip fades back. The constructor fills the lists before it loads the views and
 * starts this cycle. Replacing the entries stops the timer, and it stays stopped until
 * `startCarousel` is called. Callbacks that can outlive the banner hold it through a QPointer and
 * do nothing once it is gone.
 */
#include "framework/ui/quorin_banner_ad.h"

#include <QPointer>

#include "framework/kit/edge_pinning.h"
#include "framework/kit/gradient_operations.h"
#include "framework/kit/library_nib.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::AnimationCurve;
using platform::ui::AnimationOptions;
using platform::ui::LayoutConstraint;
using platform::ui::View;

// Seconds. A full change takes 0.1 out, 0.3 waiting and 0.2 in, 0.6 together, so it ends long
// before the next tick at 7. Keep the sum below the interval, or changes would overlap.
constexpr double kFadeOut = 0.1;
constexpr double kFadeIn = 0.2;
constexpr double kFadeInDelay = 0.3;
constexpr double kStripRadius = 25;
constexpr double kBannerTitleSize = 17;
constexpr double kBannerInset = 16;
constexpr double kIconSize = 30;
constexpr double kGroupSize = 44;

// One row of the default table; the constructor splits it over the three parallel lists.
struct DefaultEntry {
  const char* title;
  ZiVUzeri::Case icon;
  /// The product whose two colours the entry takes; `none` takes the program's orange.
  VLSocialMediaPlatform::Case colours;
};

// The program's own pages and a tip request.
constexpr DefaultEntry kDefaultEntries[] = {
    {"Look it up in the compendium", ZiVUzeri::bookshelf, VLSocialMediaPlatform::none},
    {"Make your own homebrew", ZiVUzeri::pencil, VLSocialMediaPlatform::none},
    {"Enjoying the app? Leave a tip", ZiVUzeri::money, VLSocialMediaPlatform::none},
    {"Run combat in the initiative tracker", ZiVUzeri::sword, VLSocialMediaPlatform::velmoraDM},
    {"Roll anything with the dice roller", ZiVUzeri::dice, VLSocialMediaPlatform::velmora},
    {"Keep your rules at hand on DM screens", ZiVUzeri::fourSquare, VLSocialMediaPlatform::velmoraWeb},
    {"Plan campaigns and sessions", ZiVUzeri::folder, VLSocialMediaPlatform::velmoraDice},
    {"Read your books in the PDF library", ZiVUzeri::printer, VLSocialMediaPlatform::velmoraMaps},
    {"Connect your cast in the character web", ZiVUzeri::defaultCharacter,
     VLSocialMediaPlatform::velmoraSheets},
};
// Used for entries without a product, and as the fallback when a platform does not have exactly
// two colours.
const QuorinBannerAd::ColorPair kOrange{Color::fromRgb255(241, 90, 37), Color::fromRgb255(182, 36, 13)};

// The count is checked before indexing, so a platform with one colour or none gives the orange
// pair instead of a read past the end.
QuorinBannerAd::ColorPair bannerColorsOf(VLSocialMediaPlatform platform) {
  const auto both = platform.colors();
  if (!platform::foundation::check(both.size() == 2, "a product of the maker has two colours"))
    return kOrange;
  return {both[0], both[1]};
}

// Changes only the alpha, at an even pace. `done` runs after the fade and is how a change of entry
// is chained; the bool it receives is left unused by the callers here.
void fadeBannerView(View* view, double alpha, double duration, double delay,
                    platform::ui::Animator::Completion done = {}) {
  View::animate(
      duration, delay, AnimationOptions{.curve = AnimationCurve::linear},
      [view, alpha] { view->setAlpha(alpha); }, std::move(done));
}

// Ties all four edges, so `view` must already be inside `container` when this is called.
void pin(View& view, View& container) {
  LayoutConstraint::activate({
      view.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
      view.trailingAnchor().constraintEqualTo(container.trailingAnchor()),
      view.topAnchor().constraintEqualTo(container.topAnchor()),
      view.bottomAnchor().constraintEqualTo(container.bottomAnchor()),
  });
}

// Builds the view tree and fills in the banner's outlets. For an owner of another type it returns
// an empty view and sets no outlet.
std::unique_ptr<View> buildBanner(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* banner = owner.as<QuorinBannerAd>();
  if (!platform::foundation::check(banner != nullptr, "the banner's nib is loaded for a banner")) return root;
  // The strip is a separate view under the root, so fading it takes the title and icon along but
  // leaves the group button visible.
  auto& strip = addConstrained<View>(*root);
  pin(strip, *root);
  auto& row = addConstrained<platform::ui::StackView>(strip);
  row.setAxis(platform::ui::LayoutAxis::horizontal);
  row.setSpacing(kBannerInset / 2);
  row.setAlignment(platform::ui::StackView::Alignment::center);
  auto& image = row.add<platform::ui::ImageView>();
  row.addArrangedSubview(&image);
  auto& text = row.add<platform::ui::Label>();
  row.addArrangedSubview(&text);
  text.setFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kBannerTitleSize));
  text.setTextColor(Color::white());
  // Covers the whole banner. The group button is added after it and so lies in front, keeping its
  // own presses.
  auto& press = addConstrained<platform::ui::Button>(*root);
  pin(press, *root);
  auto& group = addConstrained<platform::ui::Button>(*root);
  // Template rendering makes the icon take the white tint set below.
  group.setImage(
      ZiVUzeri(ZiVUzeri::more).icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate));
  group.setTintColor(Color::white());
  // The row has no fixed width. Its only limit on the right is the last constraint, which keeps a
  // long title at least 8 points away from the group button.
  LayoutConstraint::activate({
      row.leadingAnchor().constraintEqualTo(strip.leadingAnchor(), kBannerInset),
      row.centerYAnchor().constraintEqualTo(strip.centerYAnchor()),
      image.widthAnchor().constraintEqualToConstant(kIconSize),
      image.heightAnchor().constraintEqualToConstant(kIconSize),
      root->trailingAnchor().constraintEqualTo(group.trailingAnchor(), kBannerInset / 2),
      group.centerYAnchor().constraintEqualTo(root->centerYAnchor()),
      group.widthAnchor().constraintEqualToConstant(kGroupSize),
      group.heightAnchor().constraintEqualToConstant(kGroupSize),
      group.leadingAnchor().constraintGreaterThanOrEqualTo(row.trailingAnchor(), kBannerInset / 2),
  });
  // The handlers test this pointer, which turns null when the banner is destroyed.
  QPointer<QuorinBannerAd> target = banner;
  press.addTarget(banner, platform::ui::ControlEvent::touchUpInside, [target](platform::ui::Control&) {
    if (target) target->adPressed();
  });
  group.addTarget(banner, platform::ui::ControlEvent::touchUpInside, [target](platform::ui::Control&) {
    if (target) target->groupPressed();
  });
  // These are plain pointers into the tree; ownership leaves with the returned root. `setUpBanner`
  // uses the strip straight after loading.
  banner->contentView = root.get();
  banner->gradiant = &strip;
  banner->stack = &row;
  banner->icon = &image;
  banner->title = &text;
  banner->cover = &press;
  return root;
}

} // namespace

// The lists are filled first because the fade begun in `setUpBanner` ends in `showAd(0)`, which
// shows nothing while they are empty.
QuorinBannerAd::QuorinBannerAd(Rect frame) : View(frame) {
  for (const DefaultEntry& entry : kDefaultEntries) {
    adTitles.emplace_back(entry.title);
    adIcons.push_back(ZiVUzeri(entry.icon).icon());
    colors.push_back(entry.colours == VLSocialMediaPlatform::none ? kOrange : bannerColorsOf(entry.colours));
  }
  setUpBanner();
}

QuorinBannerAd::~QuorinBannerAd() {
  platform::foundation::log("deinit QuorinBannerAd");
}

// Compares positions in the enumeration: velmoraDM is the first accepted value and velmoraTracker
// the first one beyond. Moving or inserting cases there changes what `setUp` takes.
bool QuorinBannerAd::acceptsPlatform(VLSocialMediaPlatform platform) {
  // The maker's products are declared one after another; the last of them is not offered here.
  return platform.value() >= VLSocialMediaPlatform::velmoraDM &&
         platform.value() < VLSocialMediaPlatform::velmoraTracker;
}

// Loading comes first, since it sets the strip that the fade and the corner settings need. Entry 0
// goes in after the first fade-out, and the first tick moves on to entry 1.
void QuorinBannerAd::setUpBanner() {
  loadContentView(*this, "QuorinBannerAd", buildBanner);
  QPointer<QuorinBannerAd> self = this;
  fadeBannerView(gradiant, 0, kFadeOut, 0, [self](bool) {
    if (self) self->showAd(0);
  });
  startCarousel();
  gradiant->layer().setCornerRadius(kStripRadius);
  // Without clipping the gradient would show outside the rounded corners.
  gradiant->setClipsToBounds(true);
}

void QuorinBannerAd::layoutSubviews() {
  // The content view follows the bounds by frame, set before the base class lays out.
  contentView->setFrame(bounds());
  View::layoutSubviews();
}

platform::ui::RepeatingTimer::Next QuorinBannerAd::advanceCarousel() {
  // With nine entries, 8 becomes 9 and wraps to 0. The same test brings an index left over from a
  // longer list back into range: 7 with three entries becomes 8, then 0. The index changes before
  // the fade, so a press during it already counts for the coming entry.
  currentIndex += 1;
  if (currentIndex >= static_cast<std::int64_t>(adTitles.size())) currentIndex = 0;
  changeOver(currentIndex);
  return platform::ui::RepeatingTimer::Next::continue_;
}

void QuorinBannerAd::changeOver(std::int64_t index) {
  QPointer<QuorinBannerAd> self = this;
  // The index is captured by value, so this change shows its own entry even if `currentIndex`
  // moves meanwhile.
  fadeBannerView(gradiant, 0, kFadeOut, 0, [self, index](bool) {
    if (self) self->showAd(index);
  });
}

void QuorinBannerAd::showAd(std::int64_t index) {
  const auto at = static_cast<std::size_t>(index);
  // An emptied or uneven list has nothing to show at this index: the strip stays faded out.
  if (index < 0 || at >= adTitles.size() || at >= adIcons.size() || at >= colors.size()) return;
  title->setText(adTitles[at]);
  icon->setImage(adIcons[at]);
  // Lays out the new title and icon before the gradient is added, so the strip has its final
  // bounds by then.
  contentView->layoutIfNeeded();
  // Old layers go first; otherwise one more gradient would pile up with each change.
  removeGradientLayers(*gradiant);
  addGradient(*gradiant, colors[at].first, colors[at].second);
  fadeBannerView(gradiant, 1, kFadeIn, kFadeInDelay);
}

// Builds the new lists aside and swaps them in together, so a refused call leaves the old entries
// whole. Even then the carousel stays stopped. The shown entry and `currentIndex` are not touched,
// and an empty `ads` passes the check and empties the lists.
void QuorinBannerAd::setUp(const std::vector<Ad>& ads) {
  stopCarousel();
  std::vector<std::string> titles;
  std::vector<platform::graphics::Image> icons;
  std::vector<ColorPair> pairs;
  for (const Ad& ad : ads) {
    // Must stay ahead of the platform test: the title is counted even for a refused platform. Two
    // ads with one refused give two titles but one icon, and that difference rejects the whole
    // call.
    titles.push_back(ad.title);
    if (!acceptsPlatform(ad.platform)) continue;
    icons.push_back(ad.platform.icon());
    pairs.push_back(bannerColorsOf(ad.platform));
  }
  if (titles.size() != icons.size() || titles.size() != pairs.size()) return;
  adTitles = std::move(titles);
  adIcons = std::move(icons);
  colors = std::move(pairs);
}

void QuorinBannerAd::startCarousel() {
  timer.setOwner(this);
  QPointer<QuorinBannerAd> self = this;
  timer.start([self] {
    // Ends the timer from within when the banner has gone.
    if (!self) return platform::ui::RepeatingTimer::Next::stop;
    return self->advanceCarousel();
  });
}

void QuorinBannerAd::stopCarousel() {
  timer.stop();
}

void QuorinBannerAd::groupPressed() {
  platform::foundation::log("groupPressed");
  // Locking keeps the delegate alive during the call; if it has already gone, the press is
  // dropped.
  if (auto host = delegate.lock()) host->bannerGroupPressed();
}

void QuorinBannerAd::adPressed() {
  if (auto host = delegate.lock()) host->bannerAdPressed(currentIndex);
}

} // namespace quorin
