#pragma once

#include <cstddef>

namespace saveserver {

/// What one request may carry. A request over any of them is refused whole, and the reply
/// names the limit.
struct Limits {
    std::size_t maxBodyBytes = 4 * 1024 * 1024; ///< request body
    std::size_t maxKeys = 256;                  ///< data keys in one request
    std::size_t maxKeyBytes = 128;              ///< one data key
    std::size_t maxValueBytes = 1024 * 1024;    ///< one stored text
    std::size_t maxTextBytes = 4096;            ///< user ids, extension texts, attachments
};

} // namespace saveserver
