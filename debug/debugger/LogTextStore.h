#pragma once

#include "debug/debugger/CompactIdIndex.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CommonGameModule::Debugger {

/// Distinct texts, each held once under a small id, packed with zlib into pages of about
/// PageBytes. The page being filled stays plain; a packed page is unpacked only when one of its
/// texts is read, and the last two pages read stay unpacked.
class LogTextStore {
public:
    using TextId = std::uint32_t;
    /// Plain bytes after which the page being filled is packed.
    static constexpr std::size_t PageBytes = 32 * 1024;

    LogTextStore();
    ~LogTextStore();
    LogTextStore(const LogTextStore&) = delete;
    LogTextStore& operator=(const LogTextStore&) = delete;

    /// The id of `text`; a new text is added (and `added` set).
    TextId Intern(std::string_view text, bool& added);
    /// The id of `text` if it is held.
    std::optional<TextId> Find(std::string_view text) const;
    /// The text of a held id. The view lasts until the next call on the store.
    std::string_view Text(TextId id) const;
    /// Bytes of the text of a held id, read without unpacking.
    std::size_t Size(TextId id) const;

    /// Texts held.
    std::size_t Count() const { return m_entries.size(); }
    /// Pages packed so far and their packed bytes (the page being filled is in neither).
    std::size_t PackedPages() const { return m_pages.size(); }
    std::size_t PackedBytes() const { return m_packedBytes; }
    /// The page a held id's text is in: its position among the packed pages, or PackedPages()
    /// while it is in the page being filled.
    std::size_t PageOf(TextId id) const;
    /// Forgets every text and frees the pages.
    void Clear();

private:
    struct Entry {
        std::uint32_t offset;  ///< where the text starts in its page's plain bytes
        std::uint32_t hash;    ///< low half of the text's hash
    };
    struct Page {
        TextId first;                        ///< id of its first text
        std::uint32_t plainBytes;
        std::vector<unsigned char> packed;   ///< zlib stream, exactly sized
    };
    struct Unpacked {
        std::size_t page = static_cast<std::size_t>(-1);
        std::string plain;
    };
    struct Codec;

    static std::uint64_t HashOf(std::string_view text);
    std::uint32_t FindHashed(std::string_view text, std::uint64_t hash) const;
    /// The id after the last text of a packed page.
    TextId PageEnd(std::size_t page) const;
    std::size_t PlainBytes(std::size_t page) const;
    /// Bytes of the text of a held id in `page`, the page it is in.
    std::size_t SizeIn(TextId id, std::size_t page) const;
    const std::string& Plain(std::size_t page) const;
    void PackOpenPage();

    std::deque<Entry> m_entries;  ///< by id
    std::vector<Page> m_pages;
    std::size_t m_packedBytes = 0;
    std::string m_open;           ///< plain bytes of the page being filled
    TextId m_openFirst = 0;       ///< id of its first text
    CompactIdIndex m_index;
    mutable Unpacked m_unpacked[2];
    mutable std::size_t m_lastRead = 0;  ///< which of m_unpacked was read last
    std::unique_ptr<Codec> m_codec;
};

} // namespace CommonGameModule::Debugger
