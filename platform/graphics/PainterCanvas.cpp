#include <QPainter>

#include "platform/graphics/FontLine.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PainterDrawing.h"
#include "platform/graphics/TextMeasure.h"

namespace {

// Draws straight through the painter the toolkit hands to an owner-drawing handler, its
// texts on the font's full line as the window's other texts.
class PainterCanvas : public TCanvas {
public:
    PainterCanvas(QPainter& painter, const TRect& clip) : painter_(painter), clip_(clip) {}

    void FillRect(const TRect& rect) override {
        if (rect.Width() <= 0 || rect.Height() <= 0) return;
        painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ToQColor(Brush.Color));
    }
    void TextOut(int x, int y, const std::wstring& text) override { PaintTextOnFullLine(painter_, *this, x, y, text); }
    int TextWidth(const std::wstring& text) override { return TextWidthIn(Font, text); }
    int TextHeight(const std::wstring&) override { return FullLineOf(ToQFont(Font)).Height(); }
    TRect ClipRect() const override { return clip_; }

private:
    QPainter& painter_;
    const TRect clip_;
};

}  // namespace

std::unique_ptr<TCanvas> MakePainterCanvas(QPainter& painter, const TRect& clip) {
    return std::make_unique<PainterCanvas>(painter, clip);
}
