#pragma once

namespace GameFramework {

/// Server codes that make a login invalid.
struct HttpErrorCode {
    static constexpr int TOKEN_NO = 1004;
    static constexpr int TOKEN_INVALID = 1006;
    static constexpr int TOKEN_Replaced = 1019;
};

} // namespace GameFramework
