#include "book/calculation_book.h"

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
        const std::filesystem::path temporary = qinglan::temporaryBeside(request.file);
        {
            QPdfWriter writer(QString::fromStdString(temporary.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(300);
            writer.setTitle(QString::fromStdString(document.title));
            drawBook(pages, writer);
        }
        qinglan::moveIntoPlace(temporary, request.file);
        return qinglan::Result::done();
    });
}

}  // namespace book
