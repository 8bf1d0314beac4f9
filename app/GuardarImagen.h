#pragma once
// Writing the last rendering to a PNG or EMF file.
#include <string>

// The system's text for the last error code, trimmed; empty when the code is 0.
std::wstring TextoUltimoError();
