#include "platform/bundlepkg/PackageFiles.h"

#include "engine/app/Application.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace platform::bundlepkg {

namespace {
/// MD5 fed in chunks; answers empty when OpenSSL refuses.
class Md5 {
public:
    Md5() : m_ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        m_ok = m_ctx && EVP_DigestInit_ex(m_ctx.get(), EVP_md5(), nullptr) == 1;
    }
    void Add(const void* data, std::size_t size) {
        if (m_ok && size > 0) m_ok = EVP_DigestUpdate(m_ctx.get(), data, size) == 1;
    }
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_ctx.get(), digest, &length) != 1) return {};
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < length; ++i) {
            out += kDigits[digest[i] >> 4];
            out += kDigits[digest[i] & 15];
        }
        return out;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> m_ctx;
    bool m_ok = false;
};
} // namespace

std::string PackageFiles::VersionFileName(std::string_view packageName) { return std::string(packageName) + ".version"; }

std::string PackageFiles::ManifestFileName(std::string_view packageName, std::string_view version) {
    return std::string(packageName) + "_" + std::string(version) + ".json";
}

std::string PackageFiles::BundleFileName(std::string_view bundleName, std::string_view fileHash) {
    std::string stem(bundleName);
    const auto slash = stem.find_last_of("/\\");
    const auto dot = stem.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.erase(dot);
    for (char& c : stem)
        if (c == '/' || c == '\\' || c == ':' || c == ' ') c = '_';
    return stem + "_" + std::string(fileHash) + ".bundle";
}

std::string PackageFiles::HashBytes(std::span<const std::uint8_t> bytes) {
    Md5 md5;
    md5.Add(bytes.data(), bytes.size());
    return md5.Hex();
}

std::string PackageFiles::HashFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    Md5 md5;
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), buffer.size());
        md5.Add(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return {};
    return md5.Hex();
}

std::string PackageFiles::CacheFolder(std::string_view packageName) {
    return engine::Application::PersistentDataPath() + "/PackageCache/" + std::string(packageName);
}

std::string PackageFiles::LocalFolder(const std::string& folderOrAddress) {
    const std::string address = engine::Application::StreamingAssetsPath();
    const std::string folder = engine::Application::StreamingAssetsFolder();
    if (address != folder && folderOrAddress.starts_with(address))
        return folder + folderOrAddress.substr(address.size());
    return folderOrAddress;
}

} // namespace platform::bundlepkg
