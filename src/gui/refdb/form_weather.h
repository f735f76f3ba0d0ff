// Form_weather: the climate table editor, one row per province and city.
#pragma once

#include <map>
#include <string>

#include <QLineEdit>
#include <QListWidget>

#include "app/qinglan_dialog.h"

class QFormLayout;
class QVBoxLayout;

namespace gui {

class Form_weather : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_weather(QWidget* parent = nullptr);

protected:
    void reload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onProvinceChosen(QListWidgetItem* item);
    void onAdd();
    void onEdit();
    void onSave();
    void onDelete();

private:
    // The dialog as it stands: three columns of the place's figures beside the lists.
    QVBoxLayout* buildPlaceColumn();
    QVBoxLayout* buildDryBulbColumn();
    QVBoxLayout* buildHumidityAndWindColumn();
    QVBoxLayout* buildLists();
    QLineEdit* addBox(QFormLayout* form, const QString& label, const char* field);
    std::string selectedCity() const;
    void listProvinces();
    void listCities();
    void showRowOfTypedCity();

    QLineEdit* Edit_province;
    QLineEdit* Edit_city;
    // The number boxes by bare field name, "Bw" for the box named Edit_Bw. The dialog owns the
    // widgets as their Qt parent; the map only points to them.
    std::map<std::string, QLineEdit*> boxes_;
    QListWidget* List_province;
    QListWidget* List_city;
};

}  // namespace gui
