#include "framework/net/transfer/SecretMask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace GameFramework {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void Mask(nlohmann::ordered_json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (SecretMask::IsSecretName(it.key())) it.value() = "***";
            else Mask(it.value());
        }
    } else if (node.is_array()) {
        for (auto& element : node) Mask(element);
    }
}

} // namespace

bool SecretMask::IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kMarks = {"password", "passwd", "pwd", "token", "secret", "authorization", "cookie"};
    const std::string lower = Lower(name);
    return std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

std::string SecretMask::MaskJson(std::string_view json) {
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(json, nullptr, false);
    if (root.is_discarded()) return "<" + std::to_string(json.size()) + " bytes, not JSON>";
    Mask(root);
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace GameFramework
