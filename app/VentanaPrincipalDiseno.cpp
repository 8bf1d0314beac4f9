// The main window's layout: controls, places, sizes, fonts, captions, hints, tab order,
// menus and the events bound to them.
#include "app/Ajustes.h"
#include "app/TiposDeComprobante.h"
#include "app/VentanaPrincipal.h"
#include "platform/windows/Layout.h"

#include <optional>

namespace {
// A Tahoma font of the given height; the style defaults to none and the colour to the window-text
// colour.
TFont Tahoma(int height, TFontStyles style = 0, TColor color = clWindowText) {
    return MakeFont(L"Tahoma", height, style, color);
}

// The designed client area; the sizes below are measured against it, and the window's own bounds
// are set last.
constexpr int kDesignClientWidth = 867;
constexpr int kDesignClientHeight = 598;

// A label in its parent's font unless the design gives it one.
std::unique_ptr<TLabel> Etiqueta(TComponent* owner, TWinControl* parent, const std::wstring& caption,
                                 const std::optional<TFont>& font = std::nullopt) {
    auto label = std::make_unique<TLabel>(owner);
    label->SetParent(parent);
    if (font) label->SetFont(*font);
    label->SetCaption(caption);
    return label;
}

// A label whose right edge stands at x.
std::unique_ptr<TLabel> EtiquetaDerecha(TComponent* owner, TWinControl* parent, const std::wstring& caption,
                                        const std::optional<TFont>& font, int right, int top) {
    auto label = Etiqueta(owner, parent, caption, font);
    // Right-justified, so labels of different lengths end at the same edge beside their fields.
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetRightEdge(right, top);
    return label;
}

// A menu item with its caption and shortcut; an empty picture name leaves it without an image, as
// the four top-level menus are made.
std::unique_ptr<TMenuItem> Item(TComponent* owner, const std::wstring& caption, TShortCut shortcut,
                                const std::wstring& picture) {
    auto item = std::make_unique<TMenuItem>(owner, caption, shortcut);
    if (!picture.empty()) item->SetPicture(picture);
    return item;
}
}  // namespace

