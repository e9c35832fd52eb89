#include "framework/resources/FileBundleLoadRequest.h"

#include "engine/assets/AssetBundle.h"

namespace GameFramework {

FileBundleLoadRequest::FileBundleLoadRequest(std::string path, std::uint64_t offset)
    : m_path(std::move(path)), m_offset(offset), m_request(engine::AssetBundle::LoadFromFileAsync(m_path, m_offset)) {}

FileBundleLoadRequest::~FileBundleLoadRequest() = default;

bool FileBundleLoadRequest::IsDone() {
    if (!m_request || !m_request->IsDone()) return false;
    m_assetBundle = m_request->GetAssetBundle();
    if (!m_assetBundle) m_errorText = "the file " + m_path + " holds no bundle at offset " + std::to_string(m_offset);
    return true;
}

float FileBundleLoadRequest::Progress() { return m_request ? m_request->Progress() : 0.0f; }

} // namespace GameFramework
