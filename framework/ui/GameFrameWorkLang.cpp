/*
 * Supplies the framework's texts from two sources. Built-in keys index the compiled table
 * kLangList, which needs no loading; string keys are looked up in rows that LoadConfig reads from
 * a JSON resource when GetInstance is first called. Both one-argument Get overloads read
 * GlobalData::LangTypeStatic on each call, so a language change takes effect with the next lookup.
 * The string version builds on the two-argument Get and then expands written line breaks.
 */
#include "framework/ui/GameFrameWorkLang.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/data/ConfigTableText.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"

namespace GameFramework {

namespace {
// Serves as table size and as the bound in Get. A new key needs a row at its enum position and a
// higher count; a count above the number of rows would leave null pointers, from which no
// std::string can be made.
constexpr int kKeys = 18;
/// Rows in key order; columns ZH_CN, ZH_TW, EN, JA, KO.
const char* const kLangList[kKeys][5] = {
    {"广告尚未准备好", "廣告尚未準備好", "The ad is not ready", "広告はまだ用意されていない", "광고가 현재 준비 중입니다"},
    {"抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。", "", "", "", ""},
    {"购买失败", "購買失敗", "BuyFailed", "BuyFailed", "BuyFailed"},
    {"有未完成的订单，是否继续未完成的订单？", "有未完成的訂單，是否繼續未完成的訂單？", "Unfinished order exists.Continue?",
     "未完成なオーダーがいます、続きますか？", "미완성 오더가 존재합니다.계속할까요?"},
    {"确认", "確認", "Yes", "Yes", "Yes"},
    {"取消", "取消", "No", "No", "No"},
    {"恢复成功", "恢復成功", "Successful recovery", "成功した回復", "성공적인 복구"},
    {"支付成功", "支付成功", "payment successful", "支払い完了", "결제 성공"},
    {"                   订单处理中", "                   訂單處理中", "                Order processing",
     "                   注文処理", "                   주문 처리"},
    {"你喜欢我们的游戏吗？", "你喜歡我們的遊戲嗎？", "Yo~Baby~Do you like our game?", "このゲームがお好きですか？", "게임을 좋아하나요?"},
    {"不喜欢，去吐槽！", "不喜歡，給些建議", "No,I want to complain", "いいえ、ツッコミへ！", "아니요, 피드백!"},
    {"再玩一会", "再玩一會", "Review later", "もっと遊びに行く", "계속하기"},
    {"喜欢，去鼓励一下 :)", "喜歡，給點鼓勵 :)", "Yes,let's give you a big hand!", "いいね！良い評価を付ける", "좋아요, 평가하기 :)"},
    {"重新连接", "重新連接)", "Reconnect", "再接続", "다시 연결"},
    {"继续购买", "繼續購買)", "KeepBuying", "買い続ける", "계속 구매"},
    {"去登陆", "去登陸)", "To log in", "ログインします", "로그인하기"},
    {"          网络不佳，请检查网络", "          網絡不佳，請檢查網絡)", "The network is poor, please check the network",
     "ネットワークが貧弱です。ネットワークを確認してください", "네트워크 상태가 좋지 않습니다. 네트워크를 확인하십시오."},
    {"建议登陆账号后再进行购买，购买记录保存至服务器不再丢失", "建議登陸賬號後再進行購買，購買記錄保存至服務器不再丟失)",
     "It is recommended to make a purchase after logging in to the account. The purchase record is saved to the server and will not be lost",
     "アカウントにログインしてから購入することをお勧めします。購入記録はサーバーに保存され、失われることはありません。",
     "계정에 로그인 후 구매를 권장합니다. 구매 내역은 서버에 저장되며 분실되지 않습니다."},
};

void ReadOptional(const ConfigValue& row, std::string_view name, std::optional<std::string>& out) {
    const ConfigValue value = row[name];
    // A column that is absent or not a string leaves the optional unset, which Get later tells
    // apart from a text that is present.
    if (value.IsString()) out = std::string(value.AsString());
}
} // namespace

std::string GameFrameWorkLang::Get(GameFrameWorkLangKey key) {
    const int row = static_cast<int>(key);
    // A value outside the table gives an empty string instead of reading past it.
    if (row < 0 || row >= kKeys) return {};
    const int lang = static_cast<int>(GlobalData::LangTypeStatic);
    // The table has five languages; others use column 2, English. Language 3 reads column 3 (JA),
    // while 7 falls back to 2.
    const int column = lang >= 0 && lang < 5 ? lang : 2;
    return kLangList[row][column];
}

GameFrameWorkLang& GameFrameWorkLang::GetInstance() {
    if (!s_instance) {
        // The instance is stored before loading, so a failed load is not repeated on each lookup:
        // the table stays empty and string keys come back unchanged.
        s_instance = std::make_unique<GameFrameWorkLang>();
        s_instance->LoadConfig();
    }
    return *s_instance;
}

// The next GetInstance reads the configuration again.
void GameFrameWorkLang::ResetForTests() { s_instance.reset(); }

void GameFrameWorkLang::LoadConfig() {
    m_configs.clear();
    auto* text = engine::Resources::Load<engine::TextAsset>("Config/GFLanguageConfig");
    if (!text) {
        CLog::Error("GFLanguageConfig配置文件不存在");
        return;
    }
    std::optional<ConfigTree> rows;
    try {
        // A parse error is caught and logged here, so callers of Get never see it; no rows have
        // been added at that point.
        rows = ConfigTableText::Parse(text->GetText(), ConfigTextForm::WholeArray);
    } catch (const ConfigTableError&) {
        CLog::Error("GFLanguageConfig配置文件格式错误");
        return;
    }
    for (ConfigValue j = rows->First(); !j.IsEnd(*rows); j = j.Next()) {
        // Entries of the array that are not objects are skipped without a message.
        if (!j.IsObject()) continue;
        auto row = std::make_shared<GFLanguageConfig>();
        if (const ConfigValue id = j["id"]; id.IsString()) row->id = std::string(id.AsString());
        ReadOptional(j, "ZH_CN", row->ZH_CN);
        ReadOptional(j, "ZH_TW", row->ZH_TW);
        ReadOptional(j, "EN", row->EN);
        ReadOptional(j, "JA", row->JA);
        ReadOptional(j, "KO", row->KO);
        ReadOptional(j, "RU", row->RU);
        ReadOptional(j, "SP", row->SP);
        ReadOptional(j, "Fr", row->Fr);
        ReadOptional(j, "Po", row->Po);
        ReadOptional(j, "Ge", row->Ge);
        ReadOptional(j, "It", row->It);
        ReadOptional(j, "Ma", row->Ma);
        ReadOptional(j, "In", row->In);
        ReadOptional(j, "Th", row->Th);
        ReadOptional(j, "Vi", row->Vi);
        ReadOptional(j, "PL", row->PL);
        ReadOptional(j, "Tr", row->Tr);
        ReadOptional(j, "Sv", row->Sv);
        ReadOptional(j, "Ro", row->Ro);
        ReadOptional(j, "Ni", row->Ni);
        // emplace does not overwrite: of two rows with the same id the first stays, and the second
        // is only logged.
        if (!m_configs.emplace(row->id, row).second) CLog::Error("表[GFLanguageConfig]中有相同键(" + row->id + ")");
    }
}

std::optional<std::string> GameFrameWorkLang::Get(std::string_view key, ELangType lang) {
    GameFrameWorkLang& self = GetInstance();
    auto it = self.m_configs.find(key);
    // An unknown key is its own text, which keeps a missing entry visible on screen.
    if (it == self.m_configs.end()) return std::string(key);
    const GFLanguageConfig& r = *it->second;
    // A language with its own case returns its column even when unset, with no fallback to
    // English; only languages without a case get the English text.
    switch (lang) {
    case ELangType::ZH_CN: return r.ZH_CN;
    case ELangType::ZH_TW: return r.ZH_TW;
    case ELangType::EN: return r.EN;
    case ELangType::JA: return r.JA;
    case ELangType::KO: return r.KO;
    case ELangType::RU: return r.RU;
    case ELangType::SP: return r.SP;
    case ELangType::Fr: return r.Fr;
    case ELangType::Po: return r.Po;
    case ELangType::Ge: return r.Ge;
    case ELangType::It: return r.It;
    case ELangType::Ma: return r.Ma;
    case ELangType::Vi: return r.Vi;
    case ELangType::In: return r.In;
    case ELangType::PL: return r.PL;
    case ELangType::Tr: return r.Tr;
    default: return r.EN;
    }
}

std::string GameFrameWorkLang::Get(std::string_view key) {
    std::optional<std::string> text = Get(key, GlobalData::LangTypeStatic);
    // A row without a text in the language shows nothing rather than failing.
    if (!text) return {};
    std::string out;
    for (std::size_t i = 0; i < text->size(); ++i) {
        // Turns a backslash followed by n into one line break: the four characters a, backslash,
        // n, b become three. A backslash before another character, or at the very end, is copied
        // as it is. Unknown keys pass through here too.
        if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
            out.push_back('\n');
            // Steps over the n, which belongs to the pair just replaced.
            ++i;
        } else {
            out.push_back((*text)[i]);
        }
    }
    return out;
}

} // namespace GameFramework
