/*
 * Lays out, draws and hit-tests an immediate-mode GUI: the caller's code runs again in every pass
 * between BeginPass and EndPass. A control asks the group on top of the stack for a rectangle,
 * tests it against the pointer and the clip stack, then appends draw commands and a hit target to
 * m_draw. EndPass swaps that list into m_last. Layout works in GUI units and ToScreen multiplies
 * by m_scale on the way out, while pointer positions are divided by it. Press point, window drag,
 * scroll content heights and kept windows outlive a pass, so begin and end calls must pair up.
 */
#include "engine/imgui/Gui.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

// Sections: text helpers, context and pass, groups and clipping, windows, controls, measuring.

namespace engine::imgui {

namespace {

// Gap in GUI units added after each placed rectangle or closed group, the last one included: two
// rows of height 20 start at 0 and 22 and leave the cursor at 44.
constexpr float kSpacing = 2;
/// Where a press began when none did.
constexpr float kNoPress = -1e9f;

// Decodes one UTF-8 sequence at `i` and moves `i` past it. The caller must ensure i < s.size(). At
// least one byte is consumed even for bad input, so loops over a text end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xC3 >> 5 is 6, so one more
    // byte follows. A stray continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text becomes one replacement character per byte. With
    // extra == 0 the added 1 keeps the last byte of the text from counting as cut off.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= s.size()) return U'\uFFFD';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return cp;
}

/// A text as a control shows it. `text` views the parsed string or the parse memo: it is valid
/// until the next Parse.
struct Shown {
    std::string_view text;
    // One colour for the whole text: that of the first run that shows something, or the style's
    // text colour.
    Color color;
    bool bold = false;
    bool italic = false;
};

/// Rich texts parsed lately, by their source and base colour: a pass shows the same texts
/// frame after frame, so most are parsed once.
struct ParseMemo {
    struct Slot {
        bool used = false;
        std::string source;
        Color base;
        std::string text;  ///< without tags
        Color color;       ///< of the first run that shows text
    };
    std::array<Slot, 64> slots;
    // Its `used` stays false, and Parse refills it on each call, so a long text's view is
    // overwritten by the next long one.
    Slot large;  ///< a long text, parsed every time: the memo keeps no copies of long texts
    static constexpr size_t kLongest = 1024;
};

// Strips the tags and reduces the styling to one colour, one bold and one italic flag for the
// whole text. Without tags the result views the argument itself, so that string must outlive the
// result.
Shown Parse(const std::string& text, const GuiStyle& style) {
    Shown out;
    out.color = style.textColor;
    // A single <b> anywhere makes the whole text bold; the style can also ask for bold without any
    // tag.
    out.bold = style.bold || (style.richText && text.find("<b>") != std::string::npos);
    out.italic = style.richText && text.find("<i>") != std::string::npos;
    if (!style.richText || text.find('<') == std::string::npos) {
        out.text = text;
        return out;
    }
    thread_local ParseMemo memo;
    const bool large = text.size() > ParseMemo::kLongest;
    // The text's hash alone picks the slot, so two texts may land in the same one and replace each
    // other there.
    ParseMemo::Slot& slot = large ? memo.large : memo.slots[std::hash<std::string>{}(text) % memo.slots.size()];
    // The base colour is compared too, since the same text under another style's colour shares the
    // slot but may resolve to a different colour. The source comparison catches texts whose hashes
    // fall on one slot.
    if (large || !slot.used || !(slot.base == style.textColor) || slot.source != text) {
        slot.used = !large;
        if (!large) slot.source = text;
        slot.base = style.textColor;
        slot.text.clear();
        slot.color = style.textColor;
        bool colored = false;
        for (const Text::Run& run : Text::ParseRichText(text, style.textColor)) {
            slot.text += run.text;
            // Empty runs are passed over, so a colour tag around nothing does not colour the text.
            // When no run shows text, the base colour set above remains.
            if (!colored && !run.text.empty()) {
                slot.color = run.color;
                colored = true;
            }
        }
    }
    out.text = slot.text;
    out.color = slot.color;
    return out;
}

/// The engine's advances of the ASCII characters at one font size, asked once per size: a pass
/// measures its texts every frame.
const std::array<float, 128>& AsciiAdvances(int fontSize) {
    struct Sizes {
        // Four sizes are held as a ring: a fifth replaces the one loaded first, however recently
        // that one was used. A returned reference therefore describes its size only until its
        // entry is refilled.
        std::array<int, 4> size{};
        std::array<std::array<float, 128>, 4> advance{};
        std::array<bool, 4> used{};
        size_t next = 0;
    };
    thread_local Sizes sizes;
    for (size_t k = 0; k < sizes.size.size(); ++k)
        if (sizes.used[k] && sizes.size[k] == fontSize) return sizes.advance[k];
    const size_t k = sizes.next;
    sizes.next = (sizes.next + 1) % sizes.size.size();
    sizes.used[k] = true;
    sizes.size[k] = fontSize;
    for (char32_t cp = 0; cp < 128; ++cp) sizes.advance[k][cp] = TextGenerator::Advance(fontSize, cp);
    return sizes.advance[k];
}

// Width of the widest line, not the sum: line breaks close the current line and keep the maximum.
// The last line has no break after it, so the return compares it as well.
float LineWidth(std::string_view text, int fontSize) {
    const std::array<float, 128>& ascii = AsciiAdvances(fontSize);
    float best = 0, line = 0;
    for (size_t i = 0; i < text.size();) {
        // ASCII other than the line break takes its advance from the table and skips the decoder;
        // everything else goes through NextCodePoint.
        if (const auto c = static_cast<unsigned char>(text[i]); c < 0x80 && c != '\n') {
            line += ascii[c];
            ++i;
            continue;
        }
        const char32_t cp = NextCodePoint(text, i);
        if (cp == U'\n') {
            best = std::max(best, line);
            line = 0;
            continue;
        }
        line += TextGenerator::Advance(fontSize, cp);
    }
    return std::max(best, line);
}

/// Lines of `text` wrapped at `width` (greedy, breaking anywhere when a word is too long).
int WrappedLines(std::string_view text, int fontSize, float width) {
    // With no width to wrap at, just the explicit line breaks count. An empty text is still one
    // line.
    if (width <= 0) return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    int lines = 1;
    float line = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        if (cp == U'\n') {
            ++lines;
            line = 0;
            continue;
        }
        const float a = TextGenerator::Advance(fontSize, cp);
        // At width 40 with advances of 15, the third character would reach 45 and starts line two.
        // The `line > 0` test lets a character wider than the width stand alone on its line
        // instead of leaving an empty line before it.
        if (line + a > width && line > 0) {
            ++lines;
            line = 0;
        }
        line += a;
    }
    return lines;
}

