// Form_Output: the cooling results as a text report, room totals or hourly loads.
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "book/calculation_book.h"
#include "reports/cooling_text_report.h"
#include "reports/output_dialog.h"

namespace gui {

namespace {

// Lets the user write the cooling results as a text report, with room totals or hourly loads, or
// as a PDF calculation book. Both outputs start from request() of the base dialog, which supplies
// range, order and file name. The text report goes to the named file and opens in the viewer; the
// book asks for its own file name and opens in the desktop's application.
class Form_Output : public OutputDialog {
public:
    explicit Form_Output(QWidget* parent)
        : OutputDialog({QStringLiteral("输出空调冷负荷到文本文件"), QStringLiteral(" 输出空调负荷计算结果到文本文件"), 29,
                        29},
                       OutputFile::Text, QStringLiteral("冷负荷.txt"), parent) {
        auto* mode = new QGroupBox(QStringLiteral("输出方式"), this);
        auto* totals = new QRadioButton(QStringLiteral("房间总负荷"), mode);
        totals->setObjectName(QStringLiteral("RadioButton_total"));
        RadioButton_hourly = new QRadioButton(QStringLiteral("房间逐时负荷"), mode);
        RadioButton_hourly->setObjectName(QStringLiteral("RadioButton_hourly"));
        // The two radios share the parent mode, which makes them exclude each other without
        // affecting the order radios of the base dialog. Totals is the initial choice.
        totals->setChecked(true);
        CheckBox_fresh = new QCheckBox(QStringLiteral("逐时负荷含新风负荷"), mode);
        CheckBox_fresh->setObjectName(QStringLiteral("CheckBox_fresh"));
        Edit_lines = new QLineEdit(QStringLiteral("55"), mode);
        Edit_lines->setObjectName(QStringLiteral("Edit_lines"));
        Edit_lines->setMaximumWidth(60);
        auto* lines = new QHBoxLayout;
        lines->addWidget(new QLabel(QStringLiteral("每页行数："), mode));
        lines->addWidget(Edit_lines);
        lines->addStretch();
        auto* modeLayout = new QVBoxLayout(mode);
        modeLayout->addWidget(totals);
        modeLayout->addWidget(RadioButton_hourly);
        modeLayout->addWidget(CheckBox_fresh);
        modeLayout->addLayout(lines);

        arrange({mode}, {button(QStringLiteral("查看(&L)"), "Button_View", &OutputDialog::view),
                         button(QStringLiteral("字体设置(&F)"), "Button_Font", &OutputDialog::chooseFont),
                         button(QStringLiteral("输出(&S)"), "Button_Output", [this] { write(); }),
                         button(QStringLiteral("打印(&P)"), "Button_Print", &OutputDialog::print),
                         button(QStringLiteral("计算书(&B)..."), "Button_Book", [this] { writeBook(); }),
                         button(QStringLiteral("退出(&Q)"), "Button_Quit", [this] { leave(); }),
                         button(QStringLiteral("帮助(&H)"), "Button_Help", &OutputDialog::openHelp)});
    }

private:
    // The totals radio needs no member: hourly not being checked means totals. The fresh air
    // choice is passed in both modes, and the page length goes to the core as typed text, without
    // a check here.
    void write() {
        qinglan::CoolingTextOptions options{RadioButton_hourly->isChecked(), CheckBox_fresh->isChecked(),
                                            Edit_lines->text().toStdString()};
        if (told(qinglan::writeCoolingTextReport(AppContext::instance().project, request(), options, reporter_)))
            showWritten();
    }

    // The PDF calculation book of the rooms of the range, then opened by the desktop.
    void writeBook() {
        const auto& project = AppContext::instance().project;
        // Without an output name base the file dialog opens with no proposal.
        const QString proposed =
            project.outputBase.empty()
                ? QString()
                : QString::fromStdString(qinglan::proposedOutputName(project.outputBase, "计算书.pdf").string());
        QFileDialog dialog(this, QStringLiteral("文件保存为"), proposed, QStringLiteral("PDF文件(*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one, so "book" comes back as "book.pdf".
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the core asks
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        // Takes range and order from the dialog and replaces the file in this copy alone. The name
        // in Edit_FileName and the project's output base stay as they are, so the text report
        // keeps its own name.
        auto r = request();
        r.file = dialog.selectedFiles().first().toStdString();
        // The book is opened only after it was written, since told returns false when the output
        // stopped.
        if (told(book::writeCalculationBook(project, r, reporter_)))
            openWithItsApplication(QString::fromStdString(r.file), reporter_);
    }

    QRadioButton* RadioButton_hourly;
    QCheckBox* CheckBox_fresh;
    QLineEdit* Edit_lines;
};

RegisterForm reg("Form_Output", [](QWidget* p) { return new Form_Output(p); });

}  // namespace

}  // namespace gui
