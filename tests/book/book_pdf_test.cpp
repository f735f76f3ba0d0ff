// The book's PDF file read back as a reader's tools read it: the text layer
// holds every character as drawn, a line set in several fonts reads as one
// line, and each sign the program writes is drawn with ink.
#include <QProcess>
#include <QtTest>

#include "book/book_pdf.h"
#include "support/temp_dir.h"

namespace {

QByteArray run(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished();
    return p.readAllStandardOutput();
}

QString pageText(const std::filesystem::path& pdf) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")}));
}

// The dark pixels of page `page` drawn at 72 dpi in grey.
int inkOn(const std::filesystem::path& pdf, int page) {
    const QByteArray pgm = run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"),
                                                            QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                            QString::number(page), QString::fromStdString(pdf.string())});
    // P5, width, height, 255, then the pixels.
    int fields = 0;
    qsizetype start = 0;
    while (fields < 4 && start < pgm.size()) {
        while (start < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[start]))) ++start;
        while (start < pgm.size() && !std::isspace(static_cast<unsigned char>(pgm[start]))) ++start;
        ++fields;
    }
    int dark = 0;
    for (qsizetype i = start + 1; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
    return dark;
}

}  // namespace

class BookPdfTest : public QObject {
    Q_OBJECT

private slots:
    void theTextLayerReadsBackAsDrawn() {
        qinglan::testing::TempDir work;
        const auto file = work / "text.pdf";
        // 300 ideographs: more than one font of 256 codes holds.
        QString ideographs;
        for (char16_t c = 0x4E00; c < 0x4E00 + 300; ++c) ideographs += QChar(c);
        QStringList lines = {
            QStringLiteral("面积 24.0 m²，新风量 216.0 m³/h，灯光 200.0 W"),  // 面 shares its glyph with the radical ⾯
            QStringLiteral("传热系数 W/(m²·℃)，最小换气次数 5.0 h⁻¹"),         // ⁻ is not in the CJK face
            QStringLiteral("外墙 Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ型，17 ▲ 3584.2"),
        };
        for (qsizetype i = 0; i < ideographs.size(); i += 50) lines << ideographs.mid(i, 50) + QStringLiteral(" 1001");
        // A row of two cells whose characters alternate between the first font and the second.
        QString first, second;
        for (int i = 0; i < 4; ++i) {
            first += ideographs[i * 200 % 300];
            first += ideographs[(i * 200 + 100) % 300];
            second += ideographs[(i * 200 + 50) % 300];
            second += ideographs[(i * 200 + 250) % 300];
        }
        {
            book::BookPdf pdf(file, QStringLiteral("试验"));
            pdf.beginPage();
            for (qsizetype i = 0; i < lines.size(); ++i)
                pdf.text(QPointF(0, 10 + 8 * double(i)), lines[i], 7, i == 2);
            pdf.text(QPointF(0, 100), first, 8, false);
            pdf.text(QPointF(120, 100), second, 8, false);
            pdf.endPage();
            pdf.finish();
        }
        const QString text = pageText(file);
        for (const auto& line : lines + QStringList{first, second})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in\n") + text));
    }

    void everySignIsDrawnWithInk() {
        qinglan::testing::TempDir work;
        const auto file = work / "signs.pdf";
        const QStringList signs = {QStringLiteral("Ⅴ"), QStringLiteral("℃"), QStringLiteral("²"), QStringLiteral("³"),
                                   QStringLiteral("·"), QStringLiteral("⁻"), QStringLiteral("面")};
        {
            book::BookPdf pdf(file, QStringLiteral("试验"));
            for (const auto& sign : signs) {
                pdf.beginPage();
                pdf.text(QPointF(20, 40), sign, 40, false);
                pdf.endPage();
            }
            pdf.beginPage();  // a blank page, to show the count sees no ink where there is none
            pdf.endPage();
            pdf.finish();
        }
        for (qsizetype i = 0; i < signs.size(); ++i) QVERIFY2(inkOn(file, int(i) + 1) > 20, qPrintable(signs[i]));
        QCOMPARE(inkOn(file, int(signs.size()) + 1), 0);
    }
};

QTEST_MAIN(BookPdfTest)
#include "book_pdf_test.moc"
