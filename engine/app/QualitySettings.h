#pragma once

namespace engine {

enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// Rendering quality switches. The headless player keeps them for whoever reads them.
struct QualitySettings {
    static inline int level = 0;
    static inline int pixelLightCount = 4;
    static inline ShadowmaskMode shadowmaskMode = ShadowmaskMode::Shadowmask;
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    static inline float shadowDistance = 150.0f;
    static inline float shadowNearPlaneOffset = 3.0f;
    static inline int vSyncCount = 1;

    /// Switches the quality level; `applyExpensiveChanges` is accepted for parity and ignored.
    static void SetQualityLevel(int newLevel, bool /*applyExpensiveChanges*/) { level = newLevel; }
};

} // namespace engine
