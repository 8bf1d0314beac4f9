/*
 * Checks the enhanced-metafile bytes that TMetafile and TMetafileCanvas record, in two ways. It
 * parses the stream record by record, and where the tools are installed it hands the saved file to
 * emf2svg-conv and printemf. RecordSymbol draws a fixed symbol of fills and one text line. Records
 * splits the bytes into records tagged by type, and OfType filters them. The tests then check the
 * header fields, the lifetime of brush and font objects, the font and text records, saving
 * failures, and that text advances match a fresh toolkit layout. Bytes exist only once the canvas
 * is destroyed, so every test closes its canvas before reading.
 */
#include <gtest/gtest.h>

#include <QTextLayout>
#include <QTextLine>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/graphics/Graphics.h"
#include "platform/system/LastError.h"
#include "platform/system/Screen.h"
#include "platform/system/Text.h"
#include "platform/graphics/PictureTestSupport.h"

namespace {

using picture_test::I32At;
using picture_test::ReadBytes;
using picture_test::ScratchFolder;
using picture_test::U32At;

// Record type codes of the EMF format, matched against the first 32-bit field of each record.
constexpr std::uint32_t EMR_HEADER = 1;
constexpr std::uint32_t EMR_POLYGON = 3;
constexpr std::uint32_t EMR_EOF = 14;
constexpr std::uint32_t EMR_SETBKMODE = 18;
constexpr std::uint32_t EMR_SETTEXTCOLOR = 24;
constexpr std::uint32_t EMR_SETBKCOLOR = 25;
constexpr std::uint32_t EMR_SELECTOBJECT = 37;
constexpr std::uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr std::uint32_t EMR_DELETEOBJECT = 40;
constexpr std::uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr std::uint32_t EMR_EXTTEXTOUTW = 84;

// Frame of the symbol in pixels; the header checks derive the expected bounds and millimetre frame
// from these two numbers.
constexpr int kWidth = 120;
constexpr int kHeight = 60;

// The bytes include the type and size fields, so the offsets the tests read count from the
// record's start; for example, offset 8 is the first field after the size.
struct Record {
    std::uint32_t type;
    std::vector<std::uint8_t> bytes;  // the whole record
};

// Every record starts with its type at offset 0 and its byte size at offset 4. A size below 8, not
// a multiple of 4, or running past the end logs a failure and stops the walk. The final check then
// catches both a stop and trailing bytes. Records of 108, 12 and 20 bytes start at 0, 108 and 120
// and end exactly at 140.
std::vector<Record> Records(const std::vector<std::uint8_t>& emf) {
    std::vector<Record> records;
    std::size_t offset = 0;
    while (offset + 8 <= emf.size()) {
        const std::uint32_t size = U32At(emf, offset + 4);
        if (size < 8 || size % 4 != 0 || offset + size > emf.size()) {
            ADD_FAILURE() << "record at " << offset << " has size " << size;
            break;
        }
        records.push_back({U32At(emf, offset), std::vector<std::uint8_t>(emf.begin() + offset, emf.begin() + offset + size)});
        offset += size;
    }
    EXPECT_EQ(offset, emf.size()) << "the records fill the file";
    return records;
}

// Reads little-endian 16-bit code units without a bounds check; the callers assert the range
// first, as at the font-size and string-offset checks.
std::u16string Utf16At(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t units) {
    std::u16string text;
    for (std::size_t i = 0; i < units; ++i)
        text.push_back(static_cast<char16_t>(bytes[offset + 2 * i] | bytes[offset + 2 * i + 1] << 8));
    return text;
}

// Copies the matching records in stream order, so indexes line up with the order in which things
// were drawn.
std::vector<Record> OfType(const std::vector<Record>& records, std::uint32_t type) {
    std::vector<Record> found;
    for (const Record& r : records)
        if (r.type == type) found.push_back(r);
    return found;
}

struct Fill {
    TRect rect;
    TColor color;
};

// The bars of a small symbol: a background, bars of 1 and 3 pixels, a one-pixel dot.
const Fill kFills[] = {
    {{0, 0, kWidth, kHeight}, clWhite},
    {{10, 4, 11, 50}, clBlack},
    {{12, 4, 15, 50}, clBlack},
    {{20, 4, 23, 50}, clRed},
    {{30, 10, 31, 11}, clNavy},
};

// An 11-pixel face, since ToQFont uses the absolute height as the pixel size; navy so the SVG's
// text fill can be checked.
TFont LineFont() {
    TFont font;
    font.Name = L"DejaVu Sans";
    font.Height = -11;
    font.Color = clNavy;
    return font;
}

// Records on a fresh canvas that is destroyed on return, so the metafile's bytes are ready
// afterwards. The two degenerate rectangles add no records, which keeps the polygon and brush
// counts equal to kFills. textBackground chooses whether the text cell is filled with cream.
void RecordSymbol(TMetafile& metafile, TBrushStyle textBackground) {
    metafile.SetSize(kWidth, kHeight);
    TMetafileCanvas canvas(metafile);
    for (const Fill& fill : kFills) {
        canvas.Brush.Color = fill.color;
        canvas.FillRect(fill.rect);
    }
    canvas.FillRect({40, 4, 40, 50});  // no width: nothing is recorded
    canvas.FillRect({45, 50, 50, 4});  // turned around: nothing either
    canvas.Font = LineFont();
    canvas.Brush.Color = clCream;
    canvas.Brush.Style = textBackground;
    canvas.TextOut(5, 46, L"0123456789");
}

// Each SVG path is reduced to its four corners, rounded, plus its fill. The expected strings are
// built from kFills with the colour bytes reversed, because a TColor keeps red in its low byte. A
// TColor of 0x0000FF is therefore written as #FF0000.
TEST(MetafileTest, Emf2svgDrawsTheRecordedRectanglesExactlyAndTheText) {
    ASSERT_TRUE(picture_test::ToolInstalled("emf2svg-conv")) << "emf2svg-conv is missing (Debian package emf2svg)";
    ScratchFolder folder;
    TMetafile metafile;
    RecordSymbol(metafile, TBrushStyle::bsSolid);
    const std::filesystem::path emf = folder.Path() / "symbol.emf";
    const std::filesystem::path svg = folder.Path() / "symbol.svg";
    metafile.SaveToFile(FromUtf8(emf.string()));
    const picture_test::ToolRun run =
        picture_test::RunTool("emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string drawing = picture_test::ReadText(svg);

    // The reader draws a filled shape without outline as a path with the fill colour (and
    // a hairline of the same colour of its own making); the shape is what counts.
    std::vector<std::string> drawn;
    // Only paths of exactly the form M, three L and Z are accepted. The fill attribute must fall
    // before the tag's closing '>' so it belongs to this path. fill holds six hex digits and the
    // terminator.
    for (std::size_t at = drawing.find("<path d=\""); at != std::string::npos; at = drawing.find("<path d=\"", at + 1)) {
        double p[8];
        char fill[7] = {};
        const std::size_t end = drawing.find('>', at);
        const std::size_t colour = drawing.find("fill=\"#", at);
        ASSERT_EQ(std::sscanf(drawing.c_str() + at, "<path d=\"M %lf,%lf L %lf,%lf L %lf,%lf L %lf,%lf Z\"", &p[0],
                              &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7]),
                  8)
            << drawing.substr(at, end - at);
        ASSERT_LT(colour, end) << "a filled shape";
        std::sscanf(drawing.c_str() + colour, "fill=\"#%6[0-9A-F]", fill);
        std::string shape;
        // Even indexes end in a comma and odd ones in a space. The bar {10,4,11,50} becomes "10,4
        // 11,4 11,50 10,50 " and then "#000000", matching the expected string's layout.
        for (int i = 0; i < 8; ++i) shape += std::to_string(std::lround(p[i])) + (i % 2 == 0 ? "," : " ");
        drawn.push_back(shape + "#" + fill);
    }
    std::vector<std::string> expected;
    for (const Fill& fill : kFills) {
        const TRect& r = fill.rect;
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", fill.color & 0xFF, fill.color >> 8 & 0xFF,
                      fill.color >> 16 & 0xFF);
        expected.push_back(std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Right) +
                           "," + std::to_string(r.Top) + " " + std::to_string(r.Right) + "," +
                           std::to_string(r.Bottom) + " " + std::to_string(r.Left) + "," +
                           std::to_string(r.Bottom) + " " + colour);
    }
    EXPECT_EQ(drawn, expected) << drawing;
    // A zero shift means the reader places the drawing in device pixels starting at the origin.
    EXPECT_NE(drawing.find("translate(-0.0000, -0.0000)"), std::string::npos) << "device pixels, unshifted";
    EXPECT_NE(drawing.find("<![CDATA[0123456789]]>"), std::string::npos) << drawing;
    EXPECT_NE(drawing.find(R"(font-family="DejaVu Sans" fill="#000080")"), std::string::npos) << drawing;
}

// Only a smoke test: the dump must reach the end-of-file record and show the text.
TEST(MetafileTest, PrintemfReadsEveryRecord) {
    ASSERT_TRUE(picture_test::ToolInstalled("printemf")) << "printemf is missing (Debian package printemf)";
    ScratchFolder folder;
    TMetafile metafile;
    RecordSymbol(metafile, TBrushStyle::bsSolid);
    const std::filesystem::path emf = folder.Path() / "symbol.emf";
    metafile.SaveToFile(FromUtf8(emf.string()));
    const picture_test::ToolRun run = picture_test::RunTool("printemf '" + emf.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("*EOF*"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0123456789"), std::string::npos) << run.output;
}

// Header offsets count from the record's start: bounds at 8 to 20, frame at 24 to 36, signature at
// 40, version at 44, total bytes at 48, record count at 52, and the 16-bit handle count at 56. The
// reference device's pixels are at 72, its millimetres at 80, and its micrometres at 100.
TEST(MetafileTest, HeaderDescribesTheFileTheFrameAndTheScreenAsReferenceDevice) {
    TMetafile metafile;
    RecordSymbol(metafile, TBrushStyle::bsSolid);
    const std::vector<std::uint8_t>& bytes = metafile.Bytes();
    const std::vector<Record> records = Records(bytes);
    ASSERT_GE(records.size(), 2u);
    ASSERT_EQ(records.front().type, EMR_HEADER);
    EXPECT_EQ(records.back().type, EMR_EOF);
    EXPECT_EQ(OfType(records, EMR_HEADER).size(), 1u);

    const std::vector<std::uint8_t>& header = records.front().bytes;
    ASSERT_GE(header.size(), 108u);
    EXPECT_EQ(U32At(header, 40), 0x464D4520u) << "signature";
    EXPECT_EQ(U32At(header, 44), 0x10000u) << "version";
    EXPECT_EQ(U32At(header, 48), bytes.size());
    EXPECT_EQ(U32At(header, 52), records.size());
    EXPECT_GE(header[56] | header[57] << 8, 2) << "object handles";

    ScreenSize screen = PrimaryScreenSize();
    ASSERT_GT(screen.widthPx, 0);
    ASSERT_GT(screen.widthMm, 0) << "the headless screen states its size";
    // The drawing covers the frame's pixels, both corners included.
    EXPECT_EQ(I32At(header, 8), 0);
    EXPECT_EQ(I32At(header, 12), 0);
    EXPECT_EQ(I32At(header, 16), kWidth - 1);
    EXPECT_GE(I32At(header, 20), kHeight - 1);
    // The frame is W x H screen pixels in hundredths of a millimetre.
    EXPECT_EQ(I32At(header, 24), 0);
    EXPECT_EQ(I32At(header, 28), 0);
    // Integer division truncates. On a screen of 1920 px and 508 mm, 120 * 508 * 100 / 1920 gives
    // 3175 hundredths of a millimetre.
    EXPECT_EQ(I32At(header, 32), kWidth * screen.widthMm * 100 / screen.widthPx);
    EXPECT_EQ(I32At(header, 36), kHeight * screen.heightMm * 100 / screen.heightPx);
    EXPECT_EQ(I32At(header, 72), screen.widthPx);
    EXPECT_EQ(I32At(header, 76), screen.heightPx);
    EXPECT_EQ(I32At(header, 80), screen.widthMm);
    EXPECT_EQ(I32At(header, 84), screen.heightMm);
    EXPECT_EQ(I32At(header, 100), screen.widthMm * 1000);
}

// A brush record holds its handle at 8, its style at 12 and its colour at 16. The colours must
// equal kFills in order, so the cream text background is not recorded as a brush.
TEST(MetafileTest, EachFillIsOneGroupThatCreatesUsesAndDeletesItsBrush) {
    TMetafile metafile;
    RecordSymbol(metafile, TBrushStyle::bsSolid);
    const std::vector<Record> records = Records(metafile.Bytes());
    std::vector<std::uint32_t> brushColours;
    for (const Record& r : OfType(records, EMR_CREATEBRUSHINDIRECT)) {
        EXPECT_EQ(U32At(r.bytes, 12), 0u) << "solid";
        brushColours.push_back(U32At(r.bytes, 16));
    }
    std::vector<std::uint32_t> expected;
    for (const Fill& fill : kFills) expected.push_back(fill.color);
    EXPECT_EQ(brushColours, expected);
    EXPECT_EQ(OfType(records, EMR_POLYGON).size(), std::size(kFills));

    // Every object made is deleted again, and only after something else was selected.
    std::map<std::uint32_t, bool> live;
    std::map<std::uint32_t, bool> selected;
    for (const Record& r : records) {
        if (r.type == EMR_CREATEBRUSHINDIRECT || r.type == EMR_EXTCREATEFONTINDIRECTW) {
            EXPECT_FALSE(live[U32At(r.bytes, 8)]) << "slot in use";
            live[U32At(r.bytes, 8)] = true;
        } else if (r.type == EMR_SELECTOBJECT) {
            const std::uint32_t object = U32At(r.bytes, 8);
            if (object & 0x80000000) {
                selected.clear();
            } else {
                EXPECT_TRUE(live[object]);
                selected[object] = true;
            }
        } else if (r.type == EMR_DELETEOBJECT) {
            EXPECT_TRUE(live[U32At(r.bytes, 8)]);
            EXPECT_FALSE(selected[U32At(r.bytes, 8)]);
            live[U32At(r.bytes, 8)] = false;
        }
    }
    for (const auto& [slot, isLive] : live) EXPECT_FALSE(isLive) << "slot " << slot;
}

// Both brush styles are run so that the opaque and the transparent background are each checked.
TEST(MetafileTest, TextRecordsCarryTheFontTheColourAndTheCellBackground) {
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        SCOPED_TRACE(style == TBrushStyle::bsSolid ? "solid brush" : "clear brush");
        TMetafile metafile;
        metafile.SetSize(kWidth, kHeight);
        {
            TMetafileCanvas canvas(metafile);
            canvas.Font.Name = L"Tahoma";
            canvas.Font.Height = -13;
            canvas.Font.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
            canvas.Font.Quality = TFontQuality::fqProof;
            canvas.Font.Color = clRed;
            canvas.Brush.Color = clCream;
            canvas.Brush.Style = style;
            canvas.TextOut(7, 9, L"Año 9");
        }
        const std::vector<Record> records = Records(metafile.Bytes());
        const std::vector<Record> fonts = OfType(records, EMR_EXTCREATEFONTINDIRECTW);
        ASSERT_EQ(fonts.size(), 1u);
        const std::vector<std::uint8_t>& font = fonts[0].bytes;
        // The font record's logical font starts at 12: height at 12, weight at 28, italic,
        // underline and strike-out at 32 to 34, quality at 38 and the face name at 40. Six units
        // of "Tahoma" end at 52, where the terminator must be.
        ASSERT_GE(font.size(), 12u + 92u);
        EXPECT_EQ(I32At(font, 12), -13) << "height";
        EXPECT_EQ(I32At(font, 28), 700) << "weight";
        EXPECT_EQ(font[32], 1) << "italic";
        EXPECT_EQ(font[33], 1) << "underline";
        EXPECT_EQ(font[34], 1) << "strike-out";
        EXPECT_EQ(font[38], 2) << "proof quality";
        EXPECT_EQ(Utf16At(font, 40, 6), u"Tahoma");
        EXPECT_EQ(font[52] | font[53], 0) << "the face name ends";

        const std::vector<Record> colours = OfType(records, EMR_SETTEXTCOLOR);
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(U32At(colours[0].bytes, 8), clRed);
        const std::vector<Record> modes = OfType(records, EMR_SETBKMODE);
        ASSERT_EQ(modes.size(), 1u);
        const std::vector<Record> backgrounds = OfType(records, EMR_SETBKCOLOR);
        // Background mode 2 is opaque and mode 1 transparent; only the opaque case records a
        // background colour.
        if (style == TBrushStyle::bsSolid) {
            EXPECT_EQ(U32At(modes[0].bytes, 8), 2u) << "opaque";
            ASSERT_EQ(backgrounds.size(), 1u);
            EXPECT_EQ(U32At(backgrounds[0].bytes, 8), clCream);
        } else {
            EXPECT_EQ(U32At(modes[0].bytes, 8), 1u) << "transparent";
            EXPECT_TRUE(backgrounds.empty());
        }

        const std::vector<Record> texts = OfType(records, EMR_EXTTEXTOUTW);
        ASSERT_EQ(texts.size(), 1u);
        const std::vector<std::uint8_t>& text = texts[0].bytes;
        // The text record holds the reference point at 36 and 40, the unit count at 44, the string
        // offset at 48 and the offset of the advances at 72.
        EXPECT_EQ(I32At(text, 36), 7) << "reference point";
        EXPECT_EQ(I32At(text, 40), 9);
        const std::uint32_t units = U32At(text, 44);
        const std::uint32_t stringOffset = U32At(text, 48);
        ASSERT_EQ(units, 5u);
        ASSERT_LE(stringOffset + units * 2, text.size());
        EXPECT_EQ(Utf16At(text, stringOffset, units), u"Año 9");
        const std::uint32_t spacingOffset = U32At(text, 72);
        ASSERT_LE(spacingOffset + units * 4, text.size());
        int width = 0;
        for (std::uint32_t i = 0; i < units; ++i) width += I32At(text, spacingOffset + i * 4);
        // A second canvas measures the same face and styles, without quality or colour, which do
        // not enter into TextWidth.
        TMetafile other;
        TMetafileCanvas measuring(other);
        measuring.Font.Name = L"Tahoma";
        measuring.Font.Height = -13;
        measuring.Font.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
        EXPECT_EQ(width, measuring.TextWidth(L"Año 9")) << "the advances add up to the measured width";
    }
}

// Nothing is written while the canvas lives. A second canvas with nothing drawn replaces the first
// recording with only three records.
TEST(MetafileTest, BytesAppearWhenTheCanvasIsDestroyedAndTheClipCoversTheFrame) {
    TMetafile metafile;
    metafile.SetSize(431, 59);
    {
        TMetafileCanvas canvas(metafile);
        EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 431, 59}));
        canvas.FillRect(canvas.ClipRect());
        EXPECT_TRUE(metafile.Empty());
    }
    ASSERT_FALSE(metafile.Empty());
    const std::size_t firstSize = metafile.Bytes().size();
    { TMetafileCanvas canvas(metafile); }
    EXPECT_LT(metafile.Bytes().size(), firstSize) << "a new recording replaces the old one";
    EXPECT_EQ(Records(metafile.Bytes()).size(), 3u) << "header, the pen selection and the end";
}

