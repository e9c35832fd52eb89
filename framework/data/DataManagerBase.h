#pragma once

#include "engine/core/Reflectable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace GameFramework {

/// Base of a data model: one block of a game's saved progress held as JSON text. The model
/// saves into the enciphered data file named after its class (DataKey) and, when the account is
/// synchronised with the server, also queues the text for upload. Created and driven by
/// DataManagerPool; main thread.
class DataManagerBase : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.DataManagerBase")

public:
    ~DataManagerBase() override = default;

    // Identity
    /// The model's class name without its namespace; names the data file and the server entry.
    virtual std::string DataKey() const;

    // Lifecycle, implemented by the model
    /// Called once when the pool registers the model; the model reads its data here (UpdataData).
    virtual void OnInit() = 0;
    /// The model turns its data into text and calls SaveLocalData with it.
    virtual void OnSave() = 0;
    /// Called when the pool is released.
    virtual void OnRelease() = 0;

    // Saving and reading
    /// Saves `text`: skipped when it equals the last text saved (checked only while a login
    /// procedure exists and no login runs); otherwise written to the data file (when saving to
    /// local is on) and, for a synchronised account, counted as a local version and queued
    /// for upload. A failed write is not recorded as saved, so the next save tries again.
    virtual void SaveLocalData(const std::string& text);
    /// The data file's text, or "" when there is none or it cannot be read (a file that does
    /// not decipher is kept aside and reported).
    virtual std::string ReadLocalData();
    /// Loads the model's data: asks the server for them when `fromServer`, the server is in
    /// use and the model is synchronised (the answer comes through OnServerData); otherwise
    /// hands the local text to UpdateDataCallBack.
    virtual void UpdataData(bool fromServer = true);
    /// Takes over `text` as the model's data; "" means start from defaults. Empty by default.
    virtual void UpdateDataCallBack(const std::string& /*text*/) {}
    /// Takes the server time (seconds). Empty by default.
    virtual void SynServerTime(std::int64_t /*time*/) {}

    /// Writes `text` into the data file when the account type keeps local data (above 9).
    /// Answers false only when a write was tried and failed.
    bool WriteLocalFile(const std::string& text);
    /// The server time arrived: SynServerTime.
    void OnServerTime(std::int64_t time);

    // Switches
    /// Whether the data follow the logged-in user (user folder, server sync); from the
    /// class's ModelRegister when the pool registers the model.
    bool AutoSyn() const { return m_autoSyn; }
    void AutoSyn(bool value) { m_autoSyn = value; }
    /// Whether SaveLocalData writes the data file; off during an upload-only save.
    bool SaveToLocal() const { return m_saveToLocal; }
    void SaveToLocal(bool value) { m_saveToLocal = value; }
    /// MD5 of the last text recorded as saved; empty before the first save.
    const std::string& LastSavedDigest() const { return m_lastSavedDigest; }
    /// False when the last SaveLocalData tried to write the data file and failed.
    bool LastSaveWritten() const { return m_lastSaveWritten; }

protected:
    /// For a model whose own parser rejected the text of its data file: keeps the file aside
    /// (renamed with a ".corrupt" suffix, reported as 1006) so the next save cannot destroy it.
    /// Answers the new path, or "" when it could not be moved.
    std::string KeepAsideLocalData(std::string_view errorName);

private:
    bool m_saveToLocal = true;
    bool m_autoSyn = true;
    std::string m_lastSavedDigest;
    bool m_lastSaveWritten = true;
};

} // namespace GameFramework
