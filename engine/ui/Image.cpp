/*
 * Draws a sprite as one textured quad and can refuse hits on its transparent pixels.
 * OnPopulateMesh starts from the full rectangle, shrinks it to the sprite's aspect ratio if asked,
 * then crops rectangle and texture coordinates together for a partial fill. The setters that
 * affect drawing mark the graphic dirty, and the base class rebuilds when the mesh is next read.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (m_sprite == sprite) return;
    m_sprite = sprite;
    SetAllDirty();
}

void Image::SetNativeSize() {
    Sprite* sprite = GetSprite();
    RectTransform* rt = GetRectTransform();
    if (!sprite || !rt) return;
    // With both anchors at one point the rectangle no longer stretches with its parent, so the
    // size delta alone gives its size.
    rt->SetAnchorMax(rt->GetAnchorMin());
    rt->SetSizeDelta(sprite->GetRect().Size());
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison: 1.5 on a full image becomes 1 and returns without a
    // rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, Camera* /*eventCamera*/) {
    if (m_alphaHitTestMinimumThreshold <= 0.0f) return true;
    // No alpha exceeds 1, so a higher threshold refuses every point.
    if (m_alphaHitTestMinimumThreshold > 1.0f) return false;
    Sprite* sprite = GetSprite();
    Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    RectTransform* rt = GetRectTransform();
    // Without a texture there is no alpha to test, so the hit stands.
    if (!texture || !rt) return true;
    Vector3 local = GetTransform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    Rect r = rt->GetRect();
    // An empty rectangle would divide by zero below.
    if (r.width == 0 || r.height == 0) return false;
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    const Rect& sr = sprite->GetRect();
    // The clamp holds the far edge inside the texture: u = 1 on a 64 pixel wide sprite at x 0
    // gives 64, which becomes 63 in a 64 pixel wide texture.
    int px = std::clamp(static_cast<int>(sr.x + u * sr.width), 0, texture->GetWidth() - 1);
    int py = std::clamp(static_cast<int>(sr.y + v * sr.height), 0, texture->GetHeight() - 1);
    const auto& pixels = texture->GetPixelData();
    // Four bytes per pixel with alpha last: pixel (2, 1) of a 4 pixel wide texture is at (1 * 4 +
    // 2) * 4 + 3 = 27.
    std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(texture->GetWidth()) + static_cast<std::size_t>(px)) * 4 + 3;
    if (at >= pixels.size()) return true;
    // At a threshold of 0.5, byte 128 (0.502) takes the hit and 127 (0.498) does not.
    return static_cast<float>(pixels[at]) / 255.0f >= m_alphaHitTestMinimumThreshold;
}

float Image::GetPixelsPerUnit() const {
    const Sprite* sprite = m_overrideSprite ? m_overrideSprite.Get() : m_sprite.Get();
    return sprite ? sprite->GetPixelsPerUnit() / 100.0f : 1.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Vector4 uv{0, 0, 1, 1};
    if (Sprite* sprite = GetSprite(); sprite && sprite->GetTexture()) {
        const Rect& sr = sprite->GetRect();
        float tw = static_cast<float>(sprite->GetTexture()->GetWidth());
        float th = static_cast<float>(sprite->GetTexture()->GetHeight());
        // x and y hold the lower corner, z and w the upper: a sprite at x 64, 64 wide, in a 256
        // wide texture spans 0.25 to 0.5.
        if (tw > 0 && th > 0) uv = {sr.XMin() / tw, sr.YMin() / th, sr.XMax() / tw, sr.YMax() / th};
        if (m_preserveAspect && sr.height > 0 && r.height > 0) {
            float spriteRatio = sr.width / sr.height;
            float rectRatio = r.width / r.height;
            // The sprite is relatively wider, so the width stays and the height shrinks: a 200x100
            // sprite in a 100x100 rectangle gets height 50, and pivot 0.5 moves it up by 25.
            if (spriteRatio > rectRatio) {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * rt->GetPivot().y;
                r.height = h;
            } else {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * rt->GetPivot().x;
                r.width = w;
            }
        }
    }
    if (m_type == Type::Filled) {
        if (m_fillAmount <= 0.0f) return;
        if (m_fillMethod == FillMethod::Horizontal) {
            float w = r.width * m_fillAmount;
            // Cutting the texture range by the same fraction crops the sprite instead of squeezing
            // it. A fill of 0.25 from origin 1 on a 100 wide rectangle leaves the last 25 units,
            // starting at 75.
            float du = (uv.z - uv.x) * m_fillAmount;
            if (m_fillOrigin == 1) { r.x += r.width - w; uv.x = uv.z - du; } else { uv.z = uv.x + du; }
            r.width = w;
        } else if (m_fillMethod == FillMethod::Vertical) {
            float h = r.height * m_fillAmount;
            float dv = (uv.w - uv.y) * m_fillAmount;
            if (m_fillOrigin == 1) { r.y += r.height - h; uv.y = uv.w - dv; } else { uv.w = uv.y + dv; }
            r.height = h;
        }
    }
    Color32 c = m_color.ToColor32();
    vh.AddVert({r.XMin(), r.YMin(), 0}, c, {uv.x, uv.y, 0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, c, {uv.x, uv.w, 0, 0});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {uv.z, uv.w, 0, 0});
    vh.AddVert({r.XMax(), r.YMin(), 0}, c, {uv.z, uv.y, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace engine
