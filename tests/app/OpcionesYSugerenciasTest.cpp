// The options tab: the size fields, the suggestions they give and the colour, font and
// check-box commands that redraw at once while the symbol matches the inputs.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QTextDocument>
#include <functional>
#include <string>

#include "app/Coloryfuente.h"
#include "app/DibujarSimbolo.h"
#include "platform/graphics/FontLine.h"
#include "platform/windows/UserInput.h"
#include "support/SimboloDePrueba.h"
#include "support/TintaDePrueba.h"
#include "support/VentanaPrincipal.h"

namespace {

// The narrow bar's suggestion is fixed text. The three below are the heads of texts that end with
// a computed value and " px".
const std::wstring kTextoBarraDelgada =
    L"Ancho en píxeles de la barra delgada:\r\nDimensión del elemento menor (\"dimensión X\")";
const std::wstring kCabeceraBarraGruesa =
    L"Ancho de la barra gruesa:\r\nAncho del elemento mayor.\r\nEntre 2.2 y 3 veces el ancho de la barra "
    L"delgada.\r\n\r\nSe sugiere un valor ";
const std::wstring kCabeceraMargen =
    L"Márgenes izquierdo y derecho:\r\nEl margen libre a cada lado del código de barras debe ser de al menos 10 "
    L"veces el ancho de la barra delgada, y no menor de 6.4 mm\r\n\r\nSe sugiere un valor de al menos ";
const std::wstring kCabeceraAltura =
    L"Altura de las barras:\r\nDebe ser de al menos 0.15 veces la longitud del símbolo o de 6.4 mm, lo que resulte "
    L"mayor.\r\n\r\nSe sugiere un valor de ";

std::wstring Gruesa(const std::wstring& rango) { return kCabeceraBarraGruesa + rango + L" px"; }
std::wstring Margen(const std::wstring& valor) { return kCabeceraMargen + valor + L" px"; }
std::wstring Altura(const std::wstring& valor) { return kCabeceraAltura + valor + L" px"; }

// Replaces the field's text key by key, as a person would: the caret put after the text
// first (a text set by the program stands with the caret before it).
void Escribir(TEdit& campo, const std::wstring& texto) {
    // The field is cleared and refilled with one keystroke per character. Each keystroke fires the
    // field's change handler, so an emptied field and every partial number are handled on the way.
    PressEnd(campo);
    PressBackspace(campo, static_cast<int>(campo.Text().size()));
    TypeText(campo, texto);
}

// Monitor size in pixels and millimetres. Millimetres of 0 mean the size is unknown, and the
// screen minimum is then skipped.
struct Pantalla {
    int anchoPx, altoPx, anchoMm, altoMm;
};

// 1920 × 1080 pixels measured as 531 × 299 mm: 6.4 mm is 23 pixels either way.
constexpr Pantalla kPantallaComun{1920, 1080, 531, 299};
// With no millimetres the margin suggestion falls back to 10 × n, which gives 20 for n 2 and 10
// for n 1.
constexpr Pantalla kPantallaSinMm{1920, 1080, 0, 0};
// 6.4 mm is 123 pixels across and 69 down.
constexpr Pantalla kPantallaPequena{1920, 1080, 100, 100};

class PestanaOpciones : public VentanaPrincipal {
protected:
    void SetUp() override {
        // Every test starts on the common screen with the options page (index 1) active.
        VentanaPrincipal::SetUp();
        UsarPantalla(kPantallaComun);
        ventana->PageControl1->SetActivePageIndex(1);
    }

    // The monitor fields are written directly. The suggestions read them only at their next event.
    void UsarPantalla(const Pantalla& p) {
        ventana->FAnchoMonitorPx = p.anchoPx;
        ventana->FAltoMonitorPx = p.altoPx;
        ventana->FAnchoMonitorMm = p.anchoMm;
        ventana->FAltoMonitorMm = p.altoMm;
    }

    std::wstring Pistas() const {
        // The three hints joined with '|', so "||" means all three are empty.
        return ventana->Edit6->Hint() + L"|" + ventana->Edit7->Hint() + L"|" + ventana->Edit8->Hint();
    }

