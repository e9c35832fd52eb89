#pragma once

namespace GameFramework {
/// Registers the kernel's modules and components (idempotent).
void RegisterKernelTypes();
} // namespace GameFramework
