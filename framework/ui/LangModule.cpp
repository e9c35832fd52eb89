#include "framework/ui/LangModule.h"

#include "framework/data/GlobalData.h"

namespace GameFramework {

void LangModule::SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang) {
    GlobalData::localELangLibrary = library;
    GlobalData::appDefaultLangType = defaultLang;
}

} // namespace GameFramework
