// Every unit the reports write is drawn by the report font: a character the
// font maps to an empty glyph prints as a gap in the viewer and the PDF book.
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

#include "reports/cooling_results.h"
#include "reports/heat_report_columns.h"
#include "reports/report_font.h"

namespace {

QString invisibleCharacters(const QString& text) {
    const QRawFont font = QRawFont::fromFont(gui::reportFont(15));
    QString invisible;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        const auto glyphs = font.glyphIndexesForString(QString(c));
        if (glyphs.isEmpty() || glyphs.front() == 0 || font.pathForGlyph(glyphs.front()).isEmpty()) invisible += c;
    }
    return invisible;
}

}  // namespace

class ReportFontTest : public QObject {
    Q_OBJECT

private slots:
    void everyReportUnitIsVisible() {
        for (const char* field : {"RoomArea", "RoomT", "RoomRH", "FreshAir", "LoadAir", "LoadW", "LoadMaxTime",
                                  "LoadMax", "LoadperM"}) {
            const QString unit = QString::fromStdString(qinglan::coolingUnit(field));
            QVERIFY2(!unit.isEmpty(), field);
            QCOMPARE(invisibleCharacters(unit), QString());
        }
        for (const char* field : {"Room_T", "RoomArea", "Wall_ladder", "Totel", "LoadPerM"})
            QCOMPARE(invisibleCharacters(QString::fromStdString(qinglan::heatUnit(field))), QString());
    }
};

QTEST_MAIN(ReportFontTest)
#include "report_font_test.moc"
