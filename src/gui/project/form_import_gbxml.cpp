/*
 * Collects the input for a gbXML import, runs it and shows its summary, staying open so that the
 * user can read the result or import again. A successful runImport() records the new project's
 * path in imported_. importGbxmlCommand() shows the form modally and afterwards opens that path
 * through openProjectFile(). The path in imported_, not the dialog's result code, decides whether
 * a project is opened.
 */
#include "project/form_import_gbxml.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "gbxml/gbxml_import.h"
#include "project/project_commands.h"

namespace gui {

namespace {

constexpr int helpContext = 67;

// The stretch factor gives spare width to the edit, while the button keeps its natural size.
QHBoxLayout* withButton(QLineEdit* edit, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

}  // namespace

Form_import_gbxml::Form_import_gbxml(QWidget* parent)
    : QinglanDialog({QStringLiteral("导入gbXML建筑模型"), QStringLiteral(" 导入gbXML建筑模型"), helpContext, helpContext},
                    parent),
      model_(new QLineEdit),
      project_(new QLineEdit),
      north_(new QLineEdit),
      place_(new QLineEdit),
      summary_(new QPlainTextEdit) {
    setObjectName(QStringLiteral("Form_import_gbxml"));
    auto* browseModelButton = new QPushButton(QStringLiteral("浏览(&B)..."));
    auto* browseProjectButton = new QPushButton(QStringLiteral("浏览(&R)..."));
    north_->setPlaceholderText(QStringLiteral("空：取文件的CADModelAzimuth"));
    north_->setToolTip(QStringLiteral("模型Y轴自真北顺时针转过的角度，单位：度"));
    place_->setPlaceholderText(QStringLiteral("空：距文件经纬度最近的气象台站"));
    summary_->setReadOnly(true);
    summary_->setMinimumSize(640, 360);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("gbXML文件:"), withButton(model_, browseModelButton));
    boxes->addRow(QStringLiteral("新工程项目文件:"), withButton(project_, browseProjectButton));
    boxes->addRow(QStringLiteral("北向角(°):"), north_);
    boxes->addRow(QStringLiteral("城市:"), place_);

    auto* importButton = new QPushButton(QStringLiteral("导入(&I)"));
    auto* quitButton = new QPushButton(QStringLiteral("退出(&Q)"));
    auto* helpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {importButton, quitButton, helpButton}) buttons->addWidget(b);

    // The edits and buttons were created without a parent; the dialog adopts them as their layouts
    // are added to this one, and deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(summary_, 1);
    layout->addLayout(buttons);

    connect(browseModelButton, &QPushButton::clicked, this, &Form_import_gbxml::browseModel);
    connect(browseProjectButton, &QPushButton::clicked, this, &Form_import_gbxml::browseProject);
    connect(importButton, &QPushButton::clicked, this, &Form_import_gbxml::runImport);
    // Quitting after a successful import counts as accepted, since the import has already been
    // done by then.
    connect(quitButton, &QPushButton::clicked, this, [this] { leave(imported_.isEmpty() ? Rejected : Accepted); });
    connect(helpButton, &QPushButton::clicked, this, &Form_import_gbxml::openHelp);
}

// Forgets the previous result, so that importGbxmlCommand() can't open an old project again. The
// four input boxes keep their texts.
void Form_import_gbxml::reload() {
    imported_.clear();
    summary_->clear();
}

void Form_import_gbxml::browseModel() {
    const QString chosen = askForFile(
        this, {QStringLiteral("打开gbXML建筑模型"), QStringLiteral("gbXML建筑模型 (*.xml *.XML *.gbxml)"), false});
    if (chosen.isEmpty()) return;
    model_->setText(chosen);
    // A name is proposed only for an empty box, so one the user has entered is not overwritten.
    if (project_->text().isEmpty()) {
        QString proposed = chosen;
        // Strips just the last extension: /data/house.v2.xml becomes /data/house.v2 and then
        // /data/house.v2.QTZ. The slash in the character class keeps a dot in a folder name from
        // matching.
        proposed.replace(QRegularExpression(QStringLiteral("\\.[^./]*$")), QString());
        project_->setText(proposed + QStringLiteral(".QTZ"));
    }
}

void Form_import_gbxml::browseProject() {
    const QString chosen = askForFile(this, {QStringLiteral("新工程项目文件"), QStringLiteral("空调冷负荷(*.QTZ)"), true});
    if (!chosen.isEmpty()) project_->setText(chosen);
}

void Form_import_gbxml::runImport() {
    GuiReporter report(this);
    // The cast to void lets the function report the error and return in one statement.
    if (model_->text().trimmed().isEmpty()) return void(report.error("请选择gbXML文件！"));
    if (project_->text().trimmed().isEmpty()) return void(report.error("请输入新工程项目文件名！"));
    // Empty texts are passed on as they are; the placeholders tell the user what then applies.
    const qinglan::GbxmlImportOptions options{place_->text().trimmed().toStdString(), north_->text().toStdString()};
    qinglan::gbxml::ImportSummary summary;
    const std::string project = project_->text().trimmed().toStdString();
    // A failure returns before summary_ and imported_ are touched, so an earlier success in the
    // same showing still counts.
    if (!qinglan::importGbxml(AppContext::instance().project, project, model_->text().trimmed().toStdString(), options,
                              summary, report)
             .ok())
        return;
    summary_->setPlainText(QString::fromStdString(qinglan::gbxml::summaryText(summary)));
    imported_ = project_->text().trimmed();
}

bool importGbxmlCommand(QWidget* parent) {
    auto* form = qobject_cast<Form_import_gbxml*>(formInstance(QStringLiteral("Form_import_gbxml")));
    if (!form) return false;
    form->exec();
    // Opening waits until exec() has returned, so the form is no longer showing when the project
    // changes. Closing the window by its frame after an import opens the project too.
    return !form->imported().isEmpty() && openProjectFile(parent, form->imported());
}

RegisterForm reg("Form_import_gbxml", [](QWidget* p) { return new Form_import_gbxml(p); });

}  // namespace gui
