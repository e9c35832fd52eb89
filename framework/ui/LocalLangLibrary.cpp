/*
 * Tests the EN bit of localLibrary and logs the answer as text.
 */
#include "framework/ui/LocalLangLibrary.h"

#include "engine/log/Debug.h"

namespace GameFramework {

void LocalLangLibrary::Update() { engine::Debug::Log(HasBit(localLibrary, LocalELangLibrary::EN) ? "True" : "False"); }

} // namespace GameFramework