    // A symbol drawn from the example code: the inputs now match the picture.
    void Dibujar() {
        // Loads the example code and draws it. The drawing must clear FDatosModificados, and the
        // bitmap's address is kept for Redibujado.
        simbolo_prueba::CargarCodigo(*ventana, simbolo_prueba::kCodigoEjemplo);
        DibujarSimbolo(ventana);
        ASSERT_FALSE(ventana->FDatosModificados);
        dibujado = ventana->FBitmapSimbolo.get();
    }
    // Each rendering makes a new bitmap while the old one still stands.
    bool Redibujado() const { return ventana->FBitmapSimbolo.get() != dibujado; }

    // Used only for address comparison and never dereferenced.
    const TBitmap* dibujado = nullptr;
};

TEST_F(PestanaOpciones, TheSuggestionsAreEmptyUntilTheirFirstEvent) {
    // No size event has fired yet, so every hint is empty and hidden, and the memo is blank.
    EXPECT_EQ(Pistas(), L"||");
    EXPECT_EQ(ventana->Memo1->Text(), L"");
    EXPECT_FALSE(ventana->Edit6->ShowHint());
    EXPECT_FALSE(ventana->Edit7->ShowHint());
    EXPECT_FALSE(ventana->Edit8->ShowHint());
}

// The memo, 185 pixels wide, wraps both lines of the narrow bar's suggestion: "Ancho en
// píxeles de la barra" / "delgada:" / "Dimensión del elemento menor" / "("dimensión X")".
// Each stands one full line of the font below the last, so the accent over "Dimensión"
// stays clear of "delgada:" above it.
TEST_F(PestanaOpciones, TheSuggestionsLinesStandOneFullLineApartWithTheirAccentsWhole) {
    ventana->Edit6->SetFocus();
    // Shift+Tab from the wide bar's field moves focus to the narrow bar's field, which fills the
    // memo with its fixed text.
    PressKey(*ventana, Key::ShiftTab);
    ProcessPendingEvents();
    ASSERT_EQ(ventana->Memo1->Text(), kTextoBarraDelgada);

    auto* memo = qobject_cast<QAbstractScrollArea*>(ventana->Memo1->Widget());
    ASSERT_NE(memo, nullptr);
    const QFont fuente = memo->font();
    const FontLine linea = FullLineOf(fuente);
    // The text document's margin offsets the first line from the viewport's top.
    const int margen = static_cast<int>(memo->findChild<QTextDocument*>()->documentMargin());
    QWidget* vista = memo->viewport();
    const QImage foto = tinta_prueba::Foto(vista);
    const QColor fondo = vista->palette().color(QPalette::Base);
    const QColor color = vista->palette().color(QPalette::Text);

    // "A", "d" and "D" open the first three lines and stand on their baselines; "(" reaches below.
    int izquierda = foto.width();
    for (int x = foto.width() - 1; x >= 0; --x)
        if (tinta_prueba::TintaEn(foto, QRect(x, 0, 1, foto.height()), fondo).pixeles > 0) izquierda = x;
    // A two-pixel strip at that column cuts only each line's first letter. Each band of ink is one
    // line, four in all.
    const auto letras = tinta_prueba::FranjasEn(foto, QRect(izquierda, 0, 2, foto.height()), fondo);
    ASSERT_EQ(letras.size(), 4u) << "four lines";
    // Each baseline is the row after a band's last inked row. The first three letters have no
    // descender, so this holds for them.
    const int bases[] = {letras[0].ultima + 1, letras[1].ultima + 1, letras[2].ultima + 1};
    EXPECT_EQ(bases[0], margen + linea.ascent) << "the first baseline stands the full ascent below the line's top";
    EXPECT_EQ(bases[1] - bases[0], linea.Height()) << "a wrapped line";
    EXPECT_EQ(bases[2] - bases[1], linea.Height()) << "a new line";

    // "Dimensión" on its full line, against the font's own drawing of it.
    const QString palabra = QStringLiteral("Dimensión");
    // The zone starts at the third line's top (baseline − ascent) and is one full line high. The
    // word's ink there must match the font's own drawing entirely, so a clipped accent would fail.
    const QRect zona(0, bases[2] - linea.ascent, margen + QFontMetrics(fuente).horizontalAdvance(palabra),
                     linea.Height());
    EXPECT_TRUE(tinta_prueba::MuestraEntero(tinta_prueba::TintaEn(foto, zona, fondo),
                                            tinta_prueba::TintaDelTexto(fuente, palabra, color, fondo)));
}

TEST_F(PestanaOpciones, TypingTheNarrowBarRewritesTheThreeSuggestions) {
    const struct {
        const char* caso;
        Pantalla pantalla;
        std::wstring gruesa, delgada, margenDibujado;
        std::wstring barraGruesa, margen, altura;
    } casos[] = {
        // 6.4 mm is 23.1 pixels on this screen: 23 would measure less, so 24. The symbol
        // drawn is 132 × 2 + 85 × 3 + 2 × 22 = 563 pixels long: 0.15 × 563 = 84.45, so 85.
        {"n 2, w 3", kPantallaComun, L"3", L"2", L"22", L"entre 5 y 6", L"24", L"85"},
        {"n 1, w 3: one value for the wide bar", kPantallaComun, L"3", L"1", L"22", L"de 3", L"24", L"65"},
        {"n 25: 25 x 2.2 lies above 55 in double precision", kPantallaComun, L"3", L"25", L"22", L"entre 56 y 75",
         L"250", L"540"},
        {"n 50", kPantallaComun, L"3", L"50", L"22", L"entre 111 y 150", L"500", L"1035"},
        {"a wide bar of 0 counts as three narrow bars", kPantallaComun, L"0", L"2", L"22", L"entre 5 y 6", L"24",
         L"123"},
        {"the margins count in the length: none", kPantallaComun, L"3", L"2", L"0", L"entre 5 y 6", L"24", L"78"},
        {"a length whose 0.15 is whole stays whole: 620", kPantallaComun, L"4", L"2", L"8", L"entre 5 y 6", L"24",
         L"93"},
        {"unknown millimetres: no screen minimum", kPantallaSinMm, L"3", L"2", L"22", L"entre 5 y 6", L"20", L"85"},
        {"unknown millimetres, n 1", kPantallaSinMm, L"3", L"1", L"22", L"de 3", L"10", L"65"},
        // 122.88 and 69.12 pixels, rounded up.
        {"the screen minimum wins on a small screen", kPantallaPequena, L"3", L"1", L"22", L"de 3", L"123", L"70"},
        {"the largest narrow bar: figures beyond 32 bits come out whole", kPantallaComun, L"3", L"2147483647", L"22",
         L"entre 4724464024 y 6442450941", L"21474836470", L"42520176256"},
    };
    // The narrow bar is typed last so that its change event rewrites all three hints from the wide
    // bar, margin and screen already set. No field gains focus, so the memo stays empty. For n 25
    // the height is 0.15 × (3300 + 255 + 44) = 539.85, rounded up to 540.
    for (const auto& caso : casos) {
        UsarPantalla(caso.pantalla);
        Escribir(*ventana->Edit6, caso.gruesa);
        Escribir(*ventana->Edit7, caso.margenDibujado);
        Escribir(*ventana->Edit5, caso.delgada);
        EXPECT_EQ(ventana->Edit6->Hint(), Gruesa(caso.barraGruesa)) << caso.caso;
        EXPECT_EQ(ventana->Edit7->Hint(), Margen(caso.margen)) << caso.caso;
        EXPECT_EQ(ventana->Edit8->Hint(), Altura(caso.altura)) << caso.caso;
        EXPECT_EQ(ventana->Memo1->Text(), L"") << caso.caso;
    }
}

TEST_F(PestanaOpciones, ANarrowBarOfZeroEmptiesTheSuggestionsAndTheFieldsStillSuggestOnEntering) {
    // A nonzero narrow bar fills the hints first, so their emptying is seen.
    Escribir(*ventana->Edit5, L"2");
    ASSERT_NE(Pistas(), L"||");
    Escribir(*ventana->Edit5, L"0");
    EXPECT_EQ(ventana->FBarraDelgada, 0);
    EXPECT_EQ(Pistas(), L"||");

    const struct {
        TEdit* campo;
        std::wstring texto;
    } casos[] = {
        {ventana->Edit6.get(), Gruesa(L"de 0")},
        {ventana->Edit7.get(), Margen(L"24")},
        // L = 85 × 3 + 2 × 22 = 299, 0.15 × 299 = 44.85 against the screen's 24
        {ventana->Edit8.get(), Altura(L"45")},
    };
    // Entering each field computes its suggestion afresh into both its hint and the memo, even
    // with the narrow bar at 0: the wide range becomes "de 0".
    for (const auto& caso : casos) {
        caso.campo->SetFocus();
        ProcessPendingEvents();
        EXPECT_EQ(caso.campo->Hint(), caso.texto);
        EXPECT_EQ(ventana->Memo1->Text(), caso.texto);
    }
}

TEST_F(PestanaOpciones, EnteringAFieldShowsItsSuggestionAndLeavingKeepsIt) {
    // A wide bar of 0 counts as three narrow bars, so the height suggested on entering Edit8 is
    // 0.15 × (264 + 510 + 44) = 122.7, rounded up to 123.
    Escribir(*ventana->Edit6, L"0");
    // Set directly, so no change event updates the hints. Only entering a field computes them.
    ventana->FBarraDelgada = 2;  // as a preset would leave it, without the suggestions
    const struct {
        TEdit* campo;
        std::wstring memo;
    } casos[] = {
        {ventana->Edit5.get(), kTextoBarraDelgada},
        {ventana->Edit6.get(), Gruesa(L"entre 5 y 6")},
        {ventana->Edit7.get(), Margen(L"24")},
        {ventana->Edit8.get(), Altura(L"123")},
    };
    for (const auto& caso : casos) {
        caso.campo->SetFocus();
        ProcessPendingEvents();
        EXPECT_EQ(ventana->Memo1->Text(), caso.memo);
        // The narrow bar's field shows fixed text in the memo. Its own hint is not part of this
        // check.
        if (caso.campo != ventana->Edit5.get()) {
            EXPECT_EQ(caso.campo->Hint(), caso.memo);
        }
    }
    // Focus moving to a control without a suggestion leaves the last suggestion in the memo.
    ventana->CheckBoxCodNumerico->SetFocus();
    ProcessPendingEvents();
    EXPECT_EQ(ventana->Memo1->Text(), Altura(L"123"));
}

TEST_F(PestanaOpciones, TheWideBarSuggestsTheHeightOfTheSymbolLastDrawn) {
    Dibujar();
    ASSERT_EQ(ventana->FAnchoSimbolo, 387);  // n 1, w 3: 3 + 6 + 42 × 9
    // Right after a drawing, the wide bar's change suggests a height from the drawn width of 387.
    // The wide bar's own hint stays empty.
    Escribir(*ventana->Edit6, L"4");
    EXPECT_EQ(ventana->Edit8->Hint(), Altura(L"65"));  // 0.15 × (387 + 2 × 22) = 64.65
    EXPECT_EQ(ventana->Edit6->Hint(), L"");
    // Entering the height field computes the suggestion again from the fields, not from the
    // drawing.
    ventana->Edit8->SetFocus();
    ProcessPendingEvents();
    EXPECT_EQ(ventana->Edit8->Hint(), Altura(L"78"));  // 0.15 × (132 + 85 × 4 + 44) = 77.4 from the fields
}

TEST_F(PestanaOpciones, EachSizeFieldStoresWhatIsTypedAndMarksTheInputs) {
    const struct {
        TEdit* campo;
        int* miembro;
    } casos[] = {
        {ventana->Edit5.get(), &ventana->FBarraDelgada},
        {ventana->Edit6.get(), &ventana->FBarraGruesa},
        {ventana->Edit7.get(), &ventana->FMargen},
        {ventana->Edit8.get(), &ventana->FAltura},
    };
    for (const auto& caso : casos) {
        // 0, a small value and the largest 32-bit int must each be stored exactly and mark the
        // inputs as changed.
        for (const std::wstring texto : {L"0", L"17", L"2147483647"}) {
            ventana->FDatosModificados = false;
            Escribir(*caso.campo, texto);
            EXPECT_EQ(*caso.miembro, std::stoi(texto));
            EXPECT_TRUE(ventana->FDatosModificados);
        }
    }
}

TEST_F(PestanaOpciones, EmptyingASizeFieldChangesNothing) {
    Escribir(*ventana->Edit5, L"2");
    Escribir(*ventana->Edit6, L"3");
    Escribir(*ventana->Edit7, L"9");
    Escribir(*ventana->Edit8, L"8");
    const std::wstring pistas = Pistas();
    TEdit* campos[] = {ventana->Edit5.get(), ventana->Edit6.get(), ventana->Edit7.get(), ventana->Edit8.get()};
    for (TEdit* campo : campos) {
        ventana->FDatosModificados = false;
        // Backspacing the last digit leaves the field empty. The stored value, the mark and the
        // hints all stay as they were.
        PressBackspace(*campo, 1);
        EXPECT_EQ(campo->Text(), L"");
        EXPECT_FALSE(ventana->FDatosModificados);
        EXPECT_EQ(Pistas(), pistas);
    }
    EXPECT_EQ(ventana->FBarraDelgada, 2);
    EXPECT_EQ(ventana->FBarraGruesa, 3);
    EXPECT_EQ(ventana->FMargen, 9);
    EXPECT_EQ(ventana->FAltura, 8);
}

TEST_F(PestanaOpciones, ANumberBeyondThirtyTwoBitsIsShownAsAConversionError) {
    const struct {
        TEdit* campo;
        int* miembro;
    } casos[] = {
        {ventana->Edit5.get(), &ventana->FBarraDelgada},
        {ventana->Edit8.get(), &ventana->FAltura},
    };
    for (const auto& caso : casos) {
        // "214748364" fits, and the typed "8" makes 2147483648, one more than the largest int.
        Escribir(*caso.campo, L"214748364");
        const std::wstring pistas = Pistas();
        ventana->FDatosModificados = false;
        respondedor.vistas.clear();
        TypeText(*caso.campo, L"8");
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].tipo, ModalRequest::Kind::MessageBox);
        // The box quotes the whole field text. The field keeps it and the member keeps the last
        // value that converted, yet the inputs are marked as changed.
        EXPECT_EQ(respondedor.vistas[0].texto, L"'2147483648' is not a valid integer value.");
        EXPECT_EQ(respondedor.vistas[0].banderas, MB_OK | MB_ICONERROR);
        EXPECT_EQ(caso.campo->Text(), L"2147483648");
        EXPECT_EQ(*caso.miembro, 214748364);
        EXPECT_TRUE(ventana->FDatosModificados);
        EXPECT_EQ(Pistas(), pistas);
    }
}

