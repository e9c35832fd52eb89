#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace GameFramework {

/// The framework JSON reader's position in a text: takes one character at a time, skipping
/// carriage returns and line feeds (and spaces when asked for the next significant character).
/// It owns its text, or reads one its caller keeps alive (Over).
class JsonHelper {
public:
    explicit JsonHelper(std::string text) : m_owned(std::move(text)), m_text(m_owned) {}
    JsonHelper(JsonHelper&& other) noexcept
        : m_owned(std::move(other.m_owned)),
          m_text(other.m_owns ? std::string_view(m_owned) : other.m_text),
          m_position(other.m_position),
          m_current(other.m_current),
          m_owns(other.m_owns) {}
    JsonHelper(const JsonHelper&) = delete;
    JsonHelper& operator=(const JsonHelper&) = delete;
    JsonHelper& operator=(JsonHelper&&) = delete;

    /// A reader at the start of `text`, unchanged (line breaks are skipped, not removed).
    static JsonHelper GetJsonData(std::string text) { return JsonHelper(std::move(text)); }
    /// A reader of `text` without a copy; the text must outlive the reader.
    static JsonHelper Over(std::string_view text) {
        JsonHelper reader{std::string()};
        reader.m_text = text;
        reader.m_owns = false;
        return reader;
    }

    /// Takes the next character; returns it, or the empty text at the end.
    std::string_view NextChar() {
        while (m_position < m_text.size() && (m_text[m_position] == '\r' || m_text[m_position] == '\n')) ++m_position;
        if (m_position >= m_text.size()) {
            m_current = End;
            return {};
        }
        m_current = m_position++;
        return m_text.substr(m_current, 1);
    }
    /// Takes the next character that is not a space or a line break (tabs are not skipped).
    std::string_view NextSignificantChar() {
        while (m_position < m_text.size() &&
               (m_text[m_position] == ' ' || m_text[m_position] == '\r' || m_text[m_position] == '\n'))
            ++m_position;
        return NextChar();
    }

    /// Takes, in one step, the characters from the next one up to (not including) the first that
    /// is `a`, `b`, `c`, a quote, a backslash or a line break; the last one taken becomes current.
    /// Answers them (empty when the next character already stops the run).
    std::string_view TakeRun(char a, char b = '"', char c = '"') {
        const std::size_t start = m_position;
        std::size_t end = start;
        while (end < m_text.size()) {
            const char ch = m_text[end];
            if (ch == a || ch == b || ch == c || ch == '"' || ch == '\\' || ch == '\r' || ch == '\n') break;
            ++end;
        }
        if (end == start) return {};
        m_current = end - 1;
        m_position = end;
        return m_text.substr(start, end - start);
    }

    /// The current character, or the empty text once the end is reached.
    std::string_view Current() const { return AtEnd() ? std::string_view{} : m_text.substr(m_current, 1); }
    /// The current character's byte; only meaningful when not at the end.
    char CurrentChar() const { return AtEnd() ? '\0' : m_text[m_current]; }
    bool AtEnd() const { return m_current == End; }
    /// Offset of the current character in the text (the text's length at the end).
    std::size_t CurrentIndex() const { return AtEnd() ? m_text.size() : m_current; }

    /// Offset of the next character to take.
    std::size_t Position() const { return m_position; }
    /// Makes `position` the offset of the next character to take.
    void SetPosition(std::size_t position) { m_position = position; }
    std::size_t Length() const { return m_text.size(); }
    std::string_view Text() const { return m_text; }

private:
    // Before the first take there is no current character either.
    static constexpr std::size_t End = static_cast<std::size_t>(-1);

    std::string m_owned;
    std::string_view m_text;
    std::size_t m_position = 0;
    std::size_t m_current = End;
    bool m_owns = true;  ///< m_text views m_owned
};

} // namespace GameFramework
