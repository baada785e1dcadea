#pragma once

// The window is designed at 96 DPI (100%): its outer size, the places and sizes of its
// controls. At another DPI each length is scaled by dpi/96, so the window looks the same,
// only larger.
inline constexpr int kDesignDpi = 96;

// A length in pixels at fromDpi, in pixels at toDpi, rounded to the nearest pixel (halves
// away from zero, so a negative font height grows as a positive one does).
int ScaleForDpi(int pixels, int fromDpi, int toDpi);

// One extent (width or height) of the window's outer rectangle at dpi: the client part of
// the design scaled from 96 DPI, plus the frame at dpi. designFrame is the frame's share of
// designOuter at 96 DPI, frameAtDpi its share at dpi; the frame grows with the caption's
// font, not in proportion, so only the client part is scaled.
int OuterExtentAtDpi(int designOuter, int designFrame, int frameAtDpi, int dpi);
