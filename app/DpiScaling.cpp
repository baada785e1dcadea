#include "DpiScaling.h"

#include <windows.h>

int ScaleForDpi(int pixels, int fromDpi, int toDpi) {
    return MulDiv(pixels, toDpi, fromDpi);
}

int OuterExtentAtDpi(int designOuter, int designFrame, int frameAtDpi, int dpi) {
    return ScaleForDpi(designOuter - designFrame, kDesignDpi, dpi) + frameAtDpi;
}
