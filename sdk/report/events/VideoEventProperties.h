#pragma once

#include <optional>
#include <string>

namespace Sdk {

/// The properties of the video show, no-ads and fail events, which carry these and no others,
/// in their declared order.
struct VideoEventProperties {
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string activity_mode1;
    std::string activity_param;
    std::string mode_level_skin;
    std::optional<int> mode_level_error;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::string ui_name;
    std::string video_name;
    std::optional<int> activity_step_old;
    std::string activity_param1;
    std::string element_name;
    std::optional<int> mode_level_progress;
    std::optional<int> activity_step_old2;
    std::optional<int> activity_step_old3;
    std::string activity_param2;
    std::string activity_mode3;
    std::string activity_mode2;
    std::string activity_param3;
    std::string develop_type;
    std::optional<int> develop_lv;
    std::string develop_type2;
    std::string develop_type3;
    std::string develop_name;
    std::string ui_mode_last;
    std::string video_param;
    std::optional<int> _duration;
    std::string video_param1;
    std::string video_param2;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitVideoProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("activity_mode1", activity_mode1);
        v("activity_param", activity_param);
        v("mode_level_skin", mode_level_skin);
        v("mode_level_error", mode_level_error);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("ui_name", ui_name);
        v("video_name", video_name);
        v("activity_step_old", activity_step_old);
        v("activity_param1", activity_param1);
        v("element_name", element_name);
        v("mode_level_progress", mode_level_progress);
        v("activity_step_old2", activity_step_old2);
        v("activity_step_old3", activity_step_old3);
        v("activity_param2", activity_param2);
        v("activity_mode3", activity_mode3);
        v("activity_mode2", activity_mode2);
        v("activity_param3", activity_param3);
        v("develop_type", develop_type);
        v("develop_lv", develop_lv);
        v("develop_type2", develop_type2);
        v("develop_type3", develop_type3);
        v("develop_name", develop_name);
        v("ui_mode_last", ui_mode_last);
        v("video_param", video_param);
        v("_duration", _duration);
        v("video_param1", video_param1);
        v("video_param2", video_param2);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
