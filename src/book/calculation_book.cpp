#include "book/calculation_book.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "book/book_layout.h"
#include "reports/book/calculation_book_content.h"
#include "reports/load_breakdown.h"
#include "store/file_helpers.h"

namespace book {

qinglan::Written writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report, const qinglan::ReportStamp& stamp) {
    return qinglan::runBreakdownReport(project, request, report, [&](const qinglan::BreakdownSelection& selection) {
        const auto document = qinglan::assembleCalculationBook(project, selection, stamp);
        const auto pages = layOutBook(document);
        // Painted into memory, then written with every write checked: QPdfWriter
        // does not tell when its file could not be written (a full disk).
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(300);
            writer.setTitle(QString::fromStdString(document.title));
            drawBook(pages, writer);
        }
        qinglan::replaceFileContent(request.file, std::string(pdf.constData(), static_cast<size_t>(pdf.size())));
        return qinglan::Result::done();
    });
}

}  // namespace book
