#pragma once
// The calling thread's last error code: errno as captured by the failing call of the layer.
#include <string>

int GetLastError();
void SetLastError(int code);
// The system's text for a code (strerror), trimmed; empty for 0.
std::wstring SystemErrorText(int code);
