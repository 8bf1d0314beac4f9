#pragma once
// The options tab: the size suggestions kept in the hints of the size fields.
class TFZorvane;

// Rewrites the wide-bar, margin and bar-height suggestions from the narrow bar; a
// narrow bar of 0 empties them.
void ActualizarSugerencias(TFZorvane* ventana);
