#include "framework/resources/ZELEncryption.h"

#include "framework/resources/BundleForms.h"

namespace GameFramework {

BundleEncryptResult ZELEncryption::Encrypt(const BundleEncryptFileInfo& fileInfo) {
    const std::string& name = fileInfo.BundleName;
    const bool memory = name.find("data_level") != std::string::npos || name.find("data_config") != std::string::npos;
    const BundleStoredForm form = memory ? BundleStoredForm::Memory : BundleStoredForm::Offset;
    BundleEncryptResult result;
    result.LoadMethod = memory ? BundleLoadMethod::FromMemory : BundleLoadMethod::FromOffset;
    result.EncryptedData = BundleForms::Write(form, name, BundleForms::ReadAllBytes(fileInfo.FileLoadPath));
    return result;
}

} // namespace GameFramework
