// One whole "Generar imagen" (checks, code, patterns, bitmap, metafile, PNG bytes) against
// libzint making the same Interleaved 2 of 5 symbol as a bitmap and a PNG file, at the
// default size and at a large one; the ratios are printed after the table.
#include <benchmark/benchmark.h>
#include <zint.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "platform/windows/Application.h"

namespace {

const std::string kDigitos = "305000109120010000112345678901234202012311";

struct Tamano {
    const char* nombre;
    int n, w, m, h;
    float escalaZint;  // zint's raster draws 2 pixels per narrow module at scale 1
};

const Tamano kTamanos[] = {
    {"defecto", 1, 3, 22, 55, 0.5f},
    {"grande", 4, 12, 40, 600, 2.0f},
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

void Zorvane(benchmark::State& state, Tamano tamano) {
    TFZorvane& ventana = *FZorvane;
    PrepararVentana(ventana, tamano);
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

void Zint(benchmark::State& state, Tamano tamano) {
    const std::string archivo = (gCarpetaZint / (std::string("zint-") + tamano.nombre + ".png")).string();
    double pixeles = 0;
    for (auto _ : state) {
        zint_symbol* simbolo = ZBarcode_Create();
        simbolo->symbology = BARCODE_C25INTER;
        simbolo->scale = tamano.escalaZint;
        simbolo->height = float(tamano.h - 4) / (2 * tamano.escalaZint);
        simbolo->whitespace_width = tamano.m / tamano.n;
        std::snprintf(simbolo->outfile, sizeof simbolo->outfile, "%s", archivo.c_str());
        const auto* datos = reinterpret_cast<const unsigned char*>(kDigitos.data());
        const bool bien = ZBarcode_Encode(simbolo, datos, int(kDigitos.size())) < ZINT_ERROR &&
                          ZBarcode_Buffer(simbolo, 0) < ZINT_ERROR && ZBarcode_Print(simbolo, 0) < ZINT_ERROR;
        pixeles = double(simbolo->bitmap_width) * simbolo->bitmap_height;
        if (!bien) state.SkipWithError(simbolo->errtxt);
        ZBarcode_Delete(simbolo);
        if (!bien) break;
    }
    state.counters["pixels"] = pixeles;
}

// Prints the table as usual and, at the end, how many times longer Zorvane takes than
// libzint at each size.
class ReporteConRazones : public benchmark::ConsoleReporter {
public:
    ReporteConRazones() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred) tiempos_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Tamano& tamano : kTamanos) {
            const auto propio = tiempos_.find(std::string("Zorvane/") + tamano.nombre);
            const auto zint = tiempos_.find(std::string("Zint/") + tamano.nombre);
            if (propio == tiempos_.end() || zint == tiempos_.end()) continue;
            std::cout << "Zorvane / libzint (" << tamano.nombre << "): " << propio->second / zint->second << "\n";
        }
    }

private:
    std::map<std::string, double> tiempos_;
};

}  // namespace

int main(int argc, char** argv) {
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
    for (const Tamano& tamano : kTamanos) {
        benchmark::RegisterBenchmark((std::string("Zorvane/") + tamano.nombre).c_str(), Zorvane, tamano)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Zint/") + tamano.nombre).c_str(), Zint, tamano)
            ->Unit(benchmark::kMicrosecond);
    }
    ReporteConRazones reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    Application.Shutdown();
    std::filesystem::remove_all(datos, error);
    std::filesystem::remove_all(gCarpetaZint, error);
    return 0;
}
