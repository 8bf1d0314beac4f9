#include <png.h>

#include <QImage>

#include <algorithm>
#include <csetjmp>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PictureFile.h"
#include "platform/system/Text.h"

namespace {

// libpng writes an image data chunk each time its output buffer is full.
constexpr std::size_t kMaxImageDataChunk = 65535;

struct PngOutput {
    std::vector<std::uint8_t>* bytes;
    bool outOfMemory = false;
    std::string failure;
};

void AppendOutput(png_structp png, png_bytep data, std::size_t length) {
    auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
    try {
        output->bytes->insert(output->bytes->end(), data, data + length);
    } catch (...) {
        output->outOfMemory = true;
    }
    if (output->outOfMemory) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

void RecordFailure(png_structp png, png_const_charp message) {
    auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    try {
        output->failure = message;
    } catch (...) {
        output->outOfMemory = true;
    }
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Owns libpng's write state for one encoding.
class PngWriter {
public:
    explicit PngWriter(PngOutput& output)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, RecordFailure, IgnoreWarning)) {
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
    }
    ~PngWriter() { png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Ready() const { return png_ != nullptr && info_ != nullptr; }

    // libpng reports failures by jumping back here, so this function holds nothing that
    // needs destroying; false when libpng gave up.
    bool Write(PngOutput& output, int width, int height, int level, const std::uint8_t* rgb) {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_set_write_fn(png_, &output, AppendOutput, FlushNothing);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png_, level);
        png_set_compression_buffer_size(png_, kMaxImageDataChunk);
        png_write_info(png_, info_);
        const std::size_t stride = static_cast<std::size_t>(width) * 3;
        for (int y = 0; y < height; ++y) png_write_row(png_, rgb + stride * static_cast<std::size_t>(y));
        png_write_end(png_, info_);
        return true;
    }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

TPngImage::TPngImage() = default;

TPngImage::~TPngImage() = default;

void TPngImage::Assign(const TBitmap& source) {
    const QImage& image = source.Image();
    std::vector<std::uint8_t> rgb;
    if (!image.isNull()) {
        rgb.resize(static_cast<std::size_t>(image.width()) * image.height() * 3);
        auto out = rgb.begin();
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                *out++ = static_cast<std::uint8_t>(qRed(row[x]));
                *out++ = static_cast<std::uint8_t>(qGreen(row[x]));
                *out++ = static_cast<std::uint8_t>(qBlue(row[x]));
            }
        }
    }
    rgb_ = std::move(rgb);
    width_ = source.Width();
    height_ = source.Height();
}

int TPngImage::CompressionLevel() const { return compressionLevel_; }

void TPngImage::SetCompressionLevel(int level) { compressionLevel_ = std::clamp(level, 0, 9); }

int TPngImage::Width() const { return width_; }

int TPngImage::Height() const { return height_; }

std::vector<std::uint8_t> TPngImage::Encode() const {
    if (width_ <= 0 || height_ <= 0)
        throw EInvalidOperation(L"No se puede guardar una imagen PNG de " + std::to_wstring(width_) + L" x " +
                                std::to_wstring(height_) + L" píxeles.");
    std::vector<std::uint8_t> bytes;
    PngOutput output{&bytes, false, {}};
    PngWriter writer(output);
    if (!writer.Ready() || !writer.Write(output, width_, height_, compressionLevel_, rgb_.data())) {
        if (output.outOfMemory || !writer.Ready())
            throw EOutOfResources(L"No hay memoria suficiente para codificar la imagen PNG.");
        throw Exception(L"No se pudo codificar la imagen PNG: " + FromUtf8(output.failure));
    }
    return bytes;
}

void TPngImage::SaveToFile(const std::wstring& path) const { WritePictureFile(path, Encode()); }
