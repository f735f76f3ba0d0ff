/*
 * Shows local HTML pages in a text browser, choosing the file by context number. showContext gets
 * the path from pagePath, checks that the file exists, and only then loads it and brings the
 * window forward. The contents button takes the same path with context 0.
 */
#include "app/help_viewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/gui_reporter.h"

namespace gui {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("青岚空调负荷计算 帮助"));
    // Opened from inside modal dialogs too, so it must accept input above them.
    setWindowModality(Qt::ApplicationModal);
    resize(640, 480);
    // Made without a parent; adding it to the dialog's layout below makes the dialog its owner.
    browser_ = new QTextBrowser;
    browser_->setOpenExternalLinks(true);
    auto* contents = new QPushButton(QStringLiteral("目录(&C)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&X)"));
    connect(contents, &QPushButton::clicked, this, [this] { showContext(0); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

QString HelpViewer::pagePath(int context) {
    auto folder = AppContext::instance().project.data("help");
    // Context 32, for example, gives help/32.html under the data directory.
    return QString::fromStdString((folder / (std::to_string(context) + ".html")).string());
}

bool HelpViewer::showContext(int context) {
    QString path = pagePath(context);
    if (!QFileInfo::exists(path)) {
        GuiReporter report(parentWidget());
        report.error(QStringLiteral("找不到帮助文件 %1").arg(path).toStdString());
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    // show does nothing for a viewer already open, so it is also raised and activated.
    raise();
    activateWindow();
    return true;
}

}  // namespace gui
