#include "game/data/meta/MetaScreens.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/UIModule.h"

namespace Proj_ylm::MetaScreens {

namespace {

// The meta controllers never bring a UI module up themselves.
GameFramework::UIModule* Module() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }

} // namespace

bool IsOpen(const std::string& name) {
    GameFramework::UIModule* ui = Module();
    return ui && ui->GetUI(name);
}

bool Open(const std::string& name, GameFramework::ObjectArray args) {
    GameFramework::UIModule* ui = Module();
    return ui && ui->Open("Proj_ylm", name, std::move(args));
}

} // namespace Proj_ylm::MetaScreens
