/*
 * Registers the calculator's scene and one unwind segue for each entry of
 * `CalculatorVC::unwindSegues()`, so a way back added to that list needs no change here.
 */
#include "app/dice/calculator_storyboard.h"

#include "app/dice/calculator_scenes.h"
#include "app/dice/calculator_vc.h"
#include "app/ui/dnd_segue.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"

#include <memory>

namespace velmora {

void addCalculatorScenes(platform::ui::Storyboard& storyboard) {
  using platform::ui::SegueDefinition;
  storyboard.addScene(scene::calculator, [] { return std::make_shared<CalculatorVC>(); });
  for (const DnDSegue back : CalculatorVC::unwindSegues())
    storyboard.addSegue(SegueDefinition::unwind(scene::calculator, back.id()));
}

} // namespace velmora
