#pragma once

namespace GameFramework {

/// Base record of the items that RandomHelper::GetRandomWeight picks in proportion to their weight.
class RandomObject {
public:
    virtual ~RandomObject() = default;

    /// Relative chance of being picked; 0 is never picked while another item has weight.
    int Weight() const { return m_weight; }
    void SetWeight(int weight) { m_weight = weight; }

private:
    int m_weight = 0;
};

} // namespace GameFramework
