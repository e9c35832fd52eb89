#pragma once

#include "framework/resources/IBundleEncryption.h"

namespace GameFramework {

/// Every bundle goes to the XOR stream form, loaded through BundleStream.
class FileStreamEncryption : public IBundleEncryption {
public:
    BundleEncryptResult Encrypt(const BundleEncryptFileInfo& fileInfo) override;
};

} // namespace GameFramework
