#include "debug/debugger/LogTextStore.h"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace CommonGameModule::Debugger {

/// One deflate stream kept for the store's life (set up once, reset for each page) and the
/// buffer it packs into.
struct LogTextStore::Codec {
    z_stream deflater{};
    bool ready = false;
    std::vector<unsigned char> out;

    Codec() { ready = deflateInit(&deflater, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~Codec() {
        if (ready) deflateEnd(&deflater);
    }
    /// `plain` packed into one zlib stream.
    std::vector<unsigned char> Pack(const std::string& plain) {
        if (!ready || deflateReset(&deflater) != Z_OK) throw std::runtime_error("LogTextStore: zlib deflate is not available");
        out.resize(deflateBound(&deflater, static_cast<uLong>(plain.size())));
        deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
        deflater.avail_in = static_cast<uInt>(plain.size());
        deflater.next_out = out.data();
        deflater.avail_out = static_cast<uInt>(out.size());
        if (deflate(&deflater, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("LogTextStore: zlib deflate failed");
        return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(deflater.total_out)};
    }
};

LogTextStore::LogTextStore() : m_codec(std::make_unique<Codec>()) {}

LogTextStore::~LogTextStore() = default;

std::uint64_t LogTextStore::HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

std::uint32_t LogTextStore::FindHashed(std::string_view text, std::uint64_t hash) const {
    const auto low = static_cast<std::uint32_t>(hash);
    // The hash and the length are compared first: a page is unpacked only for a likely match.
    return m_index.Find(low, [&](std::uint32_t id) {
        return m_entries[id].hash == low && Size(id) == text.size() && (text.empty() || Text(id) == text);
    });
}

std::optional<LogTextStore::TextId> LogTextStore::Find(std::string_view text) const {
    const std::uint32_t id = FindHashed(text, HashOf(text));
    if (id == CompactIdIndex::None) return std::nullopt;
    return id;
}

LogTextStore::TextId LogTextStore::Intern(std::string_view text, bool& added) {
    const std::uint64_t hash = HashOf(text);
    added = false;
    if (const std::uint32_t id = FindHashed(text, hash); id != CompactIdIndex::None) return id;
    const auto id = static_cast<TextId>(m_entries.size());
    m_entries.push_back({static_cast<std::uint32_t>(m_open.size()), static_cast<std::uint32_t>(hash)});
    m_open.append(text);
    m_index.Insert(static_cast<std::uint32_t>(hash), id, [this](std::uint32_t filed) { return std::uint64_t{m_entries[filed].hash}; });
    added = true;
    if (m_open.size() >= PageBytes) PackOpenPage();
    return id;
}

void LogTextStore::PackOpenPage() {
    Page page{m_openFirst, static_cast<std::uint32_t>(m_open.size()), m_codec->Pack(m_open)};
    m_packedBytes += page.packed.size();
    m_pages.push_back(std::move(page));
    // The plain bytes become the page's unpacked copy: a text just written is the likeliest read.
    const std::size_t slot = 1 - m_lastRead;
    m_unpacked[slot].page = m_pages.size() - 1;
    m_unpacked[slot].plain.swap(m_open);
    m_lastRead = slot;
    m_open.clear();
    m_openFirst = static_cast<TextId>(m_entries.size());
}

std::size_t LogTextStore::PageOf(TextId id) const {
    if (id >= m_openFirst) return m_pages.size();
    const auto after = std::upper_bound(m_pages.begin(), m_pages.end(), id, [](TextId v, const Page& p) { return v < p.first; });
    return static_cast<std::size_t>(after - m_pages.begin()) - 1;
}

LogTextStore::TextId LogTextStore::PageEnd(std::size_t page) const {
    return page + 1 < m_pages.size() ? m_pages[page + 1].first : m_openFirst;
}

std::size_t LogTextStore::PlainBytes(std::size_t page) const {
    return page < m_pages.size() ? m_pages[page].plainBytes : m_open.size();
}

std::size_t LogTextStore::Size(TextId id) const { return SizeIn(id, PageOf(id)); }

std::size_t LogTextStore::SizeIn(TextId id, std::size_t page) const {
    const TextId end = page < m_pages.size() ? PageEnd(page) : static_cast<TextId>(m_entries.size());
    const std::size_t stop = id + 1 < end ? m_entries[id + 1].offset : PlainBytes(page);
    return stop - m_entries[id].offset;
}

const std::string& LogTextStore::Plain(std::size_t page) const {
    if (page == m_pages.size()) return m_open;
    for (std::size_t i = 0; i < 2; ++i)
        if (m_unpacked[i].page == page) {
            m_lastRead = i;
            return m_unpacked[i].plain;
        }
    // The copy read longer ago makes room.
    Unpacked& slot = m_unpacked[1 - m_lastRead];
    const Page& p = m_pages[page];
    slot.page = static_cast<std::size_t>(-1);
    slot.plain.resize(p.plainBytes);
    uLongf size = p.plainBytes;
    if (uncompress(reinterpret_cast<Bytef*>(slot.plain.data()), &size, p.packed.data(), static_cast<uLong>(p.packed.size())) != Z_OK ||
        size != p.plainBytes)
        throw std::runtime_error("LogTextStore: a packed page does not unpack");
    slot.page = page;
    m_lastRead = 1 - m_lastRead;
    return slot.plain;
}

std::string_view LogTextStore::Text(TextId id) const {
    const std::size_t page = PageOf(id);
    return std::string_view(Plain(page)).substr(m_entries[id].offset, SizeIn(id, page));
}

void LogTextStore::Clear() {
    m_entries.clear();
    std::vector<Page>().swap(m_pages);
    m_packedBytes = 0;
    std::string().swap(m_open);
    m_openFirst = 0;
    m_index.Clear();
    for (Unpacked& u : m_unpacked) u = Unpacked{};
    m_lastRead = 0;
}

} // namespace CommonGameModule::Debugger
