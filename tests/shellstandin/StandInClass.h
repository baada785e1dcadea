#pragma once

#include <windows.h>

// The stand-in's own class. "WScript.Shell" names it once the stand-in is registered.
// {E7C9BB16-9ACA-4BF5-913A-F1A9AD56AE75}
constexpr CLSID kStandInClsid = {0xe7c9bb16, 0x9aca, 0x4bf5, {0x91, 0x3a, 0xf1, 0xa9, 0xad, 0x56, 0xae, 0x75}};
