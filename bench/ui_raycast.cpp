// Hit tests of the UI: one pointer over a canvas of 1,000 image graphics in a grid, and the
// mesh rebuilds of a text graphic with an outline and of a 1,000-vertex text with either
// vertical gradient (the text's own mesh plus the gradient's rewrite; the bare text as a base).
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/ui/TextVerticalGradientThreeColor.h"
#include "framework/ui/TextVerticalGradientTwoColor.h"

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

struct World {
    engine::Player player;
    engine::GameObject* canvas = nullptr;
    World() {
        engine::RegisterEngineTypes();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    engine::GameObject* Child(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent(canvas->GetTransform(), false);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

void BM_RaycastOverThousandGraphics(benchmark::State& state) {
    World world;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = world.Child("cell" + std::to_string(i));
        auto* rt = go->GetComponent<engine::RectTransform>();
        rt->SetSizeDelta({30, 30});
        rt->SetAnchoredPosition({static_cast<float>(i % 40) * 25.0f - 500.0f, static_cast<float>(i / 40) * 25.0f - 300.0f});
        go->AddComponent<engine::Image>();
    }
    std::vector<engine::RaycastResult> hits;
    engine::PointerEventData pointer{{540, 960}};
    for (auto _ : state) {
        engine::EventSystem::Current()->RaycastAll(pointer, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastOverThousandGraphics);

void BM_TextWithOutlineRebuild(benchmark::State& state) {
    World world;
    engine::GameObject* go = world.Child("Label");
    go->GetComponent<engine::RectTransform>()->SetSizeDelta({2000, 400});
    auto* text = go->AddComponent<engine::Text>();
    text->SetText(std::string(50, 'a'));  // 50 quads: 200 vertices, 1,000 after the outline
    go->AddComponent<engine::Outline>();
    for (auto _ : state) {
        text->Rebuild();
        benchmark::DoNotOptimize(text->GetMesh().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(text->GetMesh().vertices.size());
}
BENCHMARK(BM_TextWithOutlineRebuild);

/// The rebuild of a 250-glyph text (1,000 vertices) alone, to set the gradients against.
struct NoGradient {};

/// One rebuild of a 250-glyph text (1,000 vertices before the effect) carrying gradient T.
template <class T>
void BM_TextGradientRebuild(benchmark::State& state) {
    World world;
    GameFramework::RegisterFrameworkTypes();
    engine::GameObject* go = world.Child("Label");
    go->GetComponent<engine::RectTransform>()->SetSizeDelta({10000, 400});
    auto* text = go->AddComponent<engine::Text>();
    text->SetText(std::string(250, 'a'));
    if constexpr (!std::is_same_v<T, NoGradient>) go->AddComponent<T>();
    for (auto _ : state) {
        text->Rebuild();
        benchmark::DoNotOptimize(text->GetMesh().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(text->GetMesh().vertices.size());
}
BENCHMARK(BM_TextGradientRebuild<NoGradient>);
BENCHMARK(BM_TextGradientRebuild<GameFramework::TextVerticalGradientTwoColor>);
BENCHMARK(BM_TextGradientRebuild<GameFramework::TextVerticalGradientThreeColor>);

} // namespace
