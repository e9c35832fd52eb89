#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace GameFramework {

/// The framework JSON reader's position in a text: takes one character at a time, skipping
/// carriage returns and line feeds (and spaces when asked for the next significant character).
class JsonHelper {
public:
    explicit JsonHelper(std::string text) : m_text(std::move(text)) {}

    /// A reader at the start of `text`, unchanged (line breaks are skipped, not removed).
    static JsonHelper GetJsonData(std::string text) { return JsonHelper(std::move(text)); }

    /// Takes the next character; returns it, or the empty text at the end.
    std::string_view NextChar() {
        while (m_position < m_text.size() && (m_text[m_position] == '\r' || m_text[m_position] == '\n')) ++m_position;
        if (m_position >= m_text.size()) {
            m_current = End;
            return {};
        }
        m_current = m_position++;
        return std::string_view(m_text).substr(m_current, 1);
    }
    /// Takes the next character that is not a space or a line break (tabs are not skipped).
    std::string_view NextSignificantChar() {
        while (m_position < m_text.size() &&
               (m_text[m_position] == ' ' || m_text[m_position] == '\r' || m_text[m_position] == '\n'))
            ++m_position;
        return NextChar();
    }

    /// The current character, or the empty text once the end is reached.
    std::string_view Current() const { return AtEnd() ? std::string_view{} : std::string_view(m_text).substr(m_current, 1); }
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
    const std::string& Text() const { return m_text; }

private:
    // Before the first take there is no current character either.
    static constexpr std::size_t End = static_cast<std::size_t>(-1);

    std::string m_text;
    std::size_t m_position = 0;
    std::size_t m_current = End;
};

} // namespace GameFramework
