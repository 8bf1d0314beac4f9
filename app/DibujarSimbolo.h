#pragma once
// Draws the symbol of the main window's current code into its bitmap, PNG image and metafile.
class TFZorvane;

void DibujarSimbolo(TFZorvane* ventana);
