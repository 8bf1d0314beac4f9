/*
 * Declares the bar-colour dialog: one group box of dark swatches and one of light swatches, two
 * fields holding the current pick, and Aceptar and Cancelar buttons that close it with mrOk or
 * mrCancel.
 */
#pragma once
// The bar-colour dialog: four dark and four light colours to pick from.
#include <memory>

#include "platform/windows/Controls.h"

class TFColorFuente : public TForm {
public:
    explicit TFColorFuente(TComponent* owner);

    void FijarColorOscuro(TColor color);
    void FijarColorClaro(TColor color);

    std::unique_ptr<TGroupBox> GroupBox1;
    // The layout reaches these through pointers-to-member in its swatch tables, so a rename must
    // be made in those tables too.
    std::unique_ptr<TSpeedButton> SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4;
    std::unique_ptr<TGroupBox> GroupBox2;
    std::unique_ptr<TSpeedButton> SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8;
    std::unique_ptr<TButton> Button1;
    std::unique_ptr<TButton> Button2;

    // 0 is black in the 0x00BBGGRR form, and it stays until a setter or a click replaces it.
    TColor FColorOscuro = 0;
    TColor FColorClaro = 0;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);

private:
    // The constructor calls this; it fills every control pointer above.
    void CrearDiseno();
};
