#pragma once
// A certificate authority and a server certificate for 127.0.0.1, made with the openssl tool
// in a temporary folder, so HTTPS tests verify a real chain; the folder goes with them.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace nettest {

class TestCertificates {
public:
    /// Makes, in `folder`, a CA (ca.pem) and a server key and certificate signed by it; a second
    /// CA (other-ca.pem) signs nothing.
    explicit TestCertificates(const std::filesystem::path& folder) : m_folder(folder) {
        std::filesystem::create_directories(folder);
        const std::string f = folder.string();
        std::FILE* ext = std::fopen((f + "/server.ext").c_str(), "w");
        if (!ext) throw std::runtime_error("certificates: cannot write " + f);
        std::fputs("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n", ext);
        std::fclose(ext);
        const std::string quiet = " >/dev/null 2>&1";
        Run("openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj /CN=GfTestCA -keyout " + f + "/ca.key -out " + f +
            "/ca.pem -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign" + quiet);
        Run("openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj /CN=GfOtherCA -keyout " + f + "/other-ca.key -out " +
            f + "/other-ca.pem" + quiet);
        Run("openssl req -newkey rsa:2048 -nodes -sha256 -subj /CN=127.0.0.1 -keyout " + f + "/server.key -out " + f +
            "/server.csr" + quiet);
        Run("openssl x509 -req -sha256 -days 2 -in " + f + "/server.csr -CA " + f + "/ca.pem -CAkey " + f +
            "/ca.key -CAcreateserial -extfile " + f + "/server.ext -out " + f + "/server.pem" + quiet);
    }

    /// Removes the folder with everything made in it.
    ~TestCertificates() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    std::string CaFile() const { return (m_folder / "ca.pem").string(); }
    std::string OtherCaFile() const { return (m_folder / "other-ca.pem").string(); }
    std::string ServerCertificate() const { return (m_folder / "server.pem").string(); }
    std::string ServerKey() const { return (m_folder / "server.key").string(); }

private:
    static void Run(const std::string& command) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("certificates: failed: " + command);
    }

    std::filesystem::path m_folder;
};

} // namespace nettest
