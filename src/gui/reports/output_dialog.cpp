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

OutputDialog::OutputDialog(const DialogInfo& info, OutputFile kind, const QString& suffix, QWidget* parent)
    : QinglanDialog(info, parent), reporter_(this), kind_(kind), suffix_(suffix) {
    setModal(true);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(70);
        return e;
    };
    auto radio = [this](const QString& caption, const char* name) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QLatin1String(name));
        return r;
    };
    RadioButton_all = radio(QStringLiteral("全部"), "RadioButton_all");
    RadioButton_room = radio(QStringLiteral("房间"), "RadioButton_room");
    RadioButton_layer = radio(QStringLiteral("楼层"), "RadioButton_layer");
    RadioButton_all->setChecked(true);
    Edit_roomFrom = edit("Edit_roomFrom");
    Edit_roomTo = edit("Edit_roomTo");
    Edit_layerFrom = edit("Edit_layerFrom");
    Edit_layerTo = edit("Edit_layerTo");
    auto pairRow = [this](QRadioButton* choice, QLineEdit* from, const QString& middle, QLineEdit* to,
                          const QString& unit, QList<QWidget*>& pair) {
        auto* row = new QHBoxLayout;
        pair = {new QLabel(QStringLiteral("从："), this), from, new QLabel(middle, this), to, new QLabel(unit, this)};
        row->addWidget(choice);
        for (auto* w : pair) row->addWidget(w);
        row->addStretch();
        return row;
    };
    range_ = new QGroupBox(QStringLiteral("输出范围"), this);
    auto* rangeLayout = new QVBoxLayout(range_);
    rangeLayout->addWidget(RadioButton_all);
    rangeLayout->addLayout(pairRow(RadioButton_room, Edit_roomFrom, QStringLiteral("号  到："), Edit_roomTo,
                                   QStringLiteral("号"), roomPair_));
    rangeLayout->addLayout(pairRow(RadioButton_layer, Edit_layerFrom, QStringLiteral("层  到："), Edit_layerTo,
                                   QStringLiteral("层"), layerPair_));
    for (auto* r : {RadioButton_all, RadioButton_room, RadioButton_layer})
        connect(r, &QRadioButton::toggled, this, &OutputDialog::enableRanges);
    enableRanges();

    order_ = new QWidget(this);
    auto* orderLayout = new QVBoxLayout(order_);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    auto* ascending = radio(QStringLiteral("按房间号升序排列"), "RadioButton_ascending");
    RadioButton_descending = radio(QStringLiteral("按房间号降序排列"), "RadioButton_descending");
    ascending->setChecked(true);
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

void OutputDialog::enableRanges() {
    for (auto* w : roomPair_) w->setEnabled(RadioButton_room->isChecked());
    for (auto* w : layerPair_) w->setEnabled(RadioButton_layer->isChecked());
}

qinglan::ReportRequest OutputDialog::request() const {
    qinglan::ReportRequest r;
    r.range.range = RadioButton_room->isChecked()    ? qinglan::ChartRange::Rooms
                    : RadioButton_layer->isChecked() ? qinglan::ChartRange::Floors
                                                     : qinglan::ChartRange::All;
    r.range.roomFrom = Edit_roomFrom->text().toStdString();
    r.range.roomTo = Edit_roomTo->text().toStdString();
    r.range.floorFrom = Edit_layerFrom->text().toStdString();
    r.range.floorTo = Edit_layerTo->text().toStdString();
    r.descending = RadioButton_descending->isChecked();
    r.file = Edit_FileName->text().toStdString();
    return r;
}

void OutputDialog::reload() {
    printFont_.reset();
    const auto& base = AppContext::instance().project.outputBase;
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
    AppContext::instance().project.outputBase = qinglan::outputBaseOf(chosen.toStdString());
    Edit_FileName->setText(chosen);
}

QString OutputDialog::existingFile() {
    const QString file = Edit_FileName->text().trimmed();
    if (file.isEmpty() && kind_ == OutputFile::Sheet) {
        reporter_.error("请输入结果输出文件名！");
        return {};
    }
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        reporter_.error("所查看的结果文件不存在！");
        return {};
    }
    return file;
}

void OutputDialog::view() {
    const QString file = existingFile();
    if (file.isEmpty()) return;
    if (kind_ == OutputFile::Sheet) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        return;
    }
    auto* viewer = qobject_cast<Form_Display*>(formInstance(QStringLiteral("Form_Display")));
    if (viewer && viewer->load(file)) viewer->exec();
}

}  // namespace gui

namespace gui {

void OutputDialog::showWritten() {
    auto* viewer = qobject_cast<Form_Display*>(formInstance(QStringLiteral("Form_Display")));
    if (viewer && viewer->load(Edit_FileName->text().trimmed())) viewer->exec();
}

void OutputDialog::print() {
    const QString file = existingFile();
    if (file.isEmpty()) return;
    auto lines = readTextLines(file);
    if (!lines) {
        reporter_.error(QStringLiteral("无法读取文件 %1").arg(file).toStdString());
        return;
    }
    printWithDialog(this, *lines, printFont_);
}

void OutputDialog::chooseFont() {
    if (auto font = askPrintFont(this, printFont_)) printFont_ = font;
}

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
