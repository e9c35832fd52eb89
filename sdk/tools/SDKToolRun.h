#pragma once

#include "sdk/hub/SdkDispatch.h"
#include "sdk/tools/SDKToolAndroid.h"

/// One tools operation through the dispatch: the ISDK's same-named call in native mini-game
/// mode, else the Java bridge's (nothing and the empty answer with the SDK layer off).
#define SDK_TOOL_RUN(R, Call) ::Sdk::SdkDispatch::Run<R>([&](::Sdk::ISDK& sdk) { return sdk.Call; }, [&] { return ::Sdk::SDKToolAndroid::Call; })
