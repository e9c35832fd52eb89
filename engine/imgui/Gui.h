#pragma once

#include "engine/imgui/DrawList.h"
#include "engine/imgui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::imgui {

/// An immediate-mode GUI context. Each pass lays its controls out as they are called, from
/// the engine's text measurement and the screen size, answers the pointer of the pass, and
/// leaves a draw list. Layout units are GUI units; the scale matrix maps them to screen pixels
/// (origin top-left, y down). Widths and heights: > 0 fixed, 0 measured (a vertical group's
/// controls fill its width), < 0 the rest of the row.
class Gui {
public:
    /// The pointer of one pass, in screen pixels (origin top-left).
    struct Pointer {
        Vector2 position;
        bool down = false;   ///< pressed in this pass
        bool held = false;   ///< held (also in the pass it went down)
        bool up = false;     ///< released in this pass
        float scroll = 0;    ///< wheel, positive away from the user
    };

    /// The engine input of this frame as a GUI pointer: touch 0 as a finger, else the left mouse button.
    static Pointer ReadEngineInput();

    /// The context the running game draws into (tests may install their own).
    static Gui& Current();
    static void SetCurrent(Gui* gui);

    // Pass
    void BeginPass(const Pointer& pointer, float screenWidth, float screenHeight);
    void EndPass();
    /// The draw list of the last pass that ended.
    const DrawList& LastPass() const { return m_last; }
    float ScreenWidth() const { return m_screenW; }
    float ScreenHeight() const { return m_screenH; }
    const Pointer& PassPointer() const { return m_pointer; }

    // Skin and matrix
    const GuiSkin& Skin() const { return m_skin; }
    void SetSkin(const GuiSkin& skin) {
        m_skin = skin;
        ++m_skinChanges;
    }
    /// Uniform scale from GUI units to screen pixels.
    float Scale() const { return m_scale; }
    void SetScale(float scale) { m_scale = scale > 0 ? scale : 1.0f; }

    // Windows
    /// Draws window `id` at `rect` with `title`; `content` lays out its inside. Answers the
    /// rect after this pass's drag.
    Rect Window(int id, Rect rect, const std::function<void(int)>& content, const GuiContent& title, const GuiStyle* style = nullptr);
    /// Window for content that draws the same while `version` stays the same (the caller
    /// moves it whenever what the content shows changes). In a pass without a press that began
    /// inside the window, a window drawn so before with the same version, rect, title, skin,
    /// scale and screen is drawn again as it was, without running `content`. The content
    /// reads nothing else that changes (the pointer's position included) and pairs its Begin
    /// and End calls; content with scroll views is run every pass.
    Rect KeptWindow(int id, Rect rect, std::uint64_t version, const std::function<void(int)>& content, const GuiContent& title,
                    const GuiStyle* style = nullptr);
    /// Inside a window: a press in `area` (window coordinates) that no control takes drags the window.
    void DragWindow(Rect area);

    // Areas, groups, scroll views
    void BeginArea(Rect rect, const GuiStyle* style = nullptr);
    void EndArea();
    void BeginHorizontal(const GuiStyle* style = nullptr, float height = 0);
    void EndHorizontal();
    void BeginVertical(const GuiStyle* style = nullptr, float width = 0);
    void EndVertical();
    /// A clipped view of `height` (0: the rest of the group) whose content moves by the
    /// offset; the wheel over it scrolls. Answers the offset, clamped to the content of the
    /// view's previous pass.
    Vector2 BeginScrollView(Vector2 offset, float height = 0, const GuiStyle* style = nullptr);
    void EndScrollView();
    void Space(float units);
    void FlexibleSpace() {}

    // Controls
    void Label(const GuiContent& content, const GuiStyle* style = nullptr, float width = 0, float height = 0);
    void Label(Rect rect, const GuiContent& content, const GuiStyle* style = nullptr);
    void Box(const GuiContent& content, const GuiStyle* style = nullptr, float width = 0, float height = 0);
    void Box(Rect rect, const GuiContent& content, const GuiStyle* style = nullptr);
    /// True in the pass a press that began on it is released on it.
    bool Button(const GuiContent& content, const GuiStyle* style = nullptr, float width = 0, float height = 0);
    bool Button(Rect rect, const GuiContent& content, const GuiStyle* style = nullptr);
    /// True in every pass while a press that began on it is held.
    bool RepeatButton(const GuiContent& content, const GuiStyle* style = nullptr, float width = 0, float height = 0);
    bool Toggle(bool value, const GuiContent& content, const GuiStyle* style = nullptr, float width = 0, float height = 0);
    int Toolbar(int selected, const std::vector<std::string>& texts, float height, float maxWidth, const GuiStyle* style = nullptr);
    int SelectionGrid(int selected, const std::vector<std::string>& texts, int perRow, const GuiStyle* style = nullptr, float height = 0);
    float HorizontalSlider(float value, float min, float max, float width = 0, float height = 0);