// Rectangles that do not overlap give a zero width or height, not a negative one. Callers test for
// an empty result, and Inside is false for it.
Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The right and bottom edges are excluded, so a point on the border of two adjacent controls hits
// one of them, not both.
bool Inside(Rect r, Vector2 p) { return p.x >= r.x && p.x < r.XMax() && p.y >= r.y && p.y < r.YMax(); }

// The pointer is borrowed: whoever sets it must clear or replace it before that Gui is destroyed.
// Setting null makes Current() return its own fallback instance again.
Gui*& CurrentSlot() {
    static Gui* current = nullptr;
    return current;
}

} // namespace

GuiSkin GuiSkin::Default() {
    GuiSkin s;
    s.label.padding = {2, 2, 2, 2};
    s.button.alignment = TextAnchor::MiddleCenter;
    s.button.background = {0.25f, 0.25f, 0.25f, 1};
    s.button.padding = {6, 6, 3, 3};
    // The toggle and the toolbar button are copies of the button as it stands here, so changes to
    // s.button below these two lines would not reach them.
    s.toggle = s.button;
    s.toolbarButton = s.button;
    s.box.background = {0.1f, 0.1f, 0.1f, 0.8f};
    s.box.alignment = TextAnchor::UpperCenter;
    s.box.padding = {4, 4, 4, 4};
    s.window.background = {0.05f, 0.05f, 0.05f, 0.9f};
    s.window.alignment = TextAnchor::UpperCenter;
    s.window.padding = {6, 6, 20, 6};
    s.horizontalSlider.background = {0.2f, 0.2f, 0.2f, 1};
    s.horizontalSlider.fixedHeight = 12;
    s.horizontalSliderThumb.background = {0.8f, 0.8f, 0.8f, 1};
    s.scrollView.padding = {};
    return s;
}

// ---- Draw list ---------------------------------------------------------------------------------

const DrawControl* DrawList::FindControl(const std::string& text) const {
    // Two searches, so that an exact match wins over an earlier partial one: among "Play again"
    // and "Play", asking for "Play" gives the second. The returned pointer is valid until
    // `controls` changes.
    for (const DrawControl& c : controls)
        if (c.text == text) return &c;
    for (const DrawControl& c : controls)
        if (c.text.find(text) != std::string::npos) return &c;
    return nullptr;
}

// The text must lie within one command; a phrase spread over two labels is not found.
bool DrawList::ShowsText(const std::string& text) const {
    for (const DrawCommand& c : commands)
        if (c.kind == DrawCommand::Kind::Text && c.text.find(text) != std::string::npos) return true;
    return false;
}

// ---- Context and pass ----------------------------------------------------------------------

Gui& Gui::Current() {
    static Gui fallback;
    Gui* g = CurrentSlot();
    return g ? *g : fallback;
}

void Gui::SetCurrent(Gui* gui) { CurrentSlot() = gui; }

// The first touch takes precedence over the mouse. Engine positions have y going up, and the GUI
// has y going down, hence the flip: at height 1080, y = 1000 becomes 80.
Gui::Pointer Gui::ReadEngineInput() {
    Pointer p;
    const float h = static_cast<float>(Screen::Height());
    if (Input::TouchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        p.position = {t.position.x, h - t.position.y};
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A touch counts as held from its first frame, so `down` and `held` are both true there.
        p.held = !p.up;
    } else {
        const Vector3 m = Input::MousePosition();
        p.position = {m.x, h - m.y};
        p.down = Input::GetMouseButtonDown(0);
        p.held = Input::GetMouseButton(0);
        p.up = Input::GetMouseButtonUp(0);
    }
    p.scroll = Input::GetAxis("Mouse ScrollWheel");
    return p;
}

void Gui::BeginPass(const Pointer& pointer, float screenWidth, float screenHeight) {
    m_pointer = pointer;
    m_screenW = screenWidth;
    m_screenH = screenHeight;
    m_draw.Clear();
    m_groups.clear();
    m_clips.clear();
    m_nextScrollId = 0;
    m_pressClaimed = false;
    m_hasPendingDrag = false;
    m_scale = 1;
    // The press point is stored once, when the press starts, and kept over later passes: clicks,
    // sliders and drags ask where the press began, not just where the pointer is now.
    if (pointer.down) m_pressAt = pointer.position;
    Group root;
    root.rect = {0, 0, screenWidth, screenHeight};
    // The root group stands for the whole screen and has no parent to take space from. PopGroup
    // and PopClip refuse to remove the last entry, so an extra end call does not empty either
    // stack.
    root.reserve = false;
    m_groups.push_back(root);
    m_clips.push_back(root.rect);
}

