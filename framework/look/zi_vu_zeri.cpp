#include "framework/look/zi_vu_zeri.h"

#include "platform/foundation/file_paths.h"

#include <QCoreApplication>

#include <array>
#include <cstddef>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "framework/support/match_rule.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/foundation/worker_threads.h"

namespace quorin {

using platform::graphics::Image;

namespace {

struct IconRow {
  std::string_view rawValue;
  std::string_view source; // what the image is drawn from
};

// Indexed by ZiVUzeri::Case.
constexpr auto kIconRows = std::to_array<IconRow>({
#define ZI_VU_ZERI_CASE(name, raw, image) {raw, image},
#include "framework/look/zi_vu_zeri.def"
#undef ZI_VU_ZERI_CASE
});

// What a screen reader says for each icon, indexed by ZiVUzeri::Case; an icon without a row of
// zi_vu_zeri_words.def stays empty.
constexpr auto kSpokenWords = [] {
  std::array<std::string_view, kIconRows.size()> words{};
#define ZI_VU_ZERI_WORD(name, word) words[ZiVUzeri::name] = word;
#include "framework/look/zi_vu_zeri_words.def"
#undef ZI_VU_ZERI_WORD
  return words;
}();

// Display names that are not the capitalised raw value, by raw value.
struct ProperOverride {
  std::string_view rawValue;
  std::string_view proper;
};
constexpr std::array<ProperOverride, 2> kProperOverrides{{
    {"bloodHunter", "Blood Hunter"},
    {"gunslinger", "Gunslinger"},
}};

// By class index, which is stored: alphabetical core classes, then the two extra classes.
constexpr std::array<ZiVUzeri::Case, 14> kClassIcons{
    ZiVUzeri::barbarian, ZiVUzeri::bard,    ZiVUzeri::cleric,      ZiVUzeri::druid,      ZiVUzeri::fighter,
    ZiVUzeri::monk,      ZiVUzeri::paladin, ZiVUzeri::ranger,      ZiVUzeri::rogue,      ZiVUzeri::sorcerer,
    ZiVUzeri::warlock,   ZiVUzeri::wizard,  ZiVUzeri::bloodHunter, ZiVUzeri::gunslinger,
};

constexpr std::array<ZiVUzeri::Case, 11> kCampaignIcons{
    ZiVUzeri::hoardOfTheDragonQueen,  ZiVUzeri::lostMineOfPhandelver, ZiVUzeri::outOfTheAbyss,
    ZiVUzeri::princesOfTheApocalypse, ZiVUzeri::stormKingsThunder,    ZiVUzeri::talesFromTheYawningPortal,
    ZiVUzeri::theRiseOfTiamat,        ZiVUzeri::tombOfAnnihilation,   ZiVUzeri::curseOfStrahd,
    ZiVUzeri::dungeonOfTheMadMage,    ZiVUzeri::dragonHeist,
};

constexpr std::string_view kMissingImage = "ZiVUzeri.icon() error";
constexpr std::string_view kWebIconSuffix = "Icon";

std::string_view iconRawValueOf(ZiVUzeri icon) {
  return kIconRows[static_cast<std::size_t>(icon.value())].rawValue;
}

std::string iconProperOf(const IconRow& row) {
  for (const ProperOverride& entry : kProperOverrides) {
    if (entry.rawValue == row.rawValue) return std::string(entry.proper);
  }
  // A raw value has no blanks, so it is one word: first letter upper case, the rest lower.
  return platform::foundation::capitalized(row.rawValue);
}

std::filesystem::path frameworkFolder() {
  return platform::foundation::resourceDirectory() / "framework";
}

std::filesystem::path imageFolder() {
  return frameworkFolder() / "images";
}

template <std::size_t N>
std::vector<ZiVUzeri> iconListOf(const std::array<ZiVUzeri::Case, N>& cases) {
  return std::vector<ZiVUzeri>(cases.begin(), cases.end());
}

std::optional<ZiVUzeri> iconAt(const std::vector<ZiVUzeri>& list, std::int64_t position) {
  if (position < 0 || position >= static_cast<std::int64_t>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(position)];
}

// The decoded images, by folder and icon; and those decoded ahead on a thread of their own. Both
// under `iconsGuard()`.
std::mutex& iconsGuard() {
  static std::mutex guard;
  return guard;
}

std::map<std::pair<std::filesystem::path, ZiVUzeri::Case>, Image>& decodedIcons() {
  static std::map<std::pair<std::filesystem::path, ZiVUzeri::Case>, Image> decoded;
  return decoded;
}

using DecodedAhead = std::map<ZiVUzeri::Case, Image>;

struct Ahead {
  std::filesystem::path folder;
  std::shared_future<DecodedAhead> decoded;
};

std::optional<Ahead>& ahead() {
  static std::optional<Ahead> pending;
  return pending;
}

// Off the thread that draws the screens, so that the first screen to show the icons does not wait
// for their files. Joined before Qt's application object goes.
platform::foundation::WorkerThreads* aheadWorker() {
  static platform::foundation::WorkerThreads* worker = nullptr;
  if (worker == nullptr && QCoreApplication::instance() != nullptr) {
    worker = new platform::foundation::WorkerThreads(1);
    qAddPostRoutine([] { delete std::exchange(worker, nullptr); });
  }
  return worker;
}

DecodedAhead decodedOnThisThread(const std::vector<ZiVUzeri>& icons, const std::filesystem::path& folder) {
  DecodedAhead decoded;
  for (ZiVUzeri icon : icons)
    if (auto image = Image::named(iconRawValueOf(icon), folder)) decoded.emplace(icon.value(), *image);
  return decoded;
}

// The icon decoded ahead for `folder`. One still being decoded is waited for: that takes no longer
// than decoding it here.
std::optional<Image> takenFromAhead(ZiVUzeri icon, const std::filesystem::path& folder) {
  const std::optional<Ahead>& pending = ahead();
  if (!pending || pending->folder != folder) return std::nullopt;
  const DecodedAhead& decoded = pending->decoded.get();
  const auto found = decoded.find(icon.value());
  if (found == decoded.end()) return std::nullopt;
  return found->second;
}

} // namespace

const ZiVUzeri::Index& ZiVUzeri::caseIndex() {
  static const Index index(kIconRows, iconProperOf);
  return index;
}

std::string ZiVUzeri::proper() const {
  return displayName();
}

std::optional<std::int64_t> ZiVUzeri::classIndex() const {
  for (std::size_t position = 0; position < kClassIcons.size(); ++position) {
    if (kClassIcons[position] == value_) return static_cast<std::int64_t>(position);
  }
  return std::nullopt;
}

std::string_view ZiVUzeri::spokenWord() const {
  return kSpokenWords[value_];
}

Image ZiVUzeri::icon() const {
  return decodedIcon().withSpokenName(spokenWord());
}

Image ZiVUzeri::decodedIcon() const {
  // Rows and tiles ask for their icons on every fill: each file is decoded once per folder (the
  // pixels are shared between copies). A missing file is looked for again, and logged, each time.
  const std::filesystem::path folder = imageFolder();
  const std::lock_guard lock(iconsGuard());
  auto& decoded = decodedIcons();
  if (const auto found = decoded.find({folder, value_}); found != decoded.end()) return found->second;
  if (auto image = takenFromAhead(*this, folder))
    return decoded.emplace(std::pair{folder, value_}, *image).first->second;
  if (auto image = Image::named(iconRawValueOf(*this), folder))
    return decoded.emplace(std::pair{folder, value_}, *image).first->second;
  platform::foundation::log(kMissingImage);
  return Image();
}

void ZiVUzeri::decodeAhead(const std::vector<ZiVUzeri>& icons) {
  const std::filesystem::path folder = imageFolder();
  const std::lock_guard lock(iconsGuard());
  platform::foundation::WorkerThreads* worker = aheadWorker();
  if ((ahead() && ahead()->folder == folder) || worker == nullptr) return;
  std::vector<ZiVUzeri> undecoded;
  for (ZiVUzeri icon : icons)
    if (!decodedIcons().contains({folder, icon.value()})) undecoded.push_back(icon);
  if (undecoded.empty()) return;
  auto task = std::make_shared<std::packaged_task<DecodedAhead()>>(
      [undecoded, folder] { return decodedOnThisThread(undecoded, folder); });
  ahead() = Ahead{folder, task->get_future().share()};
  worker->run([task] { (*task)(); });
}

std::optional<Image> ZiVUzeri::namedImage(std::string_view name) {
  return Image::named(name, frameworkFolder() / "pictures");
}

Image ZiVUzeri::template_() const {
  return icon().withRenderingMode(platform::graphics::RenderingMode::alwaysTemplate);
}

std::optional<ZiVUzeri> ZiVUzeri::actions::getIconFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  for (ZiVUzeri icon : allCases()) {
    if (matchesKey(icon.proper(), *string, MatchRule::caseInsensitive) ||
        matchesKey(iconRawValueOf(icon), *string, MatchRule::caseInsensitive)) {
      return icon;
    }
  }
  return std::nullopt;
}

