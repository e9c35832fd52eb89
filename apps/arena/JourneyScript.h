#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Arena {

/// One step of a journey script, as written on its line.
struct JourneyStep {
    enum class Kind { Wait, Gone, Tap, Drag, ExpectScreen, ExpectText, ExpectSlot, ExpectLog, ExpectPref, ExpectTurn, ExpectPlace, ExpectEvent, ExpectShown, ExpectHidden, ExpectSprite, ExpectFile, Device, Advance, Away, Restart, Play, GuiTap, GuiDrag, ExpectGui, ExpectNoGui, GuiGate, GmTap, GmType, ExpectGm, ExpectNoGm };

    Kind kind = Kind::Wait;
    int line = 0;             ///< 1-based line of the script
    std::string text;         ///< the line as written, without comment and outer blanks (a long one cut short)
    std::string screen;       ///< screen class (wait, gone, tap, drag, expect screen/text)
    std::string path;         ///< element path inside the screen's template (tap, drag, expect text),
                              ///< a scene object's path from its root object (expect turn), or a
                              ///< file's path inside the data folder (expect file)
    std::string slot;         ///< "IntSaved.Gold" (expect slot), the user-data key (expect pref)
    std::string value;        ///< expected text, slot value, log text, play mode, GUI text, sprite
                              ///< name (expect sprite), or "present"/"absent" (expect file)
    std::vector<std::string> words;  ///< device: the words after "device"; expect event: its KEY=VALUE fields
    float seconds = 0;        ///< time-out (wait, gone), duration (drag, advance, away)
    float dx = 0, dy = 0;     ///< drag offset in screen pixels
    float degrees = 0;        ///< turn about the up axis (expect turn)
    float x = 0, y = 0;       ///< anchored position of a UI element (expect place)
};

/// A parsed script, or the first error with its line.
struct JourneyParse {
    std::vector<JourneyStep> steps;
    int errorLine = 0;
    std::string error;  ///< empty when the script is whole
    bool Ok() const { return error.empty(); }
};

/// Reads a journey script: one step a line, "#" starts a comment, texts in double quotes.
/// `isScreen` answers whether a screen class exists, `isSlot` whether a slot of the saved record
/// does ("IntSaved.Gold"); null accepts every name.
JourneyParse ParseJourney(std::string_view text, const std::function<bool(const std::string&)>& isScreen = {},
                          const std::function<bool(const std::string&)>& isSlot = {});

/// Default time-out of wait and gone, in seconds of game time.
inline constexpr float kJourneyWaitSeconds = 30.0f;
/// The longest each timed step may last (seconds of game time; away moves the device clock).
inline constexpr float kJourneyMaxWaitSeconds = 600.0f;
inline constexpr float kJourneyMaxDragSeconds = 60.0f;
inline constexpr float kJourneyMaxAdvanceSeconds = 600.0f;
inline constexpr float kJourneyMaxAwaySeconds = 31536000.0f;  ///< one year

} // namespace Arena
