#pragma once
// The ids under which our window procedures subclass an edit box. One edit may carry several
// subclasses (the keys of every edit, then a search or suggestion box's own), and each is
// removed by its id: the ids must differ, so they are kept together.

#include <windows.h>

namespace pixtallo::ui::win32 {

enum SubclassId : UINT_PTR {
    edit_keys_subclass = 1,
    search_box_subclass = 2,
    suggestion_box_subclass = 3,
};

}  // namespace pixtallo::ui::win32
