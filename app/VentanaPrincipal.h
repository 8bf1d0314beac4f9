/*
 * Declares the main window's class. Controls are owned as unique pointers and menu items are raw
 * pointers into their menus. The state holds the symbol's inputs, its last products and the
 * screen's size. The layout binds the handler methods to events through Evento, and each group of
 * handlers is defined in its own source file.
 */
#pragma once
// The main window: its controls, its state and the handlers bound to them. The
// handlers live in one source file per concern.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/Controls.h"
#include "platform/windows/Dialogs.h"
#include "platform/graphics/Graphics.h"

class TFZorvane : public TForm {
public:
    explicit TFZorvane(TComponent* owner);
    ~TFZorvane() override;

    // --- Controls -----------------------------------------------------------
    std::unique_ptr<TPanel> Panel1;
    std::unique_ptr<TScrollBox> ScrollBox1;
    std::unique_ptr<TPanel> Panel2;
    std::unique_ptr<TLabel> LabelPaginaWeb;
    std::unique_ptr<TPageControl> PageControl1;
    std::unique_ptr<TTabSheet> TabSheet1;
    std::unique_ptr<TGroupBox> GroupBox1;
    std::unique_ptr<TLabel> Label1, Label2, Label3, Label4, Label5;
    std::unique_ptr<TEdit> Edit1;
    std::unique_ptr<TComboBox> ComboBox1;
    std::unique_ptr<TEdit> EPtoVenta;
    std::unique_ptr<TEdit> Edit4;
    std::unique_ptr<TTabSheet> TabSheet2;
    std::unique_ptr<TGroupBox> GroupBox2;
    std::unique_ptr<TLabel> Label6, Label7, Label10, Label12;
    std::unique_ptr<TEdit> Edit5, Edit6, Edit7, Edit8;
    std::unique_ptr<TLabel> Label9, Label11, Label13, Label18;
    std::unique_ptr<TLabel> Label24;
    std::unique_ptr<TMemo> Memo1;
    std::unique_ptr<TCheckBox> CheckBoxCodNumerico;
    std::unique_ptr<TBitBtn> BtnFuente;
    std::unique_ptr<TLabel> Label15;
    std::unique_ptr<TBitBtn> BtnColorDeBarras;
    std::unique_ptr<TButton> BGuardarConf;
    std::unique_ptr<TLabel> Label8;
    std::unique_ptr<TLabel> LabelConf;
    std::unique_ptr<TBitBtn> BtnVistaPrevia;
    std::unique_ptr<TBitBtn> BtnCopiar;
    std::unique_ptr<TPanel> Panel3;
    std::unique_ptr<TPanel> Panel4;
    std::unique_ptr<TCheckBox> CheckBox2;
    std::unique_ptr<TLabel> Label16;
    std::unique_ptr<TEdit> EditCodigoNumerico;
    std::unique_ptr<TBitBtn> BitBtn1;
    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TBevel> Bevel1;
    std::unique_ptr<TStatusBar> StatusBar1;
    std::unique_ptr<TPopupMenu> PopupMenu1;
    std::unique_ptr<TMainMenu> MainMenu1;
    // These two dialogs are held by value rather than made as controls, and CrearDiseno gives them
    // their settings.
    TFontDialog FontDialog1;
    TSavePictureDialog SavePictureDialog1;

    // Menu items, owned by their menus.
    TMenuItem* Archivo1 = nullptr;
    TMenuItem* Generarimagen1 = nullptr;
    TMenuItem* Guardarimagen1 = nullptr;
    TMenuItem* Guardarcomo1 = nullptr;
    TMenuItem* Salir1 = nullptr;
    TMenuItem* Edicin1 = nullptr;
    TMenuItem* Copiarimagen1 = nullptr;
    TMenuItem* Bitmap1 = nullptr;
    TMenuItem* Metafile1 = nullptr;
    TMenuItem* CopiarMetafile2 = nullptr;
    TMenuItem* Copiarcdigonumrico1 = nullptr;
    TMenuItem* Fuente1 = nullptr;
    TMenuItem* Tipodefuentedelcdigonumrico1 = nullptr;
    TMenuItem* Guardarconfiguracn1 = nullptr;
    TMenuItem* BasedeDatos1 = nullptr;
    TMenuItem* Cargardatos1 = nullptr;
    TMenuItem* Guardardatos1 = nullptr;
    TMenuItem* Ayuda1 = nullptr;
    TMenuItem* ContenidodelaAyuda1 = nullptr;
    TMenuItem* SitioWeb1 = nullptr;
    TMenuItem* AcercadeCdigodeBarrasInterleaved2of51 = nullptr;
    TMenuItem* CopiarBitmap1 = nullptr;
    TMenuItem* Confondo1 = nullptr;
    TMenuItem* Sinfondo1 = nullptr;