void Gui::EndPass() {
    if (!m_pointer.held) {
        m_dragWindow = -1;
        // On the release pass the controls still needed the press point to recognise a click. It
        // is forgotten once the pass is over, so a later release cannot pair with an old press.
        if (!m_pointer.up) m_pressAt = {kNoPress, kNoPress};
    }
    // Window measures a drag as the movement since this position, so it must be stored after the
    // controls have run.
    m_lastPointer = m_pointer.position;
    // The older list is emptied but keeps its storage for the next pass.
    std::swap(m_last, m_draw);
    m_draw.Clear();
    if (m_pointer.up) m_pressAt = {kNoPress, kNoPress};
}

// ---- Groups and clipping -------------------------------------------------------------------

void Gui::PushGroup(Group g) {
    // Remembers where this group's commands start. Its size is known when it closes, and the
    // background is then inserted here, below the content. Groups nested inside insert at or after
    // this index, so it stays correct.
    g.backgroundAt = m_draw.commands.size();
    if (!g.reserve) {
        // areas, windows and scroll views set their own origin
    } else if (!m_groups.empty()) {
        // Rows and columns keep the origin of the area or window around them, so controls placed
        // by an explicit Rect are relative to that area, not to the row.
        g.origin = m_groups.back().origin;
    }
    m_groups.push_back(g);
}

// Closes the top group: works out the space it used, puts its background under its content and,
// for a group that reserves space, advances the parent. The parent's cursor does not move before
// this. The root is not popped and gives an empty rectangle.
Rect Gui::PopGroup() {
    if (m_groups.size() <= 1) return {};
    Group g = m_groups.back();
    m_groups.pop_back();
    const GuiOffset pad = g.style ? g.style->padding : GuiOffset{};
    // A row is as wide as its content and as high as its tallest child. A column keeps its full
    // given width, however narrow its children are, and grows in height.
    Rect used = g.horizontal ? Rect{g.rect.x, g.rect.y, g.cursor + pad.left + pad.right, g.extent + pad.top + pad.bottom}
                             : Rect{g.rect.x, g.rect.y, g.rect.width, g.cursor + pad.top + pad.bottom};
    // A fixed row height acts as a minimum. The upper bound ignores practically unlimited heights,
    // such as the 1e9 a scroll view gives its content.
    if (g.horizontal && g.rect.height > 0 && g.rect.height < 1e8f) used.height = std::max(used.height, g.rect.height);
    if (g.style) DrawBackground(used, *g.style, false, g.backgroundAt);
    if (g.reserve) {
        Group& parent = Top();
        const float w = used.width, h = used.height;
        if (parent.horizontal) {
            parent.cursor += w + kSpacing;
            parent.extent = std::max(parent.extent, h);
        } else {
            parent.cursor += h + kSpacing;
            parent.extent = std::max(parent.extent, w);
        }
    }
    return used;
}

// Takes the next rectangle from the top group and advances its cursor. A width of zero or less
// means what is left of the row, or the full inner width of a column; a height of zero or less
// means 20.
Rect Gui::GetRect(float width, float height) {
    Group& g = Top();
    const GuiOffset pad = g.style ? g.style->padding : GuiOffset{};
    const float innerX = g.rect.x + pad.left, innerY = g.rect.y + pad.top;
    const float innerW = std::max(0.0f, g.rect.width - pad.left - pad.right);
    Rect r;
    if (g.horizontal) {
        r.x = innerX + g.cursor;
        r.y = innerY;
        r.width = width > 0 ? width : std::max(0.0f, innerW - g.cursor);
        r.height = height > 0 ? height : 20;
        g.cursor += r.width + kSpacing;
        g.extent = std::max(g.extent, r.height);
    } else {
        r.x = innerX;
        r.y = innerY + g.cursor;
        r.width = width > 0 ? width : innerW;
        r.height = height > 0 ? height : 20;
        g.cursor += r.height + kSpacing;
        g.extent = std::max(g.extent, r.width);
    }
    m_lastRect = r;
    // KeptWindow compares this counter before and after a window to learn whether its content
    // placed anything.
    ++m_placed;
    return r;
}

// Turns requested sizes into final ones. Width 0 means automatic: the style's fixed width, else
// the natural width in a row or the full width in a column. A negative width skips that and takes
// the rest. The height comes from the argument, then the style, then by measuring.
Rect Gui::Place(const GuiContent& content, const GuiStyle& style, float width, float height) {
    const Group& g = Top();
    float w = width;
    if (w == 0) {
        if (style.fixedWidth > 0) w = style.fixedWidth;
        else if (g.horizontal) w = CalcSize(content, style).x;
    }
    if (w < 0) w = 0;  // the rest of the row / the group's width
    float h = height > 0 ? height : style.fixedHeight;
    if (h <= 0) {
        // Wrapped text needs a real width to count its lines, so when the width is left to GetRect
        // the available one is worked out here first.
        float measureW = w;
        if (measureW <= 0) {
            const GuiOffset pad = g.style ? g.style->padding : GuiOffset{};
            measureW = g.horizontal ? g.rect.width - g.cursor : g.rect.width - pad.left - pad.right;
        }
        h = style.wordWrap ? CalcHeight(content, style, measureW) : CalcSize(content, style).y;
    }
    return GetRect(w, h);
}