// The event holds this window's pointer and the member, so it must not be called after the window
// is gone; every control and menu item given one here is owned by the window.
TNotifyEvent TFZorvane::Evento(void (TFZorvane::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
}

// Lays out, in order, the window's own settings, the menus, the status bar, the panels that fill
// the client area, both tabs, the controls below them and the dialogs; the events are bound last.
void TFZorvane::CrearDiseno() {
    SetCaption(L"Velmora - Códigos de barras AFIP - \"Código Entrelazado 2 de 5 ( Interleaved 2 of 5 ITF)\"");
    SetColor(clBtnFace);
    SetFont(Tahoma(-11));
    SetIcon(L"zorvane");
    // The smallest size the window can be resized to.
    SetConstraints(800, 600);
    // Lets the window see key presses before the focused control does.
    SetKeyPreview(true);
    SetClientSize(kDesignClientWidth, kDesignClientHeight);

    // Menus first, so the client area below them has its final height.
    MainMenu1 = std::make_unique<TMainMenu>(this);
    Archivo1 = &MainMenu1->Add(Item(this, L"Archivo", 0, L""));
    Generarimagen1 = &Archivo1->Add(Item(this, L"Generar imagen", scCtrl + 'G', L"generar16"));
    Archivo1->AddSeparator();
    // Ctrl+S saves under the remembered name; "Guardar imagen como..." below asks for a name
    // first.
    Guardarimagen1 = &Archivo1->Add(Item(this, L"Guardar imagen", scCtrl + 'S', L"guardar16"));
    Guardarcomo1 = &Archivo1->Add(Item(this, L"Guardar imagen como...", 0, L"guardarcomo16"));
    Archivo1->AddSeparator();
    Salir1 = &Archivo1->Add(Item(this, L"Salir", 0, L"salir16"));

    Edicin1 = &MainMenu1->Add(Item(this, L"Edición", 0, L""));
    Copiarimagen1 = &Edicin1->Add(Item(this, L"Copiar imagen", 0, L"copiar16"));
    Bitmap1 = &Copiarimagen1->Add(Item(this, L"&Bitmap", scCtrl + 'B', L"bitmap16"));
    Copiarimagen1->AddSeparator();
    Metafile1 = &Copiarimagen1->Add(Item(this, L"&Metafile", scCtrl + 'M', L"metafile16"));
    CopiarMetafile2 = &Copiarimagen1->Add(Item(this, L"Metafile sin &fondo", scCtrl + scAlt + 'M', L"metafile_sinfondo16"));
    Copiarcdigonumrico1 = &Edicin1->Add(Item(this, L"Copiar código numérico", 0, L"codigo16"));
    Edicin1->AddSeparator();
    // Despite its name, this item opens the colour dialog, through Fuente1Click.
    Fuente1 = &Edicin1->Add(Item(this, L"Color de las barras", 0, L"colores16"));
    Tipodefuentedelcdigonumrico1 = &Edicin1->Add(Item(this, L"Tipo de fuente del código numérico", 0, L"fuente16"));
    Edicin1->AddSeparator();
    Guardarconfiguracn1 = &Edicin1->Add(Item(this, L"Elegir configuración", 0, L"configuracion16"));
    Guardarconfiguracn1->SetHint(L"Permite seleccionar las opciones con que se va a iniciar el programa.");

    BasedeDatos1 = &MainMenu1->Add(Item(this, L"Base de Datos", 0, L""));
    Cargardatos1 = &BasedeDatos1->Add(Item(this, L"&Ver datos guardados", 0, L"ver_datos16"));
    Guardardatos1 = &BasedeDatos1->Add(Item(this, L"&Guardar datos", 0, L"guardar_datos16"));

    Ayuda1 = &MainMenu1->Add(Item(this, L"Ayuda", 0, L""));
    // F1 opens the help contents.
    ContenidodelaAyuda1 = &Ayuda1->Add(Item(this, L"Contenido de la Ayuda", vkF1, L"ayuda16"));
    Ayuda1->AddSeparator();
    SitioWeb1 = &Ayuda1->Add(Item(this, L"Sitio Web", 0, L"web16"));
    AcercadeCdigodeBarrasInterleaved2of51 = &Ayuda1->Add(Item(this, L"Acerca de ...", 0, L"acerca16"));
    SetMenu(MainMenu1.get());
    // The designed client size is set again now that the menu bar is attached.
    SetClientSize(kDesignClientWidth, kDesignClientHeight);

    // The context menu for both the preview panel and the image. Its three items repeat the Edit
    // menu's Bitmap, Metafile and no-background items, with the same shortcuts and the same
    // handlers.
    PopupMenu1 = std::make_unique<TPopupMenu>(this);
    CopiarBitmap1 = &PopupMenu1->Add(Item(this, L"&Bitmap", scCtrl + 'B', L"bitmap16"));
    PopupMenu1->AddSeparator();
    Confondo1 = &PopupMenu1->Add(Item(this, L"&Metafile", scCtrl + 'M', L"metafile16"));
    Sinfondo1 = &PopupMenu1->Add(Item(this, L"Metafile sin &fondo", scCtrl + scAlt + 'M', L"metafile_sinfondo16"));

    // The status bar is laid out before the panel that fills the rest.
    StatusBar1 = MakeControl<TStatusBar>(this, this, 0, 0, kDesignClientWidth, 16);
    StatusBar1->SetAlign(TAlign::alBottom);
    // Shows the hint of the control under the mouse in the status bar.
    StatusBar1->SetAutoHint(true);
    SetHintBar(StatusBar1.get());

    // The designed client area less the 16-pixel status bar; alClient resizes it with the window
    // anyway.
    Panel1 = MakeControl<TPanel>(this, this, 0, 0, kDesignClientWidth, kDesignClientHeight - 16);
    Panel1->SetColor(clWindow);
    Panel1->SetAlign(TAlign::alClient);

    ScrollBox1 = MakeControl<TScrollBox>(this, Panel1.get(), 0, 0, kDesignClientWidth, kDesignClientHeight - 16);
    ScrollBox1->SetAlign(TAlign::alClient);

    Panel2 = MakeControl<TPanel>(this, ScrollBox1.get(), 0, 0, kDesignClientWidth, 22);
    Panel2->SetAlign(TAlign::alTop);
    // The top strip never narrows below 600 pixels.
    Panel2->SetMinWidth(600);

    LabelPaginaWeb = Etiqueta(this, Panel2.get(), L"Velmora - software a medida", Tahoma(-11, fsUnderline, clPurple));
    LabelPaginaWeb->SetAutoSize(false);
    LabelPaginaWeb->SetAlignment(TAlignment::taRightJustify);
    LabelPaginaWeb->SetBounds(700, 3, 147, 13);
    // Anchored to the right, so the link-styled label follows the window's right edge; its click
    // runs the same handler as the "Sitio Web" menu item.
    LabelPaginaWeb->SetAnchors(akTop | akRight);
    LabelPaginaWeb->SetCursor(TCursor::crHandPoint);
    LabelPaginaWeb->SetHint(kSitioDelFabricante);

    // Top-aligned under the 22-pixel strip and 350 pixels tall, so the buttons at a top of 327
    // fall within its height in the scroll box.
    PageControl1 = MakeControl<TPageControl>(this, ScrollBox1.get(), 0, 22, kDesignClientWidth, 350);
    PageControl1->SetFont(Tahoma(-12));
    PageControl1->SetTabWidth(100);
    PageControl1->SetAlign(TAlign::alTop);
    // Page 0 is "Datos" and page 1 "Opciones"; ValidarDatos brings index 0 forward after a
    // failure.
    TabSheet1 = std::make_unique<TTabSheet>(this, *PageControl1, L"Datos");
    TabSheet2 = std::make_unique<TTabSheet>(this, *PageControl1, L"Opciones");
    // The pages' designed client area, so that the group boxes anchor to it; the page
    // control sizes them for real once it is shown.
    TabSheet1->SetBounds(0, 0, kDesignClientWidth - 8, 322);
    TabSheet2->SetBounds(0, 0, kDesignClientWidth - 8, 322);
    PageControl1->SetActivePageIndex(0);

    // --- "Datos" ----------------------------------------------------------------
    GroupBox1 = MakeControl<TGroupBox>(this, TabSheet1.get(), 16, 16, 826, 249);
    GroupBox1->SetAnchors(akLeft | akTop | akRight);
    // The labels end at 164 and the fields start at 184, with rows 42 pixels apart; the C.A.I. row
    // at 153 gets no field here, because CrearEditCAI makes it at start-up.
    Label1 = EtiquetaDerecha(this, GroupBox1.get(), L"C.U.I.T.", Tahoma(-13), 164, 27);
    Label2 = EtiquetaDerecha(this, GroupBox1.get(), L" Comprobante", Tahoma(-13), 164, 69);
    Label3 = EtiquetaDerecha(this, GroupBox1.get(), L"Punto de venta", Tahoma(-13), 164, 111);
    Label4 = EtiquetaDerecha(this, GroupBox1.get(), L"C.A.I.", Tahoma(-13), 164, 153);
    Label5 = EtiquetaDerecha(this, GroupBox1.get(), L"Fecha de vencimiento", Tahoma(-13), 164, 195);

    Edit1 = MakeControl<TEdit>(this, GroupBox1.get(), 184, 24, 97, 24);
    Edit1->SetFont(Tahoma(-13));
    // 13 characters fit the dashed form: 11 digits and two dashes.
    Edit1->SetMaxLength(13);
    Edit1->SetAlignment(TAlignment::taRightJustify);
    Edit1->SetHint(L"11 dígitos (todos numéricos) o 13 (con dos guiones; por ejemplo: 30-50001091-2)");

    ComboBox1 = MakeControl<TComboBox>(this, GroupBox1.get(), 184, 66, 505, 22);
    ComboBox1->SetFont(Tahoma(-13));
    ComboBox1->SetHint(L"Seleccione el código de tipo de comprobante");
    // Items are added in the order of kTiposDeComprobante, so item 0 is its first entry.
    for (const wchar_t* tipo : kTiposDeComprobante) ComboBox1->AddItem(tipo);

    EPtoVenta = MakeControl<TEdit>(this, GroupBox1.get(), 184, 108, 43, 24);
    TFont fuentePuntoDeVenta = Tahoma(-13);
    fuentePuntoDeVenta.Quality = TFontQuality::fqClearTypeNatural;
    EPtoVenta->SetFont(fuentePuntoDeVenta);
    // Five digits; the text hint shows the form 00001 while the field is empty.
    EPtoVenta->SetMaxLength(5);
    EPtoVenta->SetAlignment(TAlignment::taRightJustify);
    EPtoVenta->SetTextHint(L"00001");
    EPtoVenta->SetHint(L"5 dígitos");

    Edit4 = MakeControl<TEdit>(this, GroupBox1.get(), 184, 192, 80, 24);
    Edit4->SetFont(Tahoma(-13));
    // Ten characters fit dd/mm/aaaa.
    Edit4->SetMaxLength(10);
    Edit4->SetAlignment(TAlignment::taRightJustify);
    Edit4->SetTextHint(L"dd/mm/aaaa");
    Edit4->SetHint(
        L"Fecha en formato dd/mm/aaaa (2 dígitos para el día, 2 dígitos para el mes y 4 dígitos para el año)");
    Edit1->SetTabOrder(0);
    ComboBox1->SetTabOrder(1);
    EPtoVenta->SetTabOrder(2);

    // --- "Opciones" -------------------------------------------------------------
    GroupBox2 = MakeControl<TGroupBox>(this, TabSheet2.get(), 15, 16, 826, 249);
    GroupBox2->SetCaption(L"Código de barras ");
    GroupBox2->SetAnchors(akLeft | akTop | akRight);
    // The option labels end at 166 and the fields start at 194; each label stands 3 pixels below
    // its field's top, so the texts line up.
    Label6 = EtiquetaDerecha(this, GroupBox2.get(), L"Ancho de la barra delgada", Tahoma(-11), 166, 51);
    Label7 = EtiquetaDerecha(this, GroupBox2.get(), L"Ancho de la barra gruesa", Tahoma(-11), 166, 85);
    Label10 = EtiquetaDerecha(this, GroupBox2.get(), L"Márgenes izq. y derecho", Tahoma(-11), 166, 119);
    Label12 = EtiquetaDerecha(this, GroupBox2.get(), L"Altura de las barras", Tahoma(-11), 166, 153);

    // The four size fields are built in one loop: narrow bar, wide bar, margins and bar height,
    // with tops 34 pixels apart and starting texts equal to the members' defaults.
    const int topes[] = {48, 82, 116, 150};
    const wchar_t* valores[] = {L"1", L"3", L"22", L"55"};
    std::unique_ptr<TEdit>* campos[] = {&Edit5, &Edit6, &Edit7, &Edit8};
    for (int i = 0; i < 4; ++i) {
        auto& campo = *campos[i];
        campo = MakeControl<TEdit>(this, GroupBox2.get(), 194, topes[i], 39, 21);
        campo->SetFont(Tahoma(-11));
        // Accepts typed digits only; an empty field is left to TomarCampo, which ignores it.
        campo->SetNumbersOnly(true);
        campo->SetAlignment(TAlignment::taRightJustify);
        // This text runs no handler, because the change events are bound only at the end of the
        // layout.
        campo->SetText(valores[i]);
        // Tab orders 0 to 3 within the group box, followed by the suggestions box at 4.
        campo->SetTabOrder(i);
    }
    // A "Px" unit label beside each field, at the same tops as the field labels.
    Label9 = Etiqueta(this, GroupBox2.get(), L"Px");
    Label9->SetLeft(251), Label9->SetTop(51);
    Label11 = Etiqueta(this, GroupBox2.get(), L"Px");
    Label11->SetLeft(251), Label11->SetTop(85);
    Label13 = Etiqueta(this, GroupBox2.get(), L"Px");
    Label13->SetLeft(251), Label13->SetTop(119);
    Label18 = Etiqueta(this, GroupBox2.get(), L"Px");
    Label18->SetLeft(251), Label18->SetTop(153);
    Label24 = Etiqueta(this, GroupBox2.get(), L"Sugerencias");
    Label24->SetLeft(302), Label24->SetTop(29);

    // The box that the option fields' Enter handlers fill with their suggestions.
    Memo1 = MakeControl<TMemo>(this, GroupBox2.get(), 302, 48, 185, 137);
    Memo1->SetTabOrder(4);

    CheckBoxCodNumerico = MakeControl<TCheckBox>(this, GroupBox2.get(), 545, 69, 148, 17);
    CheckBoxCodNumerico->SetFont(Tahoma(-11));
    CheckBoxCodNumerico->SetCaption(L"Incluir el código numérico");
    CheckBoxCodNumerico->SetLeftText(true);
    // Checked, so the numeric line is included unless the user clears it.
    CheckBoxCodNumerico->SetChecked(true);
    CheckBoxCodNumerico->SetTabOrder(5);

    // Opens the font dialog through BtnFuenteClick; the Edit menu's font item runs the same
    // command.
    BtnFuente = MakeControl<TBitBtn>(this, GroupBox2.get(), 711, 65, 75, 25);
    BtnFuente->SetCaption(L"Fuente");
    BtnFuente->SetTabOrder(6);

    Label15 = EtiquetaDerecha(this, GroupBox2.get(), L"Color de las barras", std::nullopt, 693, 118);
    BtnColorDeBarras = MakeControl<TBitBtn>(this, GroupBox2.get(), 711, 113, 75, 25);
    BtnColorDeBarras->SetGlyph(L"colores", false);
    BtnColorDeBarras->SetTabOrder(7);
    // The button shows only its swatches: the label beside it names it for screen readers.
    Label15->SetFocusControl(BtnColorDeBarras.get());

    BGuardarConf = MakeControl<TButton>(this, GroupBox2.get(), 660, 184, 126, 25);
    BGuardarConf->SetCaption(L"Guardar configuración");
    BGuardarConf->SetHint(L"Guardar esta configuración");
    BGuardarConf->SetShowHint(true);
    BGuardarConf->SetTabOrder(8);

    Label8 = EtiquetaDerecha(this, GroupBox2.get(), L"Configuración inicial actual:", std::nullopt, 630, 214);
    LabelConf = Etiqueta(this, GroupBox2.get(), L"Default", Tahoma(-11, fsItalic));
    LabelConf->SetAutoSize(false);
    LabelConf->SetAlignment(TAlignment::taCenter);
    LabelConf->SetBounds(636, 215, 181, 13);

    // --- Below the tabs ---------------------------------------------------------
    BtnVistaPrevia = MakeControl<TBitBtn>(this, ScrollBox1.get(), 204, 327, 87, 27);
    BtnVistaPrevia->SetCaption(L"&Generar imagen");
    BtnVistaPrevia->SetGlyph(L"generar", true);
    BtnVistaPrevia->SetTabOrder(2);

    BtnCopiar = MakeControl<TBitBtn>(this, ScrollBox1.get(), 301, 327, 87, 27);
    BtnCopiar->SetCaption(L"Copiar imagen");
    BtnCopiar->SetGlyph(L"copiar", true);
    BtnCopiar->SetHint(L"Copiar la imagen al Portapapeles");
    BtnCopiar->SetShowHint(true);
    BtnCopiar->SetTabOrder(3);

    // The preview area fills what remains below the buttons; it and the image share the context
    // menu.
    Panel3 = MakeControl<TPanel>(this, ScrollBox1.get(), 0, 372, kDesignClientWidth, 200);
    Panel3->SetColor(clCream);
    Panel3->SetAlign(TAlign::alClient);
    Panel3->SetPopupMenu(PopupMenu1.get());

    // A 29-pixel white strip over the preview, holding the proportional-view check box and the
    // numeric code.
    Panel4 = MakeControl<TPanel>(this, Panel3.get(), 0, 0, kDesignClientWidth, 29);
    Panel4->SetColor(clWhite);
    Panel4->SetAlign(TAlign::alTop);

    CheckBox2 = MakeControl<TCheckBox>(this, Panel4.get(), 19, 7, 146, 17);
    CheckBox2->SetCaption(L"Vista previa: Proporcional");
    CheckBox2->SetLeftText(true);
    CheckBox2->SetHint(
        L"Ajusta la vista previa a los límites de esta ventana; no altera las dimensiones reales de la imagen.");

    // The code's label, field and copy button are anchored right, so they stay at the right edge
    // as the window widens.
    Label16 = EtiquetaDerecha(this, Panel4.get(), L"Código numérico:", Tahoma(-11), 560, 8);
    Label16->SetAnchors(akTop | akRight);
    EditCodigoNumerico = MakeControl<TEdit>(this, Panel4.get(), 565, 5, 258, 21);
    // Read-only: the numeric code is shown and copied, never typed.
    EditCodigoNumerico->SetReadOnly(true);
    EditCodigoNumerico->SetAlignment(TAlignment::taCenter);
    EditCodigoNumerico->SetAnchors(akTop | akRight);
    // Copies the code through BitBtn1Click, the same handler as the Edit menu's "Copiar código
    // numérico".
    BitBtn1 = MakeControl<TBitBtn>(this, Panel4.get(), 829, 4, 23, 23);
    BitBtn1->SetGlyph(L"copiar_codigo", false);
    BitBtn1->SetHint(L"Copiar el código numérico al Portapapeles");
    BitBtn1->SetShowHint(true);
    BitBtn1->SetAnchors(akTop | akRight);

    // The image fills the preview below the strip, centred; the bevel laid over it has the same
    // bounds.
    Image1 = MakeControl<TImage>(this, Panel3.get(), 0, 29, kDesignClientWidth, 171);
    Image1->SetAlign(TAlign::alClient);
    Image1->SetCenter(true);
    Image1->SetPopupMenu(PopupMenu1.get());
    Bevel1 = MakeControl<TBevel>(this, Panel3.get(), 0, 29, kDesignClientWidth, 171);
    Bevel1->SetAlign(TAlign::alClient);

    // The starting font offered by the font dialog: black, 16 high and not antialiased.
    FontDialog1.Font = Tahoma(-16, 0, clBlack);
    FontDialog1.Font.Quality = TFontQuality::fqNonAntialiased;
    SavePictureDialog1.DefaultExt = L"png";
    // The same title that Guardarimagen1Click treats as no name yet.
    SavePictureDialog1.FileName = L"Sin título";
    // Three filters, so FilterIndex 1 is PNG, 2 is EMF and 3 is EMF without background, the value
    // kTipoEmfSinFondo tests for; 1 is selected first.
    SavePictureDialog1.Filter =
        L"Portable Network Graphics (*.png)|*.png|Enhanced Metafile (*.emf)|*.emf|"
        L"Enhanced Metafile - Sin fondo (*.emf)|*.emf";
    SavePictureDialog1.FilterIndex = 1;
    // Asks before replacing an existing file.
    SavePictureDialog1.OverwritePrompt = true;

    // --- Events -------------------------------------------------------------------
    Edit1->OnChange = Evento(&TFZorvane::Edit1Change);
    ComboBox1->OnChange = Evento(&TFZorvane::Edit1Change);
    // Drawing an item takes more than a sender, so this event gets its own lambda instead of
    // Evento.
    ComboBox1->OnDrawItem = [this](TWinControl* control, int index, const TRect& rect, TOwnerDrawState state) {
        ComboBox1DrawItem(control, index, rect, state);
    };
    EPtoVenta->OnChange = Evento(&TFZorvane::Edit1Change);
    Edit4->OnChange = Evento(&TFZorvane::Edit1Change);
    LabelPaginaWeb->OnClick = Evento(&TFZorvane::SitioWeb1Click);
    PageControl1->OnChange = Evento(&TFZorvane::PageControl1Change);
    Edit5->OnChange = Evento(&TFZorvane::Edit5Change);
    Edit6->OnChange = Evento(&TFZorvane::Edit6Change);
    Edit7->OnChange = Evento(&TFZorvane::Edit7Change);
    Edit8->OnChange = Evento(&TFZorvane::Edit8Change);
    Edit5->OnEnter = Evento(&TFZorvane::Edit5Enter);
    Edit6->OnEnter = Evento(&TFZorvane::Edit6Enter);
    Edit7->OnEnter = Evento(&TFZorvane::Edit7Enter);
    Edit8->OnEnter = Evento(&TFZorvane::Edit8Enter);
    CheckBoxCodNumerico->OnClick = Evento(&TFZorvane::CheckBoxCodNumericoClick);
    BtnFuente->OnClick = Evento(&TFZorvane::BtnFuenteClick);
    BtnColorDeBarras->OnClick = Evento(&TFZorvane::BtnColorDeBarrasClick);
    // A lambda here, because BtnVistaPreviaClick returns bool and Evento takes only void handlers;
    // the result is dropped.
    BtnVistaPrevia->OnClick = [this](TObject* sender) { BtnVistaPreviaClick(sender); };
    BtnCopiar->OnClick = Evento(&TFZorvane::BtnCopiarClick);
    CheckBox2->OnClick = Evento(&TFZorvane::CheckBox2Click);
    BitBtn1->OnClick = Evento(&TFZorvane::BitBtn1Click);

    Generarimagen1->OnClick = Evento(&TFZorvane::Generarimagen1Click);
    Guardarimagen1->OnClick = Evento(&TFZorvane::Guardarimagen1Click);
    Guardarcomo1->OnClick = Evento(&TFZorvane::Guardarcomo1Click);
    Salir1->OnClick = Evento(&TFZorvane::Salir1Click);
    Bitmap1->OnClick = Evento(&TFZorvane::Bitmap1Click);
    Metafile1->OnClick = Evento(&TFZorvane::CopiarMetafile1Click);
    CopiarMetafile2->OnClick = Evento(&TFZorvane::Sinfondo2Click);
    // Same handler as the copy button beside the code field.
    Copiarcdigonumrico1->OnClick = Evento(&TFZorvane::BitBtn1Click);
    Fuente1->OnClick = Evento(&TFZorvane::Fuente1Click);
    Tipodefuentedelcdigonumrico1->OnClick = Evento(&TFZorvane::Tipodefuentedelcdigonumrico1Click);
    ContenidodelaAyuda1->OnClick = Evento(&TFZorvane::ContenidodelaAyuda1Click);
    SitioWeb1->OnClick = Evento(&TFZorvane::SitioWeb1Click);
    AcercadeCdigodeBarrasInterleaved2of51->OnClick = Evento(&TFZorvane::AcercadeCdigodeBarrasInterleaved2of51Click);
    Guardarconfiguracn1->OnClick = Evento(&TFZorvane::Guardarconfiguracn1Click);
    BGuardarConf->OnClick = Evento(&TFZorvane::BGuardarConfClick);
    Guardardatos1->OnClick = Evento(&TFZorvane::Guardardatos1Click);
    Cargardatos1->OnClick = Evento(&TFZorvane::Cargardatos1Click);
    // The popup items reuse the Edit menu's handlers, pair by pair.
    CopiarBitmap1->OnClick = Evento(&TFZorvane::Bitmap1Click);
    Confondo1->OnClick = Evento(&TFZorvane::CopiarMetafile1Click);
    Sinfondo1->OnClick = Evento(&TFZorvane::Sinfondo2Click);

    // The window's own size; the aligned and anchored controls follow it.
    SetBounds(200, 135, 883, 656);
}
