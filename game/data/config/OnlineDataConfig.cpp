// Sections: device source; marked fields; resolution; A/B defaults; conversion; helpers.
#include "game/data/config/OnlineDataConfig.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/log/TextExcerpt.h"
#include "engine/math/Color.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/ABOnlineDefaultConfig.h"
#include "game/data/config/ConfigToolExtend.h"
#include "game/data/config/OnlineDataDefaults.h"
#include "sdk/hub/AppInfoManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

// Drops whitespace everywhere, not just at the ends: "1, 2" becomes "1,2". The cast to unsigned
// char matters because isspace is undefined for negative values, which the bytes of Chinese names
// can be where char is signed.
std::string NoWhiteSpace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (!std::isspace(static_cast<unsigned char>(ch))) out += ch;
    return out;
}

// Keeps empty pieces, so positions stay aligned: "4__2" at '_' gives "4", "" and "2". Even an
// empty text yields one empty piece, so the result is never empty.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return pieces;
        from = at + 1;
    }
}

/// GetValueFromArray(SplitAt(NoWhiteSpace(text), separator), index, defaultValue), without
/// copying every piece of a long text.
std::string PieceAt(const std::string& text, char separator, int index, const std::string& defaultValue) {
    // Walks past `index` separators, then cuts up to the next one. For "4_360_2" and index 1,
    // `from` becomes 2 and `end` 5, which gives "360".
    std::string compact = NoWhiteSpace(text);
    std::size_t from = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t at = compact.find(separator, from);
        // Too few separators: npos marks the index as out of range. A trailing separator is
        // different: "4_" with index 1 leaves `from` at the text's length, which is a valid empty
        // piece, just as SplitAt would give.
        if (at == std::string::npos) {
            from = std::string::npos;
            break;
        }
        from = at + 1;
    }
    // Out of range: let GetValueFromArray log it as it logs any other.
    if (index < 0 || from == std::string::npos) return OnlineDataConfig::GetValueFromArray({std::string()}, -1, defaultValue);
    const std::size_t end = compact.find(separator, from);
    // No separator at all means the whole text is piece 0, so it is returned without cutting out
    // another string.
    if (from == 0 && end == std::string::npos) return compact;
    return compact.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Binds every device question to the SDK hub or the framework. The debug state is a constant 0
// here, so with this source LogOnline depends on the release flag alone.
OnlineDataConfig::DeviceSource AppInfoDevice() {
    OnlineDataConfig::DeviceSource d;
    d.GetOnlineConfigParams = [](const std::string& key) { return Sdk::AppInfoManager::GetOnlineConfigParams(key); };
    d.GetAppChannelId = [] { return Sdk::AppInfoManager::GetAppChannelId(); };
    d.SetAppChannelId = [](int id) { Sdk::AppInfoManager::SetAppChannelId(id); };
    d.GetDeviceLocalStatic = [] { return Sdk::AppInfoManager::GetDeviceLocalStatic(); };
    d.GetLocaleLanguageCode = [] { return Sdk::AppInfoManager::GetLocaleLanguageCode(); };
    d.IsInstallVersion = [] { return Sdk::AppInfoManager::IsInstallVersion(); };
    d.IsDesignMode = [] { return GameFramework::SDKExtension::IsOpen(GameFramework::SDKOpenFunction::DesignMode, false); };
    d.GetAppDebugStatic = [] { return 0; };
    return d;
}

// The cases follow the order of the alternatives in Target; reordering the variant would mislabel
// the log line that SetValue writes.
const char* TypeName(const OnlineDataConfig::OnlineField::Target& target) {
    switch (target.index()) {
    case 0: return "Int32";
    case 1: return "Single";
    case 2: return "Boolean";
    case 3: return "String";
    default: return "Double";
    }
}