// A new clip is cut to the current one, so nested content cannot show outside any of its parents.
void Gui::PushClip(Rect rect) { m_clips.push_back(Intersect(Clip(), rect)); }
void Gui::PopClip() {
    if (m_clips.size() > 1) m_clips.pop_back();
}
Rect Gui::Clip() const {
    // What lies past the screen under the current scale is not drawn and takes no finger.
    const Rect screen{0, 0, m_screenW / m_scale, m_screenH / m_scale};
    return m_clips.empty() ? screen : Intersect(m_clips.back(), screen);
}

Rect Gui::LocalToScreen(Rect local) const {
    const Vector2 o = m_groups.empty() ? Vector2{0, 0} : m_groups.back().origin;
    return ToScreen({o.x + local.x, o.y + local.y, local.width, local.height});
}

Rect Gui::ToScreen(Rect r) const { return {r.x * m_scale, r.y * m_scale, r.width * m_scale, r.height * m_scale}; }

// Takes a rectangle in GUI units. The pointer is in pixels, so it is divided by the scale, and
// parts hidden by the clip do not count.
bool Gui::Hover(Rect r) const {
    const Vector2 at{m_pointer.position.x / m_scale, m_pointer.position.y / m_scale};
    return Inside(Intersect(r, Clip()), at);
}

bool Gui::PressedIn(Rect r) const { return Inside(Intersect(r, Clip()), {m_pressAt.x / m_scale, m_pressAt.y / m_scale}); }

// Marks that the current press belongs to a control. Window reads the mark after its content has
// run, so that pressing a button in the drag area does not also drag the window.
void Gui::ClaimPress(Rect r) {
    if (PressedIn(r)) m_pressClaimed = true;
}

void Gui::BeginArea(Rect rect, const GuiStyle* style) {
    const Group& parent = Top();
    Group g;
    // The rectangle is relative to the enclosing origin, and its own corner becomes the origin for
    // what is inside. The parent's cursor is untouched, so an area takes no space in the layout.
    g.rect = {parent.origin.x + rect.x, parent.origin.y + rect.y, rect.width, rect.height};
    g.origin = g.rect.Position();
    g.style = style;
    g.reserve = false;
    PushGroup(g);
    PushClip(g.rect);
}

void Gui::EndArea() {
    if (m_groups.size() <= 1) return;
    const Rect area = Top().rect;
    const GuiStyle* style = Top().style;
    const size_t at = Top().backgroundAt;
    // PopGroup would draw the background at the size the content used. Clearing the style prevents
    // that, and the background is drawn below over the full area, at the index saved when the area
    // began.
    Top().style = nullptr;
    PopGroup();
    if (style) DrawBackground(area, *style, false, at);
    // Comes after the background, which is cut to the clip in force when it is drawn.
    PopClip();
}

void Gui::BeginHorizontal(const GuiStyle* style, float height) {
    const Group& parent = Top();
    const GuiOffset pad = parent.style ? parent.style->padding : GuiOffset{};
    Group g;
    g.horizontal = true;
    g.style = style;
    // The row starts at the parent's cursor and may use the space left there. The parent is
    // advanced when the row ends and its real size is known.
    if (parent.horizontal) g.rect = {parent.rect.x + pad.left + parent.cursor, parent.rect.y + pad.top, parent.rect.width - parent.cursor - pad.left - pad.right, height};
    else g.rect = {parent.rect.x + pad.left, parent.rect.y + pad.top + parent.cursor, parent.rect.width - pad.left - pad.right, height};
    PushGroup(g);
}

void Gui::EndHorizontal() { PopGroup(); }

void Gui::BeginVertical(const GuiStyle* style, float width) {
    const Group& parent = Top();
    const GuiOffset pad = parent.style ? parent.style->padding : GuiOffset{};
    Group g;
    g.style = style;
    if (parent.horizontal) {
        // Without a width, a column inside a row claims the whole rest of that row, since PopGroup
        // reports the full width. Pass a width to leave room for siblings.
        const float w = width > 0 ? width : parent.rect.width - parent.cursor - pad.left - pad.right;
        g.rect = {parent.rect.x + pad.left + parent.cursor, parent.rect.y + pad.top, w, parent.rect.height};
    } else {
        const float w = width > 0 ? width : parent.rect.width - pad.left - pad.right;
        g.rect = {parent.rect.x + pad.left, parent.rect.y + pad.top + parent.cursor, w, parent.rect.height - parent.cursor};
    }
    PushGroup(g);
}

void Gui::EndVertical() { PopGroup(); }

