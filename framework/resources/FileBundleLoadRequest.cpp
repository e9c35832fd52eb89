#include "framework/resources/FileBundleLoadRequest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/io/WebAddress.h"

#include <filesystem>

namespace GameFramework {

FileBundleLoadRequest::FileBundleLoadRequest(std::string path, std::uint64_t offset)
    : m_path(std::move(path)), m_offset(offset), m_request(engine::AssetBundle::LoadFromFileAsync(m_path, m_offset)) {}

FileBundleLoadRequest::~FileBundleLoadRequest() = default;

bool FileBundleLoadRequest::IsDone() {
    if (!m_request || !m_request->IsDone()) return false;
    m_assetBundle = m_request->GetAssetBundle();
    if (!m_assetBundle) m_errorText = WhyNoBundle();
    return true;
}

std::string FileBundleLoadRequest::WhyNoBundle() const {
    std::string file = m_path;
    if (file.starts_with("jar:"))
        if (engine::WebAddress address = engine::WebAddress::Parse(file); address.kind == engine::WebAddress::Kind::File)
            file = address.filePath;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "the file " + file + " is missing";
    if (status.type() == std::filesystem::file_type::directory) return file + " is a folder, not a bundle file";
    return "the file " + file + " holds no bundle at offset " + std::to_string(m_offset) + " (truncated or damaged)";
}

float FileBundleLoadRequest::Progress() { return m_request ? m_request->Progress() : 0.0f; }

} // namespace GameFramework
