// The help viewer: our own help pages, one per context number, read from the
// data directory's help folder, with back and forward, the contents page and a
// search over the text of every page.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>

namespace gui {

// The viewer's name in the form registry: one viewer serves every dialog.
inline const QString helpFormName = QStringLiteral("Form_Help");

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // The page of a context number (0 = contents, 1 = main window).
    static QString pagePath(int context);

    // Shows the page of this context above whatever window is active; a
    // missing page is reported naming its file, and the viewer stays closed.
    bool showContext(int context);

    // Lists the pages whose text holds every word of `words` (blank-separated,
    // case ignored), by title; a click on one shows it.
    void search(const QString& words);

    QTextBrowser* browser() const { return browser_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QLineEdit* searchBox() const { return searchBox_; }
    QListWidget* matches() const { return matches_; }

protected:
    // Opened without a page, as by a screenshot of the form, it shows the contents.
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    QLineEdit* searchBox_;
    QListWidget* matches_;
};

}  // namespace gui
