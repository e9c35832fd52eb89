#!/usr/bin/env bash
# Cases of scripts/check_layers.sh: each plants one include in a small tree and expects the
# check to pass, or to fail naming the file and the rule.
# Usage: tests/scripts/check_layers_test.sh [source root]
set -uo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
check="$root/scripts/check_layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One copy of the real tree's layers, made on the first planted case; each case plants one line
# in it and puts the file back afterwards, so every case sees the real tree and its own line.
copy="$work/tree"
copy_tree() {
    [[ -d "$copy" ]] && return
    mkdir -p "$copy"
    for layer in engine platform framework sdk game debug apps server; do
        [[ -d "$root/$layer" ]] && cp -r "$root/$layer" "$copy/"
    done
}

# Appends TEXT to FILE in the copy of the real tree and runs the check on it: EXPECTED "pass"
# wants it to pass, "fail" to fail naming the file and MESSAGE.
#   plant_case FILE TEXT EXPECTED MESSAGE
plant_case() {
    local file=$1 text=$2 expected=$3 message=$4 output status
    n=$((n + 1))
    copy_tree
    printf '%s\n' "$text" >>"$copy/$file"
    output="$(bash "$check" "$copy" 2>&1)"
    status=$?
    cp "$root/$file" "$copy/$file"
    if [[ "$expected" == pass && $status -ne 0 ]]; then
        echo "FAIL case $n: '$text' in $file should pass, got status $status: $output"
        failures=$((failures + 1))
    elif [[ "$expected" == fail && ( $status -eq 0 || "$output" != *"$file:"*"$message"* ) ]]; then
        echo "FAIL case $n: '$text' in $file should fail with '$message': status $status: $output"
        failures=$((failures + 1))
    else
        echo "ok   case $n: $expected '$text' in $file"
    fi
}

# expected outcome | file that includes | header it includes | text the failure must show
cases=(
    "pass|sdk/ads/AdsManager.cpp|sdk/report/ReportManager.h|"
    "pass|sdk/iap/IIap.cpp|sdk/tools/SDKToolManager.h|"
    "pass|sdk/user/AppUserManager.cpp|sdk/hub/AndroidBridge.h|"
    "pass|sdk/start/ManagerLinks.cpp|sdk/iap/IapManager.h|"
    "pass|sdk/report/events/ReportEvents.h|sdk/report/ReportManager.h|"
    "fail|sdk/hub/ROZOVAZadezev.cpp|sdk/ads/AdsManager.h|sdk/hub includes sdk/ads/AdsManager.h, which is not below it"
    "fail|sdk/hub/Util.h|sdk/iap/Commodity.h|sdk/hub includes sdk/iap/Commodity.h, which is not below it"
    "fail|sdk/report/ReportManager.cpp|sdk/ads/AdsManager.h|sdk/report includes sdk/ads/AdsManager.h, which is not below it"
    "fail|sdk/tools/EvaluateUI.cpp|sdk/user/AppUserManager.h|sdk/tools includes sdk/user/AppUserManager.h, which is not below it"
    "fail|sdk/user/AppUserCompliance.cpp|sdk/ads/AdsManager.h|sdk/user includes sdk/ads/AdsManager.h, which is not below it"
    "fail|sdk/iap/IIap.cpp|sdk/start/RegisterTypes.h|sdk/iap includes sdk/start/RegisterTypes.h, which is not below it"
    "fail|sdk/Loose.cpp|sdk/hub/Util.h|sdk folder Loose.cpp or hub has no place in the layer order"
    "fail|sdk/hub/Util.cpp|sdk/misc/Thing.h|sdk folder hub or misc has no place in the layer order"
    "fail|sdk/hub/Util.cpp|game/core/RazudGameCtrl.h|sdk includes game/core/RazudGameCtrl.h, a layer above it"
    "fail|framework/kernel/CLog.cpp|framework/ui/UIModule.h|framework/kernel includes framework/ui/UIModule.h, which is not below it"
    "fail|framework/ui/UIModule.cpp|framework/net/WebRequestManager.h|framework/ui includes framework/net/WebRequestManager.h, which is not below it"
    "pass|framework/startup/GameStartEntry.cpp|framework/ui/UIModule.h|"
    "fail|game/core/RazudGameCtrl.cpp|game/screens/match/MatchUI.h|game/core includes game/screens/match/MatchUI.h, a folder above it"
    "pass|game/screens/match/MatchUI.cpp|game/core/RazudGameCtrl.h|"
    "pass|engine/ui/Canvas.cpp|engine/render/Camera.h|"
    "pass|engine/player/RegisterTypes.cpp|engine/ui/RegisterUiTypes.h|"
    "pass|engine/player/Player.cpp|engine/time/Time.h|"
    "fail|engine/time/Time.cpp|engine/player/Player.h|engine/time includes engine/player/Player.h, which is not below it"
    "fail|engine/routine/Routine.cpp|engine/time/Time.h|engine/routine includes engine/time/Time.h, which is not below it"
    "fail|engine/core/Player.cpp|engine/animation/AnimationSystem.h|engine/core includes engine/animation/AnimationSystem.h, which is not below it"
    "fail|engine/core/RegisterTypes.cpp|engine/ui/RegisterUiTypes.h|engine/core includes engine/ui/RegisterUiTypes.h, which is not below it"
    "fail|engine/log/ConsoleText.cpp|engine/core/Object.h|engine/log includes engine/core/Object.h, which is not below it"
    "fail|engine/render/Renderer.cpp|engine/physics/Collider.h|engine/render includes engine/physics/Collider.h, which is not below it"
    "fail|engine/math/Vector3.cpp|engine/io/SafeFile.h|engine/math includes engine/io/SafeFile.h, which is not below it"
    "fail|engine/time/Time.cpp|engine/core/Scene.h|engine/time includes engine/core/Scene.h, which is not below it"
    "fail|engine/ui/Canvas.cpp|engine/player/RegisterTypes.h|engine/ui includes engine/player/RegisterTypes.h, which is not below it"
    "fail|engine/core/Object.cpp|engine/widgets/Panel.h|engine folder core or widgets has no place in the layer order"
    "fail|engine/core/Object.cpp|platform/tween/Tween.h|engine includes platform/tween/Tween.h, a layer above it"
    "pass|platform/tween/Tween.cpp|engine/ui/Graphic.h|"
    "fail|platform/tween/Tween.cpp|platform/camerarig/CameraBrain.h|platform/tween includes platform/camerarig/CameraBrain.h: platform folders stand side by side"
    "fail|server/store/Store.cpp|engine/core/Object.h|server/ includes a header of the layers"
    "fail|game/core/Saves.cpp|server/store/Store.h|only apps/saveserver includes server/"
)

