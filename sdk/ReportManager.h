#pragma once
// Kept for includes written before the managers moved into their folders.
#include "sdk/report/ReportManager.h"
