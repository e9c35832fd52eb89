#pragma once
// Writes a game's bundle set into a streaming folder: bundle files, the manifest bundle named
// after the game and the index "ABFiles.txt", as the bundle tool lays them out.
#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace resourcestest {

class BundleSetWriter {
public:
    BundleSetWriter(std::filesystem::path gameFolder, std::string gameName)
        : m_folder(std::move(gameFolder)), m_game(std::move(gameName)) {}

    /// A plain bundle of `assets`, listed in the index and the manifest.
    void AddBundle(const std::string& bundleName, const std::vector<const engine::Asset*>& assets,
                   std::vector<std::string> dependencies = {}) {
        engine::AssetBundleWriter writer;
        for (const engine::Asset* asset : assets)
            if (!writer.AddAsset(*asset)) throw std::runtime_error("asset cannot be stored: " + asset->GetName());
        AddFile(bundleName, writer.ToBytes(), std::move(dependencies));
    }
    /// Any bytes as the file of `bundleName`, listed like a bundle.
    void AddFile(const std::string& bundleName, const std::vector<std::uint8_t>& bytes,
                 std::vector<std::string> dependencies = {}) {
        const std::filesystem::path file = m_folder / bundleName;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        m_index += bundleName + "|" + bundleName + "|0|" + std::to_string(bytes.size()) + "|1\n";
        m_manifest.AddBundle(bundleName, std::move(dependencies));
    }
    /// Writes the manifest bundle (unless told not to) and the index of plain bundles.
    void Publish(bool withManifest = true) {
        if (withManifest) {
            engine::AssetBundleWriter writer;
            if (!writer.AddAsset(m_manifest)) throw std::runtime_error("the manifest cannot be stored");
            AddFile(m_game, writer.ToBytes());
        }
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "ABFiles.txt", std::ios::binary | std::ios::trunc) << Index();
    }
    /// The text of "ABFiles.txt" for the files added so far.
    std::string Index() const { return "1|1.0.0|" + m_game + "\n" + m_index; }

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    std::string m_game;
    std::string m_index;
    engine::AssetBundleManifest m_manifest;
};

} // namespace resourcestest
