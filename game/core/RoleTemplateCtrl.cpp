/*
 * Requests the role template, keeps the weapon and animation components of its copy, and serves
 * later lookups from them. The match controller is told of the load only after both are stored and
 * the weapons are indexed, so the order in OnTemplateLoaded matters to whatever waits for that
 * report. Before that, or after a failed load, lookups give null, zero or an empty list.
 */
#include "game/core/RoleTemplateCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/IResCallBackInfo.h"
#include "game/core/AnimationModel.h"
#include "game/core/GameAssets.h"
#include "game/core/MatchSeams.h"

namespace Proj_ylm {

using GameFramework::CLog;

void RoleTemplateCtrl::OnEnter() {
    // The callback holds a bare pointer to this controller, which therefore has to outlive the
    // load.
    GameAssets::LoadTemplate(TemplatePath, [this](GameAssets::Result info) { OnTemplateLoaded(std::move(info)); });
}

void RoleTemplateCtrl::OnTemplateLoaded(std::shared_ptr<GameFramework::IResCallBackInfo> info) {
    if (!info || !info->mainObject()) {
        CLog::Error("模型模板加载失败");
        // Leaving here skips EnterGame, so a failed load is not reported as LoadTemplate.
        return;
    }
    engine::GameObject* copy = info->Instantiate(true);
    if (!copy) {
        CLog::Error("模型模板加载失败");
        return;
    }
    copy->GetTransform()->SetPosition({-10000.0f, -10000.0f, -10000.0f});
    _templateWeapon = copy->GetComponent<WeaponModel>();
    if (WeaponModel* weapons = _templateWeapon.Get()) weapons->GenerateWeaponInfo();
    _templateClips = copy->GetComponent<AnimationModel>();
    MatchSeams::GetController().EnterGame(LoadGameData::LoadTemplate);
}

// The cast holds because OnTemplateLoaded stores only an AnimationModel in this reference.
AnimationModel* RoleTemplateCtrl::m_TemplateClips() const { return static_cast<AnimationModel*>(_templateClips.Get()); }

engine::AnimationClip* RoleTemplateCtrl::GetAnimationClipByName(std::string_view name) const {
    if (name.empty()) CLog::Error("获取的动画片为空");
    AnimationModel* clips = m_TemplateClips();
    return clips ? clips->GetAnimationClipByName(name) : nullptr;
}

int RoleTemplateCtrl::WeaponTotal() const {
    WeaponModel* weapons = _templateWeapon.Get();
    return weapons ? weapons->m_WeaponCount() : 0;
}

WeaponDict RoleTemplateCtrl::GetWeapon(std::string_view text) const {
    // Matching is by substring, so "_1" finds both "Gun_1" and "Gun_10", and an empty text matches
    // every entry with a non-null model.
    WeaponDict found;
    if (WeaponModel* weapons = _templateWeapon.Get())
        for (const auto& entry : weapons->m_WeaponDict())
            if (entry.first && entry.first->GetName().find(text) != std::string::npos) found.push_back(entry);
    if (found.empty()) CLog::Error(std::string(text) + "没有查找到模板武器！！！");
    return found;
}

} // namespace Proj_ylm
