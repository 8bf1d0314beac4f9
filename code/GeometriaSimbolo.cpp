#include "code/GeometriaSimbolo.h"

#include <cstddef>

namespace {

constexpr std::size_t kElementosPorDigito = 5;

// A pair of digits is woven together: the first one's pattern gives the bars, the
// second one's the spaces. A pattern character other than "n" counts as wide.
std::vector<std::int64_t> AnchosDeElementos(const std::vector<std::string>& patrones, std::int64_t n,
                                            std::int64_t w) {
    const auto ancho = [n, w](const std::string& patron, std::size_t k) {
        return k < patron.size() && patron[k] == 'n' ? n : w;
    };
    std::vector<std::int64_t> anchos;
    anchos.reserve(7 + patrones.size() * kElementosPorDigito);
    anchos.insert(anchos.end(), {n, n, n, n});
    for (std::size_t i = 0; i + 1 < patrones.size(); i += 2)
        for (std::size_t k = 0; k < kElementosPorDigito; ++k) {
            anchos.push_back(ancho(patrones[i], k));
            anchos.push_back(ancho(patrones[i + 1], k));
        }
    anchos.insert(anchos.end(), {w, n, n});
    return anchos;
}

}  // namespace

std::int64_t AnchoDelSimbolo(std::int64_t n, std::int64_t w, std::int64_t digitos) {
    return w + 6 * n + digitos * (3 * n + 2 * w);
}

GeometriaSimbolo CalcularGeometria(const DimensionesSimbolo& d, const std::vector<std::string>& patrones) {
    const std::int64_t n = d.delgada;
    const std::int64_t w = d.gruesa;
    const std::int64_t anchoSimbolo = AnchoDelSimbolo(n, w, static_cast<std::int64_t>(patrones.size()));
    return {anchoSimbolo, anchoSimbolo + 2 * std::int64_t{d.margen}, std::int64_t{d.altura} + kFilasDeFondo,
            AnchosDeElementos(patrones, n, w)};
}
