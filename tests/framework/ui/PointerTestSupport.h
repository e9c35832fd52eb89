#pragma once
// A framework test with an overlay canvas, its raycaster, an event system and scripted input,
// so UI objects are pressed, clicked and dragged by their screen position.
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <memory>
#include <string>

namespace pointertest {

class PointerTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }

    /// A UI object under `parent` (the canvas when null) with a rect transform of that size at
    /// the centre of its parent.
    engine::GameObject* UI(const std::string& name, engine::Vector2 size = {200, 100}, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetParent((parent ? parent : canvas)->GetTransform(), false);
        go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return go;
    }
    /// A UI object with an image, which takes pointer hits.
    engine::GameObject* Target(const std::string& name, engine::Vector2 size = {200, 100}) {
        engine::GameObject* go = UI(name, size);
        go->AddComponent<engine::Image>();
        return go;
    }

    static engine::Vector2 Centre() {
        return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    }
    int NextFrame() const { return engine::Time::FrameCount() + 1; }

    /// Taps the centre of the screen and runs the frames of the tap.
    void TapCentre() {
        input->Tap(NextFrame(), Centre());
        player->Run(3);
    }
    /// Drags from the centre by `by` over `frames` frames and runs them.
    void DragCentre(engine::Vector2 by, int frames = 4) {
        input->Drag(NextFrame(), Centre(), Centre() + by, frames);
        player->Run(frames + 3);
    }
    /// Puts a finger down at the centre at the next frame and holds it there for `frames`
    /// frames after; the finger lifts in the frame after those.
    void Hold(int frames, engine::Vector2 at = Centre()) {
        const int first = NextFrame();
        engine::InputFrame f;
        f.touches.push_back({7, at, {}, engine::TouchPhase::Began});
        input->At(first, f);
        f.touches[0].phase = engine::TouchPhase::Stationary;
        for (int i = 1; i <= frames; ++i) input->At(first + i, f);
        f.touches[0].phase = engine::TouchPhase::Ended;
        input->At(first + frames + 1, f);
    }

    std::shared_ptr<engine::ScriptedInput> input;
    engine::GameObject* canvas = nullptr;
};

} // namespace pointertest
