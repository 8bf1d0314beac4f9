/*
 * Encodes the copied bitmap as 8-bit RGB PNG bytes for Encode and SaveToFile. At compression level
 * 0, StoredPngWriter builds the whole file itself from zlib stored blocks. Other levels go through
 * libpng, whose output and error callbacks share a PngOutput with Encode. Failures there jump back
 * into PngWriter::Write, and Encode turns them into exceptions.
 */
#include <png.h>
#include <zlib.h>

#include <QImage>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PictureFile.h"
#include "platform/system/Text.h"

namespace {

// libpng writes an image data chunk each time its output buffer is full.
constexpr std::size_t kMaxImageDataChunk = 65535;
// A stored block's length field has 16 bits, which caps a block at 65535 bytes.
constexpr std::size_t kMaxStoredBlock = 65535;
constexpr std::uint8_t kFilterSub = 1;

// A row of the picture as PNG holds it: 8-bit red, green, blue; with the Sub filter, each
// byte minus the one of the pixel to its left.
template <bool Sub>
void RgbRow(const QImage& image, int y, std::uint8_t* out) {
    // Each pixel is read as a QRgb word with red in bits 16 to 23; alpha is dropped.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int width = image.width();
    QRgb left = 0;
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = row[x];
        // The difference wraps modulo 256 in the cast, e.g. red 0x10 after red 0x30 gives 0xE0.
        out[0] = static_cast<std::uint8_t>((pixel >> 16) - (left >> 16));
        out[1] = static_cast<std::uint8_t>((pixel >> 8) - (left >> 8));
        out[2] = static_cast<std::uint8_t>(pixel - left);
        out += 3;
        // Without Sub, left stays 0 and the row carries the plain bytes.
        if constexpr (Sub) left = pixel;
    }
}

// A PNG file whose image data are zlib stored blocks, written in one pass from the
// picture's rows into a buffer sized for the whole file.
class StoredPngWriter {
public:
    // A stride is one filter-type byte plus three bytes per pixel.
    explicit StoredPngWriter(const QImage& image) : image_(image), stride_(1 + std::size_t(image.width()) * 3) {
        const std::size_t raw = stride_ * std::size_t(image.height());
        // Example: 100 x 100 pixels gives stride 301, raw 30100, one block, a stream of 2 + 5 +
        // 30100 + 4 = 30111 bytes, one chunk, and a reserve of 30168.
        const std::size_t blocks = std::max<std::size_t>(1, (raw + kMaxStoredBlock - 1) / kMaxStoredBlock);
        const std::size_t stream = 2 + 5 * blocks + raw + 4;
        const std::size_t chunks = (stream + kMaxImageDataChunk - 1) / kMaxImageDataChunk;
        // The reserve is the 8-byte signature, 25 bytes of IHDR chunk, the stream, 12 bytes per
        // IDAT chunk and 12 bytes of IEND.
        bytes_.reserve(8 + 25 + stream + 12 * chunks + 12);
        // rawLeft_ counts image bytes not yet stored; PutStored uses it to size each block and to
        // mark the last one.
        rawLeft_ = raw;
    }

