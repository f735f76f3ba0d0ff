// The program's font family draws every character the program writes, and its
// monospaced face keeps the text reports' columns: a character mapped to an
// empty glyph prints as a gap, one of the wrong width shifts the rest of its row.
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

#include "base/gb2312.h"
#include "book/report_font.h"
#include "reports/cooling_results.h"
#include "reports/heat_report_columns.h"
#include "reports/text_report_file.h"

namespace {

QString invisibleCharacters(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString invisible;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        const auto glyphs = raw.glyphIndexesForString(QString(c));
        if (glyphs.isEmpty() || glyphs.front() == 0 || raw.pathForGlyph(glyphs.front()).isEmpty()) invisible += c;
    }
    return invisible;
}

// Every character of the two-byte GB2312 set, the set room names and every stored text are written in.
QString gb2312Characters() {
    QString all;
    for (int high = 0xA1; high <= 0xF7; ++high)
        for (int low = 0xA1; low <= 0xFE; ++low) {
            const char bytes[] = {char(high), char(low)};
            const QString c = QString::fromStdString(qinglan::fromGb2312(std::string_view(bytes, 2)));
            if (!c.contains(QChar(0xFFFD))) all += c;
        }
    return all;
}

const QString signs = QStringLiteral("ⅠⅡⅢⅣⅤⅥ℃²³·×");

}  // namespace

class ReportFontTest : public QObject {
    Q_OBJECT

private slots:
    void theFamilyIsInstalled() {
        QVERIFY2(QFontDatabase::families().contains(QLatin1String(book::uiFamily)), book::uiFamily);
        QVERIFY2(QFontDatabase::families().contains(QLatin1String(book::reportFamily)), book::reportFamily);
    }

    void everyCharacterTheProgramWritesHasAnOutline() {
        const QString gb2312 = gb2312Characters();
        QVERIFY(gb2312.size() > 7000);
        QFont dialogs = book::uiFont();
        dialogs.setPixelSize(15);
        for (const QFont& font : {dialogs, book::reportFont(15)}) {
            QCOMPARE(invisibleCharacters(font, signs), QString());
            QCOMPARE(invisibleCharacters(font, gb2312), QString());
        }
    }

    void everyReportUnitIsVisible() {
        for (const char* field : {"RoomArea", "RoomT", "RoomRH", "FreshAir", "LoadAir", "LoadW", "LoadMaxTime",
                                  "LoadMax", "LoadperM"}) {
            const QString unit = QString::fromStdString(qinglan::coolingUnit(field));
            QVERIFY2(!unit.isEmpty(), field);
            QCOMPARE(invisibleCharacters(book::reportFont(15), unit), QString());
        }
        for (const char* field : {"Room_T", "RoomArea", "Wall_ladder", "Totel", "LoadPerM"})
            QCOMPARE(invisibleCharacters(book::reportFont(15), QString::fromStdString(qinglan::heatUnit(field))),
                     QString());
    }

    // Cells padded as the reports pad them start where their display columns say:
    // a CJK character, Ⅰ–Ⅵ, ℃ and · two Latin columns each.
    void reportColumnsLineUpOnTheDrawnLine() {
        const QFontMetricsF metrics(book::reportFont(15));
        const double column = metrics.horizontalAdvance(QLatin1Char('0'));
        const std::vector<std::vector<std::string>> rows = {
            {"1001", "办公室", "Ⅱ", "26.0℃", "3132.01"},
            {"2001", "会议室Ⅴ", "Ⅵ", "-12.5℃", "15140.12"},
            {"3001", "走廊·楼梯", "Ⅰ", "(℃)", "(W)"},
        };
        const size_t widths[] = {6, 12, 4, 9, 10};
        for (const auto& cells : rows) {
            std::string line;
            for (size_t i = 0; i < cells.size(); ++i) {
                const double expected = double(qinglan::displayWidth(line)) * column;
                QCOMPARE(metrics.horizontalAdvance(QString::fromStdString(line)), expected);
                line += i == 1 ? qinglan::padRight(cells[i], widths[i]) : qinglan::padLeft(cells[i], widths[i]);
            }
            QCOMPARE(metrics.horizontalAdvance(QString::fromStdString(line)), 41 * column);
        }
    }
};

QTEST_MAIN(ReportFontTest)
#include "report_font_test.moc"
