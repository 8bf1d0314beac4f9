/*
 * Each failure has a pair of wide string literals: the body text and the window's caption. Both
 * are constexpr pointers to literals, so they stay valid for the whole run. Several texts begin
 * with a line break, and the date text holds its own breaks.
 */
#pragma once
// What the voucher-data checks tell the user, one text and caption per failure.

struct MensajeValidacion {
    // The body of the message.
    const wchar_t* texto;
    // The caption of its window.
    const wchar_t* titulo;
};

inline constexpr MensajeValidacion kCuitVacio{
    L"Debe escribir un número de C.U.I.T.",
    L"C.U.I.T. inválido",
};
inline constexpr MensajeValidacion kCuitMalFormado{
    L"El número de C.U.I.T. no tiene un formato válido.",
    L"C.U.I.T. inválido",
};
// A warning rather than a refusal, with a caption of its own.
inline constexpr MensajeValidacion kCuitNoVerificado{
    L"\nAdvertencia: El dígito verificador del C.U.I.T. no pudo validarse.",
    L"C.U.I.T. - no validado",
};
inline constexpr MensajeValidacion kSinTipoDeComprobante{
    L"\nSeleccione el \"Tipo de Comprobante\".",
    L"Tipo de Comprobante inválido",
};
// The point of sale has two messages: this one for more than 5 digits, and the next one for text
// that is not a number.
inline constexpr MensajeValidacion kPuntoDeVentaLargo{
    L"\n\"Punto de venta\" acepta hasta 5 dígitos numéricos.",
    L"Punto de venta inválido",
};
inline constexpr MensajeValidacion kPuntoDeVentaNoNumerico{
    L"El \"Punto de venta\" debe ser un número de 5 dígitos completados con ceros a la izquierda (00003, por "
    L"ejemplo).",
    L"Punto de venta",
};
inline constexpr MensajeValidacion kCaiInvalido{
    L"El \"Código de Autorización de Impresión\" debe ser un número de 14 dígitos.",
    L"CAI inválido",
};
inline constexpr MensajeValidacion kFechaVacia{
    L"Debe escribir una Fecha de Vencimiento.",
    L"Fecha de Vencimiento",
};
// The expected form is spelled out: 2 digits for the day, 2 for the month and 4 for the year.
inline constexpr MensajeValidacion kFechaInvalida{
    L"La \"Fecha de vencimiento\" no es una fecha válida.\nCompruebe que sea: DD/MM/AAAA; con:\n2 dígitos para el "
    L"día;\n2 dígitos para el mes y\n4 dígitos para el año.",
    L"Fecha de vencimiento",
};
