#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Proj_ylm {

struct StoreConfig;
class StoreData;
class UIVideoBtn;

/// One card of the store, naming its store row by `m_StoreID`: sells goods for real money, for
/// diamonds, or for a rewarded video with a cool-down.
class StorePropItem : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.StorePropItem")

public:
    /// Store row id (set in the template).
    int m_StoreID = 0;

    /// Binds the card and shows it at `now` (milliseconds).
    void Init(std::int64_t now);
    /// The every-second refresh.
    void ScenedUpData(std::int64_t now);
    void ClickBuy();
    void OnVideoResult(bool success);

    /// "{0}h{1}m{2}s", "{0}m{1}s" or "{0}s" of the time left.
    static std::string TimeLeftText(std::int64_t milliseconds);
    const StoreConfig* Row() const { return m_row.get(); }

protected:
    void OnDestroy() override;

private:
    void Refresh();
    void Grant(bool video);
    engine::GameObject* Child(const char* path) const;
    void Show(const char* path, bool show) const;

    std::shared_ptr<StoreConfig> m_row;
    StoreData* m_data = nullptr;
    std::int64_t now = 0;
    bool m_bound = false;
};

} // namespace Proj_ylm
