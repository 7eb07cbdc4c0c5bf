// A message alert with two text buttons on a tablet-sized screen, the commonest confirmation:
// building it (body, heading, subtitle measured for the body's height, bottom buttons), laying
// it out and showing it over a window's root screen, drawn once. One 60 Hz frame is 16.7 ms.

#include <memory>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "alert/quorin_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace {

using platform::graphics::Size;
using quorin_alert::QuorinAlert;

void BM_MessageAlertBuildLayOutAndShow(benchmark::State& state) {
  platform::foundation::LogCapture quiet; // "no base color" without stored settings
  for (auto _ : state) {
    platform::ui::Window window(Size{1180, 820});
    auto controller = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(controller);
    window.makeKeyAndVisible();
    auto alert = std::make_unique<QuorinAlert>(
        "Delete the campaign?", "Its sessions and notes are deleted with it.", std::nullopt,
        quorin_alert::QuorinAlertType::message, quorin_alert::QuorinAlertShape::square,
        quorin_alert::QuorinAlertTheme::light, std::nullopt);
    alert->setButton(quorin_alert::QuorinAlertButtonStyle::doubleText, {"Cancel", "Delete"}, {}, {});
    QuorinAlert::present(std::move(alert));
    window.layoutIfNeeded();
    benchmark::DoNotOptimize(window.renderedImage());
    quiet.clear();
  }
}
BENCHMARK(BM_MessageAlertBuildLayOutAndShow)->Unit(benchmark::kMillisecond);

} // namespace
