#pragma once

#include <string_view>

namespace Proj_ylm {

/// A class that SKTool::ToClass can make from text.
template <class T>
class IToClass {
public:
    virtual ~IToClass() = default;
    /// The value the text stands for.
    virtual T ToClass(std::string_view text) = 0;
};

} // namespace Proj_ylm
