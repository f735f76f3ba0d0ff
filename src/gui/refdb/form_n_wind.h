// Form_n_wind: the infiltration factors n of a city in its eight orientations.
#pragma once

#include <map>
#include <string>

#include <QLineEdit>
#include <QListWidget>

#include "app/qinglan_dialog.h"

namespace gui {

class Form_n_wind : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_n_wind(QWidget* parent = nullptr);

protected:
    void reload() override;

private slots:
    void onCityChosen(QListWidgetItem* item);
    void onSave();
    void onDelete();

private:
    std::string selectedCity() const;

    QLineEdit* Edit_city;
    std::map<std::string, QLineEdit*> boxes_;
    QListWidget* List_city;
};

}  // namespace gui