// --- Colour, font and check box ------------------------------------------------

// Opens the colour dialog, picks dark blue and pale yellow and answers with the button.
void ElegirAzulSobreAmarillo(Respondedor& respondedor, bool aceptar) {
    // SpeedButton2 and SpeedButton6 pick the two colours. Button1 accepts and Button2 refuses, and
    // the dialog's modal result is returned as the answer.
    respondedor.Luego([aceptar](ModalRequest& r) {
        auto& dialogo = *static_cast<TFColorFuente*>(r.form);
        dialogo.SpeedButton2->Click();
        dialogo.SpeedButton6->Click();
        (aceptar ? dialogo.Button1 : dialogo.Button2)->Click();
        return dialogo.ModalResult();
    });
}

TEST_F(PestanaOpciones, TheColourCommandHandsInTheCurrentColoursAndOwnsTheDialog) {
    // Unusual colours are set beforehand, so the check proves they reach the dialog and not some
    // default.
    ventana->FBarraNegra = 0x244932;
    ventana->FBarraBlanca = 0xCBF2FC;
    respondedor.Luego([this](ModalRequest& r) {
        auto* dialogo = dynamic_cast<TFColorFuente*>(r.form);
        EXPECT_NE(dialogo, nullptr);
        // Returns a cancel when the cast fails, so the lines below never dereference a null
        // pointer.
        if (dialogo == nullptr) return int{mrCancel};
        EXPECT_EQ(dialogo->Owner(), ventana);
        EXPECT_EQ(dialogo->FColorOscuro, 0x244932u);
        EXPECT_EQ(dialogo->FColorClaro, 0xCBF2FCu);
        dialogo->Button1->Click();
        return dialogo->ModalResult();
    });
    ventana->BtnColorDeBarras->Click();
    // Accepting the dialog without touching it keeps both colours and shows one view.
    EXPECT_EQ(ventana->FBarraNegra, 0x244932u);
    EXPECT_EQ(ventana->FBarraBlanca, 0xCBF2FCu);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
}

