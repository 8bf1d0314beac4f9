#pragma once
// The frame that the new-name dialog and the delete confirmation share: a small tool
// window at its designed place, the picture of saved options on the left and two
// buttons at the bottom right.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

void DisenarDialogoChico(TForm& form, const std::wstring& titulo, std::unique_ptr<TImage>& imagen,
                         std::unique_ptr<TButton>& primero, const std::wstring& textoPrimero,
                         std::unique_ptr<TButton>& segundo, const std::wstring& textoSegundo);
