#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

/// The SDK's business keys; each value's name is a key of the domain file's `sdk` map.
enum class XYXSDKBiz {
    adscfg = 0, Event = 1, remotecfg = 2, pay = 3, rn = 4, feedback = 5, codeman = 6,
    bestword = 7, bvcfg = 8, datatrack = 9, announcement = 10, utils = 11, utils4 = 12, adsreport = 13,
};

/// The domain file's records; a member missing in the file keeps its initial value.
struct GameDonmainInfo {
    struct Publish {
        std::string keyword;
        std::string name;
        std::string domain;
    };
    struct Game {
        struct Domains {
            std::string biz;
            std::string domain;
            int port = 0;
            std::string protocol;
        };
        std::string game_key;
        std::vector<Domains> domains;
    };
    struct SdkDomain {
        std::optional<std::string> biz, domain, accelerate, ip;
    };
    struct CDNDomain {
        std::string cdn_key;
        std::string domain;
    };

    std::string group;
    Publish publish;
    std::vector<Game> game;
    std::map<std::string, SdkDomain> sdk;
    std::map<std::string, CDNDomain> cdn;

    /// Writes the table to the log; the SDK services and CDNs only when `logLv` <= 0.
    void Log(int logLv) const;
};

/// The server domains the app carries itself ("Domain", a built-in text resource) for native
/// mini-game mode, where the platform hands out none. Main thread.
class DomainIsolationMgr {
public:
    DomainIsolationMgr() = delete;

    static constexpr const char* DomainFileName = "Domain";
    static constexpr const char* DefaultBiz = "default";

    /// Loads the file in native mini-game mode; a broken file keeps the previous table.
    static void LoadDomainCongfig();
    /// The domain of a game's business ("default" for an empty key); empty text when not found.
    static std::string GetGameDonmain(const std::string& gameKey, const std::string& bizKey);
    /// Each key's SDK service domain (empty text when unlisted); null outside native mode or without a table.
    static std::optional<std::vector<std::optional<std::string>>> GetSDKDomain(const std::vector<std::string>& sdkBiz);
    static std::optional<std::vector<std::optional<std::string>>> GetSDKDomain(const std::vector<XYXSDKBiz>& sdkBizes);
    /// The publishing entity's privacy domain, or null.
    static std::optional<std::string> GetPubliish();
    /// The record of a domain file's text; throws std::exception for text it cannot map.
    static GameDonmainInfo Parse(const std::string& text);

    static bool IsUse() { return m_IsUse; }
    static const GameDonmainInfo* DonmainInfo() { return m_DonmainInfo.get(); }
    /// Unloaded again (tests).
    static void Reset();

private:
    static inline bool m_IsUse = false;
    static inline std::shared_ptr<GameDonmainInfo> m_DonmainInfo;
};

} // namespace Sdk
