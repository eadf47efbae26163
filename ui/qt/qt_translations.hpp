#pragma once
// Qt's own texts (an edit box's menu, a message box's buttons) in Chinese, as the rest of the
// window is, whatever the desktop's language.

#include <QTranslator>
#include <memory>

namespace pixtallo::ui::qt {

// Installs Qt's Simplified Chinese translations into the application and gives them back; they
// apply while the translator lives. None when the system has no such translations (Debian:
// qt6-translations-l10n); Qt's texts then stay English.
std::unique_ptr<QTranslator> install_chinese_translations();

}  // namespace pixtallo::ui::qt
