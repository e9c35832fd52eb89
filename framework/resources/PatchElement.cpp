#include "framework/resources/PatchElement.h"

namespace GameFramework {

std::string PatchElement::GetFileString() const {
    return EName + "|" + ObfuscatorName + "|" + MD5 + "|" + std::to_string(Size) + "|" + std::to_string(Version);
}

} // namespace GameFramework
