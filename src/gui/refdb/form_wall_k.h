// Form_wall_K: the U-value calculator. Layers 1 to 8 are entered one at a
// time into the layer table; Compute gives the U-value (and the inertia
// indices and type class when every material is known); constructions are
// kept by name in the construction library.
#pragma once

#include <optional>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "app/qinglan_dialog.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;

namespace gui {

class Form_wall_K : public QinglanDialog {
    Q_OBJECT
public:
    explicit Form_wall_K(QWidget* parent = nullptr);

protected:
    void reload() override;

private slots:
    void onStep(int step);
    void onAirGapToggled(bool airGap);
    void onSaveLayer();
    void onCompute();
    void onAdd();
    void onEdit();
    void onSaveConstruction();
    void onDelete();
    void onPickMaterial();
    void onConductivityEdited(const QString& text);

private:
    enum class Mode { Browse, Adding, Editing };

    // The dialog as it stands: the calculation on the left, the library on the right.
    QGroupBox* buildCalculation();
    QHBoxLayout* buildNameAndCoefficients(QWidget* calculation);
    QGroupBox* buildLayers(QWidget* calculation);
    QGridLayout* buildLayerBoxes(QWidget* layers);
    QHBoxLayout* buildLayerSteps(QWidget* layers);
    QTableWidget* buildLayerTable(QWidget* layers);
    QHBoxLayout* buildResult(QWidget* calculation);
    QGridLayout* buildInertia(QWidget* calculation);
    QGroupBox* buildConstructionList();
    QHBoxLayout* buildQuitAndHelp();

    void setMode(Mode mode);
    void setAirGap(bool airGap);
    void showLayer();
    void showLayerTable();
    void listConstructions();
    // A changed layer or coefficient: the result shown no longer holds.
    void forgetResult();
    void setMaterial(const std::string& material);
    std::string selectedName() const;

    QLineEdit* Edit_Name;
    QLineEdit* Edit_A1;
    QLineEdit* Edit_A2;
    QLabel* Label_layer;
    QLineEdit* Edit_K;
    QLabel* Label_material;
    QLineEdit* Edit_Hou;
    QLineEdit* Edit_K_X;
    QCheckBox* CheckBox_air;
    QLineEdit* Edit_R_a;
    QList<QWidget*> solidControls_;  // the conductivity, thickness and correction boxes with their labels and buttons
    QTableWidget* Grid_layer;
    QLineEdit* Edit_U;
    QLineEdit* Edit_D;
    QLineEdit* Edit_nu;
    QLineEdit* Edit_xi;
    QLineEdit* Edit_class;
    QLabel* Label_inertia;
    QPushButton* Button_SaveLib;
    QListWidget* List_wall;

    int layer_ = 1;
    Mode mode_ = Mode::Browse;
    std::string editedName_;  // the construction Edit loaded
    std::string material_;    // of the conductivity box, when the picker put it there
};

}  // namespace gui
