#pragma once
// Colours, fonts, canvases and the three picture products: bitmap, PNG image and
// enhanced metafile.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QFont;

// 0x00BBGGRR; a value with 0xFF in the top byte names a system colour by its low byte
// (clScrollBar 0 ... clMenuBar 30).
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;

// The colour a system colour stands for at the moment: the desktop's colour of that role,
// or the Windows default scheme's where the desktop has no such role; plain colours are
// returned as they are.
TColor ColorToRGB(TColor color);

using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

enum class TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType, fqClearTypeNatural };

// Font as the class library describes it. Height is in pixels (negative: the
// character height without internal leading); Size is in points at 96 pixels per inch.
class TFont {
public:
    std::wstring Name = L"Tahoma";
    int Height = -11;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    TFontQuality Quality = TFontQuality::fqDefault;

    int Size() const;
    void SetSize(int points);
    bool operator==(const TFont&) const = default;
};

// The toolkit's font for a TFont (platform use only).
QFont ToQFont(const TFont& font);

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Drawing surface. Brush and Font are read at each call; TextOut paints its cells
// with the brush colour unless the brush style is clear.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    TBrush Brush;
    TFont Font;

    virtual void FillRect(const TRect& rect) = 0;
    virtual void TextOut(int x, int y, const std::wstring& text) = 0;
    virtual int TextWidth(const std::wstring& text) = 0;
    virtual int TextHeight(const std::wstring& text) = 0;
    virtual TRect ClipRect() const = 0;
};

// A canvas over a painter the toolkit hands in (owner drawing; platform use only).
std::unique_ptr<TCanvas> MakePainterCanvas(QPainter& painter, const TRect& clip);

// 32-bit RGB picture in memory. Growing it keeps the pixels and fills the new
// area with the canvas's brush colour. A size that cannot be held raises EOutOfResources.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);
    bool Empty() const;
    TCanvas& Canvas();
    TColor Pixel(int x, int y) const;
    // Rows top to bottom - 1 (as far as they lie in the picture) take the pixels of row source.
    void CopyRow(int source, int top, int bottom);
    void Assign(const TBitmap& source);

    const QImage& Image() const;  // platform use only

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// PNG picture of a bitmap: 8-bit RGB (colour type 2), no alpha, no transparency chunk,
// filter Sub, no interlacing, image data chunks of at most 65535 bytes.
class TPngImage {
public:
    TPngImage();
    ~TPngImage();
    TPngImage(const TPngImage&) = delete;
    TPngImage& operator=(const TPngImage&) = delete;

    void Assign(const TBitmap& source);
    int CompressionLevel() const;
    void SetCompressionLevel(int level);  // 0 to 9; 0 writes zlib stored blocks
    int Width() const;
    int Height() const;

    std::vector<std::uint8_t> Encode() const;  // the bytes of a PNG file
    // Writes beside the target and renames, so a failure never leaves half a file;
    // a failure raises EFCreateError and leaves errno as the last error.
    void SaveToFile(const std::wstring& path) const;

private:
    int compressionLevel_ = 7;
    TBitmap pixels_;  // shares the assigned bitmap's pixels until either changes
};

// Enhanced metafile (the standard EMF format) recorded by a TMetafileCanvas.
class TMetafile {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    bool Empty() const { return bytes_.empty(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    void SaveToFile(const std::wstring& path) const;  // as TPngImage::SaveToFile

private:
    friend class TMetafileCanvas;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Records into a metafile against the screen as reference device. The metafile
// holds its picture once the canvas is destroyed.
class TMetafileCanvas : public TCanvas {
public:
    explicit TMetafileCanvas(TMetafile& target);
    ~TMetafileCanvas() override;
    TMetafileCanvas(const TMetafileCanvas&) = delete;
    TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

    void FillRect(const TRect& rect) override;
    void TextOut(int x, int y, const std::wstring& text) override;
    int TextWidth(const std::wstring& text) override;
    int TextHeight(const std::wstring& text) override;
    TRect ClipRect() const override;

private:
    struct Recorder;
    TMetafile& target_;
    std::unique_ptr<Recorder> recorder_;
};
