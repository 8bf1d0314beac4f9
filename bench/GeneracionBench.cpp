// The symbol's making at the default size and at a large one, four ways side by side: the
// floor (the least work that makes the three products), the core's rendering alone, one
// whole "Generar imagen" through the main window (checks, code, patterns, bitmap, metafile,
// preview, PNG bytes) and libzint making the same Interleaved 2 of 5 symbol as a bitmap and
// a PNG file of the same width and height. Each runs several times, the cases' repetitions
// interleaved; after the table come the medians of the ratios of the runs taken in the same
// order.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PisoDelSimbolo.h"
#include "app/VentanaPrincipal.h"
#include "code/CodigoNumerico.h"
#include "code/RenderizadorSimbolo.h"
#include "platform/windows/Application.h"
#include "platform/windows/UserInput.h"

namespace {

const std::string kDigitos = "305000109120010000112345678901234202012311";

struct Tamano {
    const char* nombre;
    int n, w, m, h;
};

// libzint's wide bar is three narrow ones, as ours is at both sizes.
const Tamano kTamanos[] = {
    {"defecto", 1, 3, 22, 55},
    {"grande", 4, 12, 40, 600},
};

// Where libzint writes its PNG file: memory-backed where the system has such a folder, so
// that the comparison is not one of disks.
std::filesystem::path gCarpetaZint;

std::filesystem::path CarpetaTemporal(const std::filesystem::path& dentro, const char* nombre) {
    std::string patron = (dentro / (std::string(nombre) + "-XXXXXX")).string();
    if (mkdtemp(patron.data()) == nullptr) return {};
    return patron;
}

void PrepararVentana(TFZorvane& ventana, const Tamano& tamano) {
    ventana.Edit1->SetText(L"30500010912");
    ventana.ComboBox1->SetItemIndex(0);
    ventana.EPtoVenta->SetText(L"00001");
    ventana.FEditCAI->SetText(L"12345678901234");
    ventana.Edit4->SetText(L"31/12/2020");
    ventana.FBarraDelgada = tamano.n;
    ventana.FBarraGruesa = tamano.w;
    ventana.FMargen = tamano.m;
    ventana.FAltura = tamano.h;
}

constexpr int kRepeticiones = 15;

// Freed memory stays with the process while a case of the symbol runs: otherwise each round
// of a case whose pictures die with the round hands megabytes back to the kernel and faults
// them in again, and on a virtual machine that costs more than the drawing itself. All four
// cases alike; the other benchmarks of the program run with the allocator's defaults.
class MemoriaRetenida {
public:
    MemoriaRetenida() {
        mallopt(M_MMAP_THRESHOLD, kRetener);
        mallopt(M_TRIM_THRESHOLD, kRetener);
    }
    ~MemoriaRetenida() {
        mallopt(M_MMAP_THRESHOLD, kPorDefecto);
        mallopt(M_TRIM_THRESHOLD, kPorDefecto);
    }
    MemoriaRetenida(const MemoriaRetenida&) = delete;
    MemoriaRetenida& operator=(const MemoriaRetenida&) = delete;

private:
    static constexpr int kRetener = 256 << 20;
    static constexpr int kPorDefecto = 128 << 10;
};

// What the window's adapter hands the renderer for the example code.
PedidoDeSimbolo PedidoDeEjemplo(const Tamano& tamano) {
    const TFZorvane& ventana = *FZorvane;
    std::vector<int> codigo;
    for (const char caracter : kDigitos) codigo.push_back(caracter - '0');
    return {TextoDeDigitos(codigo),
            PatronesDe(codigo, ventana.FTablaPatrones),
            {tamano.n, tamano.w, tamano.m, tamano.h},
            ventana.FBarraNegra,
            ventana.FBarraBlanca,
            ventana.FontDialog1.Font,
            false};
}

// The same image size as the program's, the line's rows included.
PisoDelSimbolo PisoDe(const Tamano& tamano) {
    const PedidoDeSimbolo pedido = PedidoDeEjemplo(tamano);
    const SimboloDibujado simbolo = RenderizarSimbolo(pedido);
    const GeometriaSimbolo geometria = CalcularGeometria(pedido.dimensiones, pedido.patrones);
    return {simbolo.ancho, simbolo.alto, tamano.m, tamano.h,
            std::vector<int>(geometria.anchos.begin(), geometria.anchos.end())};
}

void Piso(benchmark::State& state, Tamano tamano) {
    const MemoriaRetenida memoria;
    const PisoDelSimbolo piso = PisoDe(tamano);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ProductosDelPiso productos = HacerPiso(piso);
        bytes = productos.png.size() + productos.emf.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pixels"] = double(piso.ancho) * piso.alto;
    state.counters["bytes"] = double(bytes);
}

void Nucleo(benchmark::State& state, Tamano tamano) {
    const MemoriaRetenida memoria;
    const PedidoDeSimbolo pedido = PedidoDeEjemplo(tamano);
    std::size_t bytes = 0;
    double pixeles = 0;
    for (auto _ : state) {
        const SimboloDibujado simbolo = RenderizarSimbolo(pedido);
        const std::vector<std::uint8_t> png = simbolo.png->Encode();
        bytes = png.size() + simbolo.metafile->Bytes().size();
        pixeles = double(simbolo.ancho) * simbolo.alto;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pixels"] = pixeles;
    state.counters["bytes"] = double(bytes);
}

void Zorvane(benchmark::State& state, Tamano tamano) {
    const MemoriaRetenida memoria;
    TFZorvane& ventana = *FZorvane;
    PrepararVentana(ventana, tamano);
    // As after a click on the button: the window active and the pointer resting on it, which
    // is when the toolkit asks the window system where the pointer is as widgets appear.
    if (!BringSystemPointerTo(*ventana.BtnVistaPrevia)) {
        state.SkipWithError("the pointer did not reach the window");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (!ventana.BtnVistaPreviaClick(ventana.BtnVistaPrevia.get())) {
            state.SkipWithError("the request did not draw");
            break;
        }
        const std::vector<std::uint8_t> png = ventana.FPngSimbolo->Encode();
        bytes = png.size() + ventana.FMetafileSimbolo->Bytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pixels"] = double(ventana.FBitmapSimbolo->Width()) * ventana.FBitmapSimbolo->Height();
    state.counters["bytes"] = double(bytes);
}

using SimboloZint = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

struct AjusteZint {
    float escala;       // libzint's raster draws two pixels per narrow bar at scale 1
    float altura;       // the bars, in narrow bars
    int blancoLateral;  // each side, in narrow bars
};

SimboloZint NuevoSimboloZint(const AjusteZint& ajuste, const std::string& archivo) {
    SimboloZint simbolo(ZBarcode_Create(), ZBarcode_Delete);
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->scale = ajuste.escala;
    simbolo->height = ajuste.altura;
    simbolo->whitespace_width = ajuste.blancoLateral;
    // At the large size its line in the small font and bars as tall as ours fill our height.
    simbolo->output_options = SMALL_TEXT;
    std::snprintf(simbolo->outfile, sizeof simbolo->outfile, "%s", archivo.c_str());
    return simbolo;
}

// The bitmap and, where the symbol names a file, the PNG file.
bool DibujarZint(zint_symbol& simbolo) {
    const auto* datos = reinterpret_cast<const unsigned char*>(kDigitos.data());
    return ZBarcode_Encode(&simbolo, datos, int(kDigitos.size())) < ZINT_ERROR &&
           ZBarcode_Buffer(&simbolo, 0) < ZINT_ERROR &&
           (simbolo.outfile[0] == '\0' || ZBarcode_Print(&simbolo, 0) < ZINT_ERROR);
}

// libzint set up for a picture of the floor's width and height: the same narrow bar and
// margins, and bars as tall as the height leaves once libzint's own line of digits has its
// rows. Below scale 1 it draws no line, so there the bars also take the rows of ours.
AjusteZint AjusteParaElPiso(const Tamano& tamano, const PisoDelSimbolo& piso) {
    const int filasDeBarras = tamano.h - 4;  // ours start below four blank rows
    AjusteZint ajuste{tamano.n / 2.0f, float(filasDeBarras) / float(tamano.n), tamano.m / tamano.n};
    const SimboloZint prueba = NuevoSimboloZint(ajuste, "");
    if (DibujarZint(*prueba)) {
        const int filasDeLaLinea = prueba->bitmap_height - filasDeBarras;
        ajuste.altura = float(piso.alto - filasDeLaLinea) / float(tamano.n);
    }
    return ajuste;
}

void Zint(benchmark::State& state, Tamano tamano) {
    const MemoriaRetenida memoria;
    const PisoDelSimbolo piso = PisoDe(tamano);
    const AjusteZint ajuste = AjusteParaElPiso(tamano, piso);
    const std::string archivo = (gCarpetaZint / (std::string("zint-") + tamano.nombre + ".png")).string();
    double pixeles = 0;
    for (auto _ : state) {
        const SimboloZint simbolo = NuevoSimboloZint(ajuste, archivo);
        if (!DibujarZint(*simbolo)) {
            state.SkipWithError(simbolo->errtxt);
            return;
        }
        pixeles = double(simbolo->bitmap_width) * simbolo->bitmap_height;
    }
    state.counters["pixels"] = pixeles;
    // Ratios against a picture of another size would compare unlike work.
    const double pixelesDelPiso = double(piso.ancho) * piso.alto;
    if (std::abs(pixeles - pixelesDelPiso) > 0.02 * pixelesDelPiso)
        state.SkipWithError("libzint's picture is not the floor's size");
}

double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t medio = valores.size() / 2;
    return valores.size() % 2 != 0 ? valores[medio] : (valores[medio - 1] + valores[medio]) / 2;
}

// Shows the aggregates of the repetitions and, at the end, the median over the repetitions
// of how many times longer one way takes than another at each size.
class ReporteConRazones : public benchmark::ConsoleReporter {
public:
    ReporteConRazones() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        // A failed run has no aggregate: its message is shown in their place.
        std::vector<Run> mostradas;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate || run.error_occurred)
                mostradas.push_back(run);
            else
                tiempos_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(mostradas);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> razones[] = {
            {"Nucleo", "Piso"}, {"Zorvane", "Piso"}, {"Zint", "Piso"}, {"Zorvane", "Zint"}};
        for (const Tamano& tamano : kTamanos)
            for (const auto& [numerador, denominador] : razones) {
                const auto arriba = tiempos_.find(std::string(numerador) + "/" + tamano.nombre);
                const auto abajo = tiempos_.find(std::string(denominador) + "/" + tamano.nombre);
                if (arriba == tiempos_.end() || abajo == tiempos_.end()) continue;
                std::vector<double> cocientes;
                for (std::size_t i = 0; i < std::min(arriba->second.size(), abajo->second.size()); ++i)
                    cocientes.push_back(arriba->second[i] / abajo->second[i]);
                if (cocientes.empty()) continue;
                std::cout << numerador << " / " << denominador << " (" << tamano.nombre
                          << "): " << Mediana(cocientes) << "\n";
            }
    }

private:
    std::map<std::string, std::vector<double>> tiempos_;
};

}  // namespace

