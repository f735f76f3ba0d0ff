// The output dialogs and the viewer on a new project.
#include <fstream>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>

#include "gui/params/dialog_fixture.h"
#include "reports/form_display.h"
#include "reports/text_printing.h"
#include "store/schema.h"
#include "store/table.h"

using testing_gui::DialogFixture;
using namespace qinglan;

namespace {

QLineEdit* fileBox(QWidget* d) { return DialogFixture::child<QLineEdit>(d, "Edit_FileName"); }
QPushButton* button(QWidget* d, const char* name) { return DialogFixture::child<QPushButton>(d, name); }

// Runs a command-line PDF tool and returns what it writes to standard output. pdftotext needs the
// extra "-" to write there instead of to a file; pdfinfo takes just the file. If the tool cannot
// be started the result is empty, so the callers' comparisons fail.
QString pdfInfo(const QString& file, const char* tool) {
    QProcess p;
    p.start(QString::fromLatin1(tool), tool == QLatin1String("pdfinfo") ? QStringList{file}
                                                                       : QStringList{file, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// All tests but the one on print names build their own DialogFixture, so each of these starts on a
// new, empty project. The dialogs come from the form registry and not from the fixture, which is
// why the tests hide them when done.
class OutputDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The project base holds a dot in a folder name and another in its last part. The whole base
    // must survive in front of the suffix: office.v2 becomes office.v2冷负荷.txt, not office冷负荷.txt.
    // Nothing is written, so the folder need not exist.
    void eachDialogProposesItsNameBesideTheProject() {
        DialogFixture f;
        gui::AppContext::instance().project.outputBase = "/home/li/.local/jobs/office.v2";
        struct Case {
            const char *form, *status, *suffix;
        };
        for (auto [form, status, suffix] : {
                 Case{"Form_in_Output", " 输出各房间原始输入数据", "原始数据.txt"},
                 Case{"Form_Output", " 输出空调负荷计算结果到文本文件", "冷负荷.txt"},
                 Case{"Form_Output_E", " 输出空调负荷计算结果到Excel表", "冷负荷.xlsx"},
                 Case{"Form_Output_E_time", " 输出空调负荷计算结果到Excel表", "逐时冷负荷.xlsx"},
                 Case{"Form_Output_H", " 输出采暖负荷计算结果到文本文件", "采暖负荷.txt"},
                 Case{"Form_Output_HAC", " 输出空调热负荷计算结果到文本文件", "空调热负荷.txt"},
                 Case{"Form_Output_HE", " 输出采暖负荷计算结果到Excel表", "采暖负荷.xlsx"},
                 Case{"Form_Output_HACE", " 输出空调热负荷计算结果到Excel表", "空调热负荷.xlsx"},
             }) {
            auto* d = DialogFixture::form(form);
            // A name missing from the registry, or a form that is no QDialog, gives null here; the
            // form's name is the failure message because all cases share this line.
            QVERIFY2(d, form);
            d->show();
            // Read after show(), since the project base was set just before and the proposal and
            // the status text belong to the dialog being shown.
            QCOMPARE(fileBox(d)->text(), QStringLiteral("/home/li/.local/jobs/office.v2") + QString::fromUtf8(suffix));
            QCOMPARE(f.status, QString::fromUtf8(status));
            d->hide();
        }
    }

    // A range box is enabled only while its own radio button is chosen. Going back to "all"
    // disables the room box but must keep the number typed in it.
    void rangeBoxesFollowTheirChoice() {
        DialogFixture f;
        auto* d = DialogFixture::form("Form_Output_H");
        d->show();
        auto* room = DialogFixture::child<QLineEdit>(d, "Edit_roomFrom");
        auto* floor = DialogFixture::child<QLineEdit>(d, "Edit_layerFrom");
        QVERIFY(!room->isEnabled() && !floor->isEnabled());
        DialogFixture::child<QRadioButton>(d, "RadioButton_room")->setChecked(true);
        QVERIFY(room->isEnabled() && !floor->isEnabled());
        room->setText("1001");
        DialogFixture::child<QRadioButton>(d, "RadioButton_all")->setChecked(true);
        QVERIFY(!room->isEnabled());
        QCOMPARE(room->text(), QStringLiteral("1001"));
        d->hide();
    }

    // A missing file must be reported in a message box, and the wording depends on the dialog: an
    // empty name is a file that does not exist for Form_Output, but a request to enter a name for
    // Form_Output_E.
    void viewingAndPrintingNeedAnExistingFile() {
        DialogFixture f;
        struct Case {
            const char* form;
            QString file;
            const char* message;
            // Cases that leave this out press the view button; the Form_Output_H case is the one
            // that names the print button.
            const char* button = "Button_View";
        };
        for (const auto& c : {Case{"Form_Output", "", "所查看的结果文件不存在！"},
                              Case{"Form_Output_H", "/no/such.txt", "所打印的结果文件不存在，请先按“输出”写出结果文件！", "Button_Print"},
                              Case{"Form_in_Output", "/no/such.txt", "所查看的结果文件不存在！"},
                              Case{"Form_Output_E", "", "请输入结果输出文件名！"},
                              Case{"Form_Output_HACE", "/no/such.xlsx", "所查看的结果文件不存在！"}}) {
            auto* d = DialogFixture::form(c.form);
            d->show();
            // Set after show(), because showing a dialog puts its proposed name into this box.
            fileBox(d)->setText(c.file);
            // The fixture keeps adding to this list, so it is emptied for each case. Comparing
            // with a list of one text then also proves that exactly one box appeared.
            f.messages.clear();
            // The click does not return while the message box is open; the fixture's timer presses
            // 确定 from inside the box's event loop.
            f.acknowledging([&] { button(d, c.button)->click(); });
            QCOMPARE(f.messages, QStringList{QString::fromUtf8(c.message)});
            d->hide();
        }
    }

    // Goes through the refusals first, no results and then no column ticked, and ends with a file
    // written from one ticked column. The status text is followed through writing, leaving and
    // showing the dialog again.
    void aSpreadsheetOfTheTickedColumnsOrTheDialogsMessage() {
        DialogFixture f;
        auto* d = DialogFixture::form("Form_Output_E");
        d->show();
        fileBox(d)->setText(QString::fromStdString((f.work / "c.xlsx").string()));
        f.acknowledging([&] { button(d, "Button_Output")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("没有冷负荷计算结果，请先进行空调冷负荷计算！")});
        d->hide();

        // A row put straight into the heating table takes the place of a heating run and gives the
        // dialog one room to write.
        Table(f.paths().h, schemas::Loading_H())
            .append(Row(schemas::Loading_H()).set("RoomNo", int64_t{1001}).set("RoomArea", 20.0).set("Totel", 900.0));
        auto* he = DialogFixture::form("Form_Output_HE");
        he->show();
        const auto file = f.work / "h.xlsx";
        fileBox(he)->setText(QString::fromStdString(file.string()));
        // All ticks are cleared, whatever the dialog starts with, so that the missing choice is
        // what gets refused.
        for (auto* box : he->findChildren<QCheckBox*>()) box->setChecked(false);
        f.messages.clear();
        f.acknowledging([&] { button(he, "Button_Output")->click(); });
        QCOMPARE(f.messages, QStringList{QStringLiteral("请选择输出项目！")});
        DialogFixture::child<QCheckBox>(he, "CheckBox_Totel")->setChecked(true);
        f.messages.clear();
        // Success is expected to be silent, yet the click still runs under acknowledging(): an
        // unexpected box is closed and recorded, and the next check fails instead of the test
        // hanging.
        f.acknowledging([&] { button(he, "Button_Output")->click(); });
        QVERIFY(f.messages.isEmpty());
        QVERIFY(std::filesystem::exists(file));
        // Panel 0 says what was written, and still says it once the dialog is left by its own button.
        const QString said = QStringLiteral(" 已输出 1 个房间到 ") + QString::fromStdString(file.string());
        QCOMPARE(f.status, said);
        button(he, "Button_Quit")->click();
        QCOMPARE(f.status, said);
        he->show();
        // Showing the dialog again replaces the message about the written file with the dialog's
        // own status, so leaving it now has no result to report.
        QCOMPARE(f.status, QStringLiteral(" 输出采暖负荷计算结果到Excel表"));
        button(he, "Button_Quit")->click();
        QCOMPARE(f.status, QStringLiteral(" 青岚采暖负荷计算"));  // nothing written this time
    }

    // One surface row for room 1001 is enough for a listing of one room. The output button both
    // writes the file and opens the viewer on it.
    void theListingIsWrittenThenShownInTheViewer() {
        DialogFixture f;
        Table(f.paths().facec, schemas::AC_Face())
            .append(Row(schemas::AC_Face()).set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{0}));
        auto* d = DialogFixture::form("Form_in_Output");
        d->show();
        const auto file = f.work / "listing.txt";
        fileBox(d)->setText(QString::fromStdString(file.string()));
        QStringList shown;
        // Scheduled before the click, which blocks while the viewer is modal. If some other window
        // or none is active after 50 ms, the list stays empty and the comparison of the room line
        // fails.
        QTimer::singleShot(50, [&] {
            if (auto* viewer = qobject_cast<gui::Form_Display*>(QApplication::activeModalWidget())) {
                shown = viewer->lines();
                // A picture of the viewer when QINGLAN_GRAB_DIR names a folder.
                if (const QByteArray dir = qgetenv("QINGLAN_GRAB_DIR"); !dir.isEmpty())
                    viewer->grab().save(QString::fromUtf8(dir) + "/Form_Display_listing.png");
                // Closing the viewer ends its modal loop and lets the click below return.
                viewer->close();
            }
        });
        button(d, "Button_Output")->click();
        QVERIFY(std::filesystem::exists(file));
        // value(4) is the fifth line, and an empty string when the listing is shorter, so a short
        // list fails the comparison without reading out of range.
        QCOMPARE(shown.value(4), QStringLiteral("  房间编号： 1001"));
        QCOMPARE(f.status, QStringLiteral(" 已输出 1 个房间到 ") + QString::fromStdString(file.string()));
        d->hide();
    }

    void f1InTheFourSpreadsheetDialogsOpensTheContextOfTheExcelOutputs() {
        DialogFixture f;
        for (const char* name : {"Form_Output_E", "Form_Output_E_time", "Form_Output_HE", "Form_Output_HACE"}) {
            auto* d = DialogFixture::form<QDialog>(name);
            QVERIFY2(d, name);
            d->show();
            // Reset for each dialog; otherwise the 31 left by the one before would let a dialog
            // pass that ignores F1.
            f.help = -1;
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            // The key goes straight to the dialog, so the test does not depend on which control or
            // window has the focus.
            QApplication::sendEvent(d, &f1);
            QVERIFY2(f.help == 31, name);
            d->hide();
        }
    }

    void theViewerReadsUtf8OrGb2312() {
        DialogFixture f;
        auto* viewer = DialogFixture::form<gui::Form_Display>("Form_Display");
        QVERIFY(viewer);
        const auto gb = f.work / "gb.txt";
        const auto utf8 = f.work / "utf8.txt";
        // The literal is split before "b" because a hex escape takes all hex digits that follow:
        // "\x0Cb" would be read as one escape. The unnamed stream is destroyed at the end of the
        // statement, so the bytes are in the file before load() reads it.
        std::ofstream(gb, std::ios::binary) << "\xB4\xAB\xC8\xC8\r\n\x0C" "b\r\n";  // 传热, then a form feed
        std::ofstream(utf8, std::ios::binary) << "传热\nb\n";
        QVERIFY(viewer->load(QString::fromStdString(gb.string())));
        // lines() keeps the form feed, which printing needs for its page breaks, while the text
        // box checked next shows the line without it. The carriage returns are gone from both.
        QCOMPARE(viewer->lines(), (QStringList{QStringLiteral("传热"), QStringLiteral("\fb")}));
        QCOMPARE(DialogFixture::child<QPlainTextEdit>(viewer, "Memo")->toPlainText(), QStringLiteral("传热\nb"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("计算结果显示-") + QString::fromStdString(gb.string()));
        // The same viewer loads a second file; two lines afterwards show that the text was
        // replaced, not added to.
        QVERIFY(viewer->load(QString::fromStdString(utf8.string())));
        QCOMPARE(viewer->lines(), (QStringList{QStringLiteral("传热"), QStringLiteral("b")}));
    }

    void printingBreaksPagesAtFormFeedsAndWhenFullAndWrapsWideLines() {
        DialogFixture f;
        struct Case {
            QStringList lines;
            int pages;
        };
        // At 41 lines to a page, 200 lines fill four pages with 164 and leave 36 for a fifth.
        QStringList full;
        for (int i = 0; i < 200; ++i) full << QStringLiteral("行 %1").arg(i);
        // A form feed starts a new page except on the very first line, where it would leave an
        // empty page in front. An empty list still gives one page.
        for (const auto& c : {Case{{QStringLiteral("第一页"), QStringLiteral("\f第二页")}, 2},
                              Case{{QStringLiteral("\f不空出第一页")}, 1}, Case{full, 5}, Case{{}, 1}}) {
            const QString pdf = QString::fromStdString((f.work / "print.pdf").string());
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
            QFont font = book::reportFont(12);
            font.setPointSize(12);  // lines of 1.448 em at 12 pt: 41 to a page of 257 mm
            gui::printLines(c.lines, font, printer);
            QVERIFY2(pdfInfo(pdf, "pdfinfo").contains(QStringLiteral("Pages:           %1").arg(c.pages)),
                     qPrintable(c.lines.value(0)));
        }
        // A line of 300 digits on a page 170 mm wide comes out in pieces, none lost.
        const QString pdf = QString::fromStdString((f.work / "wide.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QString wide;
        // Thirty runs of ten equal digits, 0 to 9 three times over, so a lost or misplaced piece
        // changes the text.
        for (int i = 0; i < 30; ++i) wide += QStringLiteral("%1").arg(i % 10).repeated(10);
        QFont font = book::reportFont(12);
        font.setPointSize(12);
        gui::printLines({wide}, font, printer);
        QString text = pdfInfo(pdf, "pdftotext");
        QVERIFY(text.trimmed().count(QLatin1Char('\n')) >= 1);
        // The line breaks, page breaks and blanks of the extracted text are dropped, which joins
        // the pieces again for a comparison with the original line.
        text.remove(QLatin1Char('\n')).remove(QLatin1Char('\f')).remove(QLatin1Char(' '));
        QCOMPARE(text, wide);
    }

    // Rows of 203 columns: 247 mm at 7 pt (half an em a column), wider than A4
    // portrait; the page turns to landscape and each row prints whole on one line.
    void aPrintIsNamedAfterItsReport() {
        QPrinter printer(QPrinter::HighResolution);
        // Only names are compared here: the document takes the last part of the path, and nothing
        // is printed.
        gui::nameThePrint(printer, QStringLiteral("/home/li/工程/office冷负荷.txt"));
        QCOMPARE(printer.docName(), QStringLiteral("office冷负荷.txt"));
        // Without a printer the print goes to a PDF beside the report, not to the home folder's "print.pdf".
        if (QPrinterInfo::availablePrinters().isEmpty())
            QCOMPARE(printer.outputFileName(), QStringLiteral("/home/li/工程/office冷负荷.pdf"));
        else
            QCOMPARE(printer.outputFileName(), QString());
    }

    void aReportTooWideForPortraitPrintsEveryRowWhole() {
        DialogFixture f;
        QStringList rows;
        for (int i = 0; i < 5; ++i) {
            QString row = QStringLiteral("%1  办公室Ⅴ").arg(1001 + i);
            for (int c = 0; c < 17; ++c) row += QStringLiteral("%1").arg(12345.67 + c, 11, 'f', 2);
            rows << row;
        }
        // Ten characters for number, blanks and name, plus 17 cells of 11, make 197. This counts
        // characters, not the width they take on paper.
        QCOMPARE(rows.front().size(), 197);
        const QString pdf = QString::fromStdString((f.work / "rows.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Set to portrait on purpose: defaultPrintFont() gets the printer along with the rows and
        // must turn the page itself.
        printer.setPageOrientation(QPageLayout::Portrait);
        const QFont font = gui::defaultPrintFont(rows, printer);
        QVERIFY(printer.pageLayout().orientation() == QPageLayout::Landscape);
        // Measured for the printer, so the row widths are in the same device pixels as the paint
        // rectangle they are compared with.
        const QFontMetricsF metrics(font, &printer);
        for (const auto& row : rows)
            QVERIFY(metrics.horizontalAdvance(row) <= printer.pageLayout().paintRectPixels(printer.resolution()).width());
        gui::printLines(rows, font, printer);
        QVERIFY(pdfInfo(pdf, "pdfinfo").contains(QStringLiteral("Pages:           1")));
        // The text layer orders the cells by column, so what is printed is compared character by character.
        auto characters = [](QString text) {
            text.remove(QRegularExpression(QStringLiteral("\\s")));
            std::sort(text.begin(), text.end());
            return text;
        };
        // Sorting both sides ignores the order of the cells but still catches a character that is
        // lost, added or printed twice.
        QCOMPARE(characters(pdfInfo(pdf, "pdftotext")), characters(rows.join(QString())));
    }
};

QTEST_MAIN(OutputDialogsTest)
#include "output_dialogs_test.moc"
