#include "platform/android/DeviceProfile.h"

#include "engine/log/TextExcerpt.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::android {

namespace {

using nlohmann::json;

constexpr std::array kVideoResults{"success", "fail", "notready", "none"};
constexpr std::array kInterstitialResults{"opened", "fail", "notready"};

template <std::size_t N>
bool CheckOutcome(const json& node, const std::array<const char*, N>& allowed, const std::string& where, std::string& error) {
    if (!node.is_object()) {
        error = where + " is not an object";
        return false;
    }
    if (auto it = node.find("result"); it != node.end()) {
        if (!it->is_string() ||
            std::none_of(allowed.begin(), allowed.end(), [&](const char* word) { return it->get<std::string>() == word; })) {
            error = where + ".result is not one of the outcome words";
            return false;
        }
    }
    if (auto it = node.find("delaySeconds"); it != node.end() && (!it->is_number() || it->get<double>() < 0)) {
        error = where + ".delaySeconds is not a number of seconds";
        return false;
    }
    return true;
}

template <std::size_t N>
bool CheckOutcomes(const json& root, const char* single, const char* queue, const std::array<const char*, N>& allowed,
                   std::string& error) {
    if (auto it = root.find(single); it != root.end() && !CheckOutcome(*it, allowed, single, error)) return false;
    if (auto it = root.find(queue); it != root.end()) {
        if (!it->is_array()) {
            error = std::string(queue) + " is not a list";
            return false;
        }
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!CheckOutcome((*it)[i], allowed, std::string(queue) + "[" + std::to_string(i) + "]", error)) return false;
    }
    return true;
}

json OutcomeJson(const AdOutcome& outcome) { return json{{"result", outcome.result}, {"delaySeconds", outcome.delaySeconds}}; }

} // namespace

bool DeviceProfile::Parse(std::string_view text, std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // The reader's reason and byte position, short and printable.
        std::string_view reason = e.what();
        if (const auto at = reason.find(": "); at != std::string_view::npos) reason.remove_prefix(at + 2);
        error = "the device profile is not JSON (at byte " + std::to_string(e.byte) + "): " + engine::TextExcerpt(reason, 160);
        return false;
    }
    if (!root.is_object()) {
        error = std::string("the device profile is a JSON ") + root.type_name() + ", not a JSON object";
        return false;
    }
    if (auto it = root.find("facts"); it != root.end() && !it->is_object()) {
        error = "facts is not an object";
        return false;
    }
    if (auto it = root.find("onlineParams"); it != root.end()) {
        if (!it->is_object()) {
            error = "onlineParams is not an object";
            return false;
        }
        for (const auto& [key, value] : it->items())
            if (!value.is_string()) {
                error = "onlineParams." + key + " is not a text";
                return false;
            }
    }
    if (auto it = root.find("onlineCountryCode"); it != root.end() && !it->is_string()) {
        error = "onlineCountryCode is not a text";
        return false;
    }
    if (auto it = root.find("screen"); it != root.end()) {
        for (const char* side : {"width", "height"}) {
            auto v = it->is_object() ? it->find(side) : it->end();
            if (!it->is_object() || v == it->end() || !v->is_number_integer() || v->get<long long>() < 1 || v->get<long long>() > 100000) {
                error = std::string("screen.") + side + " is not a whole number of pixels from 1 to 100000";
                return false;
            }
        }
    }
    if (!CheckOutcomes(root, "video", "videos", kVideoResults, error)) return false;
    if (!CheckOutcomes(root, "interstitial", "interstitials", kInterstitialResults, error)) return false;
    m_json = std::move(root);
    return true;
}

bool DeviceProfile::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = "cannot read the device profile " + path + ": not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the device profile " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the device profile " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!Parse(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

const nlohmann::json* DeviceProfile::Fact(std::string_view method) const {
    auto facts = m_json.find("facts");
    if (facts == m_json.end()) return nullptr;
    auto it = facts->find(method);
    return it == facts->end() ? nullptr : &*it;
}

void DeviceProfile::SetFact(const std::string& method, nlohmann::json value) { m_json["facts"][method] = std::move(value); }

std::optional<std::string> DeviceProfile::OnlineParam(const std::string& key) const {
    auto params = m_json.find("onlineParams");
    if (params == m_json.end()) return std::nullopt;
    auto it = params->find(key);
    if (it == params->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void DeviceProfile::SetOnlineParam(const std::string& key, const std::string& value) { m_json["onlineParams"][key] = value; }

void DeviceProfile::RemoveOnlineParam(const std::string& key) {
    if (auto params = m_json.find("onlineParams"); params != m_json.end()) params->erase(key);
}

std::string DeviceProfile::AllOnlineParams() const {
    auto params = m_json.find("onlineParams");
    return params == m_json.end() ? std::string("{}") : params->dump();
}

std::string DeviceProfile::OnlineCountryCode() const {
    auto it = m_json.find("onlineCountryCode");
    return it != m_json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

AdOutcome DeviceProfile::Next(const char* queue, const char* fallback, const char* defaultResult) {
    AdOutcome outcome;
    outcome.result = defaultResult;
    const json* source = nullptr;
    json taken;
    if (auto q = m_json.find(queue); q != m_json.end() && q->is_array() && !q->empty()) {
        taken = q->front();
        q->erase(q->begin());
        source = &taken;
    } else if (auto d = m_json.find(fallback); d != m_json.end()) {
        source = &*d;
    }
    if (source && source->is_object()) {
        outcome.result = source->value("result", outcome.result);
        outcome.delaySeconds = source->value("delaySeconds", 0.0);
    }
    return outcome;
}

AdOutcome DeviceProfile::NextVideo() { return Next("videos", "video", "success"); }
AdOutcome DeviceProfile::NextInterstitial() { return Next("interstitials", "interstitial", "opened"); }
void DeviceProfile::QueueVideo(const AdOutcome& outcome) { m_json["videos"].push_back(OutcomeJson(outcome)); }
void DeviceProfile::QueueInterstitial(const AdOutcome& outcome) { m_json["interstitials"].push_back(OutcomeJson(outcome)); }
void DeviceProfile::SetDefaultVideo(const AdOutcome& outcome) { m_json["video"] = OutcomeJson(outcome); }
void DeviceProfile::SetDefaultInterstitial(const AdOutcome& outcome) { m_json["interstitial"] = OutcomeJson(outcome); }

} // namespace platform::android
