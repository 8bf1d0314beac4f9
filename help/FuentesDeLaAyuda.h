#pragma once
// The faces the help document is drawn with, each to be installed as a face of its own: the
// family, weight, slant and width the guide names.
#include <QFont>
#include <vector>

// Raises std::runtime_error naming the first face that the machine lacks: the toolkit would
// draw another family in its place, or slant or thicken the upright face, and the document
// would look other than the guide was written to look.
void ComprobarFuentes(const std::vector<QFont>& fuentes);
