#pragma once
// The pictures of the help document: the program's own windows, built as the program
// builds them, used as a person would and grabbed under the names the guide's text gives
// them.
#include <QFont>
#include <QImage>
#include <map>
#include <string>

// Picture name (as the guide refers to it) to picture.
using FotosDeLaAyuda = std::map<std::string, QImage>;

// Needs the toolkit started and a data folder of its own, empty: the windows then show
// their defaults, and the presets and records saved for the pictures stay there. Raises
// std::runtime_error when a window does not come up as the pictures expect.
FotosDeLaAyuda HacerFotosDeLaAyuda();

// The face of the title bars drawn above the windows' pictures.
QFont FuenteDeLosTitulos();
