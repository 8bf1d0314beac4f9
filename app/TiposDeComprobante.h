/*
 * The 74 voucher-type captions, in the order the "Comprobante" combo box lists them.
 */
#pragma once
#include <array>

extern const std::array<const wchar_t*, 74> kTiposDeComprobante;
