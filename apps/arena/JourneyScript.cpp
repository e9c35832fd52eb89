/*
 * Turns the text of a journey script into a list of steps, or into one error with its line number.
 * ParseJourney cuts the text into lines, SplitWords breaks each line into words, and a LineParser
 * made for that line fills one JourneyStep from them. Errors travel as plain strings, where an
 * empty string means success, so each check can hand its message straight up to ParseJourney. The
 * first error ends the parse and drops the steps gathered so far, so a caller gets a whole script
 * or none of it. Names of screens and slots are checked through two callbacks, which keeps the
 * parser apart from the running game.
 */
#include "apps/arena/JourneyScript.h"

#include "engine/log/TextExcerpt.h"
#include "platform/android/AndroidApp.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Arena {

namespace {

/// A word of the script as an error line shows it: short, with control bytes escaped.
std::string Quote(const std::string& word) { return "'" + engine::TextExcerpt(word) + "'"; }

// The quoted flag outlives the quotes themselves, because later checks depend on it: an unquoted
// none after 'expect gui' is a keyword, while "none" in quotes is a text to look for.
struct Word {
    std::string text;
    bool quoted = false;
};

/// Splits a line into words; a quoted text is one word. Sets `error` on a missing quote.
std::vector<Word> SplitWords(std::string_view line, std::string& error) {
    std::vector<Word> words;
    // One index walks the line, and each branch below must move it forward or leave the loop,
    // otherwise the scan would never end.
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so a script with CRLF line ends gives the same
        // words as one with plain newlines.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // This is reached only between words, so a # inside quotes stays part of its text. An
        // unquoted word also stops at #, so tap#x gives the single word tap.
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    w.text += line[i++];
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += q;
                }
            }
            // The line ended inside the quotes. The empty list returned here looks the same as
            // that of a blank line, so the caller has to look at the error as well as at the
            // words.
            if (!closed) {
                error = "missing closing quote";
                return {};
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') w.text += line[i++];
        }
        // An empty pair of quotes is pushed too, as a word with empty text, so "" counts as an
        // argument.
        words.push_back(std::move(w));
    }
    return words;
}

