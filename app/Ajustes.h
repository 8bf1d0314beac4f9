#pragma once
// The maker's addresses; change them here when the site moves.

// Opened by "Sitio Web" and the link label of the main window.
inline constexpr const wchar_t* kPaginaDelProducto = L"https://www.velmora.com.ar/zorvane";
// Home page of the maker's site, shown and opened by the About box.
inline constexpr const wchar_t* kSitioDelFabricante = L"https://www.velmora.com.ar/";
