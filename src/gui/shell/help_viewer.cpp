/*
 * Shows local HTML pages in a text browser beside a search list. A page is reached by context
 * number, by the contents button or by a search hit; these set the browser's source, and the
 * browser keeps the history that drives the back and forward buttons. The search reads the page
 * files anew at each call, so there is no index to keep up to date. The viewer is registered under
 * its form name, and the main window gets it from there.
 */
#include "shell/help_viewer.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"

namespace gui {

namespace {

QString helpFolder() { return QString::fromStdString(AppContext::instance().project.data("help").string()); }

// The pages of the folder in the order of their context numbers.
QFileInfoList helpPages() {
    QFileInfoList pages = QDir(helpFolder()).entryInfoList({QStringLiteral("*.html")}, QDir::Files);
    // Numbered pages by number; the method pages, named by topic, after them.
    auto key = [](const QFileInfo& page) {
        bool numbered = false;
        int number = page.baseName().toInt(&numbered);
        return std::make_pair(numbered ? number : INT_MAX, page.baseName());
    };
    std::sort(pages.begin(), pages.end(), [&key](const QFileInfo& a, const QFileInfo& b) { return key(a) < key(b); });
    return pages;
}

RegisterForm registration(helpFormName, [](QWidget* parent) { return new HelpViewer(parent); });

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("青岚空调负荷计算 帮助"));
    // Opened from inside modal dialogs too, so it must accept input above them.
    setWindowModality(Qt::ApplicationModal);
    resize(900, 620);

    browser_ = new QTextBrowser;
    browser_->setOpenExternalLinks(true);
    back_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("后退(&B)"));
    forward_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("前进(&F)"));
    // The history is empty at first; from here on the browser's availability signals switch the
    // two buttons.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* contents = new QPushButton(QStringLiteral("目录(&C)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&X)"));
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { showContext(0); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    searchBox_ = new QLineEdit;
    searchBox_->setPlaceholderText(QStringLiteral("输入要查找的词，按回车"));
    searchBox_->setClearButtonEnabled(true);
    auto* find = new QPushButton(QStringLiteral("查找(&S)"));
    matches_ = new QListWidget;
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { search(searchBox_->text()); });
    connect(find, &QPushButton::clicked, this, [this] { search(searchBox_->text()); });
    // A click and the platform's activation may both come for one choice: the page enters the history once.
    auto open = [this](QListWidgetItem* item) {
        QString path = item->data(Qt::UserRole).toString();
        // The row that says nothing was found carries no path, so a click on it does nothing.
        if (path.isEmpty()) return;
        QUrl url = QUrl::fromLocalFile(path);
        if (browser_->source() != url) browser_->setSource(url);
    };
    connect(matches_, &QListWidget::itemClicked, this, open);
    connect(matches_, &QListWidget::itemActivated, this, open);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchBox_);
    searchRow->addWidget(find);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(QStringLiteral("查找帮助内容：")));
    sideLayout->addLayout(searchRow);
    sideLayout->addWidget(matches_);
    auto* splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter);
}

// Context 0 gives 0.html in the help folder; the file need not exist.
QString HelpViewer::pagePath(int context) { return QStringLiteral("%1/%2.html").arg(helpFolder()).arg(context); }

bool HelpViewer::showContext(int context) {
    QString path = pagePath(context);
    if (!QFileInfo::exists(path)) {
        // The message belongs to the parent, as the viewer itself may not be visible. The browser
        // keeps the page it had.
        GuiReporter report(parentWidget());
        report.error(QStringLiteral("找不到帮助文件 %1").arg(path).toStdString());
        return false;
    }
    // Set before show(), so that showEvent finds a source and does not load the contents page
    // first, which would put it in the history.
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return true;
}

void HelpViewer::showEvent(QShowEvent* event) {
    // Empty until a first page has been loaded; a later show keeps the page last read.
    if (browser_->source().isEmpty()) browser_->setSource(QUrl::fromLocalFile(pagePath(0)));
    QDialog::showEvent(event);
}

void HelpViewer::search(const QString& words) {
    matches_->clear();
    // Any blank separates words, the full-width one of Chinese input included.
    const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList wanted = words.split(blanks, Qt::SkipEmptyParts);
    // Blank input leaves the list empty, without a message.
    if (wanted.isEmpty()) return;
    for (const QFileInfo& page : helpPages()) {
        QFile file(page.filePath());
        if (!file.open(QIODevice::ReadOnly)) continue;
        // Parsing the HTML first keeps tags and attributes out of the match and yields the title
        // for the list. A word also matches inside a longer one, and the words may stand anywhere
        // on the page, in any order.
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        const QString text = document.toPlainText();
        auto found = [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); };
        if (!std::all_of(wanted.begin(), wanted.end(), found)) continue;
        // Created with the list as its parent, the item adds itself to it.
        auto* item = new QListWidgetItem(document.metaInformation(QTextDocument::DocumentTitle), matches_);
        item->setData(Qt::UserRole, page.filePath());
    }
    if (matches_->count() == 0)
        new QListWidgetItem(QStringLiteral("没有找到包含“%1”的页面").arg(words.trimmed()), matches_);
}

}  // namespace gui
