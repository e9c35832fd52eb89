#pragma once

#include <string_view>

namespace Sdk {

/// Version of the store-rating flow, from the online parameter "pingjia2020".
enum class EvaluateVersion : int {
    Close = 0,        ///< "0" and any text outside the table: never opens
    old = 1,          ///< "1": classic layout
    new2Point4 = 2,   ///< "2.4": star layout, store rating from 4 stars
    new2Point5 = 3,   ///< "2.5", none, and "3.4"/"3.5" without the rewarded rating: star layout, store rating from 5 stars
    new2Point51 = 4,  ///< "2.51": question layout
    new3Point4 = 5,   ///< "3.4": rewarded rating, reward from 4 stars
    new3Point5 = 6,   ///< "3.5": rewarded rating, reward from 5 stars
    new2Point1 = 7,   ///< "2.1": star layout, store rating from 1 star
};

/// The dialog's version for a "pingjia2020" text.
EvaluateVersion EvaluateVersionOf(std::string_view text);

} // namespace Sdk
