#pragma once
// The Interleaved 2 of 5 digit patterns: "n" a narrow element, "w" a wide one.
#include <array>
#include <map>
#include <string>

inline constexpr std::array<const char*, 10> kPatronesPorDigito = {
    "nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn",
};

// Fills the table with the pattern of each digit, 0 to 9 in order.
void LlenarTablaPatrones(std::map<int, std::string>& tabla);