// Takes the offset from the caller and returns it corrected; the caller must keep the result and
// pass it in again on the next pass.
Vector2 Gui::BeginScrollView(Vector2 offset, float height, const GuiStyle* style) {
    const Group& parent = Top();
    float h = height;
    if (h <= 0) {
        const Rect clip = Clip();
        const float top = parent.horizontal ? parent.rect.y : parent.rect.y + parent.cursor;
        // Without a height the view fills what remains of the parent or of the visible clip,
        // whichever ends first, but is at least 20 high.
        h = std::max(20.0f, std::min(parent.rect.YMax(), clip.YMax()) - top - (parent.style ? parent.style->padding.bottom : 0));
    }
    const Rect view = GetRect(parent.horizontal ? -1 : 0, h);
    // Views are numbered by call order within a pass, and the content height measured last time is
    // looked up by that number. Adding or dropping a view shifts the numbers of those after it.
    const int id = m_nextScrollId++;
    const auto found = m_scrollContent.find(id);
    const Vector2 content = found == m_scrollContent.end() ? Vector2{0, 0} : found->second;
    // A positive wheel value scrolls towards the top, 40 units for each 1.0 of the axis.
    if (Hover(view) && m_pointer.scroll != 0) offset.y -= m_pointer.scroll * 40;
    // Before the view's first pass its content is unknown: only a negative offset is wrong.
    const float maxY = found == m_scrollContent.end() ? 1e9f : std::max(0.0f, content.y - view.height);
    // A content height of 500 in a view of 200 allows offsets from 0 to 300. NaN and infinity are
    // replaced by 0 first, because clamp would let NaN through.
    offset.y = std::clamp(std::isfinite(offset.y) ? offset.y : 0.0f, 0.0f, maxY);
    offset.x = std::isfinite(offset.x) ? std::max(0.0f, offset.x) : 0.0f;
    if (style) DrawBackground(view, *style, false);
    Group g;
    // Moving the group's rectangle up by the offset scrolls everything placed in it. The width
    // leaves room for the bar when the content measured last time was too high, so the bar's
    // effect on layout comes one pass late.
    g.rect = {view.x - offset.x, view.y - offset.y, view.width - (content.y > view.height ? m_skin.verticalScrollbarWidth : 0), 1e9f};
    g.scrollId = id;
    g.origin = g.rect.Position();
    g.scrollOffset = offset;
    g.reserve = false;
    // Kept for EndScrollView: the group's own rectangle is shifted by the offset and no longer
    // tells where the view is.
    m_scrollViews[id] = view;
    PushGroup(g);
    PushClip(view);
    return offset;
}

void Gui::EndScrollView() {
    if (m_groups.size() <= 1 || Top().scrollId < 0) return;
    const int id = Top().scrollId;
    const Vector2 offset = Top().scrollOffset;
    // Read before PopGroup discards the group. The cursor is the height of the content, and it
    // limits the offset in the next pass.
    const float contentH = Top().cursor;
    PopGroup();
    // The bar is drawn after the view's clip is gone, and so on top of the content.
    PopClip();
    m_scrollContent[id] = {0, contentH};
    const Rect view = m_scrollViews[id];
    if (contentH > view.height && view.height > 0) {
        const float barX = view.XMax() - m_skin.verticalScrollbarWidth;
        DrawCommand bar;
        bar.kind = DrawCommand::Kind::Rect;
        bar.rect = ToScreen({barX, view.y, m_skin.verticalScrollbarWidth, view.height});
        bar.color = {0.15f, 0.15f, 0.15f, 1};
        m_draw.commands.push_back(bar);
        // With view 200 and content 500, the thumb is 200 * 200 / 500 = 80 high. At the largest
        // offset, 300, it starts at 120 and so ends exactly at the bottom of the view.
        bar.rect = ToScreen({barX, view.y + view.height * offset.y / contentH, m_skin.verticalScrollbarWidth, view.height * view.height / contentH});
        bar.color = {0.6f, 0.6f, 0.6f, 1};
        m_draw.commands.push_back(bar);
    }
}

void Gui::Space(float units) {
    Group& g = Top();
    g.cursor += units;
}

// ---- Windows -------------------------------------------------------------------------------

Rect Gui::Window(int id, Rect rect, const std::function<void(int)>& content, const GuiContent& title, const GuiStyle* style) {
    const GuiStyle& st = style ? *style : m_skin.window;
    if (m_dragWindow == id && m_pointer.held) {
        rect.x += (m_pointer.position.x - m_lastPointer.x) / m_scale;
        rect.y += (m_pointer.position.y - m_lastPointer.y) / m_scale;
    }
    DrawBackground(rect, st, false);
    GuiStyle titleStyle = st;
    titleStyle.background = {0, 0, 0, 0};
    titleStyle.normalBackground.clear();
    titleStyle.padding = {};
    // The title occupies the top padding of the window style, so that padding is also the height
    // of the title bar.
    DrawContent({rect.x, rect.y, rect.width, st.padding.top}, title, titleStyle);
    Group g;
    g.rect = {rect.x + st.padding.left, rect.y + st.padding.top, rect.width - st.padding.left - st.padding.right,
              rect.height - st.padding.top - st.padding.bottom};
    g.reserve = false;
    // The origin is the window's corner while the layout starts inside the padding, so controls
    // with an explicit Rect can reach the title bar.
    g.origin = rect.Position();
    const size_t depth = m_groups.size();
    const bool claimedBefore = m_pressClaimed;
    // Cleared so that the drag test below sees claims made by this window's content alone. The
    // earlier value is merged back afterwards.
    m_pressClaimed = false;
    m_passWindow = id;
    m_passWindowRect = rect;
    m_hasPendingDrag = false;
    PushGroup(g);
    PushClip(rect);
    if (content) content(id);
    while (m_groups.size() > depth) PopGroup();
    PopClip();
    // Decided after the content has run, so controls declared after DragWindow can still claim the
    // press. The drag begins on the press pass, and the window first moves on the next one.
    if (m_hasPendingDrag && m_pointer.down && !m_pressClaimed && Inside(m_pendingDrag, {m_pressAt.x / m_scale, m_pressAt.y / m_scale})) m_dragWindow = id;
    m_pressClaimed = claimedBefore || m_pressClaimed;
    m_passWindow = -1;
    return rect;
}

bool Gui::PressedOutside(Rect window) const {
    return m_pressAt.x == kNoPress || !Inside(window, {m_pressAt.x / m_scale, m_pressAt.y / m_scale});
}

