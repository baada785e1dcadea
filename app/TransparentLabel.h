#pragma once

#include <windows.h>

// A one-line label without a background of its own: it draws its text straight onto its
// parent's background, with the font given by WM_SETFONT and no mnemonic processing.
inline constexpr wchar_t kTransparentLabelClass[] = L"KestruneTransparentLabel";

// How a label draws its text; passed as the label's creation parameter and kept by it, so
// it must outlive the label.
struct LabelLook {
    COLORREF color;
    UINT alignment;  // DT_ flags for horizontal and vertical placement
};

// Registers the label's window class for this module; false when that failed.
bool RegisterTransparentLabel(HINSTANCE instance);
