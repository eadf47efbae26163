#pragma once
// A form's field with suggestions: an editable drop-down combo box (CBS_DROPDOWN) holding them in
// order, which completes what is typed by the first suggestion that starts with it, ignoring
// case as the combo box's own search does: the rest is put in and selected, so that typing on
// replaces it. Picking a suggestion from the drop-down, or leaving the field (or pressing OK) on
// a completion, chooses it.

#include <windows.h>

#include <optional>
#include <string>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::win32 {

class SuggestionBox {
  public:
    // Takes over `combo`, a CBS_DROPDOWN combo box of a dialog, for as long as it lives: fills
    // it with the field's suggestions and text, its drop-down `drop_rows` items high at most.
    SuggestionBox(HWND combo, const FormField& field, int drop_rows);
    SuggestionBox(const SuggestionBox&) = delete;
    SuggestionBox& operator=(const SuggestionBox&) = delete;

    // Handles a notification of the combo box (the code of its WM_COMMAND): the suggestion the
    // user chose by it, if any.
    std::optional<std::string> notified(WORD code);
    // The suggestion a completion put in, when the box still holds it whole: OK was pressed in
    // the box, which accepts it.
    std::optional<std::string> accept_completion();

  private:
    // Watches the combo box's edit control for typed characters (not deletions, not pastes).
    static LRESULT CALLBACK watch_typing(HWND edit, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR self);
    std::wstring text() const;
    void complete();
    std::optional<std::string> suggestion(LRESULT index) const;

    HWND combo_;
    const FormField* field_;
    bool typing_ = false;     // a typed character is going into the box
    bool completed_ = false;  // a completion was shown and the box has kept the focus since
};

}  // namespace pixtallo::ui::win32
