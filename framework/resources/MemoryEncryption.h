#pragma once

#include "framework/resources/IBundleEncryption.h"

namespace GameFramework {

/// Every bundle goes to the memory form (XXTEA under CipherKeys::PackageKey).
class MemoryEncryption : public IBundleEncryption {
public:
    BundleEncryptResult Encrypt(const BundleEncryptFileInfo& fileInfo) override;
};

} // namespace GameFramework