    // --- State --------------------------------------------------------------
    std::wstring FDigitosCUIT;
    // The expiry date's digits, taken only when every field passed.
    std::wstring FDigitosVencimiento;
    // Made at start-up by CrearEditCAI rather than in the layout; it stays null when that failed,
    // and the code shown that reads it tests for null first.
    std::unique_ptr<TEdit> FEditCAI;
    // Default sizes in pixels, matching the texts "1", "3", "22" and "55" that the layout places
    // in the option fields; a field's change handler overwrites its member only when the field is
    // not empty.
    int FBarraDelgada = 1;
    // A wide bar of 0 is measured as three narrow bars when the height is suggested from the
    // fields.
    int FBarraGruesa = 3;
    int FMargen = 22;
    // The width without margins of the symbol last drawn; Edit6Change measures its height
    // suggestion on it.
    int FAnchoSimbolo = 369;
    int FAltura = 55;
    // Filled once by LlenarTablaPatrones during the start-up steps.
    std::map<int, std::string> FTablaPatrones;
    std::vector<int> FCodigoNumerico;
    std::vector<std::string> FPatrones;
    // The last rendering's products, null until something is drawn; saving as checks that at least
    // one exists, and each extension writes only a non-null one.
    std::unique_ptr<TBitmap> FBitmapSimbolo;
    std::unique_ptr<TPngImage> FPngSimbolo;
    std::unique_ptr<TMetafile> FMetafileSimbolo;
    // Set only inside a SinFondoDurante scope, while the metafile is drawn without its background;
    // every way out of that scope clears it.
    bool FSinFondo = false;
    // Screen sides as DimensionesDelMonitor reports them; a millimetre side of 0 turns off the 6.4
    // mm minimum for that side.
    int FAnchoMonitorPx = 0;
    int FAltoMonitorPx = 0;
    int FAnchoMonitorMm = 0;
    int FAltoMonitorMm = 0;
    // True while the inputs may differ from the symbol on screen; any non-empty size field change
    // sets it, and while it is set, colour, font and check-box changes do not redraw. It starts
    // true because nothing is drawn yet.
    bool FDatosModificados = true;
    // The name Guardarimagen1Click saves to: an empty name or this title sends it to the save-as
    // dialog instead, and a failed save-as empties it.
    std::wstring FNombreImagen = L"Sin título";
    // Zero until PasosDeInicio sets black and white.
    TColor FBarraNegra = 0;
    TColor FBarraBlanca = 0;

    // --- Handlers: data tab -------------------------------------------------
    void Edit1Change(TObject* Sender);
    void ComboBox1DrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);

    // --- Handlers: generate command -------------------------------------------
    // True when a new symbol was drawn; the commands that reuse the metafile need to know.
    bool BtnVistaPreviaClick(TObject* Sender);
    void Generarimagen1Click(TObject* Sender);

    // --- Handlers: clipboard, help and view -------------------------------------
    void Salir1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void SitioWeb1Click(TObject* Sender);
    void BtnCopiarClick(TObject* Sender);
    void Bitmap1Click(TObject* Sender);
    void CopiarMetafile1Click(TObject* Sender);
    void Sinfondo2Click(TObject* Sender);
    void ContenidodelaAyuda1Click(TObject* Sender);

    // --- Handlers: image saving ----------------------------------------------
    void Guardarimagen1Click(TObject* Sender);
    // Returns at once when neither a PNG nor a metafile exists, or when the dialog is cancelled.
    void Guardarcomo1Click(TObject* Sender);

    // --- Handlers: options tab -------------------------------------------------
    void Edit5Change(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void Edit7Change(TObject* Sender);
    void Edit8Change(TObject* Sender);
    void Edit5Enter(TObject* Sender);
    void Edit6Enter(TObject* Sender);
    void Edit7Enter(TObject* Sender);
    void Edit8Enter(TObject* Sender);
    void BtnColorDeBarrasClick(TObject* Sender);
    void Fuente1Click(TObject* Sender);
    void BtnFuenteClick(TObject* Sender);
    void Tipodefuentedelcdigonumrico1Click(TObject* Sender);
    void CheckBoxCodNumericoClick(TObject* Sender);

    // --- Handlers: dialogs ---------------------------------------------------------
    void AcercadeCdigodeBarrasInterleaved2of51Click(TObject* Sender);
    void Guardarconfiguracn1Click(TObject* Sender);
    void BGuardarConfClick(TObject* Sender);

    // --- Handlers: customer records ------------------------------------------------
    void Guardardatos1Click(TObject* Sender);
    void Cargardatos1Click(TObject* Sender);

private:
    // Creates every control and menu and binds their events; it runs first in the constructor.
    void CrearDiseno();
    // The start-up steps that follow the layout, run under EjecutarPasosProtegidos.
    void PasosDeInicio();
    // Wraps a member handler as an event bound to this window, for the layout's event table.
    TNotifyEvent Evento(void (TFZorvane::*handler)(TObject*));
};

// The main window; set before its constructor runs.
extern TFZorvane* FZorvane;