std::optional<ZiVUzeri> ZiVUzeri::actions::getIconFromClassIndex(std::int64_t classIndex) const {
  return iconAt(constants::classIcons(), classIndex);
}

std::optional<ZiVUzeri> ZiVUzeri::actions::getIconFromExpandedIndex(std::int64_t expandedIndex) const {
  return iconAt(constants::expandedList(), expandedIndex);
}

std::optional<ZiVUzeri> ZiVUzeri::actions::getIconFromCampaignIndex(std::int64_t campaignIndex) const {
  return iconAt(constants::campaignIcons(), campaignIndex);
}

std::int64_t ZiVUzeri::actions::randomClassIndex(platform::foundation::RandomSource& source) const {
  return source.uniformInRange(0, static_cast<std::int64_t>(kClassIcons.size()) - 1);
}

std::string ZiVUzeri::actions::getWebIconNameFrom(std::int64_t index) const {
  const ZiVUzeri icon = getIconFromClassIndex(index).value_or(ZiVUzeri::barbarian);
  return icon.rawValue() + std::string(kWebIconSuffix);
}

const std::vector<ZiVUzeri>& ZiVUzeri::constants::classIcons() {
  static const std::vector<ZiVUzeri> icons = iconListOf(kClassIcons);
  return icons;
}

const std::vector<ZiVUzeri>& ZiVUzeri::constants::campaignIcons() {
  static const std::vector<ZiVUzeri> icons = iconListOf(kCampaignIcons);
  return icons;
}

const std::vector<ZiVUzeri>& ZiVUzeri::constants::expandedList() {
  static const std::vector<ZiVUzeri> icons = [] {
    std::vector<ZiVUzeri> built = iconListOf(kClassIcons);
    built.insert(built.end(), kCampaignIcons.begin(), kCampaignIcons.end());
    return built;
  }();
  return icons;
}

} // namespace quorin
