// The bar-colour dialog: its layout, its two radio groups of swatches and what it
// hands back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Coloryfuente.h"
#include "support/Respondedor.h"

namespace {

// Each TEST_F gets a new fixture, so every test starts from a newly built dialog and clicks made
// in one test never carry into another.
class DialogoColor : public ::testing::Test {
protected:
    // Built with a null owner and held by value, so the dialog lives exactly as long as the
    // fixture.
    TFColorFuente dialogo{nullptr};
};

TEST_F(DialogoColor, StandsAsDesigned) {
    EXPECT_EQ(dialogo.Caption(), L"Color de las barras");
    EXPECT_EQ(dialogo.ClientWidth(), 316);
    EXPECT_EQ(dialogo.ClientHeight(), 237);
    EXPECT_EQ(dialogo.Font().Name, L"Tahoma");
    EXPECT_EQ(dialogo.Font().Height, -11);
    // Both stored colours read zero before any FijarColor call; the later tests always set them
    // before they compare.
    EXPECT_EQ(dialogo.FColorOscuro, 0u);
    EXPECT_EQ(dialogo.FColorClaro, 0u);

    // One row per control with its expected parent and bounds, kept as they stand, including
    // SpeedButton1's width of 49 and SpeedButton8's top of 24. Rows carry no name, so the loop
    // streams left and top into the failure text to tell which row failed.
    const struct {
        TControl* control;
        TWinControl* padre;
        int left, top, width, height;
    } casos[] = {
        {dialogo.GroupBox1.get(), &dialogo, 8, 8, 297, 81},
        {dialogo.SpeedButton1.get(), dialogo.GroupBox1.get(), 24, 23, 49, 48},
        {dialogo.SpeedButton2.get(), dialogo.GroupBox1.get(), 93, 23, 48, 48},
        {dialogo.SpeedButton3.get(), dialogo.GroupBox1.get(), 162, 23, 48, 48},
        {dialogo.SpeedButton4.get(), dialogo.GroupBox1.get(), 232, 23, 48, 48},
        {dialogo.GroupBox2.get(), &dialogo, 8, 108, 297, 82},
        {dialogo.SpeedButton5.get(), dialogo.GroupBox2.get(), 24, 23, 48, 48},
        {dialogo.SpeedButton6.get(), dialogo.GroupBox2.get(), 93, 23, 48, 48},
        {dialogo.SpeedButton7.get(), dialogo.GroupBox2.get(), 162, 23, 48, 48},
        {dialogo.SpeedButton8.get(), dialogo.GroupBox2.get(), 232, 24, 48, 48},
        {dialogo.Button1.get(), &dialogo, 128, 204, 75, 25},
        {dialogo.Button2.get(), &dialogo, 230, 204, 75, 25},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(caso.control->Parent(), caso.padre) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Left(), caso.left);
        EXPECT_EQ(caso.control->Top(), caso.top);
        EXPECT_EQ(caso.control->Width(), caso.width) << caso.left << "," << caso.top;
        EXPECT_EQ(caso.control->Height(), caso.height) << caso.left << "," << caso.top;
    }
    // The two buttons end the modal loop through their ModalResult, which the modal test below
    // depends on.
    EXPECT_EQ(dialogo.Button1->Caption(), L"Aceptar");
    EXPECT_EQ(dialogo.Button1->ModalResult(), mrOk);
    EXPECT_EQ(dialogo.Button2->Caption(), L"Cancelar");
    EXPECT_EQ(dialogo.Button2->ModalResult(), mrCancel);
}

// Each row gives the colours expected after one click, starting from oscuro 0x123456 and claro 0.
// A colour left at that reset value shows the swatch did not touch it. For example, SpeedButton2
// expects claro still 0, so the first group writes only FColorOscuro, and SpeedButton6 expects
// oscuro still 0x123456, so the second group writes only FColorClaro.
TEST_F(DialogoColor, EachSwatchSetsItsColourOnly) {
    const struct {
        TSpeedButton* boton;
        TColor oscuro, claro;
    } casos[] = {
        {dialogo.SpeedButton2.get(), 0x7C1619, 0},        {dialogo.SpeedButton3.get(), 0x244932, 0},
        {dialogo.SpeedButton4.get(), 0x1A2B3F, 0},        {dialogo.SpeedButton1.get(), 0x000000, 0},
        {dialogo.SpeedButton6.get(), 0x123456, 0xCEFDFF}, {dialogo.SpeedButton7.get(), 0x123456, 0xCBF2FC},
        {dialogo.SpeedButton8.get(), 0x123456, 0xE3DFFF}, {dialogo.SpeedButton5.get(), 0x123456, 0xFFFFFF},
    };
    // The reset runs before every click so that no row inherits the colour set by the previous
    // row.
    for (const auto& caso : casos) {
        dialogo.FijarColorOscuro(0x123456);
        dialogo.FijarColorClaro(0);
        caso.boton->Click();
        EXPECT_EQ(dialogo.FColorOscuro, caso.oscuro) << std::hex << caso.oscuro << " " << caso.claro;
        EXPECT_EQ(dialogo.FColorClaro, caso.claro) << std::hex << caso.oscuro << " " << caso.claro;
    }
}

