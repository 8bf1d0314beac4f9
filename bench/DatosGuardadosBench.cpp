// The saved-records list with 100,000 records: opening it and one keystroke of the search
// (the query and the rebuilt grid) against the bare SQLite query for the same rows, timed
// side by side in each round. The counters give the ratio and the memory the open list
// holds.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <malloc.h>
#include <sys/resource.h>

#include "platform/windows/UserInput.h"
#include "store/BaseClientes.h"
#include "store/GuardaDatosSQLite.h"

namespace {

constexpr int kRegistros = 100000;

const char* const kTodos = "SELECT NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES ORDER BY NOMBRE";
const char* const kBusqueda =
    "SELECT NOMBRE, CUIT, COMPROBANTE, POS, CAI, VTO FROM CLIENTES WHERE NOMBRE LIKE ?1 OR NOMBRE LIKE ?2 "
    "ORDER BY NOMBRE";

// The customer file of the data folder, filled once with the records.
void PrepararArchivo() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    const std::wstring ruta = RutaBaseClientes();
    std::filesystem::create_directories(std::filesystem::path(NombreArchivoSQLite(ruta)).parent_path());
    std::filesystem::remove(NombreArchivoSQLite(ruta));
    ConexionSQLite conexion;
    conexion.Abrir(NombreArchivoSQLite(ruta));
    CrearTablaClientes(conexion);
    sqlite3_exec(conexion.Base(), "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRegistros; ++i) {
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "Cliente %06d Mu\xF1oz", (i * 7919) % kRegistros);
        GuardarRegistro(conexion, {nombre, "30-50001091-2", "001.  Facturas A", "00001", "12345678901234", "31/12/2020"});
    }
    sqlite3_exec(conexion.Base(), "COMMIT", nullptr, nullptr, nullptr);
}

// The query as a program that only reads the rows would run it: every column text read.
std::size_t ConsultaDesnuda(const char* sentencia, const std::string& texto) {
    ConexionSQLite conexion;
    conexion.Abrir(NombreArchivoSQLite(RutaBaseClientes()));
    sqlite3_stmt* consulta = nullptr;
    sqlite3_prepare_v2(conexion.Base(), sentencia, -1, &consulta, nullptr);
    const std::string primero = texto + "%";
    const std::string segundo = "%" + texto + "%";
    if (!texto.empty()) {
        sqlite3_bind_text(consulta, 1, primero.data(), static_cast<int>(primero.size()), SQLITE_STATIC);
        sqlite3_bind_text(consulta, 2, segundo.data(), static_cast<int>(segundo.size()), SQLITE_STATIC);
    }
    std::size_t bytes = 0;
    while (sqlite3_step(consulta) == SQLITE_ROW) {
        for (int c = 0; c < 6; ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(consulta, c));
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(consulta, c));
        }
    }
    sqlite3_finalize(consulta);
    return bytes;
}

double Segundos(std::chrono::steady_clock::duration tiempo) { return std::chrono::duration<double>(tiempo).count(); }

// The heap memory the process holds: what the allocator has handed out and not had back. Unlike
// the resident memory it also grows when an opening reuses what an earlier one freed.
double MegabytesEnUso() {
    const struct mallinfo2 uso = mallinfo2();
    return double(uso.uordblks + uso.hblkhd) / (1024.0 * 1024.0);
}

double PicoMegabytes() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

// Opening the list: the dialog built (file opened, every record in the grid), shown and
// painted once.
void AbrirLista(benchmark::State& state) {
    PrepararArchivo();
    double razones = 0;
    double memoria = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ConsultaDesnuda(kTodos, ""));
        const auto b = std::chrono::steady_clock::now();
        const double antes = MegabytesEnUso();
        const auto c = std::chrono::steady_clock::now();
        auto lista = std::make_unique<TFLeerSQLite>(nullptr);
        lista->Show();
        ProcessPendingEvents();
        const auto d = std::chrono::steady_clock::now();
        memoria += MegabytesEnUso() - antes;
        if (lista->StringGrid1->RowCount() != kRegistros + 1) state.SkipWithError("not every record listed");
        state.SetIterationTime(Segundos(d - c));
        razones += Segundos(d - c) / Segundos(b - a);
        state.PauseTiming();
        lista.reset();
        state.ResumeTiming();
    }
    state.counters["ratio_vs_bare_query"] = benchmark::Counter(razones, benchmark::Counter::kAvgIterations);
    state.counters["list_MB"] = benchmark::Counter(memoria, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = PicoMegabytes();
}

// One keystroke in the search box that matches every record ("u": each name holds
// "Mu\xF1oz"), the grid rebuilt and painted; the next keystroke takes the letter away again,
// outside the timing.
void TeclaDeBusqueda(benchmark::State& state) {
    PrepararArchivo();
    auto lista = std::make_unique<TFLeerSQLite>(nullptr);
    lista->Show();
    ProcessPendingEvents();
    double razones = 0;
    for (auto _ : state) {
        const auto a = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ConsultaDesnuda(kBusqueda, "u"));
        const auto b = std::chrono::steady_clock::now();
        TypeText(*lista->Edit1, L"u");
        ProcessPendingEvents();
        const auto c = std::chrono::steady_clock::now();
        if (lista->StringGrid1->RowCount() != kRegistros + 1) state.SkipWithError("not every record found");
        state.SetIterationTime(Segundos(c - b));
        razones += Segundos(c - b) / Segundos(b - a);
        state.PauseTiming();
        PressBackspace(*lista->Edit1, 1);
        ProcessPendingEvents();
        state.ResumeTiming();
    }
    state.counters["ratio_vs_bare_query"] = benchmark::Counter(razones, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = PicoMegabytes();
}

}  // namespace

BENCHMARK(AbrirLista)->Name("DatosGuardados/abrir_lista")->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(TeclaDeBusqueda)->Name("DatosGuardados/tecla_de_busqueda")->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);
