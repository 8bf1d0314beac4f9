#pragma once
// Keeps what the program hands to the desktop to open, instead of opening it.
#include <string>
#include <vector>

#include "platform/system/Shell.h"

class AperturasDePrueba {
public:
    AperturasDePrueba() {
        SetShellOpenRecorderForTests([this](const std::wstring& destino) { abiertos.push_back(destino); });
    }
    ~AperturasDePrueba() { SetShellOpenRecorderForTests({}); }
    AperturasDePrueba(const AperturasDePrueba&) = delete;
    AperturasDePrueba& operator=(const AperturasDePrueba&) = delete;

    std::vector<std::wstring> abiertos;
};
