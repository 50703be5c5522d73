/*
 * Settles which font family printouts use: a font file from a list of places if one loads, else an
 * installed family by name. Fonts are registered with Qt's font database, so the first call has to
 * come after the application object is made.
 */
#include "qt/printout_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace qurel::qt {

namespace {

QString LoadDerivedFace() {
    const QString name = QStringLiteral("qurel-printout.otf");
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList places = {program.filePath(name), program.filePath(QStringLiteral("../share/qurel/") + name)};
#ifdef QUREL_BUILT_PRINTOUT_FONT
    places << QStringLiteral(QUREL_BUILT_PRINTOUT_FONT);
#endif
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) continue;
        const int id = QFontDatabase::addApplicationFont(place);
        // A file that Qt cannot load gives the id -1 and so an empty list, and the search goes on
        // to the next place just as for a missing file.
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) return families.front();
    }
    return {};
}

}  // namespace

QString PrintoutFamily() {
    // The static runs the search once; later calls return the same name without registering the
    // file again.
    static const QString family = [] {
        QString derived = LoadDerivedFace();
        if (!derived.isEmpty()) return derived;
        const QString mono = QStringLiteral("Noto Sans Mono CJK JP");
        return QFontDatabase::families().contains(mono) ? mono : QStringLiteral("Noto Sans CJK JP");
    }();
    return family;
}

}  // namespace qurel::qt
