/*
 * Cuts names out of path strings by looking for separators and dots, without touching the file
 * system. The functions keep no state and do not call each other. The getters return an empty
 * string when no fitting part exists, while RemoveExName returns the path unchanged.
 */
#include "framework/data/FilePathHelper.h"

#include <algorithm>

namespace GameFramework {

namespace {
constexpr std::string_view Separators = "/\\";
} // namespace

std::string FilePathHelper::GetExName(std::string_view path) {
    const std::size_t separator = path.find_last_of(Separators);
    // A separator is required: "dir/a.txt" gives "txt", but a bare "a.txt" gives nothing.
    if (separator == std::string_view::npos) return {};
    const std::string_view component = path.substr(separator + 1);
    const std::size_t dot = component.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == component.size()) return {};
    return std::string(component.substr(dot + 1));
}

std::string FilePathHelper::GetFileName(std::string_view path) {
    const std::size_t back = path.rfind('\\');
    const std::size_t slash = path.rfind('/');
    if (back == std::string_view::npos && slash == std::string_view::npos) return {};
    if (path.find_last_of(Separators) + 1 == path.size()) return {};
    std::size_t start = 0;
    if (back != std::string_view::npos && slash != std::string_view::npos) start = std::min(back, slash);
    else start = back != std::string_view::npos ? back : slash;
    return std::string(path.substr(start + 1));
}

std::string FilePathHelper::GetPackName(std::string_view path) {
    const std::size_t back = path.rfind('\\');
    const std::string_view rest = back == std::string_view::npos ? path : path.substr(back + 1);
    if (rest.find('.') != std::string_view::npos) return {};
    return std::string(rest);
}

std::string FilePathHelper::GetTableName(std::string_view path) {
    // Tries each backslash in turn until a non-empty name runs up to a dot: "x\y\Items.csv" skips
    // "y" and gives "Items".
    for (std::size_t back = path.find('\\'); back != std::string_view::npos; back = path.find('\\', back + 1)) {
        const std::size_t end = path.find_first_of("\\.", back + 1);
        if (end != std::string_view::npos && path[end] == '.' && end > back + 1)
            return std::string(path.substr(back + 1, end - back - 1));
    }
    return {};
}

std::string FilePathHelper::RemoveExName(std::string_view path) {
    // Searching from index 1 keeps a leading dot: ".cfg.txt" gives ".cfg", and "a.b.c" gives "a".
    const std::size_t dot = path.find('.', 1);
    if (path.empty() || dot == std::string_view::npos) return std::string(path);
    return std::string(path.substr(0, dot));
}

} // namespace GameFramework
