#pragma once

// The analytics events of the new style, each declared once: its class name (the event id),
// the manager's wrapper for it, and its keys in order. A key's type comes from the table of keys
// alone; `game_name` follows last in every event and is not listed. Expanded into the classes by
// ReportEvents.h and into the manager's declarations and wrappers by ReportManager.{h,cpp}.

/// Integer keys, written as bare decimal numbers (nullable: absent until set).
#define GF_REPORT_INT_KEYS(K) \
    K(_current_diamond) K(_current_gold) K(_duration) K(_vr_mode_level) K(activity_step_new) \
    K(activity_step_new2) K(activity_step_new3) K(activity_step_old) K(activity_step_old2) \
    K(activity_step_old3) K(collision_cnt) K(comat_effectiveness) K(develop_lv) \
    K(element_usetimes) K(game_total) K(item_count) K(item_id) K(item_number) K(item_type1) \
    K(item_type2) K(item_type3) K(item_type4) K(item_type5) K(item_uid) K(login_delaytime) \
    K(login_errorcode) K(login_interval1) K(login_interval2) K(login_isfocusupdate) \
    K(login_isnewdevice) K(login_isnewplayer) K(login_nettype) K(login_receivetime) \
    K(login_result) K(login_sendtime) K(login_time) K(login_type) K(mode_currentnum) \
    K(mode_difficulty) K(mode_level) K(mode_level_difficulty) K(mode_level_error) \
    K(mode_level_index) K(mode_level_maxscore) K(mode_level_maxstar) K(mode_level_progress) \
    K(mode_level_rangzi) K(mode_level_round) K(mode_level_round_duration) K(mode_level_score) \
    K(mode_level_star) K(mode_maxnum) K(mode_maxscore) K(mode_progress) K(mode_startnum) \
    K(model_level_param1) K(model_level_param2) K(model_level_param3) K(model_level_param4) \
    K(model_level_param5) K(model_level_param6) K(player_rank) K(solution_num) K(steps_cnt) \
    K(theme_index) K(vexa_errorid) K(user_group_level)

/// Text keys, written as JSON strings (left out when empty).
#define GF_REPORT_TEXT_KEYS(K) \
    K(_case) K(action) K(activity_father_name) K(activity_mode) K(activity_mode1) \
    K(activity_mode2) K(activity_mode3) K(activity_name) K(activity_param) K(activity_param1) \
    K(activity_param2) K(activity_param3) K(activity_param4) K(combat_attribute) K(develop_name) \
    K(develop_type) K(develop_type2) K(develop_type3) K(develop_type4) K(economy_type) \
    K(element_event) K(element_name) K(element_type) K(fail_type) K(game_id) K(game_lang) \
    K(game_name) K(game_name_last) K(game_sort) K(gameres_name) K(item_game) K(item_name) \
    K(item_system) K(login_errormsg) K(login_fsmname) K(login_ip) K(login_keys) K(login_lastuid) \
    K(login_uid) K(login_url) K(login_usreid) K(login_verify) K(mail_id) K(mode_level_answer) \
    K(mode_level_name) K(mode_level_player) K(mode_level_skin) K(mode_name) K(parameter_name) \
    K(res_name) K(result) K(serial_num) K(sku) K(steps_num) K(tip_word) K(type_keyboard) \
    K(ui_last_name) K(ui_mode) K(ui_mode_last) K(ui_name) K(ui_name_last) K(vexa_data_info) \
    K(vexa_errormsg) K(video_name) K(video_param) K(video_param1) K(video_param2) \
    K(word_index_list)

// Runs of keys several events share, always in this order.
#define GF_RUN_H \
    mode_level, mode_name, activity_name, activity_mode, activity_mode1, activity_param, \
    mode_level_skin, mode_level_error, mode_maxscore, mode_difficulty
#define GF_RUN_AB_HEAD activity_step_old, activity_param1
#define GF_RUN_AB_TAIL \
    activity_step_old2, activity_step_old3, activity_param2, activity_mode3, activity_mode2, \
    activity_param3
#define GF_RUN_A GF_RUN_AB_HEAD, mode_level_progress, GF_RUN_AB_TAIL
#define GF_RUN_B GF_RUN_AB_HEAD, GF_RUN_AB_TAIL
#define GF_RUN_N mode_level_score, mode_startnum, mode_currentnum, mode_maxnum
#define GF_RUN_P \
    model_level_param1, model_level_param2, model_level_param3, model_level_param4, \
    model_level_param5, model_level_param6
