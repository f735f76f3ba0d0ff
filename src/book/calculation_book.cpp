/*
 * Makes the calculation book inside a callback handed to runBreakdownReport, which supplies the
 * selection: the content is assembled, laid out as pages, then drawn into the PDF.
 */
#include "book/calculation_book.h"

#include "book/book_layout.h"
#include "reports/book/calculation_book_content.h"
#include "reports/load_breakdown.h"

namespace book {

qinglan::Written writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report, const qinglan::ReportStamp& stamp) {
    return qinglan::runBreakdownReport(project, request, report, [&](const qinglan::BreakdownSelection& selection) {
        const auto document = qinglan::assembleCalculationBook(project, selection, stamp);
        const auto pages = layOutBook(document);
        // Opened only after the layout, so an exception in the steps above leaves no temporary
        // file to remove.
        BookPdf pdf(request.file, QString::fromStdString(document.title));
        drawBook(pages, pdf);
        // Without this call the drawn pages are dropped with the temporary; a failed write throws,
        // so done() is returned only for a book in place.
        pdf.finish();
        return qinglan::Result::done();
    }, [] { return true; }, qinglan::bookRuns);
}

}  // namespace book