// An empty metafile throws EInvalidOperation before any file appears. A missing folder throws
// EFCreateError and leaves the scratch folder empty.
TEST(MetafileTest, SavingAnEmptyMetafileOrToAMissingFolderFailsCleanly) {
    ScratchFolder folder;
    TMetafile metafile;
    EXPECT_THROW(metafile.SaveToFile(FromUtf8((folder.Path() / "empty.emf").string())), EInvalidOperation);
    EXPECT_TRUE(folder.Names().empty());

    RecordSymbol(metafile, TBrushStyle::bsClear);
    const std::wstring path = FromUtf8((folder.Path() / "missing" / "symbol.emf").string());
    // Clearing the last error first shows that the later ENOENT comes from SaveToFile.
    SetLastError(0);
    try {
        metafile.SaveToFile(path);
        ADD_FAILURE() << "written into a missing folder";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), L"Cannot create file \"" + path + L"\". " + SystemErrorText(ENOENT));
    }
    EXPECT_EQ(GetLastError(), ENOENT);
    EXPECT_TRUE(folder.Names().empty());
}

// The advances as a fresh layout of the toolkit gives them, in the direction it finds in the
// text by itself: the steps between the rounded cursor places, a surrogate pair's on its
// first unit.
std::vector<int> LayoutAdvances(const TFont& font, const std::wstring& text) {
    const QString line = QString::fromStdWString(text);
    QTextLayout layout(line, ToQFont(font));
    layout.beginLayout();
    const QTextLine shaped = layout.createLine();
    layout.endLayout();
    std::vector<int> advances;
    int previous = 0;
    // Each unit's advance is the rounded cursor place after it minus the previous place. A high
    // surrogate takes the place after its pair, so the low surrogate's place repeats and its
    // advance is 0. For "a😀b" with places x1, x3, x3 and x4, the advances are x1, x3-x1, 0 and
    // x4-x3.
    for (qsizetype unit = 0; unit < line.size(); ++unit) {
        const bool pair = line.at(unit).isHighSurrogate() && unit + 1 < line.size();
        const int place = static_cast<int>(std::lround(shaped.cursorToX(static_cast<int>(unit + (pair ? 2 : 1)))));
        advances.push_back(place - previous);
        previous = place;
    }
    return advances;
}

