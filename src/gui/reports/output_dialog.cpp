/*
 * Supplies what the output dialogs have in common, from choosing range, order and file to viewing
 * and printing the result. A derived dialog adds its options and buttons through arrange, passes
 * request() to a core writer and gives the outcome to told. Viewing and printing go back to the
 * file on disk by its name in Edit_FileName, not to data kept from the writing. The project's
 * outputBase links the dialogs: browse sets it and reload proposes names from it.
 */
#include "reports/output_dialog.h"

#include <filesystem>

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/named_button.h"
#include "reports/form_display.h"
#include "reports/text_printing.h"

namespace gui {

namespace {

QString fromPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// Creates the shared widgets but installs no layout; the derived constructor has to call arrange
// for that.
OutputDialog::OutputDialog(const DialogInfo& info, OutputFile kind, const QString& suffix, QWidget* parent)
    : QinglanDialog(info, parent), reporter_(this), kind_(kind), suffix_(suffix) {
    setModal(true);
    auto radio = [this](const QString& caption, const char* name) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    range_ = new ChartRangeGroup(QStringLiteral("输出范围"), this);

    order_ = new QWidget(this);
    auto* orderLayout = new QVBoxLayout(order_);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    auto* ascending = radio(QStringLiteral("按房间号升序排列"), "RadioButton_ascending");
    RadioButton_descending = radio(QStringLiteral("按房间号降序排列"), "RadioButton_descending");
    ascending->setChecked(true);
    // Adding the radios to this layout moves them from the dialog to order_, so they form an
    // exclusive pair of their own.
    orderLayout->addWidget(ascending);
    orderLayout->addWidget(RadioButton_descending);

    Edit_FileName = new QLineEdit(this);
    Edit_FileName->setObjectName(QStringLiteral("Edit_FileName"));
    Edit_FileName->setMinimumWidth(360);
    auto* browse = namedButton(QStringLiteral("浏览(&R)..."), "Button_Browse", this);
    connect(browse, &QPushButton::clicked, this, &OutputDialog::browse);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(kind == OutputFile::Text ? QStringLiteral("输出文件名:")
                                                        : QStringLiteral("输出结果文件名："),
                              this));
    row->addWidget(Edit_FileName, 1);
    row->addWidget(browse);
    fileRow_ = row;
}

qinglan::ReportRequest OutputDialog::request() const {
    qinglan::ReportRequest r;
    r.range = range_->choice();
    r.descending = RadioButton_descending->isChecked();
    r.file = Edit_FileName->text().toStdString();
    return r;
}

void OutputDialog::reload() {
    printFont_.reset();
    const auto& base = AppContext::instance().project.outputBase;
    // With a base set, the proposal replaces what the box held; without one the text stays.
    if (!base.empty()) Edit_FileName->setText(fromPath(qinglan::proposedOutputName(base, suffix_.toStdString())));
}

void OutputDialog::browse() {
    const bool text = kind_ == OutputFile::Text;
    QFileDialog dialog(this, text ? QString() : QStringLiteral("文件保存为"), Edit_FileName->text(),
                       text ? QStringLiteral("文本文件(*.txt)") : QStringLiteral("Microsoft Excel文件(*.xlsx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(text ? QStringLiteral("txt") : QStringLiteral("xlsx"));
    // The overwrite question comes when the file is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString chosen = dialog.selectedFiles().first();
    // Stored in the project, so other output dialogs propose matching names at their next reload.
    AppContext::instance().project.outputBase = qinglan::outputBaseOf(chosen.toStdString());
    Edit_FileName->setText(chosen);
}

// An empty result means the user has already been told, so callers simply return. A spreadsheet
// dialog has its own message for an empty name; a text dialog treats it like a file that does not
// exist.
QString OutputDialog::existingFile(const char* missing) {
    const QString file = Edit_FileName->text().trimmed();
    if (file.isEmpty() && kind_ == OutputFile::Sheet) {
        reporter_.error("请输入结果输出文件名！");
        return {};
    }
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        reporter_.error(missing);
        return {};
    }
    return file;
}

void openWithItsApplication(const QString& file, GuiReporter& reporter) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        reporter.warning(QStringLiteral("没有可以打开文件 %1 的程序，请安装相应的程序后再查看。").arg(file).toStdString());
}

void OutputDialog::view() {
    const QString file = existingFile();
    if (file.isEmpty()) return;
    if (kind_ == OutputFile::Sheet) {
        openWithItsApplication(file, reporter_);
        return;
    }
    auto* viewer = qobject_cast<Form_Display*>(formInstance(QStringLiteral("Form_Display")));
    // load reports its own failure, so the viewer is just not opened then. A missing viewer form
    // gives null and is skipped.
    if (viewer && viewer->load(file)) viewer->exec();
}

}  // namespace gui

namespace gui {

// Says nothing when written is empty; the false result tells the caller not to go on to show a
// file.
bool OutputDialog::told(const qinglan::Written& written) {
    if (written) say(qinglan::writtenSummary(*written));
    return written.has_value();
}

void OutputDialog::showWritten() {
    auto* viewer = qobject_cast<Form_Display*>(formInstance(QStringLiteral("Form_Display")));
    if (viewer && viewer->load(Edit_FileName->text().trimmed())) viewer->exec();
    // The viewer left panel 0 with its idle text.
    if (!said().isEmpty()) AppContext::instance().setStatus(said());
}

void OutputDialog::print() {
    // 打印 prints the file 输出 wrote; before that there is nothing to print.
    const QString file = existingFile("所打印的结果文件不存在，请先按“输出”写出结果文件！");
    if (file.isEmpty()) return;
    // Reads the file at the time of printing, so changes made to it since the output are printed
    // too.
    auto lines = readTextLines(file);
    if (!lines) {
        reporter_.error(QStringLiteral("无法读取文件 %1").arg(file).toStdString());
        return;
    }
    printWithDialog(this, file, *lines, printFont_);
}

void OutputDialog::chooseFont() {
    // Keeps the earlier font when the user gives no new one.
    if (auto font = askPrintFont(this, printFont_)) printFont_ = font;
}

// To be called once, at the end of the derived constructor: it installs the dialog's layout, and
// Qt does not replace an existing one. The stretches keep both columns at the top, and extra width
// goes to the left one.
void OutputDialog::arrange(const QList<QWidget*>& options, const QList<QPushButton*>& buttons) {
    auto* left = new QVBoxLayout;
    for (auto* w : options) left->addWidget(w);
    left->addWidget(range_);
    left->addWidget(order_);
    left->addLayout(fileRow_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (auto* b : buttons) right->addWidget(b);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
}

}  // namespace gui