// Replays the commands and controls recorded for this id instead of running `content`, as long as
// nothing they depend on has changed. The caller must change `version` whenever the content would
// draw something else.
Rect Gui::KeptWindow(int id, Rect rect, std::uint64_t version, const std::function<void(int)>& content, const GuiContent& title,
                     const GuiStyle* style) {
    // Without a press that began inside the window (its controls are clipped to it), none of
    // them is pressed, held or clicked and the window is not dragged: what the content draws
    // follows from the version and the layout alone.
    if (!PressedOutside(rect) || m_dragWindow == id) return Window(id, rect, content, title, style);
    const Rect clip = Clip();
    const auto same = [](Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; };
    auto kept = std::find_if(m_kept.begin(), m_kept.end(), [id](const KeptPass& k) { return k.id == id; });
    // The style is compared by address, so editing one in place calls for a new version. Scale and
    // screen size are compared because the recorded rectangles are already clipped and in pixels.
    if (kept != m_kept.end() && kept->version == version && same(kept->rect, rect) && kept->style == style &&
        kept->skinChanges == m_skinChanges && kept->scale == m_scale && kept->screenW == m_screenW && kept->screenH == m_screenH &&
        same(kept->clip, clip) && kept->titleText == title.text && kept->titleImage == title.image) {
        m_draw.commands.insert(m_draw.commands.end(), kept->commands.begin(), kept->commands.end());
        m_draw.controls.insert(m_draw.controls.end(), kept->controls.begin(), kept->controls.end());
        // A skipped content must leave the same state as one that ran: the last placed rectangle
        // and the drag request are restored too.
        if (kept->placed) m_lastRect = kept->lastRect;
        m_passWindow = -1;
        m_passWindowRect = rect;
        m_hasPendingDrag = kept->hasPendingDrag;
        m_pendingDrag = kept->pendingDrag;
        return rect;
    }
    const size_t commandsAt = m_draw.commands.size(), controlsAt = m_draw.controls.size();
    const int scrollViews = m_nextScrollId;
    const size_t depth = m_groups.size(), clips = m_clips.size();
    const unsigned placed = m_placed;
    const Rect moved = Window(id, rect, content, title, style);
    // A window with scroll views is not kept: they read the wheel in each pass, and a replay would
    // take no view numbers, shifting those of later views. Content that changed the stack depths
    // or shortened the lists cannot be replayed either.
    if (m_nextScrollId != scrollViews || m_groups.size() != depth || m_clips.size() != clips || m_draw.commands.size() < commandsAt ||
        m_draw.controls.size() < controlsAt) {
        if (kept != m_kept.end()) m_kept.erase(kept);
        return moved;
    }
    if (kept == m_kept.end()) kept = m_kept.insert(m_kept.end(), KeptPass{});
    kept->id = id;
    kept->version = version;
    kept->rect = rect;
    kept->style = style;
    kept->skinChanges = m_skinChanges;
    kept->scale = m_scale;
    kept->screenW = m_screenW;
    kept->screenH = m_screenH;
    kept->clip = clip;
    kept->titleText = title.text;
    kept->titleImage = title.image;
    // Just the tail added by this window is stored, not what was drawn before it.
    kept->commands.assign(m_draw.commands.begin() + static_cast<long>(commandsAt), m_draw.commands.end());
    kept->controls.assign(m_draw.controls.begin() + static_cast<long>(controlsAt), m_draw.controls.end());
    kept->placed = m_placed != placed;
    kept->lastRect = m_lastRect;
    kept->hasPendingDrag = m_hasPendingDrag;
    kept->pendingDrag = m_pendingDrag;
    return moved;
}

void Gui::DragWindow(Rect area) {
    // Has an effect only while a window's content runs. The area is relative to the window's
    // corner and is cut to the window.
    if (m_passWindow < 0) return;
    m_pendingDrag = Intersect({m_passWindowRect.x + area.x, m_passWindowRect.y + area.y, area.width, area.height}, m_passWindowRect);
    m_hasPendingDrag = true;
}

// ---- Controls ------------------------------------------------------------------------------

void Gui::DrawBackground(Rect r, const GuiStyle& style, bool active, size_t at) {
    const std::string& texture = active && !style.activeBackground.empty() ? style.activeBackground : style.normalBackground;
    const bool fill = style.background.a > 0;
    if (!fill && texture.empty()) return;
    std::array<DrawCommand, 2> add;
    size_t count = 0;
    if (fill) {
        DrawCommand& c = add[count++];
        c.kind = DrawCommand::Kind::Rect;
        c.rect = ToScreen(Intersect(r, Clip()));
        c.color = style.background;
    }
    if (!texture.empty()) {
        DrawCommand& c = add[count++];
        c.kind = DrawCommand::Kind::Texture;
        c.rect = ToScreen(Intersect(r, Clip()));
        c.color = Color::White();
        c.texture = texture;
    }
    auto& cmds = m_draw.commands;
    const auto pos = at <= cmds.size() ? cmds.begin() + static_cast<long>(at) : cmds.end();
    // Both commands go in with one insert, which keeps their order and shifts the later commands
    // once.
    cmds.insert(pos, std::make_move_iterator(add.begin()), std::make_move_iterator(add.begin() + static_cast<long>(count)));
}

