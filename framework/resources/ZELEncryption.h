#pragma once

#include "framework/resources/IBundleEncryption.h"

namespace GameFramework {

/// Level and configuration bundles (names containing "data_level" or "data_config") go to the
/// memory form, every other bundle to the offset form.
class ZELEncryption : public IBundleEncryption {
public:
    BundleEncryptResult Encrypt(const BundleEncryptFileInfo& fileInfo) override;
};

} // namespace GameFramework
