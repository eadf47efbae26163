#include "ui/win32/suggestion_box.hpp"

#include <algorithm>
#include <commctrl.h>
#include <utility>

#include "text/wide.hpp"
#include "ui/win32/edit_keys.hpp"
#include "ui/win32/subclass_ids.hpp"

namespace pixtallo::ui::win32 {
namespace {


}  // namespace

SuggestionBox::SuggestionBox(HWND combo, const FormField& field, int drop_rows)
    : combo_(combo), field_(&field) {
    for (const std::string& suggestion : field.suggestions) {
        SendMessageW(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(text::to_wide(suggestion).c_str()));
    }
    SetWindowTextW(combo, text::to_wide(field.text).c_str());
    // Taken by the common controls of version 6; the classic combo box drops down as far as
    // the form's layout made it high.
    SendMessageW(combo, CB_SETMINVISIBLE, static_cast<WPARAM>(drop_rows), 0);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(combo, &parts)) {
        add_dialog_edit_keys(parts.hwndItem);
        SetWindowSubclass(parts.hwndItem, watch_typing, suggestion_box_subclass,
                          reinterpret_cast<DWORD_PTR>(this));
    }
}

LRESULT CALLBACK SuggestionBox::watch_typing(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                             DWORD_PTR self) {
    constexpr WPARAM control_characters = 0x20;  // Backspace, Ctrl+V, Ctrl+A, ...
    constexpr WPARAM delete_character = 0x7F;    // Ctrl+Backspace
    if (message == WM_CHAR && w >= control_characters && w != delete_character) {
        auto* box = reinterpret_cast<SuggestionBox*>(self);
        box->typing_ = true;
        const LRESULT result = DefSubclassProc(edit, message, w, l);
        box->typing_ = false;
        return result;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, watch_typing, suggestion_box_subclass);
    }
    return DefSubclassProc(edit, message, w, l);
}

std::wstring SuggestionBox::text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(combo_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(combo_, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::optional<std::string> SuggestionBox::suggestion(LRESULT index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= field_->suggestions.size()) {
        return std::nullopt;
    }
    return field_->suggestions[static_cast<std::size_t>(index)];
}

// Only a character typed at the end of the text completes it; the completion is the whole
// suggestion, with the part beyond what was typed selected.
void SuggestionBox::complete() {
    const std::wstring typed = text();
    DWORD end = 0;
    SendMessageW(combo_, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&end));
    if (typed.empty() || end != typed.size()) {
        return;
    }
    const std::optional<std::string> found = suggestion(SendMessageW(
        combo_, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(typed.c_str())));
    if (!found) {
        completed_ = false;
        return;
    }
    SetWindowTextW(combo_, text::to_wide(*found).c_str());
    SendMessageW(combo_, CB_SETEDITSEL, 0, MAKELPARAM(typed.size(), -1));
    completed_ = true;
}

std::optional<std::string> SuggestionBox::notified(WORD code) {
    switch (code) {
        case CBN_EDITCHANGE:
            if (typing_) {
                typing_ = false;  // the completion's own change is not typed
                complete();
            }
            return std::nullopt;
        // Browsing the dropped list chooses nothing until it closes on an item.
        case CBN_SELCHANGE:
            if (SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0) != FALSE) {
                return std::nullopt;
            }
            [[fallthrough]];
        case CBN_SELENDOK:
            completed_ = false;
            return suggestion(SendMessageW(combo_, CB_GETCURSEL, 0, 0));
        case CBN_KILLFOCUS:
            return accept_completion();
        default:
            return std::nullopt;
    }
}

std::optional<std::string> SuggestionBox::accept_completion() {
    if (!std::exchange(completed_, false)) {
        return std::nullopt;
    }
    const std::string now = text::from_wide(text());
    const auto same = std::ranges::find(field_->suggestions, now);
    return same == field_->suggestions.end() ? std::nullopt : std::optional(*same);
}

}  // namespace pixtallo::ui::win32
