#pragma once

#include <map>
#include <string>
#include <vector>

namespace GameFramework {

/// The reply handlers of the server's protocols (each takes the raw reply text) and the
/// static registry of handlers by protocol id. Main thread.
class HttpNetAcion {
public:
    using Handler = void (*)(const std::string& text);

    // Registry
    static void SetResponseActcion(int protocolId, Handler handler);
    static void RemoveResponseActcion(int protocolId, Handler handler);
    /// The id's handlers, or null.
    static const std::vector<Handler>* GetResponseActions(int protocolId);
    /// One default handler for each of ids 1 to 17, in id order.
    static void RegisterDefaultActions();
    static void ClearResponseActions();
    /// The default handler of `protocolId` (ids 1 to 19), or null.
    static Handler DefaultHandler(int protocolId);

    // Handlers
    static void HeartNetAction(const std::string& text);
    static void ServerTimeNetAction(const std::string& text);
    static void LoginNetAction(const std::string& text);
    static void UpLoadPlayerDataNetAction(const std::string& text);
    static void GetAllPlayerDataNetAction(const std::string& text);
    static void GetPlayerDataNetAction(const std::string& text);
    static void DeletePlayerDataNetAction(const std::string& text);
    static void GetOtherPlayerDataNetAction(const std::string& text);
    static void UploadCommonDataNetAction(const std::string& text);
    static void GetCommonDataNetAction(const std::string& text);
    static void DeleteCommonDataNetAction(const std::string& text);
    static void ReceiveGameDataVersion(const std::string& text);
    static void ReceiveUserIsExists(const std::string& text);
    static void ReceiveCutoverLoginData(const std::string& text);
    static void LoginOutNetAction(const std::string& text);
    static void UploadUserExtNetAction(const std::string& text);
    static void ReceiveForcedBind(const std::string& text);
    static void DataUploadedNetAction(const std::string& text);
    static void ReceiveUserAttachment(const std::string& text);
    static void GetRankInfoNetAction(const std::string& text);
    static void HitRankNetAction(const std::string& text);

private:
    static inline std::map<int, std::vector<Handler>> s_actions;
};

} // namespace GameFramework