// All the texts are recorded on one canvas in a row, with the first case repeated last. An advance
// that changed with the text drawn before it would then make those two differ from the fresh
// layout.
TEST(MetafileTest, TextAdvancesAreTheLayoutsInTheDirectionTheTextGivesWhicheverTextCameBefore) {
    struct Case {
        int height;
        TFontStyles style;
        std::wstring text;
    };
    const Case cases[] = {
        {-11, 0, L"305000109120010000112345678901234202012311"},
        {-11, fsBold, L"305000109120010000112345678901234202012311"},
        {-14, fsBold, L"305000109120010000112345678901234202012311"},
        {-14, fsBold, L"AV To Wa 7"},
        {-13, 0, L"abc \u05E9\u05DC\u05D5\u05DD 123"},  // a right-to-left word inside
        {-13, 0, L"\u05E9\u05DC\u05D5\u05DD abc"},      // a right-to-left line
        {-13, 0, L"\u0645\u0631\u062D\u0628\u0627 12"},
        {-13, 0, L"a\U0001F600b"},
        {-11, 0, L"305000109120010000112345678901234202012311"},
    };
    TMetafile metafile;
    metafile.SetSize(kWidth, kHeight);
    {
        TMetafileCanvas canvas(metafile);
        canvas.Font = LineFont();
        for (const Case& c : cases) {
            canvas.Font.Height = c.height;
            canvas.Font.Style = c.style;
            canvas.TextOut(2, 3, c.text);
        }
    }
    const std::vector<Record> texts = OfType(Records(metafile.Bytes()), EMR_EXTTEXTOUTW);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const std::vector<std::uint8_t>& text = texts[i].bytes;
        const std::uint32_t units = U32At(text, 44);
        // The unit count is compared with the UTF-16 length, since the emoji is one wchar_t where
        // wchar_t has 32 bits but two units in the record.
        ASSERT_EQ(units, static_cast<std::uint32_t>(QString::fromStdWString(c.text).size()));
        const std::uint32_t spacingOffset = U32At(text, 72);
        ASSERT_LE(spacingOffset + units * 4, text.size());
        std::vector<int> advances;
        for (std::uint32_t u = 0; u < units; ++u) advances.push_back(I32At(text, spacingOffset + u * 4));
        TFont font = LineFont();
        font.Height = c.height;
        font.Style = c.style;
        EXPECT_EQ(advances, LayoutAdvances(font, c.text));
    }
}

}  // namespace
