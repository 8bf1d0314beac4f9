#pragma once
// Small helpers for the files that lay out a window.
#include <memory>
#include <string>

#include "platform/windows/Controls.h"

// A control placed in its parent at left, top with its width and height.
template <class T>
std::unique_ptr<T> MakeControl(TComponent* owner, TWinControl* parent, int left, int top, int width, int height) {
    auto control = std::make_unique<T>(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// A label sized to its caption, its top-left corner at left, top.
inline std::unique_ptr<TLabel> MakeLabel(TComponent* owner, TWinControl* parent, int left, int top,
                                         const std::wstring& caption) {
    auto label = std::make_unique<TLabel>(owner);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

inline TFont MakeFont(const std::wstring& name, int height, TFontStyles style = 0, TColor color = clWindowText) {
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Style = style;
    font.Color = color;
    return font;
}
