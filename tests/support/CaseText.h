#pragma once
// The text of a test case, made when the case runs rather than when the cases are registered:
// a program then carries only the texts of the cases it runs (a large text is copied several
// times while cases are registered, in every process of the program).

#include <cstddef>
#include <string>
#include <utility>

namespace testsupport {

/// `head`, then `count` times `fill`, then `tail`.
struct CaseText {
    CaseText(const char* text) : head(text) {}
    CaseText(std::string text) : head(std::move(text)) {}
    CaseText(std::string before, std::size_t times, char with, std::string after = {})
        : head(std::move(before)), count(times), fill(with), tail(std::move(after)) {}

    std::string Make() const {
        std::string text;
        text.reserve(head.size() + count + tail.size());
        text.append(head).append(count, fill).append(tail);
        return text;
    }

    std::string head;
    std::size_t count = 0;
    char fill = ' ';
    std::string tail;
};

} // namespace testsupport