int main(int argc, char** argv) {
    // The repetitions of the cases run interleaved, so that the runs whose ratios are taken
    // lie close together in time even on a busy machine.
    setenv("BENCHMARK_ENABLE_RANDOM_INTERLEAVING", "true", 0);
    benchmark::Initialize(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The main window applies its start-up preset, which writes into the data folder: keep
    // that away from the user's own.
    const std::filesystem::path datos = CarpetaTemporal(std::filesystem::temp_directory_path(), "zorvane-bench");
    std::error_code error;
    const bool hayMemoria = std::filesystem::is_directory("/dev/shm", error);
    gCarpetaZint = CarpetaTemporal(hayMemoria ? "/dev/shm" : std::filesystem::temp_directory_path(), "zorvane-zint");
    if (datos.empty() || gCarpetaZint.empty()) return 2;
    setenv("XDG_DATA_HOME", datos.c_str(), 1);

    Application.Initialize(argc, argv);
    Application.CreateForm(FZorvane);
    FZorvane->Show();
    using Caso = void (*)(benchmark::State&, Tamano);
    const std::pair<const char*, Caso> casos[] = {
        {"Piso", Piso}, {"Nucleo", Nucleo}, {"Zorvane", Zorvane}, {"Zint", Zint}};
    for (const Tamano& tamano : kTamanos)
        for (const auto& [nombre, caso] : casos)
            benchmark::RegisterBenchmark((std::string(nombre) + "/" + tamano.nombre).c_str(), caso, tamano)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(kRepeticiones);
    ReporteConRazones reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    Application.Shutdown();
    std::filesystem::remove_all(datos, error);
    std::filesystem::remove_all(gCarpetaZint, error);
    return 0;
}