TEST_F(PestanaOpciones, AChosenColourRedrawsAtOnceRightAfterARendering) {
    const struct {
        const char* caso;
        std::function<void()> ordenar;
    } casos[] = {
        {"button", [this] { ventana->BtnColorDeBarras->Click(); }},
        {"menu", [this] { ventana->Fuente1->Click(); }},
    };
    for (const auto& caso : casos) {
        ventana->FBarraNegra = clBlack;
        ventana->FBarraBlanca = clWhite;
        Dibujar();
        ElegirAzulSobreAmarillo(respondedor, true);
        caso.ordenar();
        EXPECT_EQ(ventana->FBarraNegra, 0x7C1619u) << caso.caso;
        EXPECT_EQ(ventana->FBarraBlanca, 0xCEFDFFu) << caso.caso;
        ASSERT_TRUE(Redibujado()) << caso.caso;
        // Pixel (0, 0) lies in the margin and takes the light colour. The first column after the
        // margin, 10 rows down, takes the dark colour.
        EXPECT_EQ(ventana->FBitmapSimbolo->Pixel(0, 0), 0xCEFDFFu) << caso.caso;
        EXPECT_EQ(ventana->FBitmapSimbolo->Pixel(ventana->FMargen, 10), 0x7C1619u) << caso.caso;
    }
}

