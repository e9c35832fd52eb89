#pragma once

namespace Proj_ylm {

/// State of the match; a value above Start means the live match is suspended or over.
enum class RazudGameState : int { None = 0, Init = 1, Enter = 2, WaitStart = 3, Start = 4, Pause = 5, Continue = 6, Lose = 7, Win = 8, End = 9 };

/// Mode of a match.
enum class GameMode : int { Teaching = 0, Brawl = 1 };

/// Preload gates of the shared role assets.
enum class LoadGameData : int { LoadAnimator = 0, LoadTemplate = 1 };

/// Gates of a match's preparation.
enum class EnterGameData : int { Role = 0 };

/// Names used in the preload log.
inline const char* NameOf(LoadGameData d) { return d == LoadGameData::LoadAnimator ? "LoadAnimator" : "LoadTemplate"; }

} // namespace Proj_ylm
