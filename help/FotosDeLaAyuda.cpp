#include "help/FotosDeLaAyuda.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>
#include <ctime>
#include <deque>
#include <functional>
#include <stdexcept>

#include "app/AboutBox.h"
#include "app/Coloryfuente.h"
#include "app/VentanaPrincipal.h"
#include "code/Puntero.h"
#include "platform/system/Clock.h"
#include "platform/windows/Application.h"
#include "platform/windows/Dialogs.h"
#include "platform/windows/UserInput.h"
#include "presets/Unombreconfig.h"
#include "presets/Upresets.h"
#include "store/GuardaDatosSQLite.h"

namespace {

// Voucher data of three customers; every CUIT's check digit verifies, so no check warns.
struct Cliente {
    const wchar_t* nombre;
    const wchar_t* cuit;
    int tipoDeComprobante;  // index in the list of voucher types
    const wchar_t* puntoDeVenta;
    const wchar_t* cai;
    const wchar_t* vencimiento;
};

constexpr Cliente kClientes[] = {
    {L"Distribuidora Sur", L"30-71234567-1", 0, L"3", L"71245839601274", L"30/06/2027"},
    {L"Ferretería San Martín", L"30-70912345-5", 5, L"12", L"71198236504418", L"31/03/2027"},
    {L"Martínez, Laura", L"27-28765431-1", 10, L"2", L"71310975422806", L"15/09/2026"},
};

// The options saved as a preset for the pictures: a larger symbol than the default one.
struct Opciones {
    const wchar_t* nombre;
    const wchar_t* tamanos[4];  // narrow bar, wide bar, margins, bar height
};

constexpr Opciones kPresets[] = {
    {L"Etiqueta grande", {L"2", L"5", L"44", L"110"}},
    {L"Impresora térmica", {L"2", L"6", L"40", L"90"}},
};

// Noon (UTC) of Tuesday 22 December 2026: a Tuesday in every time zone.
constexpr std::time_t kUnMartes = 1797940800;

// The height of the title bar drawn above a window's picture: offscreen, windows have no
// frame of their own, and the caption tells the reader which window it is.
constexpr int kAltoDeLaBarra = 24;

// A window's picture in a plain frame with its caption in a title bar, at the picture's
// own pixel ratio.
QImage ConMarco(const QImage& ventana, const std::wstring& titulo) {
    const qreal razon = ventana.devicePixelRatio();
    const QSize logico = ventana.deviceIndependentSize().toSize();
    QImage marco((QSizeF(logico.width() + 2, logico.height() + kAltoDeLaBarra + 1) * razon).toSize(),
                 QImage::Format_RGB32);
    marco.setDevicePixelRatio(razon);
    marco.fill(QColor(0x70, 0x70, 0x70));
    QPainter pintor(&marco);
    pintor.fillRect(QRect(1, 1, logico.width(), kAltoDeLaBarra - 1), QColor(0xDD, 0xE4, 0xEE));
    pintor.setFont(FuenteDeLosTitulos());
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(8, 1, logico.width() - 16, kAltoDeLaBarra - 1), Qt::AlignVCenter | Qt::AlignLeft,
                    QString::fromStdWString(titulo));
    pintor.drawImage(QPoint(1, kAltoDeLaBarra), ventana);
    return marco;
}

// The window as it stands on screen, once what it has pending is painted.
QImage Foto(const TForm& ventana) {
    ProcessPendingEvents();
    return ConMarco(ventana.Widget()->grab().toImage(), ventana.Caption());
}

// The upper part of a window, down to the top of one of its controls.
QImage FotoHasta(const TForm& ventana, const TControl& limite) {
    const QImage entera = Foto(ventana);
    const int y = limite.Widget()->mapTo(ventana.Widget(), QPoint(0, 0)).y();
    const qreal razon = entera.devicePixelRatio();
    QImage parte = entera.copy(0, 0, entera.width(), static_cast<int>((kAltoDeLaBarra + y) * razon));
    parte.setDevicePixelRatio(razon);
    return parte;
}

// Answers the modal windows that the commands open, in the order given, instead of a
// person. A window nobody expected (a message of a failed save, a check that refused)
// is remembered and ends the pictures with its text.
class Contestador {
public:
    using Respuesta = std::function<int(TForm& ventana)>;

