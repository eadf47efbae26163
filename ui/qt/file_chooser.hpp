#pragma once
// A modal file chooser for opening a file: Qt's own QFileDialog, never the desktop's, so it looks
// and behaves the same on every system.

#include <QWidget>
#include <optional>
#include <string>

#include "ui/toolkit/toolkit_backend.hpp"

namespace pixtallo::ui::qt {

// Runs the chooser over `parent`, in the choice's folder, listing its kind of file (or, by the
// second filter, every file): the existing file chosen, as a UTF-8 path with the system's
// separators, or none when it was cancelled.
std::optional<std::string> run_file_chooser(QWidget* parent, const FileChoice& choice);

}  // namespace pixtallo::ui::qt
