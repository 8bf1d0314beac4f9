/*
 * Stores the dialog's two chosen colours. The setters and the eight swatch handlers only write
 * FColorOscuro or FColorClaro; none of them moves which swatch is shown pressed.
 */
#include "app/Coloryfuente.h"

// The fields stay 0 until a setter or a swatch click changes them.
TFColorFuente::TFColorFuente(TComponent* owner) : TForm(owner) { CrearDiseno(); }

// The setters leave the pressed swatch alone; the layout always presses black and white.
void TFColorFuente::FijarColorOscuro(TColor color) { FColorOscuro = color; }
void TFColorFuente::FijarColorClaro(TColor color) { FColorClaro = color; }

// Dark colours (0x00BBGGRR).
void TFColorFuente::SpeedButton1Click(TObject*) { FColorOscuro = 0x000000; }  // black
void TFColorFuente::SpeedButton2Click(TObject*) { FColorOscuro = 0x7C1619; }  // dark blue
void TFColorFuente::SpeedButton3Click(TObject*) { FColorOscuro = 0x244932; }  // dark green
void TFColorFuente::SpeedButton4Click(TObject*) { FColorOscuro = 0x1A2B3F; }  // dark brown

// Light colours.
void TFColorFuente::SpeedButton5Click(TObject*) { FColorClaro = 0xFFFFFF; }  // white
void TFColorFuente::SpeedButton6Click(TObject*) { FColorClaro = 0xCEFDFF; }  // pale yellow
void TFColorFuente::SpeedButton7Click(TObject*) { FColorClaro = 0xCBF2FC; }  // cream
void TFColorFuente::SpeedButton8Click(TObject*) { FColorClaro = 0xE3DFFF; }  // pale pink
