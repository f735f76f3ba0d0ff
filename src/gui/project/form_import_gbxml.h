// Form_import_gbxml: a new project from a gbXML building model, with the
// north angle and the place that may replace what the file says, and the
// summary of what was imported.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_import_gbxml : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_import_gbxml(QWidget* parent);

    // The project file of the last import that succeeded; empty when none.
    QString imported() const { return imported_; }

private slots:
    void browseModel();
    void browseProject();
    void runImport();

private:
    void reload() override;

    QLineEdit* model_;
    QLineEdit* project_;
    QLineEdit* north_;
    QLineEdit* place_;
    QPlainTextEdit* summary_;
    QString imported_;
};

}  // namespace gui
