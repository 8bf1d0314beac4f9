/*
 * Backs TBitmap with a 32-bit RGB QImage, with width and height kept apart from it, so a picture
 * with a zero side still reports its size though it holds no pixels. Every allocation goes through
 * AllocateImage, which bounds the pixel count before the toolkit is asked. SetSize builds the new
 * image first and replaces the state only afterwards, so a refused size leaves the bitmap as it
 * was. The canvas draws straight into the current image, reads Brush and Font at each call, and
 * does nothing while the image is null.
 */
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PainterDrawing.h"
#include "platform/graphics/TextMeasure.h"

namespace {

// Larger pictures are refused up front rather than left to fail somewhere in the toolkit.
constexpr std::int64_t kMaxPixelBytes = std::int64_t{256} << 20;
// With 256 MiB at 4 bytes a pixel, a picture may have at most 64Mi pixels: 8192 x 8192 is exactly
// the limit and passes, while 8193 x 8192 is refused.
constexpr std::int64_t kBytesPerPixel = 4;

std::wstring SizeText(int width, int height) {
    return std::to_wstring(width) + L" x " + std::to_wstring(height) + L" píxeles.";
}

[[noreturn]] void RaiseNoMemory(int width, int height) {
    throw EOutOfResources(L"No hay memoria suficiente para una imagen de " + SizeText(width, height));
}

// The pixels of a width x height picture; a null image when either side is 0.
QImage AllocateImage(int width, int height) {
    if (width < 0 || height < 0) throw EOutOfResources(L"Tamaño de imagen inválido: " + SizeText(width, height));
    // The product is taken in 64 bits, so a size such as 70000 x 70000 cannot overflow int before
    // the comparison.
    if (std::int64_t{width} * height > kMaxPixelBytes / kBytesPerPixel) RaiseNoMemory(width, height);
    if (width == 0 || height == 0) return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    // A null image from the toolkit means the memory could not be had, and it is reported the same
    // way as the size limit.
    if (image.isNull()) RaiseNoMemory(width, height);
    return image;
}

// Fills the part of rect that lies on the image; rows Top..Bottom-1, columns Left..Right-1.
void FillPixels(QImage& image, const TRect& rect, QRgb pixel) {
    const int left = std::max(rect.Left, 0);
    const int right = std::min(rect.Right, image.width());
    const int top = std::max(rect.Top, 0);
    const int bottom = std::min(rect.Bottom, image.height());
    if (left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right, pixel);
    }
}

}  // namespace

struct TBitmap::Impl {
    class BitmapCanvas : public TCanvas {
    public:
        explicit BitmapCanvas(Impl& bitmap) : bitmap_(bitmap) {}

        void FillRect(const TRect& rect) override;
        void TextOut(int x, int y, const std::wstring& text) override;
        int TextWidth(const std::wstring& text) override { return TextWidthIn(Font, text); }
        int TextHeight(const std::wstring& text) override { return TextHeightIn(Font, text); }
        TRect ClipRect() const override { return {0, 0, bitmap_.width, bitmap_.height}; }

    private:
        Impl& bitmap_;
    };

    // These are kept apart from image: a 0 x 50 bitmap has a null image, yet Height() still
    // answers 50.
    int width = 0;
    int height = 0;
    QImage image;  // null while width or height is 0
    // The canvas refers back to this Impl, which TBitmap holds behind a unique_ptr and never
    // copies.
    BitmapCanvas canvas{*this};
};

void TBitmap::Impl::BitmapCanvas::FillRect(const TRect& rect) {
    if (bitmap_.image.isNull()) return;
    FillPixels(bitmap_.image, rect, ToQColor(Brush.Color).rgb());
}

void TBitmap::Impl::BitmapCanvas::TextOut(int x, int y, const std::wstring& text) {
    if (bitmap_.image.isNull()) return;
    // The painter ends when it leaves scope, so the text is in the image before TextOut returns.
    QPainter painter(&bitmap_.image);
    PaintText(painter, *this, x, y, text);
}

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }

int TBitmap::Height() const { return impl_->height; }

void TBitmap::SetWidth(int width) { SetSize(width, impl_->height); }

void TBitmap::SetHeight(int height) { SetSize(impl_->width, height); }

void TBitmap::SetSize(int width, int height) {
    if (width == impl_->width && height == impl_->height) return;
    // This may throw, and nothing of the bitmap has changed yet at this point.
    QImage resized = AllocateImage(width, height);
    if (!resized.isNull()) {
        // The whole new image takes the brush colour, and the overlap is then copied over it:
        // growing 10x10 to 20x5 keeps columns 0..9 of rows 0..4.
        resized.fill(ToQColor(impl_->canvas.Brush.Color));
        const int keptWidth = std::min(width, impl_->width);
        const int keptHeight = std::min(height, impl_->height);
        for (int y = 0; y < keptHeight; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(impl_->image.constScanLine(y)), keptWidth,
                        reinterpret_cast<QRgb*>(resized.scanLine(y)));
    }
    // A zero side drops the old pixels, so shrinking to 0 and growing back again refills
    // everything with the brush colour.
    impl_->image = std::move(resized);
    impl_->width = width;
    impl_->height = height;
}

bool TBitmap::Empty() const { return impl_->width == 0 || impl_->height == 0; }

TCanvas& TBitmap::Canvas() { return impl_->canvas; }

TColor TBitmap::Pixel(int x, int y) const {
    // Outside the picture the answer is the system's "invalid colour".
    if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) return 0xFFFFFFFF;
    const QRgb pixel = impl_->image.pixel(x, y);
    // QRgb holds red in its higher byte, so the colour is rebuilt as 0x00BBGGRR: red 0x12, green
    // 0x34 and blue 0x56 give 0x563412.
    return static_cast<TColor>(qRed(pixel)) | static_cast<TColor>(qGreen(pixel)) << 8 |
           static_cast<TColor>(qBlue(pixel)) << 16;
}

void TBitmap::CopyRow(int source, int top, int bottom) {
    QImage& image = impl_->image;
    if (source < 0 || source >= impl_->height) return;
    top = std::max(top, 0);
    bottom = std::min(bottom, impl_->height);
    // A picture without columns has no pixel memory to copy from or to.
    if (top >= bottom || impl_->width == 0) return;
    // One detach and one pointer for the whole copy, not one per row.
    std::uint8_t* const pixels = image.bits();
    // Rows may be padded, so they are reached by bytesPerLine, while only width * 4 bytes are
    // copied.
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    const std::uint8_t* const row = pixels + stride * static_cast<std::size_t>(source);
    const std::size_t length = static_cast<std::size_t>(impl_->width) * kBytesPerPixel;
    // The source row itself is skipped, since a memcpy onto its own bytes would overlap.
    for (int y = top; y < bottom; ++y)
        if (y != source) std::memcpy(pixels + stride * static_cast<std::size_t>(y), row, length);
}

void TBitmap::Assign(const TBitmap& source) {
    if (&source == this) return;
    // QImage copies share their pixels until one side writes; CopyRow's bits() or a later SetSize
    // separates them. The canvas's Brush and Font stay this bitmap's own.
    impl_->image = source.impl_->image;
    impl_->width = source.impl_->width;
    impl_->height = source.impl_->height;
}

const QImage& TBitmap::Image() const { return impl_->image; }
