#pragma once

#include <vector>

namespace Proj_ylm {

/// Tuning of the pull towards the hero when the ball has not chosen it for a while.
struct PlayerPressure {
    float playerNoAttactTime = 0;        ///< seconds without the hero as target before it starts
    float playerNoAttactRg = 0;          ///< percent added when it starts
    float playerNoAttactInterval = 0;    ///< seconds per step
    float playerNoAttactIntervalRg = 0;  ///< percent added per step

    void Init(const std::vector<float>& values) {
        if (values.empty()) {
            *this = {3, 10, 2, 8};
            return;
        }
        auto at = [&](size_t i, float def) { return i < values.size() ? values[i] : def; };
        playerNoAttactTime = values[0];
        playerNoAttactRg = at(1, 10);
        playerNoAttactInterval = at(2, 2);
        playerNoAttactIntervalRg = at(3, 8);
    }
};

} // namespace Proj_ylm
