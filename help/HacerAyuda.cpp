// Makes the help document "Ayuda_Zorvane.pdf" at build time: the program's windows are
// built offscreen and used as a person would, their pictures grabbed, and the guide's
// text laid out with them.
//
// Usage: HacerAyuda <guide.html> <document.pdf>
#include <QFile>
#include <QtGlobal>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "help/DocumentoDeAyuda.h"
#include "help/FotosDeLaAyuda.h"
#include "help/FuentesDeLaAyuda.h"
#include "platform/windows/Application.h"

namespace {

// A folder of this run alone, gone when the run ends.
class CarpetaPropia {
public:
    CarpetaPropia() {
        std::string patron = (std::filesystem::temp_directory_path() / "zorvane-ayuda-XXXXXX").string();
        if (mkdtemp(patron.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        ruta_ = patron;
    }
    ~CarpetaPropia() {
        std::error_code ignorado;
        std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaPropia(const CarpetaPropia&) = delete;
    CarpetaPropia& operator=(const CarpetaPropia&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

// An offscreen screen as large as a desktop's, at twice the usual pixel density: the
// windows keep their size and the pictures come out sharp enough to read when printed.
void PantallaDeFotos(const std::filesystem::path& carpeta) {
    const auto configuracion = carpeta / "pantalla.json";
    std::ofstream(configuracion) << R"({"screens": [{"name": "ayuda", "x": 0, "y": 0, "width": 2560, "height": 2048,)"
                                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuracion.string()).c_str(), 1);
}

// An empty data folder: the windows show their defaults, and what is saved for the
// pictures never reaches the user's presets or records. The settings folder, where the
// toolkit keeps what its dialogs remember, and its runtime folder are the run's own too.
void DatosPropios(const std::filesystem::path& carpeta) {
    const auto datos = carpeta / "datos";
    std::filesystem::create_directory(datos);
    setenv("XDG_DATA_HOME", datos.c_str(), 1);
    const auto configuracion = carpeta / "configuracion";
    std::filesystem::create_directory(configuracion);
    setenv("XDG_CONFIG_HOME", configuracion.c_str(), 1);
    const auto ejecucion = carpeta / "ejecucion";
    std::filesystem::create_directory(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", ejecucion.c_str(), 1);
}

// The offscreen screen cannot raise a window and says so at every dialog; the build's
// output keeps only what matters.
void CallarLoSabido() {
    static const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje) {
            if (mensaje == QLatin1String("This plugin does not support raise()")) return;
            anterior(tipo, contexto, mensaje);
        });
}

QString LeerTexto(const char* ruta) {
    QFile archivo(QString::fromLocal8Bit(ruta));
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read ") + ruta);
    return QString::fromUtf8(archivo.readAll());
}

std::string Lista(const std::set<std::string>& nombres) {
    std::string lista;
    for (const std::string& nombre : nombres) lista += (lista.empty() ? "" : ", ") + nombre;
    return lista;
}

// The text refers to every picture made, and to none that was not.
void CompararImagenes(const std::set<std::string>& delTexto, const FotosDeLaAyuda& fotos) {
    std::set<std::string> faltan = delTexto;
    std::set<std::string> sobran;
    for (const auto& [nombre, foto] : fotos) {
        if (faltan.erase(nombre) == 0) sobran.insert(nombre);
    }
    std::string motivo;
    if (!faltan.empty()) motivo += "the guide refers to pictures that are not made: " + Lista(faltan) + ". ";
    if (!sobran.empty()) motivo += "pictures are made that the guide does not use: " + Lista(sobran) + ".";
    if (!motivo.empty()) throw std::runtime_error(motivo);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <guide.html> <document.pdf>\n";
        return 2;
    }
    int resultado = 0;
    try {
        const CarpetaPropia carpeta;
        PantallaDeFotos(carpeta.Ruta());
        DatosPropios(carpeta.Ruta());
        CallarLoSabido();
        Application.Initialize();
        const QString html = LeerTexto(argv[1]);
        std::vector<QFont> fuentes = FuentesDelDocumento(html);
        fuentes.push_back(FuenteDeLosTitulos());
        ComprobarFuentes(fuentes);
        const FotosDeLaAyuda fotos = HacerFotosDeLaAyuda();
        CompararImagenes(ImagenesDelTexto(html), fotos);
        EscribirPdfDeLaAyuda(html, fotos, QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& falla) {
        std::cerr << argv[0] << ": " << argv[2] << " not made: " << falla.what() << '\n';
        // Nor is an older one left there: F1 would open a guide written for another build of
        // the program, as if this one had made it.
        std::error_code ignorado;
        std::filesystem::remove(argv[2], ignorado);
        resultado = 1;
    }
    Application.Shutdown();
    return resultado;
}
