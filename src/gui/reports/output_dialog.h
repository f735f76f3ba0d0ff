// What every output dialog shares: the range and order choices, the file
// name proposed from the output name base, browsing for a file, viewing a
// text file in the viewer or a spreadsheet in the desktop's application.
#pragma once

#include <optional>

#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "app/qinglan_dialog.h"
#include "reports/report_request.h"
#include "reports/report_written.h"
#include "widgets/chart_range_group.h"

namespace gui {

enum class OutputFile { Text, Sheet };

// Opens a written file with the desktop's program for it; without one the user is told, naming the file.
void openWithItsApplication(const QString& file, GuiReporter& reporter);

class OutputDialog : public QinglanDialog {
    Q_OBJECT
public:
    OutputDialog(const DialogInfo& info, OutputFile kind, const QString& suffix, QWidget* parent);

    // The choices as the core takes them.
    qinglan::ReportRequest request() const;

public slots:
    void browse();
    // Text: the file in the viewer; sheet: the file in the desktop's spreadsheet program.
    void view();
    // Text dialogs: the named file printed with the chosen font.
    void print();
    void chooseFont();

protected:
    // Proposes the file name from the output name base.
    void reload() override;

    // "输出范围" with its three choices and their boxes.
    QGroupBox* rangeBox() const { return range_; }
    // The two order radios.
    QWidget* orderBox() const { return order_; }
    // The file name label, box and browse button.
    QLayout* fileRow() const { return fileRow_; }
    // The named file if it exists; otherwise the message (`missing` for a name
    // of no file), and empty.
    QString existingFile(const char* missing = "所查看的结果文件不存在！");
    // After a text report is written: the file in the viewer, then panel 0 says again what was written.
    void showWritten();
    // Panel 0 says what an output wrote; false when it stopped.
    bool told(const qinglan::Written& written);
    // The dialog's own options above the range, order and file name, and its
    // buttons beside them, top to bottom.
    void arrange(const QList<QWidget*>& options, const QList<QPushButton*>& buttons);
    // A button of the dialog doing `action`.
    template <class Action>
    QPushButton* button(const QString& caption, const char* name, Action action) {
        auto* b = namedButton(caption, name, this);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    }

    GuiReporter reporter_;

private:
    OutputFile kind_;
    QString suffix_;
    ChartRangeGroup* range_;
    QWidget* order_;
    QLayout* fileRow_;
    QRadioButton* RadioButton_descending;
    QLineEdit* Edit_FileName;
    std::optional<QFont> printFont_;  // chosen since the dialog was shown
};

}  // namespace gui
