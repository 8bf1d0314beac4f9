#pragma once
// The screen's size in pixels and millimetres, measured once when the main window is built.

// Fills the four figures; true when a monitor's EDID gave the millimetres. Never throws.
bool DimensionesDelMonitor(int& anchoMm, int& altoMm, int& anchoPx, int& altoPx);
// The image size that the connected monitors declare in their EDID.
bool LeerDimensionesEDID(int& anchoMm, int& altoMm);
