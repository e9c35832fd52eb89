#pragma once

#include <string>

namespace engine {

/// Names where the tree being built comes from ("template 'UI/HallUI'") in what the build logs,
/// while it lives. Builds do not nest across sources; main thread only.
class TemplateBuildSource {
public:
    explicit TemplateBuildSource(std::string source) : m_previous(Current()) { Current() = std::move(source); }
    ~TemplateBuildSource() { Current() = std::move(m_previous); }
    TemplateBuildSource(const TemplateBuildSource&) = delete;
    TemplateBuildSource& operator=(const TemplateBuildSource&) = delete;

    /// The source of the build under way; empty when none is named.
    static std::string& Current() {
        static std::string current;
        return current;
    }

private:
    std::string m_previous;
};

} // namespace engine