/// The whole text as a number of type T; nothing when it is not one.
template <class T>
std::optional<T> Parse(const std::string& text) {
    // from_chars rejects a leading '+', hence the skip below. It ignores the locale and doesn't
    // skip leading blanks, so callers strip those first where they may occur.
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && text.front() == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    // `end != last` rejects trailing text: "12px" is no number, and "1.5" is no int. A value too
    // large for T comes back as an error in `ec`, not as a clipped number.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// Used for the bounds in log messages only: %g keeps six significant digits, so 100000 prints as
// is, but 2592000 prints as 2.592e+06.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace

// ---- Device source --------------------------------------------------------------------------

OnlineDataConfig::DeviceSource& OnlineDataConfig::Device() {
    // Built on first use and handed out by reference, so assigning to the result replaces the
    // source for every later query.
    static DeviceSource device = AppInfoDevice();
    return device;
}

// Assigns into the same static object, so references obtained from Device() earlier stay valid and
// see the restored functions.
void OnlineDataConfig::ResetDevice() { Device() = AppInfoDevice(); }

// ---- Marked fields --------------------------------------------------------------------------

namespace {

// Turns a member pointer into a function that yields a typed pointer into a given config. The
// pointer's type selects the conversion in SetValue, so a row needs no type of its own; the
// pointer is valid only as long as that config lives.
template <class T>
std::function<OnlineDataConfig::OnlineField::Target(OnlineDataConfig&)> Of(T OnlineDataConfig::*member) {
    return [member](OnlineDataConfig& config) { return OnlineDataConfig::OnlineField::Target(&(config.*member)); };
}

} // namespace

// Each row joins a field name, its remote source, its place in the config and, for numbers, an
// inclusive range. Without an index the first piece is taken; {"ylm_delAd", 1, "360"} reads the
// second one.
const std::vector<OnlineDataConfig::OnlineField>& OnlineDataConfig::Fields() {
    using C = OnlineDataConfig;
    // Keep rows with the same key next to each other, since ApplyOnlineValues logs a key once per
    // run of rows. Each numeric default must parse as its field's type and lie inside its range:
    // HoldRange writes it back without testing it again.
    static const std::vector<OnlineField> fields = {
        {"insertOpen", {"ylm_insert_control", 0, "1"}, Of(&C::insertOpen), Range{0, 1}},
        {"showEval", {"ylm_insert_control", 1, "1"}, Of(&C::showEval), Range{0, 100000}},
        {"showInsert", {"ylm_insert_control", 2, "2"}, Of(&C::showInsert), Range{0, 100000}},
        {"showBanner", {"ylm_insert_control", 3, "99999"}, Of(&C::showBanner), Range{0, 100000}},
        {"aiAtkCoefficient", {"ylm_scrimmage", "100"}, Of(&C::aiAtkCoefficient), Range{0, 1000}},
        {"ballSpeedAcc", {"ylm_ballSpeedAcc", "6"}, Of(&C::ballSpeedAcc), Range{0.1, 100}},
        {"aiInvincible", {"ylm_aiInvincible", "10"}, Of(&C::aiInvincible), Range{0, 60}},
        {"ballKillCD", {"ylm_ballKillCD", "3"}, Of(&C::ballKillCD), Range{0.1, 30}},
        {"ballMaxSpeed", {"ylm_ballMaxSpeed", "80"}, Of(&C::ballMaxSpeed), Range{1, 500}},
        {"ballSpeed", {"ylm_ballSpeed", "7"}, Of(&C::ballSpeed), Range{1, 100}},
        {"onLineRewardTable", {"ylm_OnlineLevelreward", OnlineDataDefaults::RewardTable()}, Of(&C::onLineRewardTable)},
        {"onLineADS", {"ylm_removead", "1"}, Of(&C::onLineADS), Range{0, 1000000}},
        {"onLineLevelReward", {"ylm_Levelreward", "1"}, Of(&C::onLineLevelReward), Range{0, 100000}},
        {"onLineKillReward", {"ylm_Killreward", "1"}, Of(&C::onLineKillReward), Range{0, 100000}},
        {"onlineAIGroup", {"ylm_AI", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"}, Of(&C::onlineAIGroup)},
        {"onlineDelAdOpenLv", {"ylm_delAd", 0, "4"}, Of(&C::onlineDelAdOpenLv), Range{0, 100000}},
        {"onlineDelAdTime", {"ylm_delAd", 1, "360"}, Of(&C::onlineDelAdTime), Range{0, 2592000}},
        {"onlineDelAdNumber", {"ylm_delAd", 2, "2"}, Of(&C::onlineDelAdNumber), Range{0, 1000}},
        {"onlineRevive", {"ylm_revive", "2"}, Of(&C::onlineRevive), Range{0, 100000}},
        {"onlineOpenKillBuff", {"ylm_killBuff", "2"}, Of(&C::onlineOpenKillBuff), Range{0, 100000}},
        {"onlineInvincibleOpen", {"ylm_invincible", 0, "3"}, Of(&C::onlineInvincibleOpen), Range{0, 100000}},
        {"onlineInvincibleTime", {"ylm_invincible", 1, "30"}, Of(&C::onlineInvincibleTime), Range{1, 120}},
        {"onlineInvincibleCD", {"ylm_invincible", 2, "20"}, Of(&C::onlineInvincibleCD), Range{1, 600}},
        {"onlinePickUpGold", {"ylm_goldPickup", "3"}, Of(&C::onlinePickUpGold), Range{0, 100000}},
        {"onlineSkinUIVideoShow", {"ylm_skinAd", "1"}, Of(&C::onlineSkinUIVideoShow), Range{0, 1}},
        {"onlineDefenseBtnGlow", {"ylm_defenseShine", "3"}, Of(&C::onlineDefenseBtnGlow), Range{0, 100000}},
        {"killRankOpen", {"ylm_killCompetition", 0, "5"}, Of(&C::killRankOpen), Range{0, 100000}},
        {"killRankOpenLvCD", {"ylm_killCompetition", 1, "8"}, Of(&C::killRankOpenLvCD), Range{0, 100000}},
        {"killRankKillMax", {"ylm_killCompetition", 2, "10"}, Of(&C::killRankKillMax), Range{1, 1000}},
        {"onlineInsertDesOpen", {"ylm_cpsm", "0"}, Of(&C::onlineInsertDesOpen), Range{0, 1}},
        {"onlineLimitedOpen", {"ylm_xslb", 0, "2"}, Of(&C::onlineLimitedOpen), Range{0, 1000}},
        {"onlineLimitedNum", {"ylm_xslb", 1, "10"}, Of(&C::onlineLimitedNum), Range{0, 1000}},
        {"onlineSkinShopConfig", {"ylm_pfsd", OnlineDataDefaults::SkinShopTable()}, Of(&C::onlineSkinShopConfig)},
        {"onlineGameAiConfig", {"ylm_gameAiConfig", OnlineDataDefaults::GameAiTable()}, Of(&C::onlineGameAiConfig)},
        {"onlineWinPackFirstOpen", {"ylm_winGift", 0, "4"}, Of(&C::onlineWinPackFirstOpen), Range{0, 100000}},
        {"onlineWinPackLastOpen", {"ylm_winGift", 1, "6"}, Of(&C::onlineWinPackLastOpen), Range{0, 100000}},
        {"onlineWinPackDuration", {"ylm_winGift", 2, "360"}, Of(&C::onlineWinPackDuration), Range{1, 604800}},
        {"onlineAngleGiftFirstOpen", {"ylm_angleGift", 0, "5"}, Of(&C::onlineAngleGiftFirstOpen), Range{0, 100000}},
        {"onlineAngleGiftLastOpen", {"ylm_angleGift", 1, "8"}, Of(&C::onlineAngleGiftLastOpen), Range{0, 100000}},
        {"onlineAngleGiftGetType", {"ylm_angleGift", 2, "0"}, Of(&C::onlineAngleGiftGetType), Range{0, 2}},
        {"onlineAngleGiftValue", {"ylm_angleGift", 3, "0"}, Of(&C::onlineAngleGiftValue), Range{0, 100}},
    };
    return fields;
}

// ---- Resolution -----------------------------------------------------------------------------

OnlineDataConfig::OnlineDataConfig() { OnInit(); }

// Runs once per object. The mapping tables must come before the A/B manager, whose rows are
// translated through them, and the manager before ApplyOnlineValues, which asks it for whatever
// the remote side lacks.
void OnlineDataConfig::OnInit() {
    if (isInitialized) return;
    InitMappingTables();
    InitABOnlineDefaultValueManager();
    isInitialized = true;
    ApplyOnlineValues();
}

// Picks a text for each field in this order: the remote value, the A/B default for the key, then
// the default in the field's own row. SetValue then converts it and checks the range.
void OnlineDataConfig::ApplyOnlineValues() {
    std::string previousKey;
    for (const OnlineField& field : Fields()) {
        const OnlineDataAttribute& a = field.attribute;
        // A row without a default is skipped whole, even if a remote value exists; the field keeps
        // what it held.
        if (!a.DefaultValue) {
            CLog::Error(field.name + ",默认值没有赋值");
            continue;
        }
        // Only the first character of Split counts, and an empty Split falls back to '_', as
        // front() must not be called on an empty string.
        const char separator = a.Split.empty() ? '_' : a.Split.front();
        // Passing no default keeps a missing remote value distinguishable, so that the A/B table
        // gets its turn below.
        const std::optional<std::string> remote = GetOnlineStr(a.Key, std::nullopt);
        std::string value;
        if (remote && !remote->empty()) {
            // A remote text with too few pieces is completed from the row's own defaults, not from
            // the A/B table: "5" for ylm_invincible opens at 5, while time and cool-down become 30
            // and 20.
            value = PieceAt(*remote, separator, a.Index, *a.DefaultValue);
        } else {
            std::string ab;
            const bool known = abDefaults && abDefaults->GetValue(a.Key, ab);
            if (known) {
                value = PieceAt(ab, separator, a.Index, *a.DefaultValue);
            } else {
                LogOnline("【GameOnlineTool】参数" + a.Key + " ==没有默认值????");
                // The row's default is already the single piece for this field, so it is taken
                // whole and not split.
                value = *a.DefaultValue;
            }
            // Fields sharing a key would repeat the same line; the four rows of ylm_insert_control
            // log it once.
            if (a.Key != previousKey)
                LogOnline("【GameOnlineTool】参数" + a.Key + "/拉取值 " + remote.value_or("") + "/默认值 " + (known ? ab : std::string()));
            previousKey = a.Key;
        }
        SetValue(&field, value);
    }
}

// ---- A/B defaults ---------------------------------------------------------------------------

void OnlineDataConfig::InitMappingTables() {
    // The position in the list is the code: 英文 is 0, 中文 is 1. Inserting a name in the middle
    // shifts every code after it, so new names belong at the end.
    static const char* const languages[] = {"英文",   "中文",     "中文繁体", "法语",         "意大利语", "德语",     "西班牙语",
                                            "西班牙语(墨西哥)", "荷兰语", "俄语", "韩语", "日语", "匈牙利语", "葡萄牙语",
                                            "阿拉伯语", "挪威语", "波兰语", "土耳其语", "乌克兰语", "罗马尼亚语", "保加利亚语",
                                            "印地语", "印度尼西亚语", "越南语", "孟加拉语", "马来西亚语", "泰语", "瑞典语"};
    // Codes here start at 100: 中国 is 100, 日本 is 102 and the last entry, 芬兰, is 153. The names are
    // map keys, so a repeated name would keep only its later code.
    static const char* const countries[] = {
        "中国",   "中国港澳台", "日本",     "美国",     "印度",     "巴西",   "墨西哥", "韩国",     "法国",   "菲律宾",
        "塞内加尔", "委内瑞拉", "阿根廷",   "客麦隆",   "西班牙",   "加拿大", "德国",   "英国",     "意大利", "哥伦比亚",
        "泰国",   "越南",       "马来西亚", "印度尼西亚", "沙特阿拉伯", "阿联酋", "俄罗斯", "澳大利亚", "葡萄牙", "阿尔及利亚",
        "以色列", "埃及",       "利比亚",   "土耳其",   "约旦",     "摩洛哥", "波兰",   "智利",     "厄瓜多尔", "秘鲁",
        "比利时", "科特迪瓦",   "留尼汪岛", "乌克兰",   "哈萨克斯坦", "白俄罗斯", "荷兰", "匈牙利",   "客麦隆2", "南非",
        "肯尼亚", "加纳",       "瑞典",     "芬兰"};
    languageCodes.clear();
    channelCodes.clear();
    countryCodes.clear();
    for (std::size_t i = 0; i < std::size(languages); ++i) languageCodes[languages[i]] = std::to_string(i);
    // Channel letters A to H map to the texts "0" to "7".
    for (int i = 0; i < 8; ++i) channelCodes[std::string(1, static_cast<char>('A' + i))] = std::to_string(i);
    for (std::size_t i = 0; i < std::size(countries); ++i) countryCodes[countries[i]] = std::to_string(100 + i);
    countryCodes["其它"] = "999";
}

// Reads the table on first use and keeps it in the config. The result is never null and points
// into this object, so it must not outlive it.
const ConfigDictionary<std::string, std::shared_ptr<MVR_Config::ABOnlineDefaultConfig>>* OnlineDataConfig::GetABDefaultTable() {
    if (abDefaultTable) return &*abDefaultTable;
    // The empty table is set before reading, so a missing table is reported once and later calls
    // simply get an empty one.
    abDefaultTable.emplace();
    const std::string name = "ABOnlineDefaultConfig";
    const auto text = GameFramework::ConfigRead::TableText(name);
    if (!text) CLog::Error(name + " 配置表" + name + " 不存在");
    else MVRConfigTool::ConfigToolExtend::GetConfigByJson(*abDefaultTable, *text);
    return &*abDefaultTable;
}

void OnlineDataConfig::InitABOnlineDefaultValueManager() {
    // The manager is built once; channel, region and language are fixed for it at that moment.
    if (abDefaults) return;
    const DeviceSource& device = Device();
    int channel = 0;
    // The stored channel is used only in design mode on an installed version; otherwise it is 0.
    if (device.IsDesignMode() && device.IsInstallVersion()) channel = device.GetAppChannelId();
    // The id goes back to the device as it was read, -1 included; only the manager gets 0 in place
    // of -1.
    device.SetAppChannelId(channel);
    if (channel == -1) channel = 0;
    const int region = device.GetDeviceLocalStatic();
    const int language = device.GetLocaleLanguageCode();
    LogOnline("【GameOnlineTool】类型" + std::to_string(channel) + "/地区" + std::to_string(region) + "/语言" + std::to_string(language));

    std::vector<MVRModuleABOnline::ABOnlineCfg> rows;
    // The table holds names and letters as people write them; here each row's channels, languages
    // and countries become codes for the manager.
    for (const auto& [id, row] : *GetABDefaultTable()) {
        MVRModuleABOnline::ABOnlineCfg cfg;
        cfg.ID = row->ID;
        cfg.Name = row->Name;
        cfg.Value = row->Value;
        cfg.Channel_id = ParseChannelList(row->Channel_id);
        cfg.Language = ParseCodeList(row->Language, languageCodes);
        cfg.Local_country = ParseCodeList(row->Local_country, countryCodes);
        rows.push_back(std::move(cfg));
    }
    // Both functions go through Device() at the time of the call, so a source replaced later is
    // the one they ask.
    MVRModuleABOnline::ABOnlineDefaultValueManager::Device codes{[] { return Device().GetDeviceLocalStatic(); },
                                                                 [] { return Device().GetLocaleLanguageCode(); }};
    abDefaults = std::make_unique<MVRModuleABOnline::ABOnlineDefaultValueManager>(channel, region, language, rows, std::move(codes));
}

// Translates a comma-separated list of names: with the country codes "中国, 日本" gives 100 and 102.
// An empty text gives an empty list, and an unknown name is logged but still adds an entry, so
// there is one entry per piece.
std::vector<int> OnlineDataConfig::ParseCodeList(const std::string& text, const std::map<std::string, std::string>& codes) const {
    std::vector<int> out;
    if (text.empty()) return out;
    for (const std::string& piece : SplitAt(NoWhiteSpace(text), ',')) {
        auto it = codes.find(piece);
        if (it == codes.end()) {
            CLog::Log("【GameOnlineTool】映射表中没有: " + piece);
            out.push_back(0);
        } else {
            out.push_back(StringToInt(it->second, 0));
        }
    }
    return out;
}

// Works like ParseCodeList, but channel codes stay text: "A,C" gives "0" and "2". An unknown
// letter adds an empty string.
std::vector<std::string> OnlineDataConfig::ParseChannelList(const std::string& text) const {
    std::vector<std::string> out;
    if (text.empty()) return out;
    for (const std::string& piece : SplitAt(NoWhiteSpace(text), ',')) {
        auto it = channelCodes.find(piece);
        if (it == channelCodes.end()) {
            CLog::Log("【GameOnlineTool】映射表中没有: " + piece);
            out.emplace_back();
        } else {
            out.push_back(it->second);
        }
    }
    return out;
}

// ---- Conversion -----------------------------------------------------------------------------

void OnlineDataConfig::SetValue(const OnlineField* field, const std::string& value) {
    if (!field) return;
    // The variant carries a pointer into this object, so writing through it in the visit below
    // sets the member itself.
    const OnlineField::Target target = field->target(*this);
    CLog::Log("【GameOnlineTool】 设置在线参数 字段:" + std::string(TypeName(target)) + " " + field->name + ",值:" + value);
    // An empty piece, such as the middle one of "4__2", is not converted. The field keeps its
    // present value, which still has to pass the range check.
    if (value.empty()) {
        CLog::Error(field->name + ",默认值没有赋值");
        HoldRange(*field, value);
        return;
    }
    std::visit(
        [&](auto* place) {
            using T = std::remove_pointer_t<decltype(place)>;
            if constexpr (std::is_same_v<T, bool>) {
                // Accepts true and false in any letter case, or a number of which only 1 means
                // true; 2 is logged as unclear and gives false. Other text leaves the field as it
                // is.
                std::string lower;
                for (char ch : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                if (lower == "true" || lower == "false") {
                    *place = lower == "true";
                } else if (auto number = Parse<int>(value)) {
                    if (*number != 0 && *number != 1) CLog::Warning(field->name + ",bool 类型，value 值不明确：" + value);
                    *place = *number == 1;
                }
            } else if constexpr (std::is_same_v<T, int>) {
                // Text that isn't a whole int, such as "1.5", is logged and leaves the field
                // untouched; the float branch treats its failures alike.
                if (auto number = Parse<int>(value)) *place = *number;
                else CLog::Error(field->name + ",Value:" + value + ",无法转为int类型");
            } else if constexpr (std::is_same_v<T, float>) {
                if (auto number = Parse<float>(value)) *place = *number;
                else CLog::Error(field->name + ",Value:" + value + ",无法转为float类型");
            } else if constexpr (std::is_same_v<T, std::string>) {
                *place = value;
            } else {
                CLog::Error(field->name + ",未知类型");
            }
        },
        target);
    // Runs after a failed conversion too, so the value the field kept is also held to the range.
    HoldRange(*field, value);
}

// Replaces a number outside its range with the row's default instead of clamping it: "900" for
// ballMaxSpeed, whose range is 1 to 500, gives 80 and not 500.
void OnlineDataConfig::HoldRange(const OnlineField& field, const std::string& value) {
    if (!field.range || !field.attribute.DefaultValue) return;
    const OnlineField::Target target = field.target(*this);
    // Stays empty for bool and text fields, which makes a range on such a field have no effect.
    std::optional<double> now;
    std::visit(
        [&](auto* place) {
            using T = std::remove_pointer_t<decltype(place)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>) now = *place;
        },
        target);
    // Both bounds are allowed values. The finite test is there because from_chars also reads "nan"
    // and "inf" as floating-point numbers.
    if (!now || (std::isfinite(*now) && *now >= field.range->min && *now <= field.range->max)) return;
    // This is the default from the field's row, not the one from the A/B table, since the A/B text
    // may itself be what failed.
    const std::string& fallback = *field.attribute.DefaultValue;
    CLog::Error("【GameOnlineTool】参数" + field.attribute.Key + " 字段" + field.name + " 的值\"" + engine::TextExcerpt(value) +
                "\"不在范围[" + Number(field.range->min) + "," + Number(field.range->max) + "]内，使用默认值" + fallback);
    std::visit(
        [&](auto* place) {
            using T = std::remove_pointer_t<decltype(place)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>)
                if (auto parsed = Parse<T>(fallback)) *place = *parsed;
        },
        target);
}

// ---- Helpers --------------------------------------------------------------------------------

std::optional<std::string> OnlineDataConfig::GetOnlineStr(const std::string& key, const std::optional<std::string>& defaultValue) const {
    // An empty key gives nothing, even when a default was passed. An empty remote text counts as
    // missing and yields the default.
    if (key.empty()) return std::nullopt;
    std::string text = Device().GetOnlineConfigParams(key);
    if (text.empty()) return defaultValue;
    return text;
}

// Splits the remote text, or the default when there is none, into numbers. A piece that isn't an
// int becomes 0, so "1,x,3" gives 1, 0, 3 and positions hold.
std::vector<int> OnlineDataConfig::GetOnlineIntArray(const std::string& key, const std::string& defaultValue, char separator) const {
    return StringToIntArray(GetOnlineStr(key, defaultValue).value_or(""), separator, 0);
}

// The whole text must be an int: "12a" or an empty text gives the default, not 12 or 0.
int OnlineDataConfig::StringToInt(const std::string& text, int defaultValue) {
    return Parse<int>(text).value_or(defaultValue);
}

// Removes spaces only, unlike NoWhiteSpace, so a tab stays in its piece and makes that piece the
// default. Empty pieces become the default too: "1,,3" keeps three entries.
std::vector<int> OnlineDataConfig::StringToIntArray(const std::string& text, char separator, int defaultValue) {
    std::vector<int> out;
    std::string compact;
    for (char ch : text)
        if (ch != ' ') compact += ch;
    // Without this return, SplitAt would hand back one empty piece and an empty text would turn
    // into a list holding one default value.
    if (compact.empty()) return out;
    for (const std::string& piece : SplitAt(compact, separator)) out.push_back(StringToInt(piece, defaultValue));
    return out;
}

// Never fails: an empty list or an index outside it is logged in red and gives the default.
// PieceAt passes index -1 on purpose to reach the second case.
std::string OnlineDataConfig::GetValueFromArray(const std::vector<std::string>& pieces, int index, const std::string& defaultValue) {
    if (pieces.empty()) {
        CLog::LogByColor(engine::Color::Red(), "在线参数获取错误,长度为0");
        return defaultValue;
    }
    if (index < 0 || index >= static_cast<int>(pieces.size())) {
        CLog::LogByColor(engine::Color::Red(), "在线参数获取错误,越界");
        return defaultValue;
    }
    return pieces[static_cast<std::size_t>(index)];
}

// Gives nothing for a text that is empty or all whitespace; otherwise the text comes back with
// inner whitespace removed too, so "a b" becomes "ab".
std::optional<std::string> OnlineDataConfig::StringToNullEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::string out = NoWhiteSpace(text);
    if (out.empty()) return std::nullopt;
    return out;
}

// Tells a missing key from a stored empty text: the first gives nothing, the second an empty
// string.
std::optional<std::string> OnlineDataConfig::GetLocalData(const std::string& key) {
    if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

bool OnlineDataConfig::HasLoaclData(const std::string& key) { return !key.empty() && engine::PlayerPrefs::HasKey(key); }

// Returns the text it deleted. No result means nothing was deleted, which is also the case for a
// stored empty text.
std::optional<std::string> OnlineDataConfig::RemoveLocalData(const std::string& key) {
    auto text = GetLocalData(key);
    if (!text || text->empty()) return std::nullopt;
    engine::PlayerPrefs::DeleteKey(key);
    return text;
}

// Logs in builds that aren't release versions; in a release version only if the device source
// reports debug state 1. Callers build the text before this test, so its cost is paid either way.
void OnlineDataConfig::LogOnline(const std::string& text) {
    if (!GameFramework::GlobalData::IsReleaseVersion() || Device().GetAppDebugStatic() == 1) CLog::Log(text);
}

} // namespace Proj_ylm
