// The screen's size: pixels and millimetres from the toolkit, millimetres replaced by
// what the active monitors declare in their EDID.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Altoyanchodelmonitor.h"
#include "platform/system/Screen.h"
#include "support/Respondedor.h"
#include "support/SysfsDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// The field order matches the output order of DimensionesDelMonitor. Defaulted equality and the
// stream operator let EXPECT_EQ compare whole measures and print them when they differ.
struct Medida {
    int anchoMm, altoMm, anchoPx, altoPx;
    bool operator==(const Medida&) const = default;
};

std::ostream& operator<<(std::ostream& salida, const Medida& m) {
    return salida << m.anchoMm << " x " << m.altoMm << " mm, " << m.anchoPx << " x " << m.altoPx << " px";
}

// Pixels come first, then millimetres. The second screen reports 0 mm, which the function treats
// as unknown.
constexpr ScreenSize kPantalla{1920, 1080, 508, 286};
constexpr ScreenSize kPantallaSinMm{1920, 1080, 0, 0};

// 0x13, 0x2B, 0x21: 19 + 256 × 2 = 531 wide, 43 + 256 × 1 = 299 high.
const std::vector<unsigned char> kEdid531x299 = EdidConTamano(0x13, 0x2B, 0x21);
// 0x60, 0x5A, 0x10: 96 + 256 = 352 wide, 90 high.
const std::vector<unsigned char> kEdid352x90 = EdidConTamano(0x60, 0x5A, 0x10);

class MedidaDePantalla : public ::testing::Test {
protected:
    // Clears the screen override so later tests see the toolkit's real screen.
    void TearDown() override { SetScreenSizeForTests(std::nullopt); }

    Medida Medir(const ScreenSize& pantalla, bool& encontrado) {
        SetScreenSizeForTests(pantalla);
        // Every output starts at -1, so one the call never writes would show in the comparison.
        Medida m{-1, -1, -1, -1};
        encontrado = DimensionesDelMonitor(m.anchoMm, m.altoMm, m.anchoPx, m.altoPx);
        return m;
    }

    // Collects every box shown, which lets a test check that none appeared or that exactly one
    // error did.
    Respondedor respondedor;
};