    Contestador() {
        SetModalResponder([this](ModalRequest& pedido) { return Contestar(pedido); });
    }
    ~Contestador() { SetModalResponder({}); }
    Contestador(const Contestador&) = delete;
    Contestador& operator=(const Contestador&) = delete;

    void Luego(Respuesta respuesta) { respuestas_.push_back(std::move(respuesta)); }

    // Raises when a window came that nobody expected, or one expected did not come.
    void Comprobar(const char* paso) {
        if (inesperado_.empty() && respuestas_.empty()) return;
        const std::string motivo = inesperado_.empty() ? "a window did not open" : "unexpected window: " + inesperado_;
        throw std::runtime_error(std::string(paso) + ": " + motivo);
    }

private:
    int Contestar(ModalRequest& pedido) {
        if (pedido.kind == ModalRequest::Kind::Form && pedido.form != nullptr && !respuestas_.empty()) {
            Respuesta respuesta = std::move(respuestas_.front());
            respuestas_.pop_front();
            return respuesta(*pedido.form);
        }
        std::wstring texto = pedido.caption;
        if (const auto* mensaje = dynamic_cast<const TFPuntero*>(pedido.form)) texto += L": " + mensaje->Label1->Caption();
        if (!pedido.text.empty()) texto += L": " + pedido.text;
        if (inesperado_.empty()) inesperado_ = QString::fromStdWString(texto).toStdString();
        return pedido.kind == ModalRequest::Kind::Form ? int{mrCancel} : IDCANCEL;
    }

    std::deque<Respuesta> respuestas_;
    std::string inesperado_;
};

// What the person types into a field replaces what it held.
void Escribir(TEdit& campo, const std::wstring& texto) {
    campo.SetText(L"");
    TypeText(campo, texto);
}

void EscribirComprobante(TFZorvane& ventana, const Cliente& cliente, const std::wstring& cai) {
    Escribir(*ventana.Edit1, cliente.cuit);
    ventana.ComboBox1->SetItemIndex(cliente.tipoDeComprobante);
    Escribir(*ventana.EPtoVenta, cliente.puntoDeVenta);
    Escribir(*ventana.FEditCAI, cai);
    Escribir(*ventana.Edit4, cliente.vencimiento);
}

void EscribirTamanos(TFZorvane& ventana, const Opciones& opciones) {
    TEdit* campos[] = {ventana.Edit5.get(), ventana.Edit6.get(), ventana.Edit7.get(), ventana.Edit8.get()};
    for (int i = 0; i < 4; ++i) Escribir(*campos[i], opciones.tamanos[i]);
}

// A check refuses the CAI one digit short; then, with the CAI complete, the symbol.
void FotosDeLosDatos(TFZorvane& ventana, Contestador& contestador, FotosDeLaAyuda& fotos) {
    const Cliente& cliente = kClientes[0];
    const std::wstring cai = cliente.cai;
    EscribirComprobante(ventana, cliente, cai.substr(0, cai.size() - 1));
    contestador.Luego([&fotos](TForm& mensaje) {
        fotos["mensaje-cai.png"] = Foto(mensaje);
        return int{mrOk};
    });
    ClickWithMouse(*ventana.BtnVistaPrevia);
    contestador.Comprobar("the CAI check");

    Escribir(*ventana.FEditCAI, cai);
    ClickWithMouse(*ventana.BtnVistaPrevia);
    contestador.Comprobar("Generar imagen");
    if (ventana.EditCodigoNumerico->Text().size() != 42) throw std::runtime_error("Generar imagen drew no symbol");
    fotos["ventana-principal.png"] = Foto(ventana);
}

