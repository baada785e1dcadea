#include "ControlFont.h"

#include "DpiScaling.h"

namespace {

HFONT StockFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

ControlFont::ControlFont(int dpi, int systemDpi) {
    if (dpi == systemDpi) return;
    LOGFONTW font = {};
    if (GetObjectW(StockFont(), sizeof(font), &font) != sizeof(font)) return;
    font.lfHeight = ScaleForDpi(font.lfHeight, systemDpi, dpi);
    font.lfWidth = ScaleForDpi(font.lfWidth, systemDpi, dpi);
    owned_.reset(CreateFontIndirectW(&font));
}

HFONT ControlFont::Handle() const {
    return owned_ ? owned_.get() : StockFont();
}
