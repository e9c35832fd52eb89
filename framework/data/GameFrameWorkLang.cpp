#include "framework/data/GameFrameWorkLang.h"

namespace GameFramework {

std::string GameFrameWorkLang::Get(std::string_view key) {
    std::string text;
    text.reserve(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        } else {
            text.push_back(key[i]);
        }
    }
    return text;
}

} // namespace GameFramework