void Gui::DrawContent(Rect r, const GuiContent& content, const GuiStyle& style) {
    const Rect clip = Clip();
    Rect inner{r.x + style.padding.left, r.y + style.padding.top, r.width - style.padding.left - style.padding.right,
               r.height - style.padding.top - style.padding.bottom};
    if (!content.image.empty()) {
        // The image is a square as large as the inner rectangle allows, centred horizontally when
        // alone. With text, it sits on the left and the text starts 2 units after it; CalcSize
        // adds the same gap.
        const float side = std::max(0.0f, std::min(inner.width, inner.height));
        Rect img{inner.x, inner.y, side, side};
        if (content.text.empty()) img.x = inner.x + (inner.width - side) / 2;
        const Rect shown = Intersect(img, clip);
        if (shown.width > 0 && shown.height > 0) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Texture;
            c.rect = ToScreen(shown);
            c.color = Color::White();
            c.texture = content.image;
            m_draw.commands.push_back(c);
        }
        if (!content.text.empty()) {
            inner.x += side + 2;
            inner.width -= side + 2;
        }
    }
    if (content.text.empty()) return;
    const Shown shown = Parse(content.text, style);
    const float w = LineWidth(shown.text, style.fontSize);
    const int lines = style.wordWrap ? WrappedLines(shown.text, style.fontSize, inner.width)
                                     : 1 + static_cast<int>(std::count(shown.text.begin(), shown.text.end(), '\n'));
    const float h = TextGenerator::LineHeight(style.fontSize, 1) * static_cast<float>(lines);
    const int a = static_cast<int>(style.alignment);
    // The alignment is read as a cell of a 3 by 3 grid counted row by row: value 4 gives column 1
    // and row 1, centred both ways. The enumerators must keep that order.
    const int col = a % 3, row = a / 3;
    Rect t{inner.x, inner.y, style.wordWrap ? inner.width : w, h};
    if (!style.wordWrap) t.x = col == 0 ? inner.x : col == 1 ? inner.x + (inner.width - w) / 2 : inner.XMax() - w;
    t.y = row == 0 ? inner.y : row == 1 ? inner.y + (inner.height - h) / 2 : inner.YMax() - h;
    // The stored rectangle is the visible part of the text. With `clipping` the text is also cut
    // at the control's own edge, otherwise it may run over it up to the clip.
    const Rect visible = style.clipping ? Intersect(Intersect(t, r), clip) : Intersect(t, clip);
    if (visible.width <= 0 || visible.height <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = ToScreen(visible);
    c.color = shown.color;
    c.text.assign(shown.text);
    // Scaled and rounded to whole pixels: size 13 at scale 1.5 is 19.5 and becomes 20.
    c.fontSize = static_cast<int>(std::lround(static_cast<float>(style.fontSize) * m_scale));
    c.bold = shown.bold;
    c.italic = shown.italic;
    m_draw.commands.push_back(std::move(c));
}

void Gui::AddControl(Rect r, const GuiContent& content) {
    const Rect visible = Intersect(r, Clip());
    // A control scrolled or clipped out of sight is not listed, and a partly hidden one is listed
    // with its visible part, so a tap at the recorded place lands on it.
    if (visible.width <= 0 || visible.height <= 0) return;
    DrawControl c;
    if (content.text.empty()) c.text = content.tooltip;
    else c.text.assign(Parse(content.text, m_skin.label).text);
    c.rect = ToScreen(visible);
    m_draw.controls.push_back(std::move(c));
}

bool Gui::Clicked(Rect r) {
    ClaimPress(r);
    // A click needs the press to have begun and the release to happen in the same rectangle. A
    // press and release that arrive in one pass count too.
    return m_pointer.up && Hover(r) && PressedIn(r);
}

void Gui::Label(const GuiContent& content, const GuiStyle* style, float width, float height) {
    const GuiStyle& st = style ? *style : m_skin.label;
    const Rect r = Place(content, st, width, height);
    DrawBackground(r, st, false);
    DrawContent(r, content, st);
}

void Gui::Label(Rect rect, const GuiContent& content, const GuiStyle* style) {
    const GuiStyle& st = style ? *style : m_skin.label;
    const Rect r{Top().origin.x + rect.x, Top().origin.y + rect.y, rect.width, rect.height};
    DrawBackground(r, st, false);
    DrawContent(r, content, st);
}

void Gui::Box(const GuiContent& content, const GuiStyle* style, float width, float height) { Label(content, style ? style : &m_skin.box, width, height); }

void Gui::Box(Rect rect, const GuiContent& content, const GuiStyle* style) { Label(rect, content, style ? style : &m_skin.box); }

bool Gui::Button(const GuiContent& content, const GuiStyle* style, float width, float height) {
    const GuiStyle& st = style ? *style : m_skin.button;
    const Rect r = Place(content, st, width, height);
    const bool clicked = Clicked(r);
    // The pressed look depends on where the press began, so it stays when the pointer slides off,
    // although a release out there is no click.
    DrawBackground(r, st, m_pointer.held && PressedIn(r));
    DrawContent(r, content, st);
    AddControl(r, content);
    return clicked;
}

bool Gui::Button(Rect rect, const GuiContent& content, const GuiStyle* style) {
    const GuiStyle& st = style ? *style : m_skin.button;
    const Rect r{Top().origin.x + rect.x, Top().origin.y + rect.y, rect.width, rect.height};
    const bool clicked = Clicked(r);
    DrawBackground(r, st, m_pointer.held && PressedIn(r));
    DrawContent(r, content, st);
    AddControl(r, content);
    return clicked;
}

bool Gui::RepeatButton(const GuiContent& content, const GuiStyle* style, float width, float height) {
    const GuiStyle& st = style ? *style : m_skin.button;
    const Rect r = Place(content, st, width, height);
    ClaimPress(r);
    // Unlike Button, this is true in every pass while held, and stops when the pointer leaves the
    // button.
    const bool held = m_pointer.held && PressedIn(r) && Hover(r);
    DrawBackground(r, st, held);
    DrawContent(r, content, st);
    AddControl(r, content);
    return held;
}

