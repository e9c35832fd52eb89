#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, or of a framework, game or
# SDK folder above its own (or, in the framework and the SDK, beside it). Layers, lowest first:
# engine, platform, framework, sdk, game, debug, apps.
# Framework folders, lowest first: kernel, data, resources, then ui / net (side by side), then
# effects_audio (it reaches the UI module's canvas and camera), then startup. Game folders, lowest
# first: support, data, core, screens, start (subfolders of one game folder may use each other).
# SDK folders, lowest first: hub, report, tools, then user / ads / iap (side by side), then start
# (the layer's registration and the framework's forwarders). Engine folders, lowest first:
# math / io, log, then time / input / routine / app (the static facades), core (objects, scenes,
# type registry, the frame loop's interface), assets, web, then animation / audio / physics /
# render, ui, imgui, and player (the frame loop and the engine's type registration). Platform folders stand side by side: none includes another.
# A lower folder reaches a higher one only through an interface or a registered type name it
# declares.
# Usage: scripts/check_layers.sh [source root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

folders=()
for f in engine platform framework sdk game debug apps; do [[ -d "$f" ]] && folders+=("$f"); done

{ grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' || true; } |
awk '
BEGIN {
    split("engine platform framework sdk game debug apps", tops, " ")
    for (i in tops) layer[tops[i]] = i
    fw["kernel"] = 0; fw["data"] = 1; fw["resources"] = 2
    fw["ui"] = 3; fw["net"] = 3; fw["effects_audio"] = 4; fw["startup"] = 5
    sdk["hub"] = 0; sdk["report"] = 1; sdk["tools"] = 2
    sdk["user"] = 3; sdk["ads"] = 3; sdk["iap"] = 3; sdk["start"] = 4
    eng["math"] = 0; eng["io"] = 0; eng["log"] = 1
    eng["time"] = 2; eng["input"] = 2; eng["routine"] = 2; eng["app"] = 2
    eng["core"] = 3; eng["assets"] = 4; eng["web"] = 5
    eng["animation"] = 6; eng["audio"] = 6; eng["physics"] = 6; eng["render"] = 6
    eng["ui"] = 7; eng["imgui"] = 8; eng["player"] = 9
    split("support data core screens start", gameOrder, " ")
    for (i in gameOrder) gm[gameOrder[i]] = i
    bad = 0
}
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    target = rest
    if (!match(target, /"[^"]*"/)) next
    target = substr(target, RSTART + 1, RLENGTH - 2)
    split(file, f, "/"); split(target, t, "/")
    if (!(f[1] in layer) || !(t[1] in layer)) next
    if (layer[t[1]] > layer[f[1]]) {
        printf "%s:%s: %s includes %s, a layer above it\n", file, line, f[1], target
        bad = 1; next
    }
    if (f[1] == "engine" && t[1] == "engine" && f[2] != t[2]) {
        if (!(f[2] in eng) || !(t[2] in eng)) {
            printf "%s:%s: engine folder %s or %s has no place in the layer order\n", file, line, f[2], t[2]
            bad = 1
        } else if (eng[t[2]] >= eng[f[2]]) {
            printf "%s:%s: engine/%s includes %s, which is not below it\n", file, line, f[2], target
            bad = 1
        }
        next
    }
    if (f[1] == "platform" && t[1] == "platform" && f[2] != t[2]) {
        printf "%s:%s: platform/%s includes %s: platform folders stand side by side\n", file, line, f[2], target
        bad = 1; next
    }
    if (f[1] == "game" && t[1] == "game" && f[2] != t[2]) {
        if (!(f[2] in gm) || !(t[2] in gm)) {
            printf "%s:%s: game folder %s or %s has no place in the layer order\n", file, line, f[2], t[2]
            bad = 1
        } else if (gm[t[2]] > gm[f[2]]) {
            printf "%s:%s: game/%s includes %s, a folder above it\n", file, line, f[2], target
            bad = 1
        }
        next
    }
    if (f[1] == "sdk" && t[1] == "sdk" && f[2] != t[2]) {
        if (!(f[2] in sdk) || !(t[2] in sdk)) {
            printf "%s:%s: sdk folder %s or %s has no place in the layer order\n", file, line, f[2], t[2]
            bad = 1
        } else if (sdk[t[2]] >= sdk[f[2]]) {
            printf "%s:%s: sdk/%s includes %s, which is not below it\n", file, line, f[2], target
            bad = 1
        }
        next
    }
    if (f[1] != "framework" || t[1] != "framework" || f[2] == t[2]) next
    if (!(f[2] in fw) || !(t[2] in fw)) {
        printf "%s:%s: framework folder %s or %s has no place in the layer order\n", file, line, f[2], t[2]
        bad = 1; next
    }
    if (fw[t[2]] >= fw[f[2]]) {
        printf "%s:%s: framework/%s includes %s, which is not below it\n", file, line, f[2], target
        bad = 1
    }
}
END {
    if (bad) exit 1
    print "layer order: every include points down"
}' >&2

# Lines of the sources below DIRS... that match PATTERN, each reported with MESSAGE unless its
# path starts with ALLOWED (empty: none allowed). Fails when it reported one.
#   flag_lines ALLOWED MESSAGE PATTERN DIRS...
flag_lines() {
    local allowed=$1 message=$2 pattern=$3 found=0 line
    shift 3
    while IFS= read -r line; do
        [[ -z "$line" ]] && continue
        [[ -n "$allowed" && "$line" == "$allowed"* ]] && continue
        echo "$line: $message" >&2; found=1
    done < <(grep -rnE "$pattern" "$@" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' || true)
    return "$found"
}

others=()
for f in engine platform framework sdk game debug apps; do [[ -d "$f" ]] && others+=("$f"); done

# server/ stands apart: it includes no layer's header, and only apps/saveserver (and the tests)
# include it.
server_bad=0
if [[ -d server ]]; then
    flag_lines "" "server/ includes a header of the layers" \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|platform|framework|sdk|game|debug|apps)/' server || server_bad=1
fi
flag_lines apps/saveserver/ "only apps/saveserver includes server/" \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"server/' "${others[@]}" || server_bad=1
[[ "$server_bad" -eq 0 ]] || exit 1
echo "server: stands apart" >&2

# The kernel's module host is whole in the kernel: no file outside framework/kernel defines a
# member of GameFrameEntry (the layers above hand their parts in through GameFrameStartup).
flag_lines framework/kernel/ "a member of GameFrameEntry defined outside framework/kernel" \
    '^[A-Za-z_][A-Za-z0-9_:<>*&, ]*[ *&:]GameFrameEntry::[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' "${others[@]}" || exit 1
echo "GameFrameEntry: defined in framework/kernel only" >&2
