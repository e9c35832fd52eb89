#pragma once
// Kept for includes written before the managers moved into their folders.
#include "sdk/iap/IapManager.h"
