// The preset dialog over a "presets.ini" of 20,000 presets: opening it (built, every name
// in the sorted list, shown and painted) against reading the file's sections alone, timed
// side by side in each round. The counter gives the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/VentanaPrincipal.h"
#include "code/Utiles.h"
#include "platform/system/CodePage.h"
#include "platform/system/IniFile.h"
#include "platform/system/Text.h"
#include "platform/windows/UserInput.h"
#include "presets/Loadpreset.h"
#include "presets/Upresets.h"

namespace {

constexpr int kPresets = 20000;

// Names in no order, in both letter cases, with and without accents, so that the sort
// has real work to do.
std::wstring NombreDePreset(int i) {
    static const wchar_t* const kPalabras[] = {L"Configuración", L"ábaco", L"Zeta", L"ñandú", L"avión", L"Ocre"};
    const int mezclado = (i * 7919) % kPresets;
    wchar_t nombre[64];
    std::swprintf(nombre, std::size(nombre), L"%ls %05d", kPalabras[mezclado % 6], mezclado);
    return nombre;
}

// The presets file of the data folder, written once: the start-up name first, then the
// presets with their 14 keys each, as the program writes them (8-bit text, CRLF).
void PrepararArchivo() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    std::filesystem::create_directories(ToUtf8(CarpetaZorvane()));
    std::ofstream archivo(ToUtf8(RutaPresets()), std::ios::binary | std::ios::trunc);
    archivo << "[Preset]\r\nName=" << WideToAnsi(NombreDePreset(kPresets / 2)) << "\r\n";
    for (int i = 0; i < kPresets; ++i) {
        archivo << "[" << WideToAnsi(NombreDePreset(i)) << "]\r\n"
                << "Barra_delgada=1\r\nBarra_gruesa=3\r\nMargen=22\r\nAltura=55\r\nCod_numerico=1\r\n"
                   "Font_name=Tahoma\r\nFont_bold=0\r\nFont_italic=0\r\nFont_underline=0\r\nFont_strikeOut=0\r\n"
                   "Font_size=12\r\nFont_color=0\r\nBarra_negra=0\r\nBarra_blanca=16777215\r\n";
    }
}

double Segundos(std::chrono::steady_clock::duration tiempo) { return std::chrono::duration<double>(tiempo).count(); }

void AbrirDialogo(benchmark::State& state) {
    PrepararArchivo();
    double razones = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        {
            std::vector<std::wstring> secciones;
            TIniFile(RutaPresets()).ReadSections(secciones);
            benchmark::DoNotOptimize(secciones.data());
        }
        const auto b = std::chrono::steady_clock::now();
        auto dialogo = std::make_unique<TFPresets>(FZorvane, false);
        dialogo->Show();
        ProcessPendingEvents();
        const auto c = std::chrono::steady_clock::now();
        if (dialogo->ComboBox1->ItemCount() != kPresets) state.SkipWithError("not every preset listed");
        if (dialogo->ComboBox1->Text() != NombreDePreset(kPresets / 2)) state.SkipWithError("start-up preset not shown");
        state.SetIterationTime(Segundos(c - b));
        razones += Segundos(c - b) / Segundos(b - a);
        state.PauseTiming();
        dialogo.reset();
        state.ResumeTiming();
    }
    state.counters["ratio_vs_reading_sections"] = benchmark::Counter(razones, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(AbrirDialogo)->Name("Presets/abrir_dialogo")->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