// oscuros and claros list each group in index order 0 to 3, and abajo returns the indices whose
// button is down, so {2} means exactly the third button down and no other.
TEST_F(DialogoColor, EachGroupKeepsOneButtonDown) {
    TSpeedButton* oscuros[] = {dialogo.SpeedButton1.get(), dialogo.SpeedButton2.get(), dialogo.SpeedButton3.get(),
                               dialogo.SpeedButton4.get()};
    TSpeedButton* claros[] = {dialogo.SpeedButton5.get(), dialogo.SpeedButton6.get(), dialogo.SpeedButton7.get(),
                              dialogo.SpeedButton8.get()};
    // The parameter is a reference to an array of exactly four pointers, so both groups must keep
    // four entries for this lambda to compile.
    const auto abajo = [](TSpeedButton* const (&grupo)[4]) {
        std::vector<int> pulsados;
        for (int i = 0; i < 4; ++i)
            if (grupo[i]->Down()) pulsados.push_back(i);
        return pulsados;
    };
    // Right after construction the first button of each group is down, before any colour has been
    // set.
    EXPECT_EQ(abajo(oscuros), std::vector<int>{0});
    EXPECT_EQ(abajo(claros), std::vector<int>{0});

    dialogo.SpeedButton3->Click();
    EXPECT_EQ(abajo(oscuros), std::vector<int>{2});
    EXPECT_EQ(abajo(claros), std::vector<int>{0});
    // Clicking 8 and then 7 shows that a second click in the same group releases the first button.
    dialogo.SpeedButton8->Click();
    dialogo.SpeedButton7->Click();
    EXPECT_EQ(abajo(oscuros), std::vector<int>{2});
    EXPECT_EQ(abajo(claros), std::vector<int>{2});
    dialogo.SpeedButton3->Click();  // already down: stays down
    EXPECT_EQ(abajo(oscuros), std::vector<int>{2});
}

// A plain TEST rather than the fixture, because each row needs its own Respondedor in place before
// its dialog is shown.
TEST(DialogoColorModal, ReturnsWhatThePersonChose) {
    const struct {
        const char* caso;
        std::function<int(TFColorFuente&)> accion;
        int resultado;
        TColor oscuro, claro;
    } casos[] = {
        {"accepted at once: the colours handed in come back, black and white shown down",
         [](TFColorFuente& f) {
             EXPECT_TRUE(f.SpeedButton1->Down());
             EXPECT_TRUE(f.SpeedButton5->Down());
             f.Button1->Click();
             return f.ModalResult();
         },
         mrOk, 0x7C1619, 0xCEFDFF},
        {"black pressed again although it is down",
         [](TFColorFuente& f) {
             f.SpeedButton1->Click();
             f.Button1->Click();
             return f.ModalResult();
         },
         mrOk, 0x000000, 0xCEFDFF},
        {"only the last click of each group counts",
         [](TFColorFuente& f) {
             f.SpeedButton4->Click();
             f.SpeedButton8->Click();
             f.SpeedButton3->Click();
             f.SpeedButton7->Click();
             f.Button1->Click();
             return f.ModalResult();
         },
         mrOk, 0x244932, 0xCBF2FC},
        {"cancelled",
         [](TFColorFuente& f) {
             // The swatch writes FColorOscuro at once, so after Cancel the field still holds
             // SpeedButton4's value and only the mrCancel result tells this apart from acceptance.
             f.SpeedButton4->Click();
             f.Button2->Click();
             return f.ModalResult();
         },
         mrCancel, 0x1A2B3F, 0xCEFDFF},
    };
    for (const auto& caso : casos) {
        Respondedor respondedor;
        // Respondedor passes the request of the modal form to this callback, which runs the row's
        // clicks on that form and returns its ModalResult. The test then expects ShowModal to give
        // the same value.
        respondedor.Luego([&](ModalRequest& r) { return caso.accion(*static_cast<TFColorFuente*>(r.form)); });
        TFColorFuente dialogo(nullptr);
        // Row one shows that SpeedButton1 and SpeedButton5 are down even though the colours handed
        // in equal SpeedButton2's and SpeedButton6's values, so the buttons shown down do not
        // follow the colours set here.
        dialogo.FijarColorOscuro(0x7C1619);
        dialogo.FijarColorClaro(0xCEFDFF);
        EXPECT_EQ(dialogo.ShowModal(), caso.resultado) << caso.caso;
        EXPECT_EQ(dialogo.FColorOscuro, caso.oscuro) << caso.caso;
        EXPECT_EQ(dialogo.FColorClaro, caso.claro) << caso.caso;
        // Each row must show exactly one modal, the dialog itself, carrying its caption as the
        // title.
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].titulo, L"Color de las barras");
    }
}

}  // namespace
