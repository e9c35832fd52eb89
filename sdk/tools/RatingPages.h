#pragma once

#include <functional>

namespace Sdk {

/// Where the rating prompt sends the user: the store's rating page and the feedback page. Both
/// are platform operations of the accounts manager, which sits above the tools, so the SDK
/// layer's start-up sets them; unset, the page does not open.
struct RatingPages {
    RatingPages() = delete;

    /// The accounts manager's `ShowEvaluate`: the platform's store rating.
    static inline std::function<void()> ShowEvaluate;
    /// The accounts manager's `ShowFeedback`: the platform's feedback page.
    static inline std::function<void()> ShowFeedback;

    static void OpenStoreRating() {
        if (ShowEvaluate) ShowEvaluate();
    }
    static void OpenFeedback() {
        if (ShowFeedback) ShowFeedback();
    }
};

} // namespace Sdk
