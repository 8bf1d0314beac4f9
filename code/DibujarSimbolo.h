#pragma once
// Draws the symbol of the current code into the bitmap, the PNG image and the metafile.
class TFZorvane;

void DibujarSimbolo(TFZorvane* ventana);
