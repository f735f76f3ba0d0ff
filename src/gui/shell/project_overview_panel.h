// The main window's central area: where the open project stands and what to
// do next, each missing input a link that opens the dialog that enters it.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace gui {

class ProjectOverviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProjectOverviewPanel(QWidget* parent = nullptr);

    // Read afresh from the project's files.
    void refresh();
    QLabel* text() const { return text_; }

signals:
    // A link or button asks for a dialog by its form name.
    void formRequested(const QString& form);

private:
    QLabel* text_;
    QWidget* calculations_;
};

}  // namespace gui
