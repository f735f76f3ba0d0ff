// Form_Display: a text file in a scrollable fixed-pitch text area, printed
// line by line with the report's page breaks.
#pragma once

#include <optional>

#include <QFont>
#include <QPlainTextEdit>

#include "app/gui_reporter.h"
#include "app/qinglan_dialog.h"

namespace gui {

class Form_Display : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_Display(QWidget* parent = nullptr);

    // Shows the file in the text area; false (reported) when it cannot be read.
    bool load(const QString& file);
    QStringList lines() const;

public slots:
    void openFile();
    void print();
    void choosePrintFont();

protected:
    void reload() override { printFont_.reset(); }

private:
    GuiReporter reporter_;
    QPlainTextEdit* Memo;
    QStringList lines_;
    QString file_;  // the file shown
    std::optional<QFont> printFont_;  // chosen since the dialog was shown
};

}  // namespace gui
