/*
 * Moves a model's text between memory, its local file and the server. SaveLocalData skips
 * unchanged text, writes through WriteLocalFile and then queues the upload; UpdataData loads from
 * one of the two sources. The m_autoSyn flag decides both which folder holds the file and whether
 * the server takes part.
 */
#include "framework/data/DataManagerBase.h"

#include "framework/data/DataCipher.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/SaveDataSync.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"

namespace GameFramework {

std::string DataManagerBase::DataKey() const { return std::string(engine::ShortTypeName(GetTypeName())); }

void DataManagerBase::SaveLocalData(const std::string& text) {
    SdkServices& sdk = SdkServices::Get();
    const std::string key = DataKey();
    const ILoginProcedure* login = sdk.LoginProcedure();
    const bool checkDigest = login && !login->IsLogining();
    std::string digest;
    if (checkDigest) {
        digest = MD5Utils::MD5(text);
        // Returning here leaves m_lastSaveWritten as the previous save set it.
        if (digest == m_lastSavedDigest) {
            CLog::Log("[" + key + "]数据没有发生变化，不存储");
            return;
        }
    }
    const bool synchronised = sdk.IsUseServer() && m_autoSyn;
    // Starts as true so that an upload-only save, which skips the block below, does not count as a
    // failed write.
    m_lastSaveWritten = true;
    if (m_saveToLocal) {
        const bool written = WriteLocalFile(text);
        m_lastSaveWritten = written;
        // A text that did not reach the disk is neither saved nor a new local version.
        if (written) {
            if (checkDigest) m_lastSavedDigest = digest;
            if (synchronised) SaveDataSync::Get().AddGameVer(key);
        }
    }
    // Stands outside the local block, so the text is queued even when the disk write failed or was
    // switched off.
    if (synchronised) SaveDataSync::Get().QueueDataUpload(key, text);
}

std::string DataManagerBase::ReadLocalData() { return DataCipher::ReadDataFile(DataKey(), m_autoSyn); }

void DataManagerBase::UpdataData(bool fromServer) {
    if (fromServer && m_autoSyn && SdkServices::Get().IsUseServer()) {
        SaveDataSync::Get().RequestGameData({DataKey()});
        return;
    }
    UpdateDataCallBack(ReadLocalData());
}

bool DataManagerBase::WriteLocalFile(const std::string& text) {
    // Type 9 answers true without touching the disk, type 10 goes on to write; SaveLocalData
    // treats both answers as written.
    if (static_cast<int>(ILoginProcedure::accountType) <= 9) return true;
    return DataCipher::SaveDataFile(DataKey(), text, m_autoSyn);
}

void DataManagerBase::OnServerTime(std::int64_t time) { SynServerTime(time); }

std::string DataManagerBase::KeepAsideLocalData(std::string_view errorName) {
    return DataCipher::KeepAsideBadFile(DataCipher::DataFilePath(DataKey(), m_autoSyn), errorName);
}

} // namespace GameFramework
