/*
 * Builds the program's fonts: the dialogs' from the application's default, the text reports' from
 * an installed family or else the system's fixed font.
 */
#include "book/report_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace book {

QFont uiFont() {
    QFont font = QGuiApplication::font();
    font.setFamilies({QString::fromLatin1(uiFamily)});
    return font;
}

QFont reportFont(int pixels) {
    // Looked up once, at the first call, and kept.
    static const QString family = QFontDatabase::families().contains(QLatin1String(reportFamily))
                                      ? QString::fromLatin1(reportFamily)
                                      : QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace book