// Reads a duration: the whole word must be a finite number of zero or more. from_chars stops at
// the first character it can't use, so 2s leaves ptr short of end and is refused. It also accepts
// inf and nan, which is why isfinite is asked. It doesn't depend on the locale, so the decimal
// sign is always a point.
bool ParseSeconds(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

// The same strict reading as ParseSeconds but with negative numbers allowed, as offsets, angles
// and positions need: -40.5 passes, 40px does not. A leading plus sign is refused, since
// from_chars doesn't take one.
bool ParseOffset(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Compares exactly, so case matters: Success does not match success.
bool OneOf(const std::string& w, std::initializer_list<const char*> options) {
    for (const char* o : options)
        if (w == o) return true;
    return false;
}

// Parses the words of a single line. The word list must not be empty, since Parse reads the first
// word without asking; ParseJourney skips blank lines before it gets here.
class LineParser {
public:
    // The words are owned, but the two callbacks are kept by reference and must outlive the
    // parser. That holds in ParseJourney, where they are its own parameters.
    LineParser(std::vector<Word> words, const std::function<bool(const std::string&)>& isScreen,
               const std::function<bool(const std::string&)>& isSlot)
        : m_words(std::move(words)), m_isScreen(isScreen), m_isSlot(isSlot) {}

    /// The step, or an error text.
    std::string Parse(JourneyStep& step) {
        // Each branch sets the kind first, then checks the word count, and only then reads words
        // by index. Keep that order, because Count is what makes the later indexes valid. When an
        // error comes back the step may be half filled and has to be thrown away.
        const std::string verb = m_words[0].text;
        if (m_words[0].quoted) return "a step starts with its name, not a quoted text";
        using K = JourneyStep::Kind;
        if (verb == "wait" || verb == "gone") {
            step.kind = verb == "wait" ? K::Wait : K::Gone;
            // The default time is stored before the optional third word is looked at, so a 'wait'
            // with just a screen keeps it, and a given number overwrites it.
            step.seconds = kJourneyWaitSeconds;
            if (auto e = Count(2, 3); !e.empty()) return e;
            if (auto e = Screen(1, step.screen); !e.empty()) return e;
            if (m_words.size() == 3) {
                // Zero passes ParseSeconds but is refused here, since a wait needs some time to
                // run. The other timed steps accept zero.
                if (!ParseSeconds(m_words[2].text, step.seconds) || step.seconds <= 0)
                    return "malformed number of seconds " + Quote(m_words[2].text);
                return Bounded(verb, step.seconds, kJourneyMaxWaitSeconds);
            }
            return {};
        }
        if (verb == "tap") {
            step.kind = K::Tap;
            if (auto e = Count(3, 3); !e.empty()) return e;
            if (auto e = Screen(1, step.screen); !e.empty()) return e;
            step.path = m_words[2].text;
            return {};
        }
        if (verb == "drag") {
            step.kind = K::Drag;
            if (auto e = Count(6, 6); !e.empty()) return e;
            if (auto e = Screen(1, step.screen); !e.empty()) return e;
            step.path = m_words[2].text;
            if (!ParseOffset(m_words[3].text, step.dx)) return "malformed number " + Quote(m_words[3].text);
            if (!ParseOffset(m_words[4].text, step.dy)) return "malformed number " + Quote(m_words[4].text);
            if (!ParseSeconds(m_words[5].text, step.seconds)) return "malformed number of seconds " + Quote(m_words[5].text);
            return Bounded(verb, step.seconds, kJourneyMaxDragSeconds);
        }
        if (verb == "expect") return ParseExpect(step);
        if (verb == "gui") return ParseGui(step);
        if (verb == "gm") return ParseGm(step);
        if (verb == "device") return ParseDevice(step);
        // Both steps take one duration and differ in kind and upper limit. Bounded is given the
        // verb so that its message names the step actually written.
        if (verb == "advance" || verb == "away") {
            step.kind = verb == "advance" ? K::Advance : K::Away;
            if (auto e = Count(2, 2); !e.empty()) return e;
            if (!ParseSeconds(m_words[1].text, step.seconds)) return "malformed number of seconds " + Quote(m_words[1].text);
            return Bounded(verb, step.seconds, verb == "advance" ? kJourneyMaxAdvanceSeconds : kJourneyMaxAwaySeconds);
        }
        if (verb == "restart") {
            step.kind = K::Restart;
            // "restart fresh": the same phone on an emptied data folder.
            if (m_words.size() == 2 && m_words[1].text == "fresh") {
                step.value = "fresh";
                return {};
            }
            return Count(1, 1);
        }
        if (verb == "play") {
            step.kind = K::Play;
            if (auto e = Count(2, 2); !e.empty()) return e;
            step.value = m_words[1].text;
            if (!OneOf(step.value, {"bot", "win", "lose"})) return "play needs bot, win or lose, got " + Quote(step.value);
            return {};
        }
        return "unknown step " + Quote(verb);
    }

private:
    // Checks the upper limit only, and the limit itself is allowed. ParseSeconds has already
    // refused negative and non-finite values. snprintf cuts the message at the buffer size, so a
    // longer verb could not overrun it.
    static std::string Bounded(const std::string& verb, float seconds, float most) {
        if (seconds <= most) return {};
        char buf[96];
        std::snprintf(buf, sizeof buf, "%g s is too long: '%s' lasts at most %g s", seconds, verb.c_str(), most);
        return buf;
    }

    // The limits include the step's own name, so a step with two arguments asks for Count(3, 3).
    // In the second message m_words[max] is the first surplus word: with max 3, a four-word line
    // is reported from its fourth word, index 3.
    std::string Count(size_t min, size_t max) const {
        if (m_words.size() < min) return Quote(m_words[0].text) + " needs more words";
        if (m_words.size() > max) return Quote(m_words[0].text) + " has too many words (from " + Quote(m_words[max].text) + ")";
        return {};
    }

    // The caller must have checked the count, as the index is used directly. An empty callback
    // turns the name check off, so a script can be parsed where no list of screens is at hand.
    std::string Screen(size_t index, std::string& out) const {
        out = m_words[index].text;
        if (m_isScreen && !m_isScreen(out)) return "no screen named " + Quote(out);
        return {};
    }

    // Word 0 is 'expect' and word 1 says what is expected, so arguments begin at index 2 and the
    // counts below are the number of arguments plus two.
    std::string ParseExpect(JourneyStep& step) {
        using K = JourneyStep::Kind;
        if (m_words.size() < 2) return "'expect' needs screen, text, slot, log, pref or turn, gui or file";
        const std::string what = m_words[1].text;
        if (what == "screen") {
            step.kind = K::ExpectScreen;
            if (auto e = Count(3, 3); !e.empty()) return e;
            return Screen(2, step.screen);
        }
        if (what == "text") {
            step.kind = K::ExpectText;
            if (auto e = Count(5, 5); !e.empty()) return e;
            if (auto e = Screen(2, step.screen); !e.empty()) return e;
            step.path = m_words[3].text;
            // Quotes are required so that a text with blanks or a # arrives as one word and isn't
            // cut short.
            if (!m_words[4].quoted) return "the expected text goes in double quotes";
            step.value = m_words[4].text;
            return {};
        }
        if (what == "slot") {
            step.kind = K::ExpectSlot;
            if (auto e = Count(4, 4); !e.empty()) return e;
            step.slot = m_words[2].text;
            step.value = m_words[3].text;
            // The slot's type is what stands before the first dot. For IntSaved.COINS the dot is
            // at 8 and kind is IntSaved. Without a dot, substr returns the whole word, and the
            // npos test below refuses it; IntSaved. with nothing after the dot is refused by the
            // size test.
            const auto dot = step.slot.find('.');
            const std::string kind = step.slot.substr(0, dot);
            if (dot == std::string::npos || dot + 1 == step.slot.size() ||
                !OneOf(kind, {"StringSaved", "IntSaved", "FlotSaved", "BoolSaved"}))
                return "a slot is StringSaved.NAME, IntSaved.NAME, FlotSaved.NAME or BoolSaved.NAME, got " + Quote(step.slot);
            if (m_isSlot && !m_isSlot(step.slot)) return "no slot named " + Quote(step.slot);
            if (kind == "StringSaved" && !m_words[3].quoted) return "a string slot's value goes in double quotes";
            if (kind == "BoolSaved" && !OneOf(step.value, {"true", "false"})) return "a flag slot is true or false, got " + Quote(step.value);
            // The number is parsed only to prove the text is well formed; the step keeps the text
            // itself. 12 passes, while 12.5 stops at the point and is refused, as is a value too
            // large for long long.
            if (kind == "IntSaved") {
                long long v = 0;
                const char* end = step.value.data() + step.value.size();
                auto [ptr, ec] = std::from_chars(step.value.data(), end, v);
                if (ec != std::errc() || ptr != end) return "malformed whole number " + Quote(step.value);
            }
            if (kind == "FlotSaved") {
                float v = 0;
                if (!ParseOffset(step.value, v)) return "malformed number " + Quote(step.value);
            }
            return {};
        }
        if (what == "gui") {
            step.kind = K::ExpectGui;
            if (auto e = Count(3, 3); !e.empty()) return e;
            // An unquoted none switches the step to the opposite check, which carries no text. To
            // look for the word none itself, the script writes it in quotes.
            if (!m_words[2].quoted && m_words[2].text == "none") {
                step.kind = K::ExpectNoGui;
                return {};
            }
            if (!m_words[2].quoted) return "the expected GUI text goes in double quotes";
            step.value = m_words[2].text;
            return {};
        }
        if (what == "gm") {
            step.kind = K::ExpectGm;
            if (auto e = Count(3, 3); !e.empty()) return e;
            // Works as for 'expect gui': the bare keyword asks for nothing to be there, the quoted
            // form is a text.
            if (!m_words[2].quoted && m_words[2].text == "none") {
                step.kind = K::ExpectNoGm;
                return {};
            }
            if (!m_words[2].quoted) return "the expected GM text goes in double quotes";
            step.value = m_words[2].text;
            return {};
        }
        if (what == "log") {
            step.kind = K::ExpectLog;
            if (auto e = Count(3, 3); !e.empty()) return e;
            if (!m_words[2].quoted) return "the expected log text goes in double quotes";
            step.value = m_words[2].text;
            return {};
        }
        // Name and value are taken as written, with no quotes demanded and no lookup, so a
        // misspelt name is not caught at parse time.
        if (what == "pref") {
            step.kind = K::ExpectPref;
            if (auto e = Count(4, 4); !e.empty()) return e;
            step.slot = m_words[2].text;
            step.value = m_words[3].text;
            return {};
        }
        // Names a path but no screen, unlike the other checks on elements, so no screen name is
        // checked. The angle may be negative.
        if (what == "turn") {
            step.kind = K::ExpectTurn;
            if (auto e = Count(4, 4); !e.empty()) return e;
            step.path = m_words[2].text;
            if (!ParseOffset(m_words[3].text, step.degrees)) return "malformed number " + Quote(m_words[3].text);
            return {};
        }
        // The two numbers go to x and y, not to dx and dy, which hold the offsets of a drag.
        if (what == "place") {
            step.kind = K::ExpectPlace;
            if (auto e = Count(6, 6); !e.empty()) return e;
            if (auto e = Screen(2, step.screen); !e.empty()) return e;
            step.path = m_words[3].text;
            if (!ParseOffset(m_words[4].text, step.x)) return "malformed number " + Quote(m_words[4].text);
            if (!ParseOffset(m_words[5].text, step.y)) return "malformed number " + Quote(m_words[5].text);
            return {};
        }
        if (what == "shown" || what == "hidden") {
            step.kind = what == "shown" ? K::ExpectShown : K::ExpectHidden;
            if (auto e = Count(4, 4); !e.empty()) return e;
            if (auto e = Screen(2, step.screen); !e.empty()) return e;
            step.path = m_words[3].text;
            return {};
        }
        if (what == "sprite") {
            step.kind = K::ExpectSprite;
            if (auto e = Count(5, 5); !e.empty()) return e;
            if (auto e = Screen(2, step.screen); !e.empty()) return e;
            step.path = m_words[3].text;
            step.value = m_words[4].text;
            return {};
        }
        if (what == "event") {
            step.kind = K::ExpectEvent;
            if (m_words.size() < 3) return "'expect event' needs an event id";
            step.value = m_words[2].text;
            // Takes any number of fields, including none. Each needs an = somewhere, and is stored
            // unsplit. A field whose value has blanks can be quoted as a whole, as in "KEY=two
            // words".
            for (std::size_t i = 3; i < m_words.size(); ++i) {
                if (m_words[i].text.find('=') == std::string::npos) return "an event field is KEY=VALUE, got " + Quote(m_words[i].text);
                step.words.push_back(m_words[i].text);
            }
            return {};
        }
        if (what == "file") {
            step.kind = K::ExpectFile;
            if (auto e = Count(4, 4); !e.empty()) return e;
            // The path is judged by its text alone, without touching the disk. a/../b and a/.. are
            // refused even though they would stay inside, while a name such as a..b passes, since
            // .. counts only as a whole path part.
            step.path = m_words[2].text;
            step.value = m_words[3].text;
            if (!OneOf(step.value, {"present", "absent"})) return "expect file needs present or absent, got " + Quote(step.value);
            // Only files of the data folder: no way out of it.
            if (step.path.empty() || step.path.front() == '/' || step.path.find('\\') != std::string::npos ||
                step.path == ".." || step.path.starts_with("../") || step.path.find("/../") != std::string::npos ||
                step.path.ends_with("/.."))
                return "a file's path is relative to the data folder and stays inside it, got " + Quote(step.path);
            return {};
        }
        return "'expect' needs screen, text, slot, log, pref, turn, place, shown, hidden, sprite, event or file, got " + Quote(what);
    }

    /// "gm tap TEXT" (a finger on the GM menu's control showing TEXT) or "gm type TEXT" (the
    /// menu's text input takes TEXT, as from the keyboard).
    std::string ParseGm(JourneyStep& step) {
        if (m_words.size() < 2) return "'gm' needs tap or type";
        const std::string what = m_words[1].text;
        if (what != "tap" && what != "type") return "'gm' needs tap or type, got " + Quote(what);
        step.kind = what == "tap" ? JourneyStep::Kind::GmTap : JourneyStep::Kind::GmType;
        if (auto e = Count(3, 3); !e.empty()) return e;
        // The quotes may be empty, so an empty text is accepted here for both tap and type.
        if (!m_words[2].quoted) return "the GM text goes in double quotes";
        step.value = m_words[2].text;
        return {};
    }

    /// "gui tap TEXT", "gui drag TEXT DX DY" (a finger on what shows TEXT) or "gui gate" (the testers' edge taps).
    std::string ParseGui(JourneyStep& step) {
        if (m_words.size() < 2) return "'gui' needs tap, drag or gate";
        const std::string what = m_words[1].text;
        if (what == "gate") {
            step.kind = JourneyStep::Kind::GuiGate;
            // The gate takes no arguments, so the result of the count check is the result of the
            // whole parse.
            return Count(2, 2);
        }
        if (what == "drag") {
            step.kind = JourneyStep::Kind::GuiDrag;
            if (auto e = Count(5, 5); !e.empty()) return e;
            if (!m_words[2].quoted) return "the GUI text to drag goes in double quotes";
            step.value = m_words[2].text;
            if (!ParseOffset(m_words[3].text, step.dx)) return "malformed number '" + m_words[3].text + "'";
            if (!ParseOffset(m_words[4].text, step.dy)) return "malformed number '" + m_words[4].text + "'";
            return {};
        }
        if (what != "tap") return "'gui' needs tap, drag or gate, got '" + what + "'";
        step.kind = JourneyStep::Kind::GuiTap;
        if (auto e = Count(3, 3); !e.empty()) return e;
        if (!m_words[2].quoted) return "the GUI text to tap goes in double quotes";
        step.value = m_words[2].text;
        return {};
    }

    std::string ParseDevice(JourneyStep& step) {
        step.kind = JourneyStep::Kind::Device;
        if (m_words.size() < 2) return "'device' needs video, interstitial, purchase, refund, fixorder, answer, online, reachable or fact";
        // The words after 'device' are copied before they are checked, so words[0] is the kind of
        // answer and its arguments follow. If a check below fails, ParseJourney drops the step
        // along with them. The quoted flag is not copied, so anything that depends on quotes must
        // be checked here.
        for (size_t i = 1; i < m_words.size(); ++i) step.words.push_back(m_words[i].text);
        const std::string what = m_words[1].text;
        if (what == "video") {
            if (auto e = Count(3, 3); !e.empty()) return e;
            if (!OneOf(m_words[2].text, {"success", "fail", "notready"})) return "device video needs success, fail or notready";
            return {};
        }
        if (what == "interstitial") {
            if (auto e = Count(3, 3); !e.empty()) return e;
            if (!OneOf(m_words[2].text, {"success", "fail"})) return "device interstitial needs success or fail";
            return {};
        }
        if (what == "purchase") {
            if (auto e = Count(4, 4); !e.empty()) return e;
            if (!OneOf(m_words[3].text, {"success", "fail", "cancel"})) return "device purchase needs success, fail or cancel";
            return {};
        }
        if (what == "answer") {
            if (auto e = Count(4, 4); !e.empty()) return e;
            // The list of answer names belongs to AndroidApp, so a name it doesn't know fails
            // while the script is parsed and not in the middle of a run.
            if (!platform::android::AndroidApp::IsAnswer(m_words[2].text)) return "the phone sends no answer named " + Quote(m_words[2].text);
            if (!m_words[3].quoted) return "the answer's text goes in double quotes";
            return {};
        }
        // For these four only the number of words is checked; what the arguments say is passed on
        // unchecked.
        if (what == "refund" || what == "fixorder") return Count(3, 3);
        if (what == "online" || what == "fact") return Count(4, 4);
        if (what == "reachable") {
            if (auto e = Count(3, 3); !e.empty()) return e;
            if (!OneOf(m_words[2].text, {"true", "false"})) return "device reachable needs true or false";
            return {};
        }
        return "unknown device answer " + Quote(what);
    }

    std::vector<Word> m_words;
    // References to the caller's callbacks, not copies. Either function may be empty, which skips
    // its check.
    const std::function<bool(const std::string&)>& m_isScreen;
    const std::function<bool(const std::string&)>& m_isSlot;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

} // namespace

JourneyParse ParseJourney(std::string_view text, const std::function<bool(const std::string&)>& isScreen,
                          const std::function<bool(const std::string&)>& isSlot) {
    JourneyParse out;
    int lineNo = 0;
    size_t start = 0;
    // The test is <= so that an empty text, or the empty rest after a final newline, still makes
    // one last pass; find and substr both accept a start equal to the size. That pass finds no
    // words and leaves through the break below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        // Counted before blank lines are skipped, so the number matches what an editor shows,
        // starting at 1.
        ++lineNo;
        start = end + 1;
        std::string error;
        std::vector<Word> words = SplitWords(line, error);
        // Blank lines and lines with only a comment end up here. The error is tested first,
        // because a missing quote also yields no words.
        if (error.empty() && words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        JourneyStep step;
        step.line = lineNo;
        if (error.empty()) {
            LineParser parser(std::move(words), isScreen, isSlot);
            error = parser.Parse(step);
        }
        if (!error.empty()) {
            // Steps parsed before the bad line are dropped, so a broken script cannot be run
            // halfway.
            out.steps.clear();
            out.errorLine = lineNo;
            out.error = std::move(error);
            return out;
        }
        std::string_view shown = line;
        // The comment is not part of the step's own text.
        bool quoted = false;
        // SplitWords returns words, not the place where the comment began, so the line is scanned
        // again for the first # outside quotes. From the line expect text Main A "#1" # first, the
        // part kept is expect text Main A "#1". An escaped quote does not switch the state.
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == '"' && (i == 0 || shown[i - 1] != '\\')) quoted = !quoted;
            if (shown[i] == '#' && !quoted) {
                shown = shown.substr(0, i);
                break;
            }
        }
        // Trimmed after the comment is cut, which also removes the blanks that stood before the #.
        // This text is for display; the step's fields come from the parsed words.
        step.text = engine::TextExcerpt(Trim(shown), 160);
        out.steps.push_back(std::move(step));
        // The last line has no newline after it, so reaching the end of the text here finishes the
        // loop.
        if (end == text.size()) break;
    }
    return out;
}

} // namespace Arena
