/*
 * Converts between UTF-8 bytes, code points and UTF-16 units, holding no state. Decode reads one
 * sequence and moves the caller's offset, and ToUtf16 loops over it until the text is used up.
 * IsValid walks the text on its own with the same lead, continuation and range checks, but answers
 * false where Decode would substitute U+FFFD, so a change to one set of rules belongs in both.
 */
#include "framework/data/Utf8.h"

#include <cstdint>

namespace GameFramework {

void Utf8::Append(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // Three-byte form, for example U+20AC: the top four bits give E2, the middle six 82 and
        // the low six AC.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

char32_t Utf8::Decode(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        // Leads C0 and C1 are left out below because they could only start overlong forms of
        // values under 0x80.
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++offset;
        return 0xFFFD;
    }
    // Every failure moves the offset by one byte only, so the bytes after a bad lead are looked at
    // again: a text ending in E2 82 gives two U+FFFD. The step also guarantees that a caller's
    // loop ends.
    if (offset + static_cast<std::size_t>(length) > text.size()) {
        ++offset;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
        if ((c & 0xC0) != 0x80) {
            ++offset;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum catches overlong forms the lead byte cannot reveal: E0 80 80 yields 0, below
    // 0x800, and is refused.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++offset;
        return 0xFFFD;
    }
    offset += static_cast<std::size_t>(length);
    return cp;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            // Surrogate pair, for example U+1F600: less 0x10000 it is 0xF600, whose upper bits
            // 0x3D give D83D and lower ten bits 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char lead = at(i);
        std::size_t more = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80) { ++i; continue; }
        if (lead >= 0xC2 && lead <= 0xDF) { more = 1; cp = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { more = 2; cp = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { more = 3; cp = lead & 0x07; }
        else return false;
        // i + more is the index of the sequence's last byte, so it must lie inside the text before
        // the loop reads it.
        if (i + more >= text.size()) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((at(i + k) & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (at(i + k) & 0x3F);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += more + 1;
    }
    return true;
}

} // namespace GameFramework
