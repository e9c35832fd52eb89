#pragma once

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/Object.h"
#include "framework/resources/DomainGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// The app's built-in resource collection: the domain group the resources were prepared for and
/// a few UI templates of the platform layer. Stored in the built-in resources folder as the JSON
/// text "ResourceCollection":
///   {"domainGroup": "B", "Evaluate": "<template path>", "LoginoutUIV": "...", "LoginoutUIH": "..."}
/// Every key is optional; the domain group is a member name ("None", "A" .. "H", default "A")
/// and the templates are paths in the same folder. Read-only at run time.
class ResourceCollection {
public:
    /// Name of the collection in the built-in resources folder.
    static constexpr std::string_view AssetName = "ResourceCollection";

    /// Domain group for which the resources were prepared.
    DomainGroup domainGroup = DomainGroup::A;
    /// Rating-prompt UI of the platform layer; empty when none.
    engine::Ref<engine::GameObjectTemplate> Evaluate;
    /// Log-out screens of the platform layer, portrait and landscape; empty when none.
    engine::Ref<engine::GameObjectTemplate> LoginoutUIV;
    engine::Ref<engine::GameObjectTemplate> LoginoutUIH;

    /// The collection from the built-in resources folder; null when the app ships none or its
    /// text is malformed (logged as an error).
    static std::shared_ptr<ResourceCollection> LoadBuiltIn();
    /// The collection read from its JSON text; null (with the reason logged) when malformed.
    static std::shared_ptr<ResourceCollection> FromJson(std::string_view jsonText);

    /// Warns when the resources were prepared for another domain group than the one the
    /// platform reports, through the platform tools the SDK layer provides.
    void CheckDomainGroup();
    /// The same check with the platform's answers given: whether the platform tools exist and
    /// the network group they report (none when they report none).
    void CheckDomainGroup(bool toolManagerExists, const std::optional<std::string>& platformGroup);
};

} // namespace GameFramework
