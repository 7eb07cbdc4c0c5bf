#include "app/shell/main_storyboard.h"

#include "app/shell/main_table_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/segue.h"

#include <array>
#include <memory>
#include <string_view>

namespace velmora {

namespace {

using platform::ui::SegueDefinition;
using platform::ui::SegueKind;

struct SegueRow {
  std::string_view source;
  DnDSegue segue;
  SegueKind kind;
  std::string_view destination; // the scene shown; for unwind segues, empty
};

// The trips of the screens the program has. Destinations without a scene are built later.
constexpr auto kSegues = std::to_array<SegueRow>({
    {"campaignVC", DnDSegue::toCampaignMenuFromMain, SegueKind::show, "campaignMenuVC"},
    {"campaignVC", DnDSegue::toNewsFromMain, SegueKind::show, "newsVC"},
    {"campaignVC", DnDSegue::toCalculatorFromMain, SegueKind::show, "calculatorVC"},
    {"campaignVC", DnDSegue::toScreenFromMain, SegueKind::show, "dmScreenVC"},
    {"campaignVC", DnDSegue::toCreatorFromMain, SegueKind::show, "creatorVC"},
    {"campaignVC", DnDSegue::toLibraryFromMain, SegueKind::show, "libraryVC"},
    {"campaignVC", DnDSegue::toSettingsFromMain, SegueKind::show, "settingsVC"},
    {"campaignVC", DnDSegue::toNewCampaignCreation, SegueKind::show, "newCampaignVC"},
    {"settingsVC", DnDSegue::toNewsFromSettings, SegueKind::show, "newsVC"},
    {"settingsVC", DnDSegue::toScreenVisibilityOptionsFromSettings, SegueKind::show,
     "screenVisibilityOptionsVC"},
    {"settingsVC", DnDSegue::unwindToMain, SegueKind::unwind, ""},
    {"newsVC", DnDSegue::unwindToMain, SegueKind::unwind, ""},
    {"newsVC", DnDSegue::unwindToSettings, SegueKind::unwind, ""},
});

SegueDefinition definitionOf(const SegueRow& row) {
  std::string source(row.source);
  std::string identifier = row.segue.identifier();
  switch (row.kind) {
  case SegueKind::show:
    return SegueDefinition::show(std::move(source), std::move(identifier), std::string(row.destination));
  case SegueKind::presentModally:
    return SegueDefinition::presentModally(std::move(source), std::move(identifier),
                                           std::string(row.destination));
  case SegueKind::embed:
    return SegueDefinition::embed(std::move(source), std::string(row.destination));
  case SegueKind::unwind:
    return SegueDefinition::unwind(std::move(source), std::move(identifier));
  }
  return SegueDefinition::unwind(std::move(source), std::move(identifier));
}

platform::ui::Storyboard& registerMainStoryboard() {
  auto& storyboard =
      platform::ui::Bundle::main().addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"));
  storyboard.addScene("campaignVC", [] { return std::make_shared<MainTableVC>(); });
  storyboard.addNavigationScene("main", "campaignVC", "main");
  storyboard.setInitialScene("main");
  for (const SegueRow& row : kSegues)
    storyboard.addSegue(definitionOf(row));
  return storyboard;
}

} // namespace

platform::ui::Storyboard& mainStoryboard() {
  if (platform::ui::Storyboard* registered =
          platform::ui::Storyboard::named("Main", platform::ui::Bundle::main()))
    return *registered;
  return registerMainStoryboard();
}

} // namespace velmora
