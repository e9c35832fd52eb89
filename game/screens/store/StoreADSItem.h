#pragma once

#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

namespace Proj_ylm {

struct StoreConfig;

/// The remove-ads card of the store: its row comes from the online parameter onLineADS.
class StoreADSItem : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.StoreADSItem")

public:
    /// Editor field, not read.
    std::string m_OnlineKey;

    /// The remove-ads store row: row onLineADS, else `previous`, else (logged) row 1.
    static std::shared_ptr<StoreConfig> RemoveAdsRow(std::shared_ptr<StoreConfig> previous);
    /// "$" and the price without trailing zeros ("$2.99", "$5").
    static std::string PriceText(float price);

    void Init();
    void Refresh();
    void ClickBuy();
    const StoreConfig* Row() const { return m_row.get(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<StoreConfig> m_row;
    bool m_bound = false;
};

} // namespace Proj_ylm