bool Gui::Toggle(bool value, const GuiContent& content, const GuiStyle* style, float width, float height) {
    const GuiStyle& st = style ? *style : m_skin.toggle;
    const Rect r = Place(content, st, width, height);
    const bool clicked = Clicked(r);
    // Draws the value passed in, so a click shows its new state in the next pass, once the caller
    // has stored the result.
    DrawBackground(r, st, value);
    DrawContent(r, content, st);
    AddControl(r, content);
    return clicked ? !value : value;
}

int Gui::Toolbar(int selected, const std::vector<std::string>& texts, float height, float maxWidth, const GuiStyle* style) {
    if (texts.empty()) return selected;
    const GuiStyle& st = style ? *style : m_skin.toolbarButton;
    const Group& g = Top();
    const GuiOffset pad = g.style ? g.style->padding : GuiOffset{};
    float width = g.rect.width - pad.left - pad.right;
    if (maxWidth > 0) width = std::min(width, maxWidth);
    const Rect row = GetRect(width, height);
    // The row is placed as one rectangle and split evenly: 300 units for 3 texts give 100 each.
    // The gap between layout entries does not apply between the buttons.
    const float each = row.width / static_cast<float>(texts.size());
    int result = selected;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Rect r{row.x + each * static_cast<float>(i), row.y, each, row.height};
        if (Clicked(r)) result = static_cast<int>(i);
        DrawBackground(r, st, static_cast<int>(i) == selected);
        DrawContent(r, texts[i], st);
        AddControl(r, texts[i]);
    }
    return result;
}

int Gui::SelectionGrid(int selected, const std::vector<std::string>& texts, int perRow, const GuiStyle* style, float height) {
    if (texts.empty() || perRow <= 0) return selected;
    const GuiStyle& st = style ? *style : m_skin.toggle;
    const float rowH = height > 0 ? height : CalcSize(GuiContent("X"), st).y;
    // Division rounded up: 7 texts at 3 per row give (7 + 2) / 3 = 3 rows. Index 5 then falls in
    // column 2 of row 1.
    const int rows = (static_cast<int>(texts.size()) + perRow - 1) / perRow;
    const Rect all = GetRect(0, rowH * static_cast<float>(rows));
    const float each = all.width / static_cast<float>(perRow);
    int result = selected;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int c = static_cast<int>(i) % perRow, rw = static_cast<int>(i) / perRow;
        const Rect r{all.x + each * static_cast<float>(c), all.y + rowH * static_cast<float>(rw), each, rowH};
        if (Clicked(r)) result = static_cast<int>(i);
        DrawBackground(r, st, static_cast<int>(i) == selected);
        DrawContent(r, texts[i], st);
        AddControl(r, texts[i]);
    }
    return result;
}

float Gui::HorizontalSlider(float value, float min, float max, float width, float height) {
    const GuiStyle& st = m_skin.horizontalSlider;
    const Rect r = GetRect(width != 0 ? width : -1, height > 0 ? height : std::max(st.fixedHeight, 12.0f));
    ClaimPress(r);
    if (!std::isfinite(value)) value = min;
    // Hover is not required, so a drag that started on the slider goes on when the pointer leaves
    // it, and the value stops at the ends.
    if (m_pointer.held && PressedIn(r) && r.width > 0 && max > min) {
        const float at = m_pointer.position.x / m_scale;
        // With the slider at x = 100 and width 200, a pointer at 150 gives 0.25, which is 2.5 in a
        // range from 0 to 10.
        value = min + std::clamp((at - r.x) / r.width, 0.0f, 1.0f) * (max - min);
    }
    DrawBackground(r, st, false);
    // An empty or reversed range puts the thumb at the start rather than dividing by zero. Only
    // the thumb is clamped: a value out of range is returned unchanged while nobody drags.
    const float t = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
    const float thumb = std::min(r.width, r.height);
    DrawBackground({r.x + (r.width - thumb) * t, r.y, thumb, r.height}, m_skin.horizontalSliderThumb, false);
    AddControl(r, GuiContent("", "", "slider"));
    return value;
}

// ---- Measuring -----------------------------------------------------------------------------

Vector2 Gui::CalcSize(const GuiContent& content, const GuiStyle& style) {
    const Shown shown = Parse(content.text, style);
    const int lines = 1 + static_cast<int>(std::count(shown.text.begin(), shown.text.end(), '\n'));
    float w = LineWidth(shown.text, style.fontSize);
    float h = TextGenerator::LineHeight(style.fontSize, 1) * static_cast<float>(lines);
    if (!content.image.empty()) {
        const float side = std::max(h, static_cast<float>(style.fontSize));
        w += side + (shown.text.empty() ? 0 : 2);
        h = std::max(h, side);
    }
    return {w + style.padding.left + style.padding.right, h + style.padding.top + style.padding.bottom};
}

// `width` is the outer width; the padding comes off before wrapping and its vertical part is added
// back to the result.
float Gui::CalcHeight(const GuiContent& content, const GuiStyle& style, float width) {
    const Shown shown = Parse(content.text, style);
    const float inner = width - style.padding.left - style.padding.right;
    const int lines = WrappedLines(shown.text, style.fontSize, inner);
    return TextGenerator::LineHeight(style.fontSize, 1) * static_cast<float>(lines) + style.padding.top + style.padding.bottom;
}

} // namespace engine::imgui