    // Measuring
    static Vector2 CalcSize(const GuiContent& content, const GuiStyle& style);
    static float CalcHeight(const GuiContent& content, const GuiStyle& style, float width);
    /// Rect of the last control laid out, in GUI units.
    Rect LastRect() const { return m_lastRect; }
    /// Where rects of absolute controls start, in GUI units.
    Vector2 Origin() const { return m_groups.empty() ? Vector2{0, 0} : m_groups.back().origin; }
    /// A rect given from the current origin (as absolute controls take it), in screen pixels.
    Rect LocalToScreen(Rect local) const;
    /// Reserves a rect in the current group.
    Rect GetRect(float width, float height);

private:
    struct Group {
        Rect rect;
        bool horizontal = false;
        float cursor = 0;     ///< used length along the main axis
        float extent = 0;     ///< largest size across it
        size_t backgroundAt = 0;
        const GuiStyle* style = nullptr;
        int scrollId = -1;
        Vector2 scrollOffset;
        bool reserve = true;  ///< ends by reserving its size in the parent
        Vector2 origin;       ///< where rects given to absolute controls start
    };

    /// A window as KeptWindow drew it in a pass without a press inside it.
    struct KeptPass {
        int id = 0;
        std::uint64_t version = 0;
        Rect rect;
        const GuiStyle* style = nullptr;
        unsigned skinChanges = 0;
        float scale = 0, screenW = 0, screenH = 0;
        Rect clip;
        std::string titleText, titleImage;
        std::vector<DrawCommand> commands;
        std::vector<DrawControl> controls;
        bool placed = false;  ///< the content laid out a control (lastRect is its last)
        Rect lastRect;
        bool hasPendingDrag = false;
        Rect pendingDrag;
    };

    Group& Top() { return m_groups.back(); }
    /// No press is under way, or the current one began outside `window` (GUI units).
    bool PressedOutside(Rect window) const;
    void PushGroup(Group g);
    Rect PopGroup();
    Rect Place(const GuiContent& content, const GuiStyle& style, float width, float height);
    void PushClip(Rect rect);
    void PopClip();
    Rect Clip() const;
    Rect ToScreen(Rect r) const;
    bool Hover(Rect r) const;
    bool PressedIn(Rect r) const;
    void ClaimPress(Rect r);
    void DrawBackground(Rect r, const GuiStyle& style, bool active, size_t at = static_cast<size_t>(-1));
    void DrawContent(Rect r, const GuiContent& content, const GuiStyle& style);
    void AddControl(Rect r, const GuiContent& content);
    bool Clicked(Rect r);

    GuiSkin m_skin = GuiSkin::Default();
    float m_scale = 1;
    float m_screenW = 0, m_screenH = 0;
    Pointer m_pointer;
    Vector2 m_pressAt{-1e9f, -1e9f};  ///< screen pixels, where the current press began
    Vector2 m_lastPointer;
    bool m_pressClaimed = false;
    int m_dragWindow = -1;
    int m_passWindow = -1;
    Rect m_passWindowRect;
    Rect m_pendingDrag;
    bool m_hasPendingDrag = false;
    std::vector<Group> m_groups;
    std::vector<Rect> m_clips;
    int m_nextScrollId = 0;
    std::map<int, Vector2> m_scrollContent;  ///< content size of each scroll view, last pass
    std::map<int, Rect> m_scrollViews;       ///< view rect of each scroll view, last pass
    Rect m_lastRect;
    unsigned m_skinChanges = 0;
    unsigned m_placed = 0;  ///< rects laid out so far
    std::vector<KeptPass> m_kept;
    DrawList m_draw;
    DrawList m_last;
};

/// RAII pairs for the Begin/End calls.
struct HorizontalScope {
    Gui& gui;
    explicit HorizontalScope(Gui& g, const GuiStyle* style = nullptr, float height = 0) : gui(g) { gui.BeginHorizontal(style, height); }
    ~HorizontalScope() { gui.EndHorizontal(); }
    HorizontalScope(const HorizontalScope&) = delete;
    HorizontalScope& operator=(const HorizontalScope&) = delete;
};
struct VerticalScope {
    Gui& gui;
    explicit VerticalScope(Gui& g, const GuiStyle* style = nullptr, float width = 0) : gui(g) { gui.BeginVertical(style, width); }
    ~VerticalScope() { gui.EndVertical(); }
    VerticalScope(const VerticalScope&) = delete;
    VerticalScope& operator=(const VerticalScope&) = delete;
};
struct AreaScope {
    Gui& gui;
    AreaScope(Gui& g, Rect rect, const GuiStyle* style = nullptr) : gui(g) { gui.BeginArea(rect, style); }
    ~AreaScope() { gui.EndArea(); }
    AreaScope(const AreaScope&) = delete;
    AreaScope& operator=(const AreaScope&) = delete;
};

} // namespace engine::imgui
