#pragma once
// The frame that the new-name dialog and the delete confirmation share: a small tool
// window at its designed place, the picture of saved options on the left and two
// buttons at the bottom right.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

void DisenarDialogoChico(TForm& form, const std::wstring& titulo, std::unique_ptr<TImage>& imagen);
// One of the two buttons, at 150 or 232 on the bottom row. Made after the controls that
// come before it in the tab order, so the toolkit's focus chain follows the same order.
std::unique_ptr<TButton> BotonDialogoChico(TForm& form, int left, const std::wstring& texto);
