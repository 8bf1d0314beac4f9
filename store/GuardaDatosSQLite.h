#pragma once
// The customer store's two dialogs and the Spanish texts of SQLite's result codes.
#include <string>

// The Spanish text of one of SQLite's primary result codes; "Bien." for any other code.
std::wstring TextoResultadoSQLite(int codigo);
