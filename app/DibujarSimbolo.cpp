#include "app/DibujarSimbolo.h"

#include <string>
#include <utility>

#include "app/VentanaPrincipal.h"
#include "code/CodigoNumerico.h"
#include "code/RenderizadorSimbolo.h"

// The new pictures are made aside and take the place of the old ones only once they are
// complete: a rendering that fails (a picture too large for memory) leaves the previous
// bitmap, PNG image and metafile in place, ready to be saved or copied.
void DibujarSimbolo(TFZorvane* ventana) {
    TFZorvane& v = *ventana;
    PedidoDeSimbolo pedido{TextoDeDigitos(v.FCodigoNumerico),
                           v.FPatrones,
                           {v.FBarraDelgada, v.FBarraGruesa, v.FMargen, v.FAltura},
                           v.FBarraNegra,
                           v.FBarraBlanca,
                           std::nullopt,
                           v.FSinFondo};
    if (v.CheckBoxCodNumerico->Checked()) pedido.fuenteLinea = v.FontDialog1.Font;
    v.EditCodigoNumerico->SetText(pedido.digitos);

    SimboloDibujado simbolo = RenderizarSimbolo(pedido);

    v.FBitmapSimbolo = std::move(simbolo.bitmap);
    v.FPngSimbolo = std::move(simbolo.png);
    v.FMetafileSimbolo = std::move(simbolo.metafile);
    v.FAnchoSimbolo = simbolo.anchoSimbolo;
    v.Image1->SetPicture(v.FBitmapSimbolo.get());
    v.StatusBar1->SetSimpleText(L"Dimensiones de la imagen: " + std::to_wstring(simbolo.ancho) + L" x " +
                                std::to_wstring(simbolo.alto));
    v.FDatosModificados = false;
}
