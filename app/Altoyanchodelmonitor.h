#pragma once
// The screen's size in pixels and millimetres, measured once when the main window is built.

// Fills the four figures; true when a monitor's EDID gave the millimetres. Never throws.
bool DimensionesDelMonitor(int& anchoMm, int& altoMm, int& anchoPx, int& altoPx);
// The image size that a connected monitor declares in its EDID: the one whose preferred
// mode has the screen's pixel size, else the last active one. A size of 0 or an aspect
// ratio is no size. True when an EDID gave the millimetres.
bool LeerDimensionesEDID(int anchoPx, int altoPx, int& anchoMm, int& altoMm);