// One keystroke in each data and size field; afterwards nothing redraws until the
// generate command.
struct Tecleo {
    const char* campo;
    std::function<void(TFZorvane&)> teclear;
};

// One keystroke per data and size field, each of which marks the inputs as changed.
std::vector<Tecleo> Tecleos() {
    return {
        {"CUIT", [](TFZorvane& v) { TypeText(*v.Edit1, L"2"); }},
        {"point of sale", [](TFZorvane& v) { TypeText(*v.EPtoVenta, L"1"); }},
        {"CAI", [](TFZorvane& v) { TypeText(*v.FEditCAI, L"1"); }},
        {"expiry", [](TFZorvane& v) { TypeText(*v.Edit4, L"3"); }},
        {"narrow bar", [](TFZorvane& v) { TypeText(*v.Edit5, L"0"); }},
        {"wide bar", [](TFZorvane& v) { TypeText(*v.Edit6, L"0"); }},
        {"margin", [](TFZorvane& v) { TypeText(*v.Edit7, L"0"); }},
        {"bar height", [](TFZorvane& v) { TypeText(*v.Edit8, L"0"); }},
    };
}

TEST_F(PestanaOpciones, AfterAKeystrokeTheCommandsStoreTheirChoiceButDoNotRedraw) {
    for (const Tecleo& tecleo : Tecleos()) {
        // Every round restores the sizes, colours, check box and font, then draws, so each
        // keystroke starts from a matching picture.
        Escribir(*ventana->Edit5, L"1");
        Escribir(*ventana->Edit6, L"3");
        Escribir(*ventana->Edit7, L"22");
        Escribir(*ventana->Edit8, L"55");
        ventana->FBarraNegra = clBlack;
        ventana->FBarraBlanca = clWhite;
        ventana->CheckBoxCodNumerico->SetChecked(true);
        ventana->FontDialog1.Font.Height = -16;
        Dibujar();
        tecleo.teclear(*ventana);
        ASSERT_TRUE(ventana->FDatosModificados) << tecleo.campo;

        ElegirAzulSobreAmarillo(respondedor, true);
        ventana->BtnColorDeBarras->Click();
        // The font dialog's answer sets height −30 and accepts.
        respondedor.Luego([](ModalRequest& r) {
            r.font.Height = -30;
            return IDOK;
        });
        ventana->BtnFuente->Click();
        ClickWithMouse(*ventana->CheckBoxCodNumerico);

        EXPECT_EQ(ventana->FBarraNegra, 0x7C1619u) << tecleo.campo;
        EXPECT_EQ(ventana->FBarraBlanca, 0xCEFDFFu) << tecleo.campo;
        EXPECT_EQ(ventana->FontDialog1.Font.Height, -30) << tecleo.campo;
        EXPECT_FALSE(ventana->CheckBoxCodNumerico->Checked()) << tecleo.campo;
        // The colour, font and check box choices are all stored, but the stale inputs block any
        // redraw.
        EXPECT_FALSE(Redibujado()) << tecleo.campo;
    }
}

