#include "app/shell/n_pages.h"

#include "framework/support/text_lists.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct NPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view subtitle;
};

constexpr auto kNPagesRows = std::to_array<NPagesRow>({
#define N_PAGES_CASE(name, title, subtitle) {#name, title, subtitle},
#include "app/shell/n_pages.def"
#undef N_PAGES_CASE
});

constexpr std::string_view kDefaultSubtitle = "How does everything look?";

constexpr std::array<std::string_view, 7> kOglBlocks{
    "As of this version, we will not be supplying any content on first install that is outside of the "
    "SRD 5E document. Everything you see after a fresh install comes from that document.",
    "VelmoraDM is not an officially licensed application of the game and is not affiliated with the "
    "game's publisher.",
    "The Open Game License allows almost 400 pages of free content, the System Reference Document (SRD "
    "5E). To comply with it, a fresh install carries only that content; the document and the licence can "
    "be read in the settings.",
    "The custom creators let you enter or import content from your own books and your own home-made "
    "ideas.",
    "We are committed to keeping your games running smoothly. If you have any questions, get in touch "
    "with us.",
    "Discord\r\nYouTube\r\nTwitter\r\nInstagram\r\nFacebook\r\nOur web site\r\n(every link is in the "
    "settings, under Connect)",
    "If you enjoy VelmoraDM, please leave a review in the App Store: we read and answer every one.",
};

} // namespace

std::string NPages::title() const {
  const NPagesRow& row = kNPagesRows[value_];
  return row.fixedProper.empty() ? quorin::camelCaseToWords(row.rawValue) : std::string(row.fixedProper);
}

std::string NPages::subtitle() const {
  const NPagesRow& row = kNPagesRows[value_];
  return std::string(row.subtitle.empty() ? kDefaultSubtitle : row.subtitle);
}

const NPages::Index& NPages::caseIndex() {
  static const Index index(kNPagesRows);
  return index;
}

const std::string& oglAnnouncement() {
  static const std::string text = [] {
    std::string joined;
    for (const std::string_view block : kOglBlocks)
      joined += (joined.empty() ? "" : "\r\n\r\n") + std::string(block);
    return joined;
  }();
  return text;
}

} // namespace velmora
