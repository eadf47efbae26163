#pragma once
// Files of the Qt window tests: stand-ins for the desktop's programs, and what is read back.

#include <QFile>
#include <QTest>

namespace pixtallo::ui::qt {

// A stand-in for a desktop program: it notes how it was started.
inline void write_stub(const QString& path, const QByteArray& script) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline QString read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace pixtallo::ui::qt
