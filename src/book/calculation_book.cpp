#include "book/calculation_book.h"

#include <QPageSize>
#include <QPdfWriter>

#include "book/book_layout.h"
#include "reports/book/calculation_book_content.h"
#include "store/file_helpers.h"
#include "store/store_error.h"

namespace book {

qinglan::Result writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report, const qinglan::ReportStamp& stamp) {
    std::filesystem::path temporary;
    try {
        auto document = qinglan::assembleCalculationBook(project, request, report, stamp);
        if (!document) return qinglan::Result::stopped();
        const auto pages = layOutBook(*document);
        temporary = qinglan::temporaryBeside(request.file);
        {
            QPdfWriter writer(QString::fromStdString(temporary.string()));
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageOrientation(QPageLayout::Landscape);
            writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
            writer.setResolution(300);
            writer.setTitle(QString::fromStdString(document->title));
            drawBook(pages, writer);
        }
        qinglan::moveIntoPlace(temporary, request.file);
        return qinglan::Result::done();
    } catch (const qinglan::StoreError& e) {
        std::error_code ignored;
        if (!temporary.empty()) std::filesystem::remove(temporary, ignored);
        return report.error(e.what());
    }
}

}  // namespace book