failures=0
n=0
for entry in "${cases[@]}"; do
    IFS='|' read -r expected from header message <<<"$entry"
    n=$((n + 1))
    tree="$work/case$n"
    mkdir -p "$tree/$(dirname "$from")"
    # Every layer folder exists, as in the real tree; the planted file is the only source.
    for layer in engine platform framework sdk game debug apps server; do mkdir -p "$tree/$layer"; done
    printf '#pragma once\n#include "%s"\n' "$header" >"$tree/$from"
    output="$(bash "$check" "$tree" 2>&1)"
    status=$?
    if [[ "$expected" == pass && $status -ne 0 ]]; then
        echo "FAIL case $n: $from including $header should pass, got status $status: $output"
        failures=$((failures + 1))
    elif [[ "$expected" == fail && $status -eq 0 ]]; then
        echo "FAIL case $n: $from including $header should fail, but the check passed"
        failures=$((failures + 1))
    elif [[ "$expected" == fail && "$output" != *"$from:2:"* ]]; then
        echo "FAIL case $n: the failure does not name $from line 2: $output"
        failures=$((failures + 1))
    elif [[ "$expected" == fail && "$output" != *"$message"* ]]; then
        echo "FAIL case $n: expected '$message' in: $output"
        failures=$((failures + 1))
    else
        echo "ok   case $n: $expected $from -> $header"
    fi
done

# The real tree passes, and fails once one back include is planted in a copy of it.
if ! output="$(bash "$check" "$root" 2>&1)"; then
    echo "FAIL: the source tree breaks the layer order: $output"
    failures=$((failures + 1))
else
    echo "ok   the source tree keeps the layer order"
fi
# file of the tree | header planted at its end | text the failure must show
planted=(
    "sdk/hub/ROZOVAZadezev.cpp|sdk/user/AppUserManager.h|sdk/hub includes sdk/user/AppUserManager.h, which is not below it"
    "sdk/report/ReportManager.cpp|sdk/ads/AdsManager.h|sdk/report includes sdk/ads/AdsManager.h, which is not below it"
    "sdk/tools/EvaluateUI.cpp|sdk/user/AppUserManager.h|sdk/tools includes sdk/user/AppUserManager.h, which is not below it"
    "sdk/ads/AdsManager.cpp|sdk/iap/IapManager.h|sdk/ads includes sdk/iap/IapManager.h, which is not below it"
    "engine/core/FrameLoop.cpp|engine/audio/AudioSystem.h|engine/core includes engine/audio/AudioSystem.h, which is not below it"
    "engine/time/Time.cpp|engine/player/Player.h|engine/time includes engine/player/Player.h, which is not below it"
    "engine/core/Behaviour.cpp|engine/player/Player.h|engine/core includes engine/player/Player.h, which is not below it"
    "engine/routine/Routine.cpp|engine/core/Behaviour.h|engine/routine includes engine/core/Behaviour.h, which is not below it"
    "engine/assets/Asset.cpp|engine/ui/Text.h|engine/assets includes engine/ui/Text.h, which is not below it"
    "platform/tween/Tween.cpp|platform/camerarig/CameraBrain.h|platform/tween includes platform/camerarig/CameraBrain.h: platform folders stand side by side"
)
for entry in "${planted[@]}"; do
    IFS='|' read -r file header message <<<"$entry"
    plant_case "$file" "#include \"$header\"" fail "$message"
done

# A member of the kernel's module host defined above the kernel fails; calls of it and a
# definition in the kernel pass.
# file of the tree | line appended | expected outcome
definitions=(
    "framework/startup/GameFrameEntryProcess.cpp|void GameFrameEntry::Shutdown() {}|fail"
    "game/start/MineGameMain.cpp|void GameFramework::GameFrameEntry::EnterHomeUI() {}|fail"
    "framework/startup/GameStartEntry.cpp|GameFrameModule* GameFrameEntry::FindModule(std::string_view) { return nullptr; }|fail"
    "sdk/start/FrameworkBridge.h|inline void GameFrameEntry::EnterHomeUI() {}|fail"
    "framework/kernel/GameFrameEntry.cpp|void GameFrameEntry::Extra() {}|pass"
    "framework/startup/GameStartEntry.cpp|void Boot() { GameFrameEntry::CommonSettings(); }|pass"
)
for entry in "${definitions[@]}"; do
    IFS='|' read -r file text expected <<<"$entry"
    plant_case "$file" "$text" "$expected" "a member of GameFrameEntry defined outside framework/kernel"
done

[[ $failures -eq 0 ]] || { echo "$failures case(s) failed"; exit 1; }
