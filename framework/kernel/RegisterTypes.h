#pragma once

namespace GameFramework {
/// Registers the kernel's modules and components (idempotent).
void RegisterKernelTypes();
/// Registers every type of the framework layer and the engine below it (idempotent).
void RegisterFrameworkTypes();
} // namespace GameFramework
