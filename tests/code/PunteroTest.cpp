// The program's own message window.
#include <gtest/gtest.h>

#include "code/Puntero.h"
#include "support/Respondedor.h"

TEST(MostrarMensaje, ShowsTheTextAndCaptionInItsLayoutAndClosesWithAceptar) {
    Respondedor respondedor;
    bool revisada = false;
    respondedor.Luego([&](ModalRequest& request) {
        auto& ventana = dynamic_cast<TFPuntero&>(*request.form);
        EXPECT_EQ(ventana.ClientWidth(), 428);
        EXPECT_EQ(ventana.ClientHeight(), 169);
        EXPECT_EQ(ventana.Image1->Left(), 8);
        EXPECT_EQ(ventana.Image1->Top(), 0);
        EXPECT_EQ(ventana.Image1->Width(), 150);
        EXPECT_EQ(ventana.Image1->Height(), 130);
        EXPECT_TRUE(ventana.Image1->HasPicture());
        EXPECT_EQ(ventana.Label1->Left(), 164);
        EXPECT_EQ(ventana.Label1->Top(), 8);
        EXPECT_EQ(ventana.Label1->Width(), 248);
        EXPECT_EQ(ventana.Label1->Height(), 105);
        EXPECT_EQ(ventana.Button1->Caption(), L"Aceptar");
        EXPECT_EQ(ventana.Button1->Left(), 337);
        EXPECT_EQ(ventana.Button1->Top(), 132);
        ventana.Button1->Click();
        revisada = true;
        return ventana.ModalResult();
    });
    MostrarMensaje(L"\nSeleccione el \"Tipo de Comprobante\".", L"Tipo de Comprobante inválido", nullptr);
    EXPECT_TRUE(revisada);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"\nSeleccione el \"Tipo de Comprobante\".");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"Tipo de Comprobante inválido");
}

TEST(MostrarMensaje, AceptarGivesOkAndEachCallIsAWindowOfItsOwn) {
    Respondedor respondedor;
    std::vector<int> resultados;
    std::vector<const TForm*> ventanas;
    for (int i = 0; i < 2; ++i) {
        respondedor.Luego([&](ModalRequest& request) {
            ventanas.push_back(request.form);
            auto& ventana = dynamic_cast<TFPuntero&>(*request.form);
            ventana.Button1->Click();
            resultados.push_back(ventana.ModalResult());
            return ventana.ModalResult();
        });
    }
    MostrarMensaje(L"", L"", nullptr);
    MostrarMensaje(L"Segundo", L"Dos", nullptr);
    EXPECT_EQ(resultados, (std::vector<int>{mrOk, mrOk}));
    ASSERT_EQ(respondedor.vistas.size(), 2u);
    EXPECT_EQ(respondedor.vistas[0].texto, L"");
    EXPECT_EQ(respondedor.vistas[0].titulo, L"");
    EXPECT_EQ(respondedor.vistas[1].texto, L"Segundo");
}