    std::vector<std::uint8_t> Write() {
        static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        bytes_.insert(bytes_.end(), kSignature, kSignature + 8);
        std::uint8_t header[13] = {};
        BigEndian(header, static_cast<std::uint32_t>(image_.width()));
        BigEndian(header + 4, static_cast<std::uint32_t>(image_.height()));
        header[8] = 8;  // bits per sample
        header[9] = 2;  // truecolour
        Chunk("IHDR", header, sizeof header);

        OpenImageData();
        static constexpr std::uint8_t kZlibHeader[2] = {0x78, 0x01};
        Put(kZlibHeader, 2);
        std::vector<std::uint8_t> row(stride_);
        // Every row begins with the Sub filter type; RgbRow fills in the rest.
        row[0] = kFilterSub;
        // The Adler-32 covers the uncompressed bytes, filter bytes included, and ends the zlib
        // stream.
        uLong adler = adler32(0, nullptr, 0);
        for (int y = 0; y < image_.height(); ++y) {
            RgbRow<true>(image_, y, row.data() + 1);
            adler = adler32(adler, row.data(), static_cast<uInt>(row.size()));
            PutStored(row.data(), row.size());
        }
        std::uint8_t checksum[4];
        BigEndian(checksum, static_cast<std::uint32_t>(adler));
        Put(checksum, 4);
        CloseImageData();
        Chunk("IEND", nullptr, 0);
        return std::move(bytes_);
    }

private:
    static void BigEndian(std::uint8_t* out, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

    void Chunk(const char* type, const std::uint8_t* data, std::size_t length) {
        StartChunk(type);
        bytes_.insert(bytes_.end(), data, data + length);
        EndChunk();
    }
    void StartChunk(const char* type) {
        chunkStart_ = bytes_.size();
        // These four bytes hold the chunk's length, which EndChunk fills in.
        bytes_.resize(bytes_.size() + 4);
        bytes_.insert(bytes_.end(), type, type + 4);
    }
    void EndChunk() {
        // The length leaves out the chunk's own length and type fields.
        const std::size_t length = bytes_.size() - chunkStart_ - 8;
        BigEndian(bytes_.data() + chunkStart_, static_cast<std::uint32_t>(length));
        // The CRC covers the type and the data but not the length.
        const uLong crc = crc32(0, bytes_.data() + chunkStart_ + 4, static_cast<uInt>(length + 4));
        bytes_.resize(bytes_.size() + 4);
        BigEndian(bytes_.data() + bytes_.size() - 4, static_cast<std::uint32_t>(crc));
    }
    void OpenImageData() {
        StartChunk("IDAT");
        chunkLeft_ = kMaxImageDataChunk;
    }
    void CloseImageData() { EndChunk(); }

    // Bytes of the zlib stream, split into image data chunks of at most 65535 bytes.
    void Put(const std::uint8_t* data, std::size_t length) {
        while (length > 0) {
            // A new chunk opens only when more bytes follow, so no IDAT chunk is ever left empty.
            if (chunkLeft_ == 0) {
                EndChunk();
                OpenImageData();
            }
            const std::size_t part = std::min(length, chunkLeft_);
            bytes_.insert(bytes_.end(), data, data + part);
            data += part;
            length -= part;
            chunkLeft_ -= part;
        }
    }

    // Image bytes, each stored block announced by its header.
    void PutStored(const std::uint8_t* data, std::size_t length) {
        while (length > 0) {
            if (blockLeft_ == 0) {
                // Example: 70000 raw bytes give a block of 65535 with the final flag 0, then one
                // of 4465 with the final flag 1.
                blockLeft_ = std::min(kMaxStoredBlock, rawLeft_);
                const auto size = static_cast<std::uint16_t>(blockLeft_);
                // The first byte carries the final-block flag with block type 0 (stored); the
                // length follows little-endian, then its one's complement.
                const std::uint8_t header[5] = {static_cast<std::uint8_t>(rawLeft_ == blockLeft_),
                                                static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                                static_cast<std::uint8_t>(~size), static_cast<std::uint8_t>(~size >> 8)};
                Put(header, sizeof header);
            }
            // A row may be split across two blocks.
            const std::size_t part = std::min(length, blockLeft_);
            Put(data, part);
            data += part;
            length -= part;
            blockLeft_ -= part;
            rawLeft_ -= part;
        }
    }

    const QImage& image_;
    const std::size_t stride_;
    std::vector<std::uint8_t> bytes_;
    std::size_t chunkStart_ = 0;
    std::size_t chunkLeft_ = 0;
    std::size_t blockLeft_ = 0;
    std::size_t rawLeft_ = 0;
};

struct PngOutput {
    std::vector<std::uint8_t>* bytes;
    bool outOfMemory = false;
    std::string failure;
};

// A C++ exception must not unwind through libpng, so failed growth is caught and reported through
// png_error instead.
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

// A message that cannot be stored is counted as running out of memory.
void RecordFailure(png_structp png, png_const_charp message) {
    auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
    try {
        output->failure = message;
    } catch (...) {
        output->outOfMemory = true;
    }
    // The jump returns to the setjmp in PngWriter::Write.
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Owns libpng's write state for one encoding.
class PngWriter {
public:
    explicit PngWriter(PngOutput& output)
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, RecordFailure, IgnoreWarning)) {
        // The info structure is only made for a write structure; Ready requires both.
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
    }
    ~PngWriter() { png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool Ready() const { return png_ != nullptr && info_ != nullptr; }

    // libpng reports failures by jumping back here, so this function holds nothing that
    // needs destroying; false when libpng gave up.
    bool Write(PngOutput& output, const QImage& image, int level, std::uint8_t* row) {
        // A nonzero return means RecordFailure jumped back here.
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_set_write_fn(png_, &output, AppendOutput, FlushNothing);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_level(png_, level);
        png_set_compression_buffer_size(png_, kMaxImageDataChunk);
        png_write_info(png_, info_);
        for (int y = 0; y < image.height(); ++y) {
            // The row stays unfiltered, because libpng applies the Sub filter itself.
            RgbRow<false>(image, y, row);
            png_write_row(png_, row);
        }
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
    pixels_.Assign(source);
}

int TPngImage::CompressionLevel() const { return compressionLevel_; }

// Out-of-range levels are pulled into 0 to 9, e.g. 12 becomes 9 and -1 becomes 0.
void TPngImage::SetCompressionLevel(int level) { compressionLevel_ = std::clamp(level, 0, 9); }

int TPngImage::Width() const { return pixels_.Width(); }

int TPngImage::Height() const { return pixels_.Height(); }

std::vector<std::uint8_t> TPngImage::Encode() const {
    const int width = Width();
    const int height = Height();
    if (width <= 0 || height <= 0)
        throw EInvalidOperation(L"No se puede guardar una imagen PNG de " + std::to_wstring(width) + L" x " +
                                std::to_wstring(height) + L" píxeles.");
    const QImage& image = pixels_.Image();
    try {
        // Level 0 leaves libpng out; only allocation failures can come from this path.
        if (compressionLevel_ == 0) return StoredPngWriter(image).Write();
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(L"No hay memoria suficiente para codificar la imagen PNG.");
    }
    std::vector<std::uint8_t> bytes;
    // The row has no filter byte, because libpng adds it.
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    PngOutput output{&bytes, false, {}};
    PngWriter writer(output);
    if (!writer.Ready() || !writer.Write(output, image, compressionLevel_, row.data())) {
        // A writer that could not be created counts as out of memory, as does a failed append.
        if (output.outOfMemory || !writer.Ready())
            throw EOutOfResources(L"No hay memoria suficiente para codificar la imagen PNG.");
        // Any other failure passes on libpng's UTF-8 message.
        throw Exception(L"No se pudo codificar la imagen PNG: " + FromUtf8(output.failure));
    }
    return bytes;
}

void TPngImage::SaveToFile(const std::wstring& path) const { WritePictureFile(path, Encode()); }
