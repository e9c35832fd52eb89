#pragma once

#include "framework/data/RandomObject.h"

namespace GameFramework {

/// A weighted advert choice.
class AdvertEntity : public RandomObject {
public:
    /// Which advert the entry stands for.
    int index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

private:
    int m_index = 0;
};

} // namespace GameFramework
