// A monster card with every section (header with six detail lines, lower text and ability row,
// card-stack buttons and the three bottom lines): building the vertical card and laying it out at
// a tablet card's width, and laying an already built card out again at a new width, as a rotation
// does. One 60 Hz frame is 16.7 ms.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/ui/cards/quorin_card_vert_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/button.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using quorin::QuorinCardVertView;

void fillMonster(QuorinCardVertView& card) {
  quorin::QuorinCardTopView& header = *card.topView();
  header.name->setText("Adult Red Dragon");
  header.subtitle->setText("Huge dragon, chaotic evil");
  header.bubbleTitle("17");
  header.bubbleColor(Color::fromRgb255(178, 34, 52));
  for (platform::ui::Label* line : header.leftLabels())
    line->setText("Speed 40 ft., climb 40 ft., fly 80 ft.");
  header.leftLowerLabel->setText("Legendary Resistance (3/Day). If the dragon fails a saving throw, it can "
                                 "choose to succeed instead.");
  header.stats->setUpFor({27, 10, 25, 16, 13, 21});
  header.shouldShowStats(true);
  card.cardStackTitle->setText("Variants");
  for (const char* name : {"Young Red Dragon", "Ancient Red Dragon"}) {
    auto& button = card.cardStack->add<platform::ui::Button>();
    button.setTitle(name);
    card.cardStack->addArrangedSubview(&button);
  }
  card.bottomView()->rightOne->setText(
      "Fire Breath (Recharge 5-6). The dragon exhales fire in a 60-foot cone.");
  card.bottomView()->rightTwo->setText("Challenge 17 (18,000 XP)");
  card.bottomView()->rightThree->setText("Basic Rules");
}

void BM_MonsterCardBuildAndLayOut(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    QuorinCardVertView card(Rect{{0, 0}, {600, 900}});
    fillMonster(card);
    const double height = card.systemLayoutSizeFitting({600, 0}).height;
    card.setFrame(Rect{{0, 0}, {600, height}});
    card.layoutIfNeeded();
    benchmark::DoNotOptimize(height);
    quiet.clear();
  }
}
BENCHMARK(BM_MonsterCardBuildAndLayOut)->Unit(benchmark::kMillisecond);

void BM_MonsterCardRelayOut(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  QuorinCardVertView card(Rect{{0, 0}, {600, 900}});
  fillMonster(card);
  bool narrow = false;
  for (auto _ : state) {
    narrow = !narrow;
    const double width = narrow ? 358 : 600;
    const double height = card.systemLayoutSizeFitting({width, 0}).height;
    card.setFrame(Rect{{0, 0}, {width, height}});
    card.layoutIfNeeded();
    benchmark::DoNotOptimize(height);
  }
}
BENCHMARK(BM_MonsterCardRelayOut)->Unit(benchmark::kMillisecond);

} // namespace
