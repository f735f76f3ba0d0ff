/*
 * Puts envelope types from the shared library into the project's own library and takes them out
 * again. Each kind has a tab with a project list and a shared list, recorded as a Page in kinds_;
 * the handlers of that tab hold a pointer to its entry and pass it to take(), remove() or
 * openLibrary(). The first two change the project library inside whileLocked() and then relist the
 * project side, while openLibrary() relists the shared side. The lists hold names only, and the
 * selected name is the key for each action.
 */
#include "refdb/form_project_lib.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/project_lock_scope.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "refdb/library/project_library.h"

namespace gui {

namespace {

RegisterForm reg("Form_project_Lib", [](QWidget* p) { return new Form_project_Lib(p); });

using qinglan::LibraryKind;

// The shared library is found from the data directory and the project's from its prg path. Both
// are resolved per call, so no table of an earlier project is kept here.
qinglan::LibraryTable shared() { return qinglan::sharedLibrary(AppContext::instance().project.dataDir); }
qinglan::LibraryTable project() { return qinglan::projectLibrary(AppContext::instance().project.paths.prg); }

void fill(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    for (const auto& name : names) list->addItem(QString::fromStdString(name));
}

// Gives an empty name unless the current item is also selected; take() and remove() pass that on
// for the library functions to deal with.
std::string selected(const QListWidget* list) {
    auto* item = list->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// Keeps object names distinct across the tabs by appending the number of the kind: "List_lib" with
// a kind of value 2 becomes "List_lib_2". Renumbering LibraryKind therefore renames the controls.
QString controlName(const char* role, LibraryKind kind) {
    return QStringLiteral("%1_%2").arg(QLatin1String(role)).arg(static_cast<int>(kind));
}

}  // namespace

Form_project_Lib::Form_project_Lib(QWidget* parent)
    : QinglanDialog({QStringLiteral("设置工程围护结构数据库"),
                     QStringLiteral(" 设置本工程围护结构数据库，便于传热面数据的输入"), 0, 42},
                    parent) {
    setModal(true);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl"));
    pages_->addTab(addPage(LibraryKind::ExternalWall, "Form_Lib_Wall"), QStringLiteral("外墙"));
    pages_->addTab(addPage(LibraryKind::Window, "Form_Lib_Win"), QStringLiteral("外窗"));
    pages_->addTab(addPage(LibraryKind::InternalWall, "Form_Lib_Wall_in"), QStringLiteral("内墙"));
    pages_->addTab(addPage(LibraryKind::Roof, "Form_Lib_Proof"), QStringLiteral("屋面"));
    // Counts from 0 in the order the tabs were added above, so 3 opens the roof page. Reordering
    // the tabs changes which page comes first.
    pages_->setCurrentIndex(3);

    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(quit);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
}

// Builds one tab and wires it, but leaves adding it to pages_ to the caller. libraryForm must be
// the name under which the library dialog is registered, because both formExists() and
// formInstance() look it up.
QWidget* Form_project_Lib::addPage(LibraryKind kind, const char* libraryForm) {
    auto* page = new QWidget(pages_);
    QString noun = QString::fromStdString(qinglan::kindNoun(kind));
    auto* projectList = new QListWidget(page);
    projectList->setObjectName(controlName("List_project", kind));
    projectList->setMinimumWidth(240);
    auto* sharedList = new QListWidget(page);
    sharedList->setObjectName(controlName("List_lib", kind));
    sharedList->setMinimumWidth(240);
    auto* takeButton = new QPushButton(QStringLiteral("<"), page);
    takeButton->setObjectName(controlName("Button_take", kind));
    auto* removeButton = new QPushButton(QStringLiteral(">"), page);
    removeButton->setObjectName(controlName("Button_remove", kind));
    auto* addLibrary = new QPushButton(QStringLiteral("添加数据库"), page);
    addLibrary->setObjectName(controlName("Button_library", kind));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    for (auto* b : {takeButton, removeButton, addLibrary}) b->setAutoDefault(false);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(takeButton);
    middle->addWidget(removeButton);
    middle->addStretch();
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("本工程所需%1：").arg(noun), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("%1数据库：").arg(noun), page), 0, 2);
    grid->addWidget(projectList, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(sharedList, 1, 2);
    // arg() replaces each occurrence of %1, so the one noun fills all three places.
    grid->addWidget(new QLabel(QStringLiteral("从%1数据库中，选取本工程所需%1，\n加入本工程%1数据库。").arg(noun), page),
                    2, 0, 1, 2);
    grid->addWidget(addLibrary, 2, 2, Qt::AlignRight);

    // The two lists have the same type, so swapping them would compile and silently reverse the
    // directions of take() and remove().
    kinds_.push_back({kind, QString::fromLatin1(libraryForm), projectList, sharedList});
    // Taken after push_back() because the handlers need the address of the stored entry, which
    // outlives this call.
    const Page* entry = &kinds_.back();
    connect(takeButton, &QPushButton::clicked, this, [this, entry] { take(*entry); });
    connect(sharedList, &QListWidget::itemDoubleClicked, this, [this, entry] { take(*entry); });
    connect(removeButton, &QPushButton::clicked, this, [this, entry] { remove(*entry); });
    connect(projectList, &QListWidget::itemDoubleClicked, this, [this, entry] { remove(*entry); });
    connect(addLibrary, &QPushButton::clicked, this, [this, entry] { openLibrary(*entry); });
    // Without a registered dialog for the kind there is nothing to open, so the button stays
    // disabled.
    addLibrary->setEnabled(formExists(QString::fromLatin1(libraryForm)));
    return page;
}

void Form_project_Lib::reload() {
    for (const auto& page : kinds_) {
        listShared(page);
        listProject(page);
    }
}

void Form_project_Lib::listProject(const Page& page) { fill(page.project, qinglan::libraryNames(project(), page.kind)); }
void Form_project_Lib::listShared(const Page& page) { fill(page.shared, qinglan::libraryNames(shared(), page.kind)); }

// The selection is read inside the lambda, when whileLocked() runs it. Only a true result refills
// the project list, and the shared list needs no refresh because the project is the side that
// gains a type.
void Form_project_Lib::take(const Page& page) {
    GuiReporter report(this);
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report,
                    [&] { return qinglan::takeIntoProject(shared(), project(), page.kind, selected(page.shared), report); }))
        listProject(page);
}

// Only the project library is handed over, so the type remains available in the shared list and
// can be taken again.
void Form_project_Lib::remove(const Page& page) {
    GuiReporter report(this);
    if (whileLocked(qinglan::ProjectAccess::SaveShown, report,
                    [&] { return qinglan::removeFromProject(project(), page.kind, selected(page.project), report); }))
        listProject(page);
}

void Form_project_Lib::openLibrary(const Page& page) {
    // The cast gives null if the form is not a dialog, and exec() is then skipped. Otherwise it
    // blocks until the library dialog closes, so the listing below shows what was edited there.
    if (auto* library = qobject_cast<QDialog*>(formInstance(page.libraryForm))) library->exec();
    // The library dialog set its own status and the idle text when it closed.
    AppContext::instance().setStatus(info().status);
    listShared(page);
}

}  // namespace gui
