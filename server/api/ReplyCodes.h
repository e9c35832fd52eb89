#pragma once

namespace saveserver {

/// The envelope's codes. 1004, 1006 and 1019 are the ones the client acts on.
struct ReplyCodes {
    static constexpr int Ok = 0;
    static constexpr int BadRequest = 1001;   ///< not JSON, wrong types, missing fields
    static constexpr int OverLimit = 1002;    ///< a limit was passed; the message names it
    static constexpr int NotFound = 1003;     ///< unknown path or player
    static constexpr int TokenMissing = 1004;
    static constexpr int StoreFailed = 1005;  ///< the store failed; nothing was stored
    static constexpr int TokenInvalid = 1006;
    static constexpr int NotPermitted = 1007; ///< the request names an account that is not the caller's
    static constexpr int TokenReplaced = 1019;
};

} // namespace saveserver
