/*
 * Reads text files into lines and prints them. printWithDialog() names the job, lets the user set
 * up the printer, fits the font and then calls printLines(). Fitting also leaves the page
 * orientation set in the printer, so it must come before painting, and both steps measure text
 * against that printer because widths depend on its resolution.
 */
#include "reports/text_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPainter>
#include <QStringDecoder>

namespace gui {

std::optional<QStringList> readTextLines(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Converting to QString above is what runs the decoder, so the error can only be asked for
    // after it.
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030");
        text = gb18030.decode(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One final newline ends the last line and adds none; after two, one empty line remains. An
    // emptied text returns no lines, where split() would give one empty string.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

namespace {

double widestLine(const QStringList& lines, const QFont& font, QPrinter& printer) {
    QFontMetricsF metrics(font, &printer);
    double widest = 0;
    for (const auto& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double pageWidth(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).width(); }

}  // namespace

QFont fitToPage(const QStringList& lines, QFont font, QPrinter& printer, int smallestPoints) {
    const int largest = font.pointSize() > 0 ? font.pointSize() : 12;
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        printer.setPageOrientation(orientation);
        // min() keeps one try for a font already below the limit: 6 points with a limit of 7 still
        // tries 6.
        for (int points = largest; points >= std::min(smallestPoints, largest); --points) {
            font.setPointSize(points);
            if (widestLine(lines, font, printer) <= pageWidth(printer)) return font;
        }
    }
    // Smaller still, in proportion, rather than a row broken inside a number.
    const double widest = widestLine(lines, font, printer);
    // The font still has the last size tried, on landscape: at 7 points, a row of 1400 on a page
    // of 1000 gives 7 * 1000 / 1400 * 0.99 = 4.95 points.
    font.setPointSizeF(font.pointSizeF() * pageWidth(printer) / widest * 0.99);
    return font;
}

QFont defaultPrintFont(const QStringList& lines, QPrinter& printer) {
    QFont font = book::reportFont(12);
    // reportFont() is sized in pixels; a point size gives fitToPage() its starting value.
    font.setPointSize(12);
    return fitToPage(lines, font, printer, 7);
}

namespace {

// The pieces of a line that each fit `width`.
QStringList wrapped(const QString& line, const QFontMetricsF& metrics, double width) {
    QStringList pieces;
    QString piece;
    for (const QChar c : line) {
        if (!piece.isEmpty() && metrics.horizontalAdvance(piece + c) > width) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    // An empty line yields one empty piece, so it still takes up a row.
    pieces << piece;
    return pieces;
}

}  // namespace

void printLines(const QStringList& lines, const QFont& font, QPrinter& printer) {
    QPainter painter(&printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double width = page.width(), height = page.height(), step = metrics.lineSpacing();
    double y = 0;
    bool pageEmpty = true;
    auto newPage = [&] {
        printer.newPage();
        y = 0;
        pageEmpty = true;
    };
    for (QString line : lines) {
        if (line.startsWith(QLatin1Char('\f'))) {
            while (line.startsWith(QLatin1Char('\f'))) line.remove(0, 1);
            // Several form feeds in a row count as one, and a page with nothing on it yet is not
            // skipped.
            if (!pageEmpty) newPage();
        }
        for (const auto& piece : wrapped(line, metrics, width)) {
            if (!pageEmpty && y + step > height) newPage();
            painter.drawText(QPointF(0, y + metrics.ascent()), piece);
            y += step;
            pageEmpty = false;
        }
    }
}

void nameThePrint(QPrinter& printer, const QString& file) {
    const QFileInfo info(file);
    printer.setDocName(info.fileName());
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf")));
}

void printWithDialog(QWidget* parent, const QString& file, const QStringList& lines, const std::optional<QFont>& chosen) {
    QPrinter printer(QPrinter::HighResolution);
    nameThePrint(printer, file);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return;
    // A chosen font with a point size is tried at that size alone, on portrait and then landscape,
    // before it shrinks in proportion.
    printLines(lines, chosen ? fitToPage(lines, *chosen, printer, chosen->pointSize()) : defaultPrintFont(lines, printer),
               printer);
}

std::optional<QFont> askPrintFont(QWidget* parent, const std::optional<QFont>& current) {
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, current ? *current : book::reportFont(16), parent);
    // On cancel getFont() returns the starting font, so only the flag tells the two cases apart.
    if (!accepted) return std::nullopt;
    return font;
}

}  // namespace gui
