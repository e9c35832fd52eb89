#pragma once

namespace Sdk {

/// Where the tracking-consent reward stands.
enum class TrackingRewardState {
    NoIDFA = 0,          ///< tracking is not available
    NoOpenIDFA = 1,      ///< not allowed yet
    NoReceiveAward = 2,  ///< allowed, reward not taken
    ReceiveAward = 3,    ///< reward taken
};

/// The tracking-consent reward entry's state, carried across launches by stored flags
/// ("GF_IDFAIsOpen", "GF_ReceiveAward"). Main thread.
class IDFAHelper {
public:
    IDFAHelper() = delete;

    static inline bool isEntryShown = false;
    static inline TrackingRewardState state = TrackingRewardState::NoIDFA;

    /// Whether the reward entry is to be shown (online parameter "IDFA_Game_" + game name).
    static bool RefreshIDFAEnterState();
    /// The state from the platform's tracking state and the stored flags.
    static TrackingRewardState RefreshState();
    /// The consent button: asks for consent, or opens the settings page once decided.
    static void OpenIDFA();
    /// The reward button: the reward is taken.
    static void ReceiveAward();
    /// Back to a new process (tests).
    static void Reset();
};

} // namespace Sdk
