#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What a web request address names: an HTTP resource, a local file, or nothing we can read.
struct WebAddress {
    enum class Kind { Http, File, Unsupported };

    Kind kind = Kind::Unsupported;
    std::string filePath;  ///< for Kind::File: the path on disk

    /// Classifies `url` (schemes ignore case). "file://<path>" names <path> verbatim ("localhost"
    /// as host is dropped); "jar:file://<X>!/assets/<rest>" names "<X>/StreamingAssets/<rest>".
    static WebAddress Parse(std::string_view url);
};

} // namespace engine
