/*
 * Picks the font family once and hands out a font of it at the asked pixel size.
 */
#include "reports/report_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace gui {

QFont reportFont(int pixels) {
    // Looked up on the first call, so a QGuiApplication must exist by then, and fonts installed
    // later go unnoticed.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* name : {"Noto Sans Mono CJK SC", "WenQuanYi Zen Hei Mono", "WenQuanYi Micro Hei Mono",
                                 "Sarasa Mono SC", "AR PL UMing CN"})
            if (installed.contains(QLatin1String(name))) return QString::fromLatin1(name);
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace gui
