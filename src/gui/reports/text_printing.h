// Text files as the viewer shows and prints them: read as UTF-8 when valid,
// otherwise GB18030 (a superset of the GB2312 of the reports); a fixed-pitch
// CJK font; printed line by line with the report's own page breaks.
#pragma once

#include <optional>

#include <QFont>
#include <QWidget>

#include "book/report_font.h"
#include <QPrinter>
#include <QString>
#include <QStringList>

namespace gui {

// The lines of a text file; nothing when it cannot be read.
std::optional<QStringList> readTextLines(const QString& file);

// The font and page orientation at which the widest line fits the page: from
// the font's size down to `smallestPoints` on portrait, then on landscape, and
// then smaller in proportion, so that no row of a report is broken.
QFont fitToPage(const QStringList& lines, QFont font, QPrinter& printer, int smallestPoints);
// The report font at 12 points fitted to the page, down to 7 points before smaller.
QFont defaultPrintFont(const QStringList& lines, QPrinter& printer);

// Prints every line in order: a new page when the next line does not fit, a
// line starting with a form feed on a new page, a line too wide for the page
// wrapped at the page edge. An empty list prints an empty page.
void printLines(const QStringList& lines, const QFont& font, QPrinter& printer);


// The print dialog (printing to a file allowed), then the lines of `file`
// printed with the chosen font, or the default one when none was chosen. The
// job is named after the file; without a printer the PDF is proposed beside it.
void printWithDialog(QWidget* parent, const QString& file, const QStringList& lines, const std::optional<QFont>& chosen);
// What printWithDialog sets before the dialog: the document name, and the PDF's name when no printer is installed.
void nameThePrint(QPrinter& printer, const QString& file);
// The font dialog; nothing when it is cancelled.
std::optional<QFont> askPrintFont(QWidget* parent, const std::optional<QFont>& current);

}  // namespace gui
