// Form_defValue: the input defaults of a project, kept in its def.dat; the
// U-value and window lists come from the project's envelope library.
#pragma once

#include <map>
#include <string>

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "app/qinglan_dialog.h"
#include "params/default_values.h"

class QFormLayout;
class QGroupBox;

namespace gui {

class Form_defValue : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_defValue(QWidget* parent = nullptr);

protected:
    void reload() override;

private slots:
    void onWindowSpecChanged(const QString& name);
    void onOk();

private:
    QLineEdit* addNumber(QFormLayout* form, const QString& label, const char* field, const QString& initial);
    QComboBox* addList(QFormLayout* form, const QString& label, const char* field, const QString& initial,
                       bool freeText);
    QGroupBox* addShadeGroup(const QString& title, const char* field,
                             const std::vector<qinglan::ShadeOption>& options, int initial);
    void fillLibraryLists();
    void showTexts(const qinglan::DefaultTexts& texts);
    void fillTypeFromK(const char* kField, const char* typeField);
    qinglan::DefaultTexts typed() const;

    std::map<std::string, QLineEdit*> numbers_;
    std::map<std::string, QComboBox*> lists_;
    std::map<std::string, QButtonGroup*> shades_;  // button ids index the options
};

}  // namespace gui
