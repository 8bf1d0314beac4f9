/*
 * Copies each digit's bar pattern from the constant array into the caller's map.
 */
#include "code/TablaPatrones.h"

void LlenarTablaPatrones(std::map<int, std::string>& tabla) {
    for (int digito = 0; digito < static_cast<int>(kPatronesPorDigito.size()); ++digito) {
        // Replaces any pattern already stored for this digit; keys outside 0 to 9 stay.
        tabla[digito] = kPatronesPorDigito[digito];
    }
}
