// Templates naming what does not exist: a video button naming a row the video-button table
// lacks, a badge naming a badge type that does not exist, a text naming a language key the
// language table lacks. Building the screen names the template, the element and the missing
// id; the button stays hidden, the badge watches the types it can, the text shows the key, and
// the match plays on.
#include "apps/bundletool/BundleToolWriter.h"
#include "tests/apps/ArenaContent.h"
#include "tests/apps/ArenaProgram.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace Arena {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Applies `edit` to the component of `type` on the object at `path` of the template.
bool EditComponent(json& node, const std::string& path, const std::string& type, const std::function<void(json&)>& edit) {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    if (node.value("name", "") != head) return false;
    if (slash == std::string::npos) {
        for (json& c : node["components"])
            if (c.value("type", "") == type) {
                edit(c["fields"]);
                return true;
            }
        return false;
    }
    for (json& child : node["children"])
        if (EditComponent(child, path.substr(slash + 1), type, edit)) return true;
    return false;
}

struct TemplateFault {
    const char* name;
    const char* templ;    ///< template file below assets/bundles/ui/proj_ylm
    const char* path;     ///< object path from the template's root
    const char* type;     ///< component type
    std::function<void(json&)> edit;
    const char* line;     ///< what the output names
};

void PrintTo(const TemplateFault& f, std::ostream* os) { *os << f.name; }

class ArenaTemplateFaults : public ::testing::TestWithParam<TemplateFault> {};

TEST_P(ArenaTemplateFaults, BuildingTheScreenNamesTheTemplateElementAndIdAndPlayGoesOn) {
    const TemplateFault& f = GetParam();
    ArenaInstall install(std::string("template-") + f.name);
    const fs::path assets = install.Root() / "assets";
    fs::copy(GF_SAMPLE_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path file = assets / "bundles" / "ui" / "proj_ylm" / f.templ;
    std::ifstream in(file, std::ios::binary);
    json tree = json::parse(in);
    in.close();
    ASSERT_TRUE(EditComponent(tree, f.path, f.type, f.edit)) << f.path;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << tree.dump();
    WriteClassicContent(install, assets);

    const ArenaInstall::Outcome run = install.Run({"--matches", "2", "--seed", "3"});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find(f.line), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("match 2:"), std::string::npos) << run.output;
}

const TemplateFault kFaults[] = {
    {"VideoRowMissing", "gameoverui.prefab/GameOverUI.prefab.json", "GameOverUI/AnimRoot/receive_btn", "Proj_ylm.UIVideoBtn",
     [](json& fields) { fields["videoID"] = 77; }, "的AnimRoot/receive_btn使用的视频按钮数据不存在:VideoBtnConfig id=77"},
    {"BadgeTypeMissing", "hallui.prefab/HallUI.prefab.json", "HallUI/Bottom/Store_Btn", "Proj_ylm.RedDotItem",
     [](json& fields) { fields["redDotTypes"] = {4, 9}; }, "的Bottom/Store_Btn使用的红点类型不存在:9"},
    {"LangKeyMissing", "hallui.prefab/HallUI.prefab.json", "HallUI/Bottom/Store_Btn/Text", "Proj_ylm.UILangText",
     [](json& fields) { fields["key"] = "Hall_NoSuchText"; }, "模板HallUI的Bottom/Store_Btn/Text使用的语言键不存在:Hall_NoSuchText"},
};

INSTANTIATE_TEST_SUITE_P(Arena, ArenaTemplateFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<TemplateFault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Arena