// The options tab with the margin's suggestion, its colour dialog and a preset saved.
void FotosDeLasOpciones(TFZorvane& ventana, Contestador& contestador, FotosDeLaAyuda& fotos) {
    ventana.PageControl1->SetActivePageIndex(1);
    // The field shows its suggestion as it takes the focus, which only an active window gives.
    ventana.Widget()->activateWindow();
    ProcessPendingEvents();
    ventana.Edit7->SetFocus();
    // The suggested value is the memo's last line, below what the memo shows at first: scrolled
    // down as a reader does, so that the picture shows what its caption promises.
    QScrollBar* const barra = static_cast<QAbstractScrollArea*>(ventana.Memo1->Widget())->verticalScrollBar();
    barra->setValue(barra->maximum());
    // Down to the preview, which is that of the first picture.
    fotos["pestana-opciones.png"] = FotoHasta(ventana, *ventana.Panel3);

    contestador.Luego([&fotos](TForm& colores) {
        fotos["color-de-las-barras.png"] = Foto(colores);
        return int{mrCancel};
    });
    ClickWithMouse(*ventana.BtnColorDeBarras);
    contestador.Comprobar("the bar-colour dialog");

    for (const Opciones& opciones : kPresets) {
        EscribirTamanos(ventana, opciones);
        contestador.Luego([&fotos, &opciones](TForm& ventanita) {
            auto& nombrar = dynamic_cast<TFNombreConfig&>(ventanita);
            TypeText(*nombrar.Edit1, opciones.nombre);
            if (!fotos.contains("nombre-de-configuracion.png")) fotos["nombre-de-configuracion.png"] = Foto(nombrar);
            ClickWithMouse(*nombrar.Button1);
            return nombrar.ModalResult();
        });
        // The new preset is saved as soon as it is named; the preset dialog after it is left.
        contestador.Luego([](TForm&) { return int{mrCancel}; });
        ClickWithMouse(*ventana.BGuardarConf);
        contestador.Comprobar("Guardar configuración");
    }

    contestador.Luego([&fotos](TForm& ventanita) {
        auto& presets = dynamic_cast<TFPresets&>(ventanita);
        ChooseItem(*presets.ComboBox1, presets.ComboBox1->IndexOf(kPresets[0].nombre));
        fotos["configuracion-inicial.png"] = Foto(presets);
        return int{mrCancel};
    });
    ventana.Guardarconfiguracn1->Click();
    contestador.Comprobar("Elegir configuración");
}

// Each customer's data saved under its name, then the list of the saved records.
void FotosDeLosRegistros(TFZorvane& ventana, Contestador& contestador, FotosDeLaAyuda& fotos) {
    ventana.PageControl1->SetActivePageIndex(0);
    for (const Cliente& cliente : kClientes) {
        EscribirComprobante(ventana, cliente, cliente.cai);
        contestador.Luego([&fotos, &cliente](TForm& ventanita) {
            auto& guardar = dynamic_cast<TFGuardarSQLite&>(ventanita);
            guardar.Edit1->SetFocus();
            TypeText(*guardar.Edit1, cliente.nombre);
            if (!fotos.contains("guardar-datos.png")) fotos["guardar-datos.png"] = Foto(guardar);
            ClickWithMouse(*guardar.BAceptar);
            return guardar.ModalResult();
        });
        ventana.Guardardatos1->Click();
        contestador.Comprobar("Guardar datos");
    }

    contestador.Luego([&fotos](TForm& ventanita) {
        auto& lista = dynamic_cast<TFLeerSQLite&>(ventanita);
        ClickGridCell(*lista.StringGrid1, 0, 2);
        fotos["datos-guardados.png"] = Foto(lista);
        return int{mrCancel};
    });
    ventana.Cargardatos1->Click();
    contestador.Comprobar("Ver datos guardados");
}

void FotoDeAcercaDe(TFZorvane& ventana, Contestador& contestador, FotosDeLaAyuda& fotos) {
    contestador.Luego([&fotos](TForm& caja) {
        fotos["acerca-de.png"] = Foto(caja);
        return int{mrOk};
    });
    ventana.AcercadeCdigodeBarrasInterleaved2of51->Click();
    contestador.Comprobar("Acerca de");
}

}  // namespace

QFont FuenteDeLosTitulos() {
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setPixelSize(12);
    return fuente;
}

FotosDeLaAyuda HacerFotosDeLaAyuda() {
    // The same pictures whatever the day of the build: on some days of the month the
    // generate command moves the focus to the digits' copy button.
    SetClockForTests([] { return kUnMartes; });
    Application.CreateForm(FZorvane);
    struct Cierre {
        ~Cierre() {
            Application.ReleaseMainForm();
            FZorvane = nullptr;
            SetClockForTests({});
        }
    } cierre;
    TFZorvane& ventana = *FZorvane;
    ventana.Show();
    Contestador contestador;
    FotosDeLaAyuda fotos;
    FotosDeLosDatos(ventana, contestador, fotos);
    FotosDeLasOpciones(ventana, contestador, fotos);
    FotosDeLosRegistros(ventana, contestador, fotos);
    FotoDeAcercaDe(ventana, contestador, fotos);
    return fotos;
}
