#include "framework/resources/PatchManifest.h"

#include "framework/kernel/CLog.h"

#include <charconv>
#include <vector>

namespace GameFramework {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

/// Whole-field decimal parse; a sign, spaces or trailing text reject the field.
template <class T>
bool ParseNumber(std::string_view field, T& value) {
    if (field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

} // namespace

PatchManifest::PatchManifest(std::string_view text) {
    if (text.empty()) {
        CLog::AssetBundlesLog("清单文件为空");
        return;
    }
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (!ParseHeader(lines[0])) return;
    for (std::size_t i = 1; i < lines.size(); ++i) ParseLine(lines[i], i);
}

bool PatchManifest::ParseHeader(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, '|');
    int version = 0;
    if (fields.size() < 2 || !ParseNumber(fields[0], version)) {
        // Without a usable header no bundle line can be trusted, so the whole index is dropped.
        CLog::Error(std::string("ABFiles.txt: bad header, index ignored: [") + std::string(line) + "]");
        return false;
    }
    ResourceVersion = version;
    ResourceVersionData = std::string(fields[1]);
    if (fields.size() > 3) {
        IsEncrypAB = true;
        m_randomSeed = std::string(fields[3]);
    }
    return true;
}

void PatchManifest::ParseLine(std::string_view line, std::size_t lineNumber) {
    const std::vector<std::string_view> fields = Split(line, '|');
    if (fields.size() <= 3) return;
    PatchElement element;
    element.EName = std::string(fields[0]);
    element.ObfuscatorName = std::string(fields[1]);
    element.MD5 = std::string(fields[2]);
    element.Version = ResourceVersion;
    const auto reject = [&](std::string_view why) {
        CLog::Error("ABFiles.txt: line " + std::to_string(lineNumber) + " skipped (" + std::string(why) + "): [" +
                    std::string(line) + "]");
    };
    if (element.EName.empty()) return reject("empty bundle name");
    if (!ParseNumber(fields[3], element.Size)) return reject("size is not a number");
    if (fields.size() == 5 && !ParseNumber(fields[4], element.Version)) return reject("version is not a number");
    if (patchInfos.contains(element.EName)) return reject("bundle listed twice");
    std::string key = element.EName;
    patchInfos.emplace(std::move(key), std::move(element));
}

bool PatchManifest::TryGetValue(std::string_view bundleName, PatchElement& element) const {
    const PatchElement* found = Find(bundleName);
    if (!found) return false;
    element = *found;
    return true;
}

const PatchElement* PatchManifest::Find(std::string_view bundleName) const {
    const auto it = patchInfos.find(bundleName);
    return it == patchInfos.end() ? nullptr : &it->second;
}

bool PatchManifest::ContainsByBundleName(std::string_view bundleName) const { return Find(bundleName) != nullptr; }

int PatchManifest::CheckVer(const PatchElement& other) const {
    const PatchElement* mine = Find(other.EName);
    if (!mine || mine->Version < other.Version) return 1;
    return mine->Version == other.Version ? 0 : 2;
}

bool PatchManifest::ContainsByMD5(const PatchElement& other) const {
    const PatchElement* mine = Find(other.EName);
    return mine && mine->MD5 == other.MD5;
}

} // namespace GameFramework
