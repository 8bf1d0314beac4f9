#include "platform/windows/AccessLetters.h"

#include <optional>
#include <set>

namespace {
// The keys a person presses with Alt: plain letters and digits, as one case.
std::optional<wchar_t> AccessKey(wchar_t character) {
    if (character >= L'a' && character <= L'z') return static_cast<wchar_t>(character - L'a' + L'A');
    if ((character >= L'A' && character <= L'Z') || (character >= L'0' && character <= L'9')) return character;
    return std::nullopt;
}

// Where the caption's marked letter stands, if it marks one: the character after a single
// "&" ("&&" is an ampersand to show).
std::optional<std::size_t> MarkedPlace(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return i + 1;
        ++i;
    }
    return std::nullopt;
}

bool IsSeparator(const std::wstring& caption) { return caption == L"-"; }
}  // namespace

std::vector<std::wstring> WithAccessLetters(const std::vector<std::wstring>& captions) {
    std::set<wchar_t> taken;
    for (const std::wstring& caption : captions) {
        if (IsSeparator(caption)) continue;
        if (const auto place = MarkedPlace(caption)) {
            if (const auto key = AccessKey(caption[*place])) taken.insert(*key);
        }
    }
    std::vector<std::wstring> shown = captions;
    for (std::wstring& caption : shown) {
        if (IsSeparator(caption) || MarkedPlace(caption)) continue;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const auto key = AccessKey(caption[i]);
            if (!key || taken.contains(*key)) continue;
            taken.insert(*key);
            caption.insert(i, 1, L'&');
            break;
        }
    }
    return shown;
}
