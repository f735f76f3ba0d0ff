// Form_project_Lib: the project's own envelope library, one page per kind,
// types taken from the shared library and removed again.
#pragma once

#include <deque>

#include <QListWidget>
#include <QTabWidget>

#include "app/qinglan_dialog.h"
#include "refdb/library/envelope_library.h"

namespace gui {

class Form_project_Lib : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_project_Lib(QWidget* parent = nullptr);

protected:
    void reload() override;

private:
    struct Page {
        qinglan::LibraryKind kind;
        QString libraryForm;  // the shared library's dialog of the kind
        QListWidget* project;
        QListWidget* shared;
    };
    QWidget* addPage(qinglan::LibraryKind kind, const char* libraryForm);
    void listProject(const Page& page);
    void listShared(const Page& page);
    void take(const Page& page);
    void remove(const Page& page);
    void openLibrary(const Page& page);

    QTabWidget* pages_;
    std::deque<Page> kinds_;  // its entries never move, so the pages' handlers can hold them
};

}  // namespace gui
