/*
 * Reads the built bundle whole and rewrites it in the Memory form, which takes BundleName as well
 * as the bytes, then marks the result FromMemory.
 */
#include "framework/resources/MemoryEncryption.h"

#include "framework/resources/BundleForms.h"

namespace GameFramework {

BundleEncryptResult MemoryEncryption::Encrypt(const BundleEncryptFileInfo& fileInfo) {
    BundleEncryptResult result;
    result.LoadMethod = BundleLoadMethod::FromMemory;
    result.EncryptedData = BundleForms::Write(BundleStoredForm::Memory, fileInfo.BundleName,
                                              BundleForms::ReadAllBytes(fileInfo.FileLoadPath));
    return result;
}

} // namespace GameFramework