TEST_F(PestanaOpciones, ANewFontRedrawsAtOnceRightAfterARendering) {
    const struct {
        const char* caso;
        std::function<void()> ordenar;
    } casos[] = {
        {"button", [this] { ventana->BtnFuente->Click(); }},
        {"menu", [this] { ventana->Tipodefuentedelcdigonumrico1->Click(); }},
    };
    for (const auto& caso : casos) {
        ventana->FontDialog1.Font.Height = -16;
        Dibujar();
        const int altoAntes = ventana->FBitmapSimbolo->Height();
        // The font dialog receives the current font (height −16). The larger font answered back
        // makes the bitmap taller once redrawn.
        respondedor.Luego([](ModalRequest& r) {
            EXPECT_EQ(r.kind, ModalRequest::Kind::FontDialog);
            EXPECT_EQ(r.font.Height, -16);
            r.font.Height = -30;
            return IDOK;
        });
        caso.ordenar();
        EXPECT_EQ(ventana->FontDialog1.Font.Height, -30) << caso.caso;
        ASSERT_TRUE(Redibujado()) << caso.caso;
        EXPECT_GT(ventana->FBitmapSimbolo->Height(), altoAntes) << caso.caso;
    }
}

TEST_F(PestanaOpciones, TheCheckBoxRedrawsAtOnceRightAfterARendering) {
    Dibujar();
    const int altoConLinea = ventana->FBitmapSimbolo->Height();
    ClickWithMouse(*ventana->CheckBoxCodNumerico);
    EXPECT_FALSE(ventana->CheckBoxCodNumerico->Checked());
    ASSERT_TRUE(Redibujado());
    // Unchecking the box redraws without the numeric line, so the bitmap is shorter.
    EXPECT_LT(ventana->FBitmapSimbolo->Height(), altoConLinea);  // the line below the bars is gone
}

