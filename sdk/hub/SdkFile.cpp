/*
 * Reads a whole file under a size limit into a three-state result, and moves an unusable one out
 * of the way. A caller reads first, takes Missing as nothing stored, and calls KeepAside after
 * Damaged or when the bytes make no sense to it. File system errors come back as a state or a log
 * line.
 */
#include "sdk/hub/SdkFile.h"

#include "framework/kernel/CLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Sdk {

namespace fs = std::filesystem;

SdkFile::Result SdkFile::Read(const std::string& path, std::size_t maxBytes) {
    Result result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return result;
    // Each early return from here on reports Damaged; Read is set only after the last check.
    result.state = State::Damaged;
    if (status.type() == fs::file_type::directory) {
        result.reason = "a folder stands in place of the file";
        return result;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        result.reason = ec.message();
        return result;
    }
    if (size > maxBytes) {
        result.reason = "file of " + std::to_string(size) + " bytes exceeds " + std::to_string(maxBytes);
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.reason = "cannot open the file";
        return result;
    }
    result.bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        result.reason = "read error";
        result.bytes.clear();
        return result;
    }
    result.state = State::Read;
    return result;
}

void SdkFile::KeepAside(const std::string& path) {
    const std::string aside = path + ".bad";
    std::error_code ec;
    fs::remove_all(aside, ec);
    fs::rename(path, aside, ec);
    // When the move fails the content is deleted instead, since a folder left there would block
    // the next save.
    if (ec) {
        GameFramework::CLog::Warning("SDK文件无法移开：" + path + " " + ec.message());
        fs::remove_all(path, ec);
    }
}

} // namespace Sdk
