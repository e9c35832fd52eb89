/*
 * Gives layer names one spelling in code, so that a lookup by name does not depend on literals
 * repeated at each place of use. The members are compile-time constants and need no Layers object.
 * Each view points at a string literal, which lives as long as the program, so copies of a view
 * can be kept freely.
 */
#pragma once

#include <string_view>

namespace Proj_ylm {

/// Names of the engine layers the scenes are set up with.
struct Layers {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TransparentFx = "TransparentFx";
    // The text has a space where the identifier has none, so the name can't be derived from the
    // identifier.
    static constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view GamePlayer1 = "GamePlayer1";
    static constexpr std::string_view GamePlayer2 = "GamePlayer2";
    static constexpr std::string_view GamePlayer3 = "GamePlayer3";
    static constexpr std::string_view GameNPC1 = "GameNPC1";
    static constexpr std::string_view GameNPC2 = "GameNPC2";
    static constexpr std::string_view GameNPC3 = "GameNPC3";
    static constexpr std::string_view GameNPC4 = "GameNPC4";
    static constexpr std::string_view GameNPC5 = "GameNPC5";
    static constexpr std::string_view Enemy1 = "Enemy1";
    static constexpr std::string_view Enemy2 = "Enemy2";
    static constexpr std::string_view Enemy3 = "Enemy3";
    static constexpr std::string_view Enemy4 = "Enemy4";
    static constexpr std::string_view Enemy5 = "Enemy5";
    // The numbers in this group run from 1 without a gap and carry no leading zero, so Scenes10
    // sorts before Scenes2 as text.
    static constexpr std::string_view Scenes1 = "Scenes1";
    static constexpr std::string_view Scenes2 = "Scenes2";
    static constexpr std::string_view Scenes3 = "Scenes3";
    static constexpr std::string_view Scenes4 = "Scenes4";
    static constexpr std::string_view Scenes5 = "Scenes5";
    static constexpr std::string_view Scenes6 = "Scenes6";
    static constexpr std::string_view Scenes7 = "Scenes7";
    static constexpr std::string_view Scenes8 = "Scenes8";
    static constexpr std::string_view Scenes9 = "Scenes9";
    static constexpr std::string_view Scenes10 = "Scenes10";
    static constexpr std::string_view Scenes11 = "Scenes11";
};

} // namespace Proj_ylm
