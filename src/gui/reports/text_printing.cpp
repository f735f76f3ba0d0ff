#include "reports/text_printing.h"

#include <QFile>
#include <QFontDialog>
#include <QPrintDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringDecoder>

namespace gui {

std::optional<QStringList> readTextLines(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030");
        text = gb18030.decode(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QFont defaultPrintFont(const QStringList& lines, QPrinter& printer) {
    QFont font = reportFont(12);
    const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    for (int points = 12; points >= 7; --points) {
        font.setPointSize(points);
        QFontMetricsF metrics(font, &printer);
        double widest = 0;
        for (const auto& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= width) break;
    }
    return font;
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

void printWithDialog(QWidget* parent, const QStringList& lines, const std::optional<QFont>& chosen) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return;
    printLines(lines, chosen ? *chosen : defaultPrintFont(lines, printer), printer);
}

std::optional<QFont> askPrintFont(QWidget* parent, const std::optional<QFont>& current) {
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, current ? *current : reportFont(16), parent);
    if (!accepted) return std::nullopt;
    return font;
}

}  // namespace gui