#define GF_RUN_C comat_effectiveness, combat_attribute
#define GF_RUN_M _current_diamond, _current_gold
#define GF_RUN_T user_group_level, tip_word, solution_num
#define GF_RUN_D develop_type, develop_lv, develop_type2, develop_type3
#define GF_RUN_V ui_mode_last, video_param, _duration, video_param1, video_param2

/// E(class, wrapper, keys...): every event class in the manager's order. The wrapper is what the
/// manager's `NewReport_<class>` does: ModeName sets `mode_name` to the mode name and sends,
/// AsGiven sends the object unchanged, Ignored takes it and sends nothing, Own means no wrapper
/// (the manager sends the event from an operation of its own).
#define GF_REPORT_EVENTS(E) \
    E(in_app_purchase, Own, action, sku) \
    E(pay_show, Own, sku) \
    E(start, Own, mode_name, activity_name, activity_mode, mode_level_skin, mode_level_error, mode_maxscore, \
        mode_difficulty, game_total, game_name_last, _duration, GF_RUN_C, game_lang) \
    E(gaming, Own, mode_level, mode_name, _duration, GF_RUN_C) \
    E(start_first, Own, mode_level, activity_name, activity_mode, game_total, _duration, GF_RUN_C) \
    E(mode_start, Own, mode_level, mode_name, activity_name, activity_mode, mode_maxscore, mode_difficulty, \
        game_name_last, activity_step_old2, activity_step_old3, GF_RUN_N, _duration, GF_RUN_C) \
    E(mode_gaming, Own, mode_name, mode_maxscore, mode_difficulty, mode_startnum, mode_currentnum, \
        mode_maxnum, _duration, GF_RUN_C) \
    E(game_start, Own, GF_RUN_H, ui_name_last, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, \
        mode_level_name, mode_level_index, GF_RUN_C, mode_level_rangzi, mode_level_player, word_index_list, \
        theme_index, GF_RUN_M, GF_RUN_P, mode_level_maxscore, mode_level_maxstar, mode_level_difficulty, \
        GF_RUN_T) \
    E(level_gaming, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        mode_level_index, GF_RUN_C, word_index_list, theme_index, GF_RUN_P) \
    E(game_complete, Own, GF_RUN_H, GF_RUN_A, mode_level_score, GF_RUN_D, mode_startnum, mode_currentnum, \
        mode_maxnum, develop_name, type_keyboard, _duration, mode_level_answer, mode_level_name, \
        mode_level_index, GF_RUN_C, mode_level_rangzi, mode_level_player, develop_type4, word_index_list, \
        theme_index, GF_RUN_M, GF_RUN_P, steps_num, steps_cnt, collision_cnt, player_rank, \
        mode_level_maxscore, mode_level_maxstar, mode_level_star, mode_level_difficulty, activity_param4, \
        GF_RUN_T) \
    E(game_fail, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, type_keyboard, _duration, mode_level_answer, \
        mode_level_name, mode_level_index, GF_RUN_C, mode_level_rangzi, mode_level_player, GF_RUN_M, \
        GF_RUN_P, fail_type, steps_num, steps_cnt, collision_cnt, mode_level_maxscore, mode_level_maxstar, \
        mode_level_star, mode_level_difficulty) \
    E(game_draw, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, GF_RUN_C, \
        GF_RUN_M, GF_RUN_P, mode_level_maxscore, mode_level_maxstar, mode_level_star) \
    E(game_revive, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P, player_rank, mode_level_star, mode_level_difficulty, mode_level_round) \
    E(game_pause, Own, GF_RUN_H, ui_name_last, GF_RUN_A, GF_RUN_N, mode_progress, _duration, \
        mode_level_answer, mode_level_name, mode_level_index, GF_RUN_C, word_index_list, theme_index, \
        GF_RUN_M, GF_RUN_P, mode_level_star, mode_level_round) \
    E(game_continue, Own, GF_RUN_H, ui_name_last, GF_RUN_A, GF_RUN_N, mode_progress, _duration, \
        mode_level_answer, mode_level_name, GF_RUN_C, mode_level_rangzi, mode_level_player, GF_RUN_M, \
        GF_RUN_P, mode_level_star, mode_level_round, GF_RUN_T) \
    E(game_quit, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, mode_progress, _duration, mode_level_answer, \
        mode_level_name, GF_RUN_C, mode_level_player, GF_RUN_M, GF_RUN_P, mode_level_star, mode_level_round, \
        mode_level_round_duration) \
    E(game_skip, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        mode_level_index, GF_RUN_C, GF_RUN_M, GF_RUN_P, steps_num, steps_cnt, collision_cnt, \
        mode_level_star) \
    E(game_progress, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, mode_level_player, GF_RUN_M, GF_RUN_P, steps_cnt, mode_level_star, mode_level_round, \
        mode_level_round_duration, GF_RUN_T) \
    E(game_foul, Own, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, GF_RUN_C, \
        GF_RUN_M, GF_RUN_P, mode_level_star, mode_level_round, GF_RUN_T) \
    E(game_foreground, Ignored, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P, mode_level_round) \
    E(game_background, Ignored, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P) \
    E(game_unlock, ModeName, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P) \
    E(game_loadstart, ModeName, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P) \
    E(game_loadover, ModeName, GF_RUN_H, GF_RUN_A, GF_RUN_N, _duration, mode_level_answer, mode_level_name, \
        GF_RUN_C, GF_RUN_M, GF_RUN_P) \
    E(game_loadfail, ModeName, GF_RUN_H, GF_RUN_A, GF_RUN_N, _case, _duration, mode_level_answer, \
        mode_level_name, GF_RUN_C, GF_RUN_M, GF_RUN_P) \
    E(game_click, ModeName, mode_level, mode_name, mode_difficulty) \
    E(game_round_start, ModeName, _vr_mode_level, mode_level, mode_name, mode_level_error, mode_difficulty, \
        mode_level_progress, mode_level_score, mode_level_answer, mode_level_name, GF_RUN_P, \
        mode_level_maxscore, mode_level_maxstar, mode_level_star, mode_level_difficulty, mode_level_round) \
    E(game_round_complete, ModeName, _vr_mode_level, mode_level, mode_name, mode_level_error, \
        mode_difficulty, mode_level_progress, mode_level_score, _duration, mode_level_answer, \
        mode_level_name, GF_RUN_P, mode_level_maxscore, mode_level_maxstar, mode_level_star, \
        mode_level_difficulty, mode_level_round, mode_level_round_duration) \
    E(item_get, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, mode_level_skin, mode_level_error, mode_maxscore, item_number, item_count, item_id, \
        mode_difficulty, item_type1, economy_type, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, mode_level_score, item_game, item_system, GF_RUN_D, item_type2, \
        mode_startnum, mode_currentnum, mode_maxnum, item_type3, develop_name, element_usetimes, _duration, \
        mode_level_index, item_name, item_type4, item_type5, GF_RUN_C, item_uid) \
    E(item_cost, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, mode_level_skin, mode_level_error, mode_maxscore, item_number, item_count, item_id, \
        mode_difficulty, item_type1, economy_type, GF_RUN_A, mode_level_score, item_game, item_system, \
        GF_RUN_D, item_type2, mode_startnum, mode_currentnum, mode_maxnum, item_type3, develop_name, \
        _duration, mode_level_index, item_name, item_type4, item_type5, GF_RUN_C, item_uid, word_index_list, \
        theme_index) \
    E(item_use, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, mode_level_skin, mode_level_error, mode_maxscore, item_number, item_count, item_id, \
        mode_difficulty, item_type1, economy_type, GF_RUN_B, mode_level_score, item_game, GF_RUN_D, \
        item_type2, mode_currentnum, item_type3, develop_name, _duration, mode_level_index, item_name, \
        item_type4, item_type5, GF_RUN_C, item_uid, mode_level_rangzi, mode_level_player) \
    E(tools_unlock, AsGiven, _duration, GF_RUN_C) \
    E(tools_fail, ModeName, mode_level, mode_name, _case, _duration, GF_RUN_C) \
    E(tools_use, ModeName, mode_level, mode_name, mode_maxscore, mode_level_progress, mode_progress, \
        _duration, GF_RUN_C) \
    E(activity_warmup, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, activity_param1, activity_param2, activity_mode3, activity_mode2, activity_param3, \
        GF_RUN_C, activity_father_name) \
    E(activity_unlock, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, activity_step_new, GF_RUN_B, activity_step_new2, activity_step_new3, _duration, \
        GF_RUN_C, activity_father_name) \
    E(activity_enter, ModeName, GF_RUN_H, activity_step_new, GF_RUN_B, activity_step_new2, \
        activity_step_new3, _duration, mode_level_index, GF_RUN_C, activity_father_name) \
    E(activity_start, ModeName, GF_RUN_H, activity_step_new, GF_RUN_B, _duration, mode_level_name, GF_RUN_C, \
        activity_father_name) \
    E(activity_fail, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, activity_step_new, GF_RUN_A, activity_step_new2, activity_step_new3, _duration, \
        GF_RUN_C, activity_father_name) \
    E(activity_success, ModeName, GF_RUN_H, activity_step_new, GF_RUN_A, activity_step_new2, \
        activity_step_new3, mode_currentnum, _duration, mode_level_name, GF_RUN_C, activity_father_name) \
    E(activity_reward, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, economy_type, activity_step_new, GF_RUN_B, activity_step_new2, activity_step_new3, \
        _duration, GF_RUN_C, activity_father_name) \
    E(activity_reset, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, GF_RUN_B, _duration, GF_RUN_C, activity_father_name) \
    E(activity_giveup, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, activity_step_new, GF_RUN_B, _duration, GF_RUN_C, activity_father_name) \
    E(activity_complete, ModeName, mode_level, mode_name, activity_name, activity_mode, activity_mode1, \
        activity_param, mode_level_skin, mode_level_error, mode_maxscore, item_number, item_count, item_id, \
        mode_difficulty, item_type1, economy_type, ui_name, video_name, game_total, game_name_last, \
        ui_name_last, activity_step_new, activity_step_old, activity_param1, element_type, element_name, \
        activity_step_old2, activity_step_old3, activity_param2, activity_mode3, activity_mode2, \
        activity_param3, activity_step_new2, activity_step_new3, _duration, GF_RUN_C, activity_father_name) \
    E(live_activity_start, AsGiven, activity_name, activity_mode1, activity_mode2, game_id) \
    E(live_activity_click, AsGiven, activity_name, activity_mode1, activity_mode2, game_id) \
    E(live_activity_update, AsGiven, activity_name, activity_mode1, activity_mode2, game_id) \
    E(live_activity_complete, AsGiven, activity_name, activity_mode1, activity_mode2, game_id) \
    E(develop_trail, AsGiven, mode_level, economy_type, mode_level_progress, GF_RUN_D, develop_name, \
        _duration, GF_RUN_C, model_level_param1, model_level_param2, model_level_param3) \
    E(develop_unlock, AsGiven, mode_level, mode_maxscore, mode_difficulty, economy_type, \
        mode_level_progress, GF_RUN_D, develop_name, _duration, GF_RUN_C, model_level_param1, \
        model_level_param2, model_level_param3) \
    E(develop_use, AsGiven, mode_level, item_id, item_type1, economy_type, mode_level_progress, item_game, \
        item_system, GF_RUN_D, item_type2, item_type3, develop_name, _duration, item_name, item_type4, \
        item_type5, GF_RUN_C, item_uid, develop_type4, model_level_param1, model_level_param2, \
        model_level_param3) \
    E(develop_levelup, ModeName, mode_level, mode_name, item_id, item_type1, economy_type, \
        mode_level_progress, item_game, item_system, GF_RUN_D, item_type2, item_type3, develop_name, \
        _duration, item_name, item_type4, item_type5, GF_RUN_C, item_uid, model_level_param1, \
        model_level_param2, model_level_param3) \
    E(skin_unlock, Own, mode_name, item_number, item_count, item_id, item_system, develop_type2, _duration, \
        GF_RUN_C) \
    E(skin_use, Own, mode_name, _duration, GF_RUN_C) \
    E(element_show, AsGiven, mode_level, ui_name) \
    E(ui_open, Own, mode_level, mode_name, activity_name, activity_mode, activity_param, mode_level_skin, \
        mode_level_error, mode_maxscore, mode_difficulty, ui_name, ui_name_last, ui_mode, ui_mode_last, \
        ui_last_name, _duration, res_name) \
    E(ui_close, Own, mode_level, mode_name, activity_name, activity_mode, activity_param, ui_name, ui_mode, \
        _duration) \
    E(element_use, ModeName, mode_level, mode_name, activity_name, activity_param, mode_maxscore, ui_name, \
        element_type, element_name, mode_level_progress, element_usetimes, element_event, _duration) \
    E(element_result, ModeName, result, mode_level, mode_name, activity_name, activity_mode, activity_param, \
        ui_name, element_type, element_name, element_usetimes, element_event, _duration) \
    E(game_ui_sort, AsGiven, game_sort) \
    E(res_downloadstart, AsGiven, gameres_name, _duration, res_name) \
    E(res_downloadover, AsGiven, _case, gameres_name, _duration, res_name) \
    E(res_downloadfail, AsGiven, _case, gameres_name, _duration, res_name) \
    E(res_read_fail, AsGiven, _case, gameres_name, _duration, res_name) \
    E(mail_check, AsGiven, mail_id) \
    E(mail_delete, AsGiven, mail_id) \
    E(mail_receive, AsGiven, mail_id) \
    E(video_show, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, GF_RUN_D, develop_name, GF_RUN_V, GF_RUN_C) \
    E(video_click, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, mode_level_score, GF_RUN_D, develop_name, ui_mode_last, \
        video_param, _duration, mode_level_name, video_param1, video_param2, mode_level_index, GF_RUN_C) \
    E(video_play, Own, mode_level, mode_name, activity_name, activity_mode, activity_mode1, activity_param, \
        ui_name, video_name, activity_step_old, activity_param1, element_name, activity_step_old2, \
        activity_step_old3, activity_param2, activity_mode3, activity_mode2, activity_param3, GF_RUN_D, \
        develop_name, GF_RUN_V) \
    E(video_success, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, GF_RUN_D, develop_name, GF_RUN_V, mode_level_index, GF_RUN_C, \
        user_group_level) \
    E(video_unable, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        activity_step_old2, activity_step_old3, activity_param2, activity_mode3, activity_mode2, \
        activity_param3, GF_RUN_D, develop_name, GF_RUN_V, GF_RUN_C) \
    E(video_noAds, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, GF_RUN_D, develop_name, GF_RUN_V, GF_RUN_C) \
    E(video_fail, Own, GF_RUN_H, ui_name, video_name, activity_step_old, activity_param1, element_name, \
        mode_level_progress, activity_step_old2, activity_step_old3, activity_param2, activity_mode3, \
        activity_mode2, activity_param3, GF_RUN_D, develop_name, GF_RUN_V, GF_RUN_C) \
    E(insert_all, ModeName, mode_level, mode_name, video_name, _duration, GF_RUN_C) \
    E(insert_nonet, ModeName, mode_level, mode_name, video_name, _duration, GF_RUN_C) \
    E(insert_select, ModeName, mode_level, mode_name, video_name, _duration, GF_RUN_C) \
    E(insert_show, ModeName, mode_level, mode_name, video_name, mode_level_progress, _duration, \
        video_param1) \
    E(inters_click, AsGiven, _duration, GF_RUN_C) \
    E(insert_close, ModeName, mode_level, mode_name) \
    E(insert_show_level, AsGiven, _duration, GF_RUN_C) \
    E(tcp_delay, AsGiven, login_uid, login_delaytime, login_ip) \
    E(login_register, AsGiven, login_uid, login_result) \
    E(login_bind, AsGiven, login_uid) \
    E(login_request, AsGiven, login_uid, login_result, login_delaytime, login_type) \
    E(login_success, AsGiven, login_uid) \
    E(login_fail, AsGiven, login_uid, login_errormsg) \
    E(login_enterfsm, AsGiven, login_fsmname, login_uid, login_result, login_delaytime, login_verify, \
        login_sendtime, login_receivetime, login_interval1, login_interval2) \
    E(login_leavefsm, AsGiven, login_fsmname, login_uid) \
    E(login_sdk, AsGiven, login_uid, login_errormsg, login_result) \
    E(login_startserver, AsGiven, login_uid, login_usreid) \
    E(login_server, AsGiven, login_uid, login_errormsg, login_result, login_isnewplayer, login_isnewdevice) \
    E(login_startsyndata, AsGiven, login_uid, login_isnewplayer, login_isfocusupdate, login_delaytime, \
        login_verify) \
    E(login_SynDatachangeuser, AsGiven, login_uid, login_lastuid) \
    E(login_focusupdate, AsGiven, login_uid) \
    E(login_focusupload, AsGiven, login_uid) \
    E(login_synData_needUpdateData, AsGiven, login_uid, login_keys) \
    E(login_syndata_needuploaddata, AsGiven, login_uid, login_keys) \
    E(login_syndata_actionsuccess, AsGiven, login_uid) \
    E(login_syndata_fsmsuccess, AsGiven, login_uid) \
    E(login_nethttperror, AsGiven, login_uid, login_errorcode) \
    E(login_download_request, AsGiven, login_uid) \
    E(login_download_success, AsGiven, login_uid) \
    E(login_download_fail, AsGiven, login_uid) \
    E(login_upload_request, AsGiven, login_uid) \
    E(login_upload_success, AsGiven, login_uid) \
    E(login_upload_fail, AsGiven, login_uid) \
    E(user_level_update, AsGiven) \
    E(login_userid_change, Own, login_uid, login_lastuid) \
    E(vexa_error, Own, vexa_errorid, vexa_errormsg) \
    E(vexa_save_userdata, Own, vexa_data_info) \
    E(login_ReportGameNetInfo, Own, result, login_errormsg, login_errorcode, login_time, login_nettype, \
        login_url) \
    E(vexa_online_config_params, AsGiven, result, parameter_name, serial_num) \
    E(resume_request, ModeName, mode_level, mode_name, sku, _duration) \
    E(resume_success, AsGiven, sku, _duration)
