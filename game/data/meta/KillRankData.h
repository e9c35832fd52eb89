#pragma once

#include <string>
#include <string_view>

namespace Proj_ylm {

/// The kill-ranking record kept in the slot `KillRankData`; holds its text as read.
class KillRankData {
public:
    KillRankData() = default;
    explicit KillRankData(std::string_view text) : m_text(text) {}
    std::string ToString() const { return m_text; }

private:
    std::string m_text;
};

} // namespace Proj_ylm