TEST_F(PestanaOpciones, CancellingEitherDialogChangesNothing) {
    const struct {
        const char* caso;
        std::function<void(Respondedor&)> responder;
        std::function<void()> ordenar;
    } casos[] = {
        {"colour dialog cancelled", [](Respondedor& r) { ElegirAzulSobreAmarillo(r, false); },
         [this] { ventana->BtnColorDeBarras->Click(); }},
        {"colour dialog closed",
         [](Respondedor& r) {
             r.Luego([](ModalRequest& pedido) {
                 static_cast<TFColorFuente*>(pedido.form)->SpeedButton4->Click();
                 return int{mrCancel};
             });
         },
         [this] { ventana->Fuente1->Click(); }},
        {"font dialog cancelled",
         [](Respondedor& r) {
             r.Luego([](ModalRequest& pedido) {
                 pedido.font.Height = -30;
                 return IDCANCEL;
             });
         },
         [this] { ventana->Tipodefuentedelcdigonumrico1->Click(); }},
    };
    for (const auto& caso : casos) {
        Dibujar();
        // A copy of the font is taken before the dialog, to compare after it closes.
        const TFont fuente = ventana->FontDialog1.Font;
        caso.responder(respondedor);
        caso.ordenar();
        EXPECT_EQ(ventana->FBarraNegra, clBlack) << caso.caso;
        EXPECT_EQ(ventana->FBarraBlanca, clWhite) << caso.caso;
        EXPECT_EQ(ventana->FontDialog1.Font, fuente) << caso.caso;
        EXPECT_FALSE(Redibujado()) << caso.caso;
        // A cancel neither redraws nor marks the inputs as changed.
        EXPECT_FALSE(ventana->FDatosModificados) << caso.caso;
    }
}

TEST_F(PestanaOpciones, ARedrawThatFailsKeepsTheChosenColours) {
    Dibujar();
    // The narrow bar is set directly, so the colour dialog's redraw fails on the picture's size.
    ventana->FBarraDelgada = 2000000000;  // too wide a picture for any memory
    ElegirAzulSobreAmarillo(respondedor, true);
    respondedor.vistas.clear();
    ventana->BtnColorDeBarras->Click();
    // The chosen colours are kept although the redraw failed. The old bitmap stays, and the
    // failure is shown in an error box after the dialog.
    EXPECT_EQ(ventana->FBarraNegra, 0x7C1619u);
    EXPECT_EQ(ventana->FBarraBlanca, 0xCEFDFFu);
    EXPECT_FALSE(Redibujado());
    ASSERT_EQ(respondedor.vistas.size(), 2u);  // the dialog, then the exception box
    EXPECT_EQ(respondedor.vistas[1].tipo, ModalRequest::Kind::MessageBox);
    EXPECT_EQ(respondedor.vistas[1].banderas, MB_OK | MB_ICONERROR);
}

}  // namespace