TEST_F(MedidaDePantalla, MillimetresComeFromTheLastActiveMonitorWithAnEdid) {
    const struct {
        const char* caso;
        ScreenSize pantalla;
        std::function<void(SysfsDePrueba&)> preparar;
        Medida esperada;
        bool encontrado;
    } casos[] = {
        {"one monitor", kPantalla,
         [](SysfsDePrueba& s) { s.Conector("card0-HDMI-A-1", "connected", "enabled", kEdid531x299); },
         {531, 299, 1920, 1080}, true},
        {"a monitor that declares no size: the toolkit's millimetres stay", kPantalla,
         [](SysfsDePrueba& s) { s.Conector("card0-HDMI-A-1", "connected", "enabled", EdidConTamano(0, 0, 0)); },
         {508, 286, 1920, 1080}, false},
        {"a width of 0 alone is no size either", kPantalla,
         [](SysfsDePrueba& s) { s.Conector("card0-HDMI-A-1", "connected", "enabled", EdidConTamano(0, 0x2B, 0x01)); },
         {508, 286, 1920, 1080}, false},
        {"a television that puts its aspect ratio there", kPantalla,
         [](SysfsDePrueba& s) { s.Conector("card0-HDMI-A-1", "connected", "enabled", EdidConTamano(16, 9, 0)); },
         {508, 286, 1920, 1080}, false},
        {"nor does a ratio of 16 x 10, 4 x 3 or 5 x 4 count", kPantalla,
         [](SysfsDePrueba& s) {
             // The three usual aspect ratios are rejected like 16 x 9, so the toolkit's 508 x 286
             // stays and nothing is found.
             s.Conector("card0-DP-1", "connected", "enabled", EdidConTamano(16, 10, 0));
             s.Conector("card0-DP-2", "connected", "enabled", EdidConTamano(4, 3, 0));
             s.Conector("card0-DP-3", "connected", "enabled", EdidConTamano(5, 4, 0));
         },
         {508, 286, 1920, 1080}, false},
        {"a monitor whose size is no size does not hide an earlier one's", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", kEdid531x299);
             // DP-2's ratio is ignored and DP-1's 531 x 299 stays. The result is still false,
             // because the last monitor declared no real size.
             s.Conector("card0-DP-2", "connected", "enabled", EdidConTamano(16, 9, 0));
         },
         {531, 299, 1920, 1080}, false},
        {"of several monitors, the one whose preferred mode is the screen's pixel size", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", EdidConModo(1920, 1080, 0x13, 0x2B, 0x21));
             s.Conector("card0-DP-2", "connected", "enabled", EdidConModo(1280, 1024, 0x60, 0x5A, 0x10));
             // DP-3 has no EDID and is passed over. DP-1 wins because its preferred mode, 1920 x
             // 1080, equals the screen's pixel size.
             s.Conector("card0-DP-3", "connected", "enabled", std::nullopt);
         },
         {531, 299, 1920, 1080}, true},
        {"the matching monitor decides wherever it stands", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", EdidConModo(1280, 1024, 0x60, 0x5A, 0x10));
             s.Conector("card0-DP-2", "connected", "enabled", EdidConModo(1920, 1080, 0x13, 0x2B, 0x21));
             // DP-2 matches 1920 x 1080 and decides, although DP-3 is read after it.
             s.Conector("card0-DP-3", "connected", "enabled", EdidConModo(2560, 1440, 0x58, 0x4F, 0x21));
         },
         {531, 299, 1920, 1080}, true},
        {"no monitor matches: the last one decides", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", EdidConModo(1280, 1024, 0x13, 0x2B, 0x21));
             // Neither 1280 x 1024 nor 2560 x 1440 matches, so DP-2, the last one read, gives 352
             // x 90.
             s.Conector("card0-DP-2", "connected", "enabled", EdidConModo(2560, 1440, 0x60, 0x5A, 0x10));
         },
         {352, 90, 1920, 1080}, true},
        {"a monitor whose status cannot be read is skipped", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", kEdid531x299);
             s.Conector("card0-DP-2", "connected", "enabled", kEdid352x90);
             // A folder where the status file should be makes it unreadable. DP-2 is skipped and
             // DP-1's size is kept.
             std::filesystem::remove(s.Atributo("card0-DP-2", "status"));
             std::filesystem::create_directory(s.Atributo("card0-DP-2", "status"));
         },
         {531, 299, 1920, 1080}, true},
        {"a monitor whose edid cannot be read is skipped", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", kEdid531x299);
             s.Conector("card0-DP-2", "connected", "enabled", std::nullopt);
             // Likewise, a folder in place of the edid file leaves DP-2 unreadable, so DP-1
             // decides.
             std::filesystem::create_directory(s.Atributo("card0-DP-2", "edid"));
         },
         {531, 299, 1920, 1080}, true},
        {"two monitors: the last in connector order decides", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card1-HDMI-A-1", "connected", "enabled", kEdid352x90);
             // card1 is created first, but card0-DP-1 sorts before card1-HDMI-A-1. card1 is
             // therefore last and gives 352 x 90.
             s.Conector("card0-DP-1", "connected", "enabled", kEdid531x299);
         },
         {352, 90, 1920, 1080}, true},
        {"the last monitor has no EDID: an earlier one's figures stay, but it reports none", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-1", "connected", "enabled", kEdid531x299);
             s.Conector("card0-DP-2", "connected", "enabled", std::nullopt);
         },
         {531, 299, 1920, 1080}, false},
        {"disconnected and disabled connectors are not read", kPantalla,
         [](SysfsDePrueba& s) {
             s.Conector("card0-DP-2", "disconnected", "disabled", kEdid531x299);
             s.Conector("card0-DP-3", "connected", "disabled", kEdid352x90);
             // Only connectors both connected and enabled are read. Here DP-2 is disconnected,
             // DP-3 is disabled and DP-4's status is unknown.
             s.Conector("card0-DP-4", "unknown", "enabled", kEdid352x90);
         },
         {508, 286, 1920, 1080}, false},
        {"an EDID too short to hold the size counts as none", kPantalla,
         [](SysfsDePrueba& s) {
             std::vector<unsigned char> corto = kEdid531x299;
             // The size ends at offset 68, so 68 bytes stop one short of it, while the 69 bytes of
             // the next case just hold it.
             corto.resize(68);
             s.Conector("card0-eDP-1", "connected", "enabled", corto);
         },
         {508, 286, 1920, 1080}, false},
        {"just long enough", kPantalla,
         [](SysfsDePrueba& s) {
             std::vector<unsigned char> justo = kEdid531x299;
             justo.resize(69);
             s.Conector("card0-eDP-1", "connected", "enabled", justo);
         },
         {531, 299, 1920, 1080}, true},
        {"no display driver at all", kPantalla, [](SysfsDePrueba&) {}, {508, 286, 1920, 1080}, false},
        {"a screen of unknown size is taken as 280 x 210 mm at 1024 x 768", kPantallaSinMm, [](SysfsDePrueba&) {},
         {280, 210, 1024, 768}, false},
        {"an EDID replaces the assumed millimetres, never the assumed pixels", kPantallaSinMm,
         [](SysfsDePrueba& s) { s.Conector("card0-HDMI-A-1", "connected", "enabled", kEdid531x299); },
         {531, 299, 1024, 768}, true},
    };
    for (const auto& caso : casos) {
        // Each case builds its own fake sysfs, which is removed at the end of the iteration.
        SysfsDePrueba sysfs;
        caso.preparar(sysfs);
        // Starting from the opposite of the expected flag proves the function wrote it.
        bool encontrado = !caso.encontrado;
        EXPECT_EQ(Medir(caso.pantalla, encontrado), caso.esperada) << caso.caso;
        EXPECT_EQ(encontrado, caso.encontrado) << caso.caso;
    }
    // None of the cases above is an error, so no box may appear.
    EXPECT_TRUE(respondedor.vistas.empty());
}

