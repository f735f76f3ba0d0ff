#include "book/calculation_book.h"

#include "book/book_layout.h"
#include "reports/book/calculation_book_content.h"
#include "reports/load_breakdown.h"
#include "store/file_helpers.h"

namespace book {

qinglan::Result writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report, const qinglan::ReportStamp& stamp) {
    return qinglan::runBreakdownReport(project, request, report, [&](const qinglan::BreakdownSelection& selection) {
        const auto document = qinglan::assembleCalculationBook(project, selection, stamp);
        const auto pages = layOutBook(document);
        const std::filesystem::path temporary = qinglan::temporaryBeside(request.file);
        try {
            BookPdf pdf(temporary, QString::fromStdString(document.title));
            drawBook(pages, pdf);
            pdf.finish();
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw;
        }
        qinglan::moveIntoPlace(temporary, request.file);
        return qinglan::Result::done();
    });
}

}  // namespace book
