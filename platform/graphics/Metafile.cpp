// The enhanced metafile is written record by record in the public EMF format, with the
// screen as reference device.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PictureFile.h"
#include "platform/system/Screen.h"
#include "platform/graphics/TextMeasure.h"

namespace {

enum RecordType : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_EOF = 14,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kFormatVersion = 0x00010000;
constexpr std::uint32_t kHeaderSize = 108;  // the header with both of its extensions
// Room for a symbol's 217 rectangles and its line, so that recording never has to move the bytes.
constexpr std::size_t kInitialCapacity = 32 * 1024;

constexpr std::uint32_t kWhiteBrush = 0x80000000;  // stock objects
constexpr std::uint32_t kNullPen = 0x80000008;
constexpr std::uint32_t kSystemFont = 0x8000000D;

// Each group of records creates its object in this slot, uses it and deletes it again.
constexpr std::uint32_t kObjectSlot = 1;
constexpr std::uint16_t kHandleCount = 2;  // slot 0 belongs to the metafile itself

constexpr std::uint32_t kSolidBrush = 0;
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kOpaque = 2;
constexpr std::uint32_t kCompatibleGraphicsMode = 1;
constexpr std::uint32_t kNormalWeight = 400;
constexpr std::uint32_t kBoldWeight = 700;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::size_t kFaceNameUnits = 32;
constexpr std::size_t kLogFontSize = 92;
// A font record's logical font has the size of the "panose" form; readers take its
// first part as the plain logical font.
constexpr std::size_t kLogFontPanoseSize = 320;

// When the toolkit knows no screen or not its size, a common one at 96 dpi stands in.
constexpr int kFallbackWidthPx = 1024;
constexpr int kFallbackHeightPx = 768;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kFallbackPixelsPerInch = 96;

struct ReferenceDevice {
    int widthPx;
    int heightPx;
    int widthMm;
    int heightMm;
};

int MillimetresAt96Dpi(int pixels) {
    return static_cast<int>(pixels * kMillimetresPerInch / kFallbackPixelsPerInch + 0.5);
}

ReferenceDevice ReferenceScreen() {
    const ScreenSize screen = PrimaryScreenSize();
    ReferenceDevice device{screen.widthPx, screen.heightPx, screen.widthMm, screen.heightMm};
    if (device.widthPx <= 0 || device.heightPx <= 0) device = {kFallbackWidthPx, kFallbackHeightPx, 0, 0};
    if (device.widthMm <= 0 || device.heightMm <= 0)
        device = {device.widthPx, device.heightPx, MillimetresAt96Dpi(device.widthPx),
                  MillimetresAt96Dpi(device.heightPx)};
    return device;
}

// Pixels of the device in hundredths of a millimetre.
int HundredthsOfMm(int pixels, int deviceMm, int devicePx) {
    return static_cast<int>(static_cast<long long>(pixels) * deviceMm * 100 / devicePx);
}

std::uint32_t ColorRef(TColor color) { return ColorToRGB(color) & 0x00FFFFFF; }

std::u16string ToUtf16(const std::wstring& text) {
    std::u16string units;
    units.reserve(text.size());
    for (const wchar_t wide : text) {
        auto code = static_cast<std::uint32_t>(wide);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

// One record written straight into the metafile's bytes, little-endian; its size is filled
// in when it is closed. Every record here is made of whole 32-bit words, as the format asks.
class Record {
public:
    Record(std::vector<std::uint8_t>& bytes, std::uint32_t type) : bytes_(bytes), start_(bytes.size()) {
        U32(type);
        U32(0);
    }
    ~Record() {
        const auto size = static_cast<std::uint32_t>(Size());
        for (int i = 0; i < 4; ++i) bytes_[start_ + 4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    Record& U8(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    Record& U16(std::uint16_t value) { return Put<2>(value); }
    Record& U32(std::uint32_t value) { return Put<4>(value); }
    Record& I32(int value) { return U32(static_cast<std::uint32_t>(value)); }
    Record& F32(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return U32(bits);
    }
    Record& Rect(int left, int top, int right, int bottom) { return I32(left).I32(top).I32(right).I32(bottom); }
    Record& Zeros(std::size_t count) {
        bytes_.resize(bytes_.size() + count);
        return *this;
    }
    std::size_t Size() const { return bytes_.size() - start_; }

private:
    template <std::size_t N>
    Record& Put(std::uint32_t value) {
        for (std::size_t i = 0; i < N; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    std::vector<std::uint8_t>& bytes_;
    const std::size_t start_;
};

// Pixels covered by the drawing, both corners included.
struct Bounds {
    bool any = false;
    int left = 0, top = 0, right = -1, bottom = -1;

    void Add(int l, int t, int r, int b) {
        left = any ? std::min(left, l) : l;
        top = any ? std::min(top, t) : t;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
};

}  // namespace

struct TMetafileCanvas::Recorder {
    Recorder(int frameWidth, int frameHeight) : width(frameWidth), height(frameHeight), device(ReferenceScreen()) {
        bytes.reserve(kInitialCapacity);
        bytes.resize(kHeaderSize);  // the header is written last, when the totals are known
        Add(EMR_SELECTOBJECT).U32(kNullPen);
    }

    // The record is complete once the returned object goes, at the end of the statement
    // that writes it when it is not named.
    Record Add(std::uint32_t type) {
        ++records;
        return Record(bytes, type);
    }

    // Whole records given as their 32-bit words, sizes included.
    template <std::size_t N>
    void AddWords(const std::uint32_t (&words)[N], std::uint32_t recordCount) {
        std::uint8_t little[N * 4];
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t b = 0; b < 4; ++b) little[i * 4 + b] = static_cast<std::uint8_t>(words[i] >> (8 * b));
        bytes.insert(bytes.end(), little, little + sizeof little);
        records += recordCount;
    }

    void SelectAndDelete(std::uint32_t stockObject) {
        Add(EMR_SELECTOBJECT).U32(stockObject);
        Add(EMR_DELETEOBJECT).U32(kObjectSlot);
    }

    // 0.01 mm per pixel of the reference device, as text records state it.
    float HorizontalScale() const { return 100.0f * device.widthMm / device.widthPx; }
    float VerticalScale() const { return 100.0f * device.heightMm / device.heightPx; }

    std::vector<std::uint8_t> Finish() {
        Add(EMR_EOF).U32(0).U32(16).U32(20);
        std::vector<std::uint8_t> headerBytes;
        {
            Record header(headerBytes, EMR_HEADER);
            header.Rect(bounds.left, bounds.top, bounds.right, bounds.bottom)
                .Rect(0, 0, HundredthsOfMm(width, device.widthMm, device.widthPx),
                      HundredthsOfMm(height, device.heightMm, device.heightPx))
                .U32(kSignature)
                .U32(kFormatVersion)
                .U32(static_cast<std::uint32_t>(bytes.size()))
                .U32(records + 1)
                .U16(kHandleCount)
                .U16(0)
                .U32(0)  // no description
                .U32(0)
                .U32(0)  // no palette
                .I32(device.widthPx)
                .I32(device.heightPx)
                .I32(device.widthMm)
                .I32(device.heightMm)
                .U32(0)  // no pixel format
                .U32(0)
                .U32(0)  // not OpenGL
                .I32(device.widthMm * 1000)
                .I32(device.heightMm * 1000);
        }
        std::copy(headerBytes.begin(), headerBytes.end(), bytes.begin());
        return std::move(bytes);
    }

    const int width;
    const int height;
    const ReferenceDevice device;
    std::vector<std::uint8_t> bytes;
    std::uint32_t records = 0;  // without the header
    Bounds bounds;
};

void TMetafile::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void TMetafile::SaveToFile(const std::wstring& path) const {
    if (Empty()) throw EInvalidOperation(L"No se puede guardar un metarchivo vacío.");
    WritePictureFile(path, bytes_);
}

TMetafileCanvas::TMetafileCanvas(TMetafile& target)
    : target_(target), recorder_(std::make_unique<Recorder>(target.Width(), target.Height())) {}

TMetafileCanvas::~TMetafileCanvas() {
    try {
        target_.bytes_ = recorder_->Finish();
    } catch (...) {
        // Without memory for the last records there is no metafile to hand over.
        target_.bytes_.clear();
    }
}

// A polygon without outline covers exactly the pixels of a filled rectangle in every
// reader; a rectangle record would lose its last row and column where the pen is null.
void TMetafileCanvas::FillRect(const TRect& rect) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    Recorder& r = *recorder_;
    const auto u = [](int value) { return static_cast<std::uint32_t>(value); };
    // A symbol records over two hundred of these groups: each goes in as one block of words.
    const std::uint32_t words[] = {
        EMR_CREATEBRUSHINDIRECT, 24, kObjectSlot, kSolidBrush, ColorRef(Brush.Color), 0,
        EMR_SELECTOBJECT, 12, kObjectSlot,
        EMR_POLYGON, 60, u(rect.Left), u(rect.Top), u(rect.Right - 1), u(rect.Bottom - 1), 4,
        u(rect.Left), u(rect.Top), u(rect.Right), u(rect.Top), u(rect.Right), u(rect.Bottom), u(rect.Left), u(rect.Bottom),
        EMR_SELECTOBJECT, 12, kWhiteBrush,
        EMR_DELETEOBJECT, 12, kObjectSlot,
    };
    r.AddWords(words, 5);
    r.bounds.Add(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1);
}

void TMetafileCanvas::TextOut(int x, int y, const std::wstring& text) {
    const std::u16string units = ToUtf16(text);
    if (units.empty()) return;
    const std::vector<int> advances = UnitAdvancesIn(Font, units);
    const int width = std::accumulate(advances.begin(), advances.end(), 0);
    const int height = TextHeightIn(Font, text);
    Recorder& r = *recorder_;

    {
        Record font = r.Add(EMR_EXTCREATEFONTINDIRECTW);
        font.U32(kObjectSlot)
            .I32(Font.Height)
            .I32(0)  // width, escapement, orientation
            .I32(0)
            .I32(0)
            .U32((Font.Style & fsBold) != 0 ? kBoldWeight : kNormalWeight)
            .U8((Font.Style & fsItalic) != 0)
            .U8((Font.Style & fsUnderline) != 0)
            .U8((Font.Style & fsStrikeOut) != 0)
            .U8(kDefaultCharset)
            .U8(0)  // output and clipping precision
            .U8(0)
            .U8(static_cast<std::uint8_t>(Font.Quality))  // the enumeration follows the system's numbering
            .U8(0);  // pitch and family
        const std::u16string face = ToUtf16(Font.Name).substr(0, kFaceNameUnits - 1);
        for (const char16_t unit : face) font.U16(unit);
        font.Zeros((kFaceNameUnits - face.size()) * 2 + kLogFontPanoseSize - kLogFontSize);
    }
    r.Add(EMR_SELECTOBJECT).U32(kObjectSlot);
    r.Add(EMR_SETTEXTCOLOR).U32(ColorRef(Font.Color));
    if (Brush.Style == TBrushStyle::bsClear) {
        r.Add(EMR_SETBKMODE).U32(kTransparent);
    } else {
        r.Add(EMR_SETBKMODE).U32(kOpaque);
        r.Add(EMR_SETBKCOLOR).U32(ColorRef(Brush.Color));
    }

    constexpr std::uint32_t kStringOffset = 76;  // the fixed part of the text record
    const auto stringBytes = static_cast<std::uint32_t>((units.size() * 2 + 3) / 4 * 4);
    {
        Record line = r.Add(EMR_EXTTEXTOUTW);
        line.Rect(x, y, x + width - 1, y + height - 1)
            .U32(kCompatibleGraphicsMode)
            .F32(r.HorizontalScale())
            .F32(r.VerticalScale())
            .I32(x)
            .I32(y)
            .U32(static_cast<std::uint32_t>(units.size()))
            .U32(kStringOffset)
            .U32(0)  // no options: the background mode decides about the cells
            .Rect(0, 0, -1, -1)
            .U32(kStringOffset + stringBytes);
        for (const char16_t unit : units) line.U16(unit);
        line.Zeros(kStringOffset + stringBytes - line.Size());
        for (const int advance : advances) line.I32(advance);
    }
    r.SelectAndDelete(kSystemFont);
    if (width > 0 && height > 0) r.bounds.Add(x, y, x + width - 1, y + height - 1);
}

int TMetafileCanvas::TextWidth(const std::wstring& text) { return TextWidthIn(Font, text); }

int TMetafileCanvas::TextHeight(const std::wstring& text) { return TextHeightIn(Font, text); }

TRect TMetafileCanvas::ClipRect() const { return {0, 0, recorder_->width, recorder_->height}; }
