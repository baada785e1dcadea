#pragma once

#include <windows.h>

#include <functional>

// A message loop's look at each message before translation and dispatch, as a window with
// keys of its own needs it; true when it has handled the message, which then goes no further.
using MessagePreTranslation = std::function<bool(const MSG&)>;
