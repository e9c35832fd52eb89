#pragma once
// The records of the download manager's four events.

#include "framework/kernel/Any.h"
#include "framework/kernel/GameFrameworkEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace GameFramework {

/// What every download event carries.
class DownloadBaseEventArgs : public GameFrameworkEventArgs {
public:
    int SerialId() const { return m_serialId; }
    /// The local target path.
    const std::string& DownloadPath() const { return m_downloadPath; }
    const std::string& DownloadUri() const { return m_downloadUri; }
    /// Bytes received so far in this run (0 in a failure).
    std::int64_t CurrentLength() const { return m_currentLength; }
    const Any& UserData() const { return m_userData; }

    void Clear() override {
        m_serialId = 0;
        m_downloadPath.clear();
        m_downloadUri.clear();
        m_currentLength = 0;
        m_userData = Any();
    }

protected:
    template <class T>
    static std::unique_ptr<T> Make(int serialId, std::string downloadPath, std::string downloadUri, std::int64_t currentLength,
                                   Any userData) {
        auto args = std::make_unique<T>();
        args->m_serialId = serialId;
        args->m_downloadPath = std::move(downloadPath);
        args->m_downloadUri = std::move(downloadUri);
        args->m_currentLength = currentLength;
        args->m_userData = std::move(userData);
        return args;
    }

private:
    int m_serialId = 0;
    std::string m_downloadPath;
    std::string m_downloadUri;
    std::int64_t m_currentLength = 0;
    Any m_userData;
};

/// A download started.
class DownloadStartEventArgs : public DownloadBaseEventArgs {
public:
    static std::unique_ptr<DownloadStartEventArgs> Create(int serialId, std::string path, std::string uri, std::int64_t length, Any userData) {
        return Make<DownloadStartEventArgs>(serialId, std::move(path), std::move(uri), length, std::move(userData));
    }
};

/// A download received more bytes.
class DownloadUpdateEventArgs : public DownloadBaseEventArgs {
public:
    static std::unique_ptr<DownloadUpdateEventArgs> Create(int serialId, std::string path, std::string uri, std::int64_t length, Any userData) {
        return Make<DownloadUpdateEventArgs>(serialId, std::move(path), std::move(uri), length, std::move(userData));
    }
};

/// A download's file is in place.
class DownloadSuccessEventArgs : public DownloadBaseEventArgs {
public:
    static std::unique_ptr<DownloadSuccessEventArgs> Create(int serialId, std::string path, std::string uri, std::int64_t length, Any userData) {
        return Make<DownloadSuccessEventArgs>(serialId, std::move(path), std::move(uri), length, std::move(userData));
    }
};

/// A download failed.
class DownloadFailureEventArgs : public DownloadBaseEventArgs {
public:
    static std::unique_ptr<DownloadFailureEventArgs> Create(int serialId, std::string path, std::string uri, std::string errorMessage,
                                                            Any userData) {
        auto args = Make<DownloadFailureEventArgs>(serialId, std::move(path), std::move(uri), 0, std::move(userData));
        args->m_errorMessage = std::move(errorMessage);
        return args;
    }
    const std::string& ErrorMessage() const { return m_errorMessage; }
    void Clear() override {
        DownloadBaseEventArgs::Clear();
        m_errorMessage.clear();
    }

private:
    std::string m_errorMessage;
};

} // namespace GameFramework
