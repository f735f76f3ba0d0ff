// The help viewer: our own help pages, one per context number, read from the
// data directory's help folder.
#pragma once

#include <QDialog>
#include <QString>
#include <QTextBrowser>

namespace gui {

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // The page of a context number (0 = contents, 1 = main window).
    static QString pagePath(int context);

    // Shows the page of this context above whatever window is active; a
    // missing page is reported naming its file, and the viewer stays closed.
    bool showContext(int context);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace gui
