/*
 * Encodes a bitmap painted by Paint with TPngImage and takes the resulting PNG apart with the
 * small readers here. Chunks splits the file into chunks, ImageData joins the IDAT data into one
 * zlib stream, and WalkStoredBlocks or zlib's uncompress recovers the filtered rows.
 * ExpectSubFilteredRowsOf then compares those rows against the bitmap. Other tests let libpng and
 * the pngcheck tool judge the file, and check how SaveToFile replaces files, reports failures and
 * refuses an empty picture.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/system/LastError.h"
#include "platform/system/Text.h"
#include "platform/graphics/PictureTestSupport.h"

namespace {

using picture_test::BigEndianU32At;
using picture_test::ReadBytes;
using picture_test::ScratchFolder;

// The 250 rows of 901 bytes make 225250 bytes, more than three times the 65535 that one stored
// block can carry.
constexpr int kWidth = 300;  // rows of 901 filtered bytes: several chunks and stored blocks
constexpr int kHeight = 250;

TColor ColourAt(int x, int y) {
    // Red is in the low byte, then green, then blue. For example, ColourAt(10, 20) is 0x1E3C46:
    // red 70, green 60, blue 30.
    return static_cast<TColor>(((x * 7) & 0xFF) | ((y * 3) & 0xFF) << 8 | ((x + y) & 0xFF) << 16);
}

// A picture whose every pixel can be told from its neighbours.
void Paint(TBitmap& bitmap) {
    bitmap.SetSize(kWidth, kHeight);
    // Fills 3 × 5 blocks, each in the colour of its top-left pixel. Both 300 and 250 divide
    // evenly, so 100 × 50 blocks cover the whole picture.
    for (int y = 0; y < kHeight; y += 5)
        for (int x = 0; x < kWidth; x += 3) {
            bitmap.Canvas().Brush.Color = ColourAt(x, y);
            bitmap.Canvas().FillRect({x, y, x + 3, y + 5});
        }
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& png) {
    // The eight-byte PNG signature.
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<Chunk> chunks;
    // Input that does not start with the signature yields no chunks, which the callers' assertions
    // then catch.
    if (png.size() < 8 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return chunks;
    std::size_t offset = 8;
    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so it
    // takes 12 bytes besides the data; the CRC is not checked. A chunk running past the end stops
    // the walk.
    while (offset + 12 <= png.size()) {
        const std::uint32_t length = BigEndianU32At(png, offset);
        if (offset + 12 + length > png.size()) break;
        chunks.push_back({std::string(png.begin() + offset + 4, png.begin() + offset + 8),
                          std::vector<std::uint8_t>(png.begin() + offset + 8, png.begin() + offset + 8 + length)});
        offset += 12 + length;
    }
    return chunks;
}

std::vector<std::uint8_t> ImageData(const std::vector<Chunk>& chunks) {
    std::vector<std::uint8_t> stream;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT") stream.insert(stream.end(), chunk.data.begin(), chunk.data.end());
    return stream;
}

// The block types of a zlib stream, read as far as its blocks are stored ones.
struct DeflateWalk {
    std::vector<int> blockTypes;
    std::vector<std::uint8_t> storedData;
    bool reachedEnd = false;  // the final block was read and only the checksum follows
};

DeflateWalk WalkStoredBlocks(const std::vector<std::uint8_t>& stream) {
    DeflateWalk walk;
    std::size_t offset = 2;  // zlib header
    while (offset < stream.size()) {
        const int header = stream[offset] & 0x07;  // the block starts on a byte boundary after a stored block
        // Bit 0 of a deflate block header marks the final block, and bits 1 and 2 give the type,
        // where 0 means stored.
        const int type = header >> 1;
        walk.blockTypes.push_back(type);
        // Only stored blocks are followed, but the type of the first other block is still
        // recorded, which the compression test reads.
        if (type != 0 || offset + 5 > stream.size()) return walk;
        // A stored block carries its length and that length's one's complement, two little-endian
        // bytes each. A mismatch, or a block running past the stream, ends the walk.
        const unsigned length = stream[offset + 1] | stream[offset + 2] << 8;
        const unsigned complement = stream[offset + 3] | stream[offset + 4] << 8;
        if ((length ^ 0xFFFF) != complement || offset + 5 + length > stream.size()) return walk;
        walk.storedData.insert(walk.storedData.end(), stream.begin() + offset + 5, stream.begin() + offset + 5 + length);
        offset += 5 + length;
        if ((header & 1) != 0) {
            // After the final block, only the 4-byte Adler-32 checksum may remain.
            walk.reachedEnd = offset + 4 == stream.size();
            return walk;
        }
    }
    return walk;
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stream, std::size_t expectedSize) {
    // One byte of room beyond the expected size makes any longer output fail with Z_BUF_ERROR.
    // That gives an empty vector, which the size check in ExpectSubFilteredRowsOf rejects.
    std::vector<std::uint8_t> raw(expectedSize + 1);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, stream.data(), stream.size()) != Z_OK) return {};
    raw.resize(size);
    return raw;
}

// Checks that every row is filtered with Sub and undoes the filter against the bitmap.
void ExpectSubFilteredRowsOf(const std::vector<std::uint8_t>& raw, const TBitmap& bitmap) {
    const std::size_t stride = 1 + std::size_t{kWidth} * 3;
    ASSERT_EQ(raw.size(), stride * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = raw.data() + stride * y;
        // Filter type 1 is Sub: each byte is stored minus the same sample of the pixel to its
        // left, with zero to the left of the first pixel.
        ASSERT_EQ(row[0], 1) << "filter of row " << y;
        std::uint8_t previous[3] = {0, 0, 0};
        for (int x = 0; x < kWidth; ++x) {
            const TColor pixel = bitmap.Pixel(x, y);
            const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                                         static_cast<std::uint8_t>(pixel >> 16)};
            for (int c = 0; c < 3; ++c) {
                // Adding back the left neighbour modulo 256 must give the bitmap's sample. Inside
                // a block this stores zeros; at x = 6, red goes from 21 to 42 and is stored as 21.
                ASSERT_EQ(static_cast<std::uint8_t>(row[1 + x * 3 + c] + previous[c]), rgb[c]) << x << ", " << y;
                previous[c] = rgb[c];
            }
        }
    }
}

TEST(PngImageTest, HoldsEightBitRgbWithoutTransparencyInSubFilteredStoredChunksOfAtMost65535Bytes) {
    TBitmap bitmap;
    Paint(bitmap);
    TPngImage png;
    png.Assign(bitmap);
    // Level 0 makes the encoder store the rows uncompressed, so their bytes can be read straight
    // out of the stored blocks.
    png.SetCompressionLevel(0);
    EXPECT_EQ(png.Width(), kWidth);
    EXPECT_EQ(png.Height(), kHeight);
    const std::vector<Chunk> chunks = Chunks(png.Encode());

    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks.front().type, "IHDR");
    const std::vector<std::uint8_t>& ihdr = chunks.front().data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(BigEndianU32At(ihdr, 0), std::uint32_t{kWidth});
    EXPECT_EQ(BigEndianU32At(ihdr, 4), std::uint32_t{kHeight});
    EXPECT_EQ(ihdr[8], 8) << "bit depth";
    EXPECT_EQ(ihdr[9], 2) << "colour type: truecolour without alpha";
    EXPECT_EQ(ihdr[10], 0) << "compression method";
    EXPECT_EQ(ihdr[11], 0) << "filter method";
    EXPECT_EQ(ihdr[12], 0) << "no interlacing";
    EXPECT_EQ(chunks.back().type, "IEND");
    int imageDataChunks = 0;
    // Every chunk between IHDR and IEND must be IDAT, so a transparency chunk or any other chunk
    // fails here.
    for (std::size_t i = 1; i + 1 < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i].type, "IDAT") << "chunk " << i << " (no transparency or other chunks)";
        EXPECT_LE(chunks[i].data.size(), 65535u) << "chunk " << i;
        ++imageDataChunks;
    }
    // 225250 bytes cannot fit in one chunk of at most 65535 bytes, so more than one IDAT is
    // expected.
    EXPECT_GT(imageDataChunks, 1);

    const DeflateWalk walk = WalkStoredBlocks(ImageData(chunks));
    // reachedEnd shows that the walk met only stored blocks, up to the final one and the checksum.
    EXPECT_TRUE(walk.reachedEnd);
    EXPECT_GT(walk.blockTypes.size(), 1u);
    for (std::size_t i = 0; i < walk.blockTypes.size(); ++i) EXPECT_EQ(walk.blockTypes[i], 0) << "block " << i;
    ExpectSubFilteredRowsOf(walk.storedData, bitmap);
}

TEST(PngImageTest, CompressionLevelIsClampedAndHigherLevelsCompressWithTheSameFilter) {
    TPngImage png;
    // The default level is 7, and out-of-range levels are clamped to 0 and 9.
    EXPECT_EQ(png.CompressionLevel(), 7);
    png.SetCompressionLevel(12);
    EXPECT_EQ(png.CompressionLevel(), 9);
    png.SetCompressionLevel(-3);
    EXPECT_EQ(png.CompressionLevel(), 0);

    TBitmap bitmap;
    Paint(bitmap);
    png.Assign(bitmap);
    // The clamp of -3 left the level at 0, so this is the stored size.
    const std::size_t storedSize = png.Encode().size();
    png.SetCompressionLevel(9);
    const std::vector<std::uint8_t> compressed = png.Encode();
    // The 3 × 5 blocks repeat each pixel, so level 9 must at least halve the file.
    EXPECT_LT(compressed.size(), storedSize / 2);
    const std::vector<std::uint8_t> stream = ImageData(Chunks(compressed));
    // With compression the first block is not a stored one, and the inflated rows must still use
    // the Sub filter.
    EXPECT_NE(WalkStoredBlocks(stream).blockTypes.front(), 0);
    ExpectSubFilteredRowsOf(Inflate(stream, (1 + std::size_t{kWidth} * 3) * kHeight), bitmap);
}

TEST(PngImageTest, LibpngReadsBackTheBitmapsPixelsAsOpaqueRgb) {
    TBitmap bitmap;
    Paint(bitmap);
    TPngImage png;
    png.Assign(bitmap);
    png.SetCompressionLevel(0);
    const std::vector<std::uint8_t> bytes = png.Encode();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng's simplified API: begin_read fills width, height and format from the header.
    ASSERT_NE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), 0) << image.message;
    EXPECT_EQ(image.width, png_uint_32{kWidth});
    EXPECT_EQ(image.height, png_uint_32{kHeight});
    EXPECT_EQ(image.format, png_uint_32{PNG_FORMAT_RGB}) << "a transparency chunk would add alpha";
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows of width × 3 bytes, which the indexing below
    // assumes.
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* rgb = pixels.data() + (std::size_t{kWidth} * y + x) * 3;
            ASSERT_EQ(TColor(rgb[0] | rgb[1] << 8 | rgb[2] << 16), bitmap.Pixel(x, y)) << x << ", " << y;
        }
}

TEST(PngImageTest, PngcheckAcceptsTheSavedFile) {
    // The test fails rather than skips when pngcheck is absent.
    ASSERT_TRUE(picture_test::ToolInstalled("pngcheck")) << "pngcheck is missing (Debian package pngcheck)";
    ScratchFolder folder;
    // A non-ASCII name with a space checks that the path survives FromUtf8 and the wide-string
    // save. The single quotes in the command keep the shell from splitting it.
    const std::filesystem::path file = folder.Path() / "código ñ.png";
    TBitmap bitmap;
    Paint(bitmap);
    TPngImage png;
    png.Assign(bitmap);
    png.SetCompressionLevel(0);
    png.SaveToFile(FromUtf8(file.string()));

    // The saved file must be exactly what Encode returns, and Names then shows that no other file
    // was left beside it.
    EXPECT_EQ(ReadBytes(file), png.Encode());
    const picture_test::ToolRun run = picture_test::RunTool("pngcheck -v '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No errors detected"), std::string::npos) << run.output;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"código ñ.png"});
}

TEST(PngImageTest, SavingReplacesAnExistingFileWhole) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "symbol.png";
    TBitmap bitmap;
    Paint(bitmap);
    TPngImage png;
    png.Assign(bitmap);
    png.SetCompressionLevel(0);
    png.SaveToFile(FromUtf8(file.string()));
    // The second picture is far smaller, so any bytes of the first left at the end of the file
    // would break the equality below.
    bitmap.SetSize(2, 2);
    png.Assign(bitmap);
    png.SaveToFile(FromUtf8(file.string()));
    EXPECT_EQ(ReadBytes(file), png.Encode());
    // Replacing the file must leave no extra file in the folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"symbol.png"});
}

TEST(PngImageTest, AFileThatCannotBeCreatedRaisesWithTheSystemTextAndLeavesNothingBehind) {
    ScratchFolder folder;
    // A folder with the target's name makes creating the file fail with EISDIR.
    std::filesystem::create_directory(folder.Path() / "taken.png");
    struct Case {
        std::filesystem::path target;
        int error;
    };
    const Case cases[] = {
        {folder.Path() / "missing" / "symbol.png", ENOENT},
        {folder.Path() / "taken.png", EISDIR},
    };
    TBitmap bitmap;
    bitmap.SetSize(3, 3);
    TPngImage png;
    png.Assign(bitmap);
    for (const Case& c : cases) {
        const std::wstring path = FromUtf8(c.target.string());
        // Clearing the last error first shows that the value checked afterwards comes from this
        // save.
        SetLastError(0);
        try {
            png.SaveToFile(path);
            ADD_FAILURE() << c.target << " was written";
        } catch (const EFCreateError& e) {
            // The message quotes the wide path and appends the system's text for the error number.
            EXPECT_EQ(e.Message(), L"Cannot create file \"" + path + L"\". " + SystemErrorText(c.error));
        }
        EXPECT_EQ(GetLastError(), c.error) << c.target;
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken.png"});
        // The failed save must not put anything inside the folder named taken.png either.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "taken.png"));
    }
}

TEST(PngImageTest, AnEmptyPictureCannotBeEncodedAndNoFileAppears) {
    ScratchFolder folder;
    TBitmap bitmap;
    // Only the width is set; the test expects this bitmap to count as empty, so both encoding and
    // saving throw.
    bitmap.SetWidth(40);
    TPngImage png;
    png.Assign(bitmap);
    EXPECT_THROW(png.Encode(), EInvalidOperation);
    EXPECT_THROW(png.SaveToFile(FromUtf8((folder.Path() / "empty.png").string())), EInvalidOperation);
    // The throw must come before any file is created.
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