TEST_F(MedidaDePantalla, AFailureIsShownAndTheFiguresReachedStay) {
    SysfsDePrueba sysfs;
    // A root that is not a folder makes the listing fail. The function then shows one error box,
    // keeps the toolkit's figures and returns false.
    sysfs.RaizQueNoEsCarpeta();
    // Starting true shows that the failure writes false.
    bool encontrado = true;
    EXPECT_EQ(Medir(kPantalla, encontrado), (Medida{508, 286, 1920, 1080}));
    EXPECT_FALSE(encontrado);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[0].texto, L"Error al determinar las dimensiones del monitor.");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"DimensionesDelMonitor");
    // The error box has only an OK button and the error icon.
    EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
}

TEST_F(MedidaDePantalla, TheEdidReadingAloneLeavesItsOutputsWithoutAMonitor) {
    SysfsDePrueba sysfs;
    sysfs.Conector("card0-DP-1", "disconnected", "disabled", kEdid531x299);
    int anchoMm = 7, altoMm = 8;
    // Read on its own, a missing active monitor returns false and leaves both outputs as they came
    // in, 7 and 8. The toolkit's millimetres are not filled in here.
    EXPECT_FALSE(LeerDimensionesEDID(1920, 1080, anchoMm, altoMm));
    EXPECT_EQ(anchoMm, 7);
    EXPECT_EQ(altoMm, 8);
}

// The main window measures the screen while it is being built.
class VentanaSobreMonitorConEdid : public VentanaPrincipal {
protected:
    // The connector and the screen are set before the base SetUp because the window measures the
    // screen while it is built.
    void SetUp() override {
        sysfs.Conector("card0-HDMI-A-1", "connected", "enabled", kEdid531x299);
        SetScreenSizeForTests(kPantalla);
        VentanaPrincipal::SetUp();
    }
    // The window is torn down before the override is cleared, the reverse of setup, so it never
    // sees the real screen.
    void TearDown() override {
        VentanaPrincipal::TearDown();
        SetScreenSizeForTests(std::nullopt);
    }

    // As a member, the fake sysfs exists before SetUp runs and lasts until after TearDown.
    SysfsDePrueba sysfs;
};

TEST_F(VentanaSobreMonitorConEdid, KeepsTheMeasuredScreen) {
    // The millimetres come from the EDID and the pixels from the toolkit.
    EXPECT_EQ(ventana->FAnchoMonitorMm, 531);
    EXPECT_EQ(ventana->FAltoMonitorMm, 299);
    EXPECT_EQ(ventana->FAnchoMonitorPx, 1920);
    EXPECT_EQ(ventana->FAltoMonitorPx, 1080);
    EXPECT_TRUE(respondedor.vistas.empty());
}

}  // namespace
