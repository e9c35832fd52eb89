#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class develop_use : public NewReportEvent<develop_use> {
public:
    static constexpr std::string_view EventKey = "develop_use";
    std::optional<int> mode_level;
    std::optional<int> item_id;
    std::optional<int> item_type1;
    std::string economy_type;
    std::optional<int> mode_level_progress;
    std::string item_game;
    std::string item_system;
    std::string develop_type;
    std::optional<int> develop_lv;
    std::string develop_type2;
    std::string develop_type3;
    std::optional<int> item_type2;
    std::optional<int> item_type3;
    std::string develop_name;
    std::optional<int> _duration;
    std::string item_name;
    std::optional<int> item_type4;
    std::optional<int> item_type5;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::optional<int> item_uid;
    std::string develop_type4;
    std::optional<int> model_level_param1;
    std::optional<int> model_level_param2;
    std::optional<int> model_level_param3;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("item_id", item_id);
        v("item_type1", item_type1);
        v("economy_type", economy_type);
        v("mode_level_progress", mode_level_progress);
        v("item_game", item_game);
        v("item_system", item_system);
        v("develop_type", develop_type);
        v("develop_lv", develop_lv);
        v("develop_type2", develop_type2);
        v("develop_type3", develop_type3);
        v("item_type2", item_type2);
        v("item_type3", item_type3);
        v("develop_name", develop_name);
        v("_duration", _duration);
        v("item_name", item_name);
        v("item_type4", item_type4);
        v("item_type5", item_type5);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("item_uid", item_uid);
        v("develop_type4", develop_type4);
        v("model_level_param1", model_level_param1);
        v("model_level_param2", model_level_param2);
        v("model_level_param3", model_level_param3);
    }
};

} // namespace Sdk
