/*
 * Reads the built bundle at FileLoadPath whole, converts the bytes with ApplyStreamForm and marks
 * the result FromStream; BundleName plays no part.
 */
#include "framework/resources/FileStreamEncryption.h"

#include "framework/resources/BundleForms.h"

namespace GameFramework {

BundleEncryptResult FileStreamEncryption::Encrypt(const BundleEncryptFileInfo& fileInfo) {
    BundleEncryptResult result;
    result.LoadMethod = BundleLoadMethod::FromStream;
    result.EncryptedData = BundleForms::ApplyStreamForm(BundleForms::ReadAllBytes(fileInfo.FileLoadPath));
    return result;
}

} // namespace GameFramework
