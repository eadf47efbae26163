/*
 * Loads Qt's Simplified Chinese catalogue from Qt's translations folder, installs it for the whole
 * application and hands the translator back.
 */
#include "ui/qt/qt_translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace pixtallo::ui::qt {

std::unique_ptr<QTranslator> install_chinese_translations() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        // Either failure destroys the translator here.
        return nullptr;
    }
    return translator;
}

}  // namespace pixtallo::ui::qt
