/*
 * Looks up a sprite and atlas name by key in LangModule and hands them to UIExtension::SetSprite
 * for the image on the same object. Start and Refresh go through SetGuarded, which leaves the
 * current sprite alone when the atlas name is empty, while SetKey sets the names unconditionally.
 */
#include "game/support/MLangImage.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIExtension.h"

namespace Proj_ylm {

namespace {
const std::string& At(const std::vector<std::string>& data, std::size_t i) {
    // Static, so the returned reference outlives the call; otherwise it points into data, which
    // must stay alive.
    static const std::string empty;
    return i < data.size() ? data[i] : empty;
}
} // namespace

engine::Image* MLangImage::Target() {
    if (!m_image) m_image = GetGameObject()->GetComponent<engine::Image>();
    return m_image.Get();
}

std::vector<std::string> MLangImage::Data() const {
    return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->GetImageData(key);
}

void MLangImage::SetGuarded(const std::vector<std::string>& data) {
    engine::Image* img = Target();
    // The size test covers data[0] as well as data[1].
    if (img && data.size() > 1 && !data[1].empty()) GameFramework::UIExtension::SetSprite(img, data[0], data[1], autoSetSize);
}

void MLangImage::Start() {
    m_image = GetGameObject()->GetComponent<engine::Image>();
    SetGuarded(Data());
}

void MLangImage::Refresh() {
    const std::vector<std::string> data = Data();
    GameFramework::CLog::LogByColor(engine::Color::Red(), "str0:" + At(data, 0), " str1:" + At(data, 1));
    SetGuarded(data);
}

void MLangImage::SetKey(const std::string& newKey) {
    if (newKey == key) return;
    // Must come before Data(), which looks up the stored key.
    key = newKey;
    const std::vector<std::string> data = Data();
    if (engine::Image* img = Target()) GameFramework::UIExtension::SetSprite(img, At(data, 0), At(data, 1), autoSetSize);
}

} // namespace Proj_ylm
