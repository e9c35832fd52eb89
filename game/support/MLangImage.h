#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/IUILang.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Shows the atlas sprite that the language image table gives for `key` in the current
/// language, and follows language changes.
class MLangImage : public engine::Behaviour, public GameFramework::IUILang {
    ENGINE_TYPE("Proj_ylm.MLangImage")

public:
    /// Language key of the image.
    std::string key;
    /// Passed on to the sprite setter.
    bool autoSetSize = true;

    /// The image of the same object, fetched and kept on first need.
    engine::Image* Target();

    const std::string& GetKey() const override { return key; }
    /// A different key is stored and its sprite set at once (empty names included).
    void SetKey(const std::string& newKey) override;
    /// Stored only; the image shows the sprite, not this text.
    std::string GetValue() const override { return m_Value; }
    void SetValue(const std::string& value) override { m_Value = value; }
    void Refresh() override;

protected:
    void Start() override;

private:
    /// Sprite and atlas name of the key; two empty names when the table lacks it.
    std::vector<std::string> Data() const;
    /// Sets the sprite when the image exists and the atlas name is not empty.
    void SetGuarded(const std::vector<std::string>& data);

    engine::Ref<engine::Image> m_image;
    std::string m_Value;
};

} // namespace Proj_ylm
