// The four envelope library dialogs share one pattern: the list of the names
// of their kind, browse and edit states, and the boxes of a row. While a row
// is edited the list is disabled and Save changes the row Edit loaded.
#pragma once

#include <cstdint>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/qinglan_dialog.h"
#include "refdb/library/envelope_library.h"

class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace gui {

struct LibraryDialogInfo {
    DialogInfo dialog;
    qinglan::LibraryKind kind;
};

class LibraryDialog : public QinglanDialog {
    Q_OBJECT
public:
    explicit LibraryDialog(const LibraryDialogInfo& info, QWidget* parent = nullptr);

protected:
    void reload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onAdd();
    void onEdit();
    void onDelete();
    void onSave();
    void onCancel();
    void onLookup();

private:
    bool isWindow() const { return kind_ == qinglan::LibraryKind::Window; }
    // The dialog as it stands: the list beside the boxes of a row.
    QGroupBox* buildBrowse(const QString& caption);
    QVBoxLayout* buildParameters();
    void addWindowBoxes(QFormLayout* form);
    void addWallBoxes(QFormLayout* form);
    QHBoxLayout* buildQuitAndHelp();
    QLineEdit* addBox(QFormLayout* form, const QString& label, const char* name, bool number);
    void listNames();
    void setEditing(bool editing);
    void showEntry(const qinglan::LibraryEntryTexts& texts);
    qinglan::LibraryEntryTexts typed() const;
    qinglan::LibraryTable table() const;

    qinglan::LibraryKind kind_;
    QGroupBox* browse_;
    QGroupBox* parameters_;
    QListWidget* List_Lib;
    QLineEdit* Edit_Name;
    QLineEdit* Edit_K;
    QLineEdit* Edit_Width = nullptr;
    QLineEdit* Edit_Height = nullptr;
    QLineEdit* Edit_Area = nullptr;
    QLineEdit* Edit_Length = nullptr;
    QLineEdit* Edit_Hou_glass = nullptr;
    QComboBox* ComboBox_Type;
    QPushButton* Button_Lookup;
    int64_t editedRowid_ = 0;  // 0 while adding
};

}  // namespace gui
