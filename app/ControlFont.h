#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// The font of the window and its controls: the default GUI font, which Windows makes at the
// system DPI, with its height scaled to the DPI the window is shown at. At the system DPI it
// is the stock font itself.
class ControlFont {
public:
    // The stock default GUI font.
    ControlFont() = default;
    // The default GUI font for a window at dpi. Where a font of that height cannot be made,
    // the stock font: texts may be cut, but they show.
    ControlFont(int dpi, int systemDpi);

    HFONT Handle() const;

private:
    struct Deleter {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    // Null for the stock font, which is never deleted.
    std::unique_ptr<std::remove_pointer_t<HFONT>, Deleter> owned_;
};
