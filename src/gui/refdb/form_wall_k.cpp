/*
 * Builds the calculator dialog and hands its typed texts to the qinglan functions, which compute
 * and store. The layers file is the working table in between: saving a layer writes it, while the
 * layer view, the table and the computation read it back, so layer numbers that are only typed do
 * not count yet. Adding clears that file, and editing or saving a construction passes it on
 * together with the library file. The mode decides whether the name, the coefficients and the
 * library save are open. A changed layer or coefficient empties the result boxes, so a U-value is
 * not left beside other inputs.
 */
#include "refdb/form_wall_k.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/button_row.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "app/qt_glue.h"
#include "base/numbers.h"
#include "params/number_box.h"
#include "refdb/constructions/construction_library.h"
#include "refdb/constructions/wall_compute.h"
#include "refdb/form_material_look.h"
#include "refdb/layer_picture.h"
#include "refdb/thermal/type_class.h"
#include "store/catalogue.h"

namespace gui {

namespace {

// The factory is tied to a name, the same kind of name by which onPickMaterial asks formInstance
// for its picker. The string must therefore stay in step with callers that open the form by name.
RegisterForm reg("Form_wall_K", [](QWidget* p) { return new Form_wall_K(p); });

// Kept as text because it goes straight into Edit_K_X, both when the box is built and when onAdd
// resets it. The other layer boxes start empty.
const char* const initialCorrection = "1.0";

// The path is asked of the current project at each call and not kept in the dialog.
std::filesystem::path dataFile(const char* name) { return AppContext::instance().project.data(name); }
// Loading or saving a whole construction needs both files: the library entry and its layers.
// Deleting and listing use the constructions file alone.
qinglan::ConstructionFiles constructionFiles() {
    return {dataFile(qinglan::files::constructions), dataFile(qinglan::files::layers)};
}

// Read-only and not disabled, so the user can still select and copy the value while code fills it
// with setText.
QLineEdit* resultBox(const char* name, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setReadOnly(true);
    return b;
}

// One table column: the key its value is read by, its heading, and how the value is formatted.
struct GridColumn {
    const char* field;
    const char* caption;
    int decimals;  // -1: text
};
// The order here is the order on screen. Column 0 is centred and the last column takes the spare
// width in showLayerTable, so a column added at either end changes the look. With 0 decimals a Hou
// of 240 shows as "240", while N and Material are shown as stored.
const GridColumn gridColumns[] = {{"N", "层号", -1},  {"K", " λ", 2},     {"Hou", " δ", 0},
                                  {"K_X", " α", 1}, {"R_a", " Ra", 2}, {"Material", "材料", -1}};

// A 查询 button; with a help context it opens that page of the help.
QPushButton* lookUpButton(const char* name, QWidget* parent, int context) {
    auto* b = namedButton(QStringLiteral("查询"), name, parent, false);
    b->setFixedWidth(60);
    // Context 0 means no help page: the button is returned unconnected and the caller gives it its
    // own action, as buildLayerBoxes does with Button_K_Look.
    if (context) QObject::connect(b, &QPushButton::clicked, b, [context] { AppContext::instance().showHelp(context); });
    return b;
}

}  // namespace

// The builders create the widgets that the member pointers refer to, so both halves must be built
// before setAirGap and setMode touch them.
Form_wall_K::Form_wall_K(QWidget* parent)
    : QinglanDialog({QStringLiteral("围护结构传热系数计算"), QStringLiteral(" 计算围护结构的传热系数"), 35, 56}, parent) {
    setModal(true);
    auto* right = new QVBoxLayout;
    auto* calculation = buildCalculation();
    right->addWidget(buildConstructionList());
    right->addLayout(buildQuitAndHelp());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(calculation, 3);
    layout->addLayout(right, 1);
    // The new check box is already unchecked, so this emits no signal. It is called for the
    // enabled states: the air resistance box off, the solid layer's controls on.
    setAirGap(false);
    setMode(Mode::Browse);
}

// Stacks the parts in working order: name and coefficients, layers, U-value, inertia. Each builder
// sets the member pointers of its own part and takes this group as parent, so Qt deletes the
// widgets with the dialog.
QGroupBox* Form_wall_K::buildCalculation() {
    auto* calculation = new QGroupBox(QStringLiteral("传热系数计算"), this);
    auto* layout = new QVBoxLayout(calculation);
    layout->addLayout(buildNameAndCoefficients(calculation));
    layout->addWidget(buildLayers(calculation));
    layout->addLayout(buildResult(calculation));
    layout->addLayout(buildInertia(calculation));
    return calculation;
}

// The construction's name and its two surface coefficients, beside the layer picture.
QHBoxLayout* Form_wall_K::buildNameAndCoefficients(QWidget* calculation) {
    Edit_Name = new QLineEdit(calculation);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    Edit_A1 = numberBox("Edit_A1", calculation);
    Edit_A2 = numberBox("Edit_A2", calculation);
    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("围护结构名称："), calculation), 0, 0);
    header->addWidget(Edit_Name, 0, 1, 1, 2);
    header->addWidget(new QLabel(QStringLiteral("外表面放热系数："), calculation), 1, 0);
    header->addWidget(Edit_A1, 1, 1);
    header->addWidget(lookUpButton("Button_A1_Look", calculation, 60), 1, 2);
    header->addWidget(new QLabel(QStringLiteral("内表面放热系数："), calculation), 2, 0);
    header->addWidget(Edit_A2, 2, 1);
    header->addWidget(lookUpButton("Button_A2_Look", calculation, 59), 2, 2);
    header->setColumnMinimumWidth(1, 120);
    auto* top = new QHBoxLayout;
    top->addLayout(header);
    top->addWidget(new LayerPicture(calculation));
    // textEdited fires for typing only, not for setText, so loading a construction's coefficients
    // does not count as a change by the user. Edit_Name is left out because the name does not
    // enter the computation.
    for (auto* box : {Edit_A1, Edit_A2}) connect(box, &QLineEdit::textEdited, this, &Form_wall_K::forgetResult);
    return top;
}

// One layer's boxes, the steps between layers, and the table of the layers saved.
QGroupBox* Form_wall_K::buildLayers(QWidget* calculation) {
    auto* layers = new QGroupBox(calculation);
    auto* layout = new QVBoxLayout(layers);
    layout->addLayout(buildLayerBoxes(layers));
    layout->addLayout(buildLayerSteps(layers));
    layout->addWidget(buildLayerTable(layers));
    return layers;
}

// Creates the boxes for the one layer on show. They are reused for each layer, with Label_layer
// telling which one it is.
QGridLayout* Form_wall_K::buildLayerBoxes(QWidget* layers) {
    Label_layer = new QLabel(layers);
    Label_layer->setObjectName(QStringLiteral("Label_layer"));
    Edit_K = numberBox("Edit_K", layers);
    Label_material = new QLabel(layers);
    Label_material->setObjectName(QStringLiteral("Label_material"));
    Edit_Hou = numberBox("Edit_Hou", layers);
    Edit_K_X = numberBox("Edit_K_X", layers);
    Edit_K_X->setText(QString::fromLatin1(initialCorrection));
    CheckBox_air = new QCheckBox(QStringLiteral("空气间层热阻："), layers);
    CheckBox_air->setObjectName(QStringLiteral("CheckBox_air"));
    Edit_R_a = numberBox("Edit_R_a", layers);
    auto* pick = lookUpButton("Button_K_Look", layers, 0);
    auto* kLabel = new QLabel(QStringLiteral("导热系数:"), layers);
    auto* houLabel = new QLabel(QStringLiteral("厚度(mm):"), layers);
    auto* kxLabel = new QLabel(QStringLiteral("导热系数修正系数："), layers);
    auto* kxLook = lookUpButton("Button_KX_Look", layers, 64);
    // The controls that make sense for a solid layer only, labels and buttons included, which
    // setAirGap switches as one group. A new control for solid layers must be added here, or it
    // stays enabled for an air gap. Edit_R_a is not in the list because it takes the opposite
    // state.
    solidControls_ = {kLabel, Edit_K, pick, houLabel, Edit_Hou, kxLabel, Edit_K_X, kxLook};
    auto* boxes = new QGridLayout;
    boxes->addWidget(Label_layer, 0, 0, 1, 4);
    boxes->addWidget(kLabel, 1, 0);
    boxes->addWidget(Edit_K, 1, 1);
    boxes->addWidget(pick, 1, 2);
    boxes->addWidget(Label_material, 1, 3);
    boxes->addWidget(houLabel, 2, 0);
    boxes->addWidget(Edit_Hou, 2, 1);
    boxes->addWidget(kxLabel, 3, 0);
    boxes->addWidget(Edit_K_X, 3, 1);
    boxes->addWidget(kxLook, 3, 2);
    boxes->addWidget(CheckBox_air, 4, 0);
    boxes->addWidget(Edit_R_a, 4, 1);
    boxes->addWidget(lookUpButton("Button_Ra_Look", layers, 61), 4, 2);
    boxes->setColumnStretch(3, 1);
    connect(CheckBox_air, &QCheckBox::toggled, this, &Form_wall_K::onAirGapToggled);
    connect(pick, &QPushButton::clicked, this, &Form_wall_K::onPickMaterial);
    // The conductivity box has its own slot because typing there must also drop the material name.
    // The boxes below only make the result stale.
    connect(Edit_K, &QLineEdit::textEdited, this, &Form_wall_K::onConductivityEdited);
    for (auto* box : {Edit_Hou, Edit_K_X, Edit_R_a})
        connect(box, &QLineEdit::textEdited, this, &Form_wall_K::forgetResult);
    return boxes;
}

QHBoxLayout* Form_wall_K::buildLayerSteps(QWidget* layers) {
    auto* previous = namedButton(QStringLiteral("←"), "Button_Prev", layers, false);
    auto* next = namedButton(QStringLiteral("→"), "Button_Next", layers, false);
    auto* saveLayer = namedButton(QStringLiteral("保存层结构(&S)"), "Button_SaveLayer", layers, false);
    auto* row = new QHBoxLayout;
    for (auto* b : {previous, next, saveLayer}) row->addWidget(b);
    row->addStretch();
    // Both arrows share one slot and differ only in the sign of the step.
    connect(previous, &QPushButton::clicked, this, [this] { onStep(-1); });
    connect(next, &QPushButton::clicked, this, [this] { onStep(1); });
    connect(saveLayer, &QPushButton::clicked, this, &Form_wall_K::onSaveLayer);
    return row;
}

// The table is for display only, with neither editing nor selection: layers are changed through
// the boxes above and shown here once saved.
QTableWidget* Form_wall_K::buildLayerTable(QWidget* layers) {
    Grid_layer = new QTableWidget(0, static_cast<int>(std::size(gridColumns)), layers);
    Grid_layer->setObjectName(QStringLiteral("Grid_layer"));
    QStringList captions;
    for (const auto& c : gridColumns) captions << QString::fromUtf8(c.caption);
    Grid_layer->setHorizontalHeaderLabels(captions);
    Grid_layer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_layer->setSelectionMode(QAbstractItemView::NoSelection);
    Grid_layer->verticalHeader()->hide();
    Grid_layer->horizontalHeader()->setStretchLastSection(true);
    Grid_layer->horizontalHeader()->setDefaultSectionSize(56);
    Grid_layer->setMinimumHeight(150);
    return Grid_layer;
}

// The U-value with the buttons that compute and keep it.
QHBoxLayout* Form_wall_K::buildResult(QWidget* calculation) {
    Edit_U = resultBox("Edit_U", calculation);
    auto* compute = namedButton(QStringLiteral("计算(&C)"), "Button_Compute", calculation, false);
    // Kept as a member, unlike the compute button, because setMode enables and disables it.
    Button_SaveLib = namedButton(QStringLiteral("保存入库(&K)"), "Button_SaveLib", calculation, false);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("传热系数(w/(m<sup>2</sup> .K))："), calculation));
    row->addWidget(Edit_U);
    row->addWidget(compute);
    row->addWidget(Button_SaveLib);
    connect(compute, &QPushButton::clicked, this, &Form_wall_K::onCompute);
    connect(Button_SaveLib, &QPushButton::clicked, this, &Form_wall_K::onSaveConstruction);
    return row;
}

// Four read-only boxes and a wrapped label below them. The label carries either the reason why the
// indices are missing or a hint on using the type class.
QGridLayout* Form_wall_K::buildInertia(QWidget* calculation) {
    Edit_D = resultBox("Edit_D", calculation);
    Edit_nu = resultBox("Edit_nu", calculation);
    Edit_xi = resultBox("Edit_xi", calculation);
    Edit_class = resultBox("Edit_class", calculation);
    Label_inertia = new QLabel(calculation);
    Label_inertia->setObjectName(QStringLiteral("Label_inertia"));
    Label_inertia->setWordWrap(true);
    auto* inertia = new QGridLayout;
    inertia->addWidget(new QLabel(QStringLiteral("热惰性指标 D："), calculation), 0, 0);
    inertia->addWidget(Edit_D, 0, 1);
    inertia->addWidget(new QLabel(QStringLiteral("衰减倍数 ν："), calculation), 0, 2);
    inertia->addWidget(Edit_nu, 0, 3);
    inertia->addWidget(new QLabel(QStringLiteral("延迟时间 ξ(h)："), calculation), 1, 0);
    inertia->addWidget(Edit_xi, 1, 1);
    inertia->addWidget(new QLabel(QStringLiteral("冷负荷计算类型："), calculation), 1, 2);
    inertia->addWidget(Edit_class, 1, 3);
    inertia->addWidget(Label_inertia, 2, 0, 1, 4);
    return inertia;
}

// The constructions kept in the library, with the buttons that add, edit and delete them.
QGroupBox* Form_wall_K::buildConstructionList() {
    auto* types = new QGroupBox(QStringLiteral("围护结构类型"), this);
    List_wall = new QListWidget(types);
    List_wall->setObjectName(QStringLiteral("List_wall"));
    auto* add = namedButton(QStringLiteral("添加(&A)"), "Button_Add", types, false);
    auto* edit = namedButton(QStringLiteral("编辑(&E)"), "Button_Edit", types, false);
    auto* remove = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", types, false);
    auto* layout = new QVBoxLayout(types);
    layout->addWidget(List_wall);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {add, edit, remove}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &Form_wall_K::onAdd);
    connect(edit, &QPushButton::clicked, this, &Form_wall_K::onEdit);
    // A double click does the same as the edit button. The slot drops the signal's item and reads
    // the selection itself.
    connect(List_wall, &QListWidget::itemDoubleClicked, this, &Form_wall_K::onEdit);
    connect(remove, &QPushButton::clicked, this, &Form_wall_K::onDelete);
    return types;
}

QHBoxLayout* Form_wall_K::buildQuitAndHelp() {
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
    return rightAlignedRow({quit, help});
}

// Starts from an empty calculation. The layers file is cleared before the layer and the table are
// shown, since both are read from it, and layer_ is reset first because showLayer uses it.
void Form_wall_K::reload() {
    layer_ = qinglan::firstLayer;
    qinglan::clearLayers(dataFile(qinglan::files::layers));
    setMode(Mode::Browse);
    forgetResult();
    showLayer();
    showLayerTable();
    listConstructions();
}

void Form_wall_K::setMode(Mode mode) {
    mode_ = mode;
    // The name is meaningful only while editing. Dropping it on the way to another mode keeps an
    // old name from lingering after a save, a delete or a switch to adding.
    if (mode != Mode::Editing) editedName_.clear();
    const bool open = mode != Mode::Browse;
    // The casts give the braced list a single element type, which the range-for needs for mixed
    // widget classes.
    for (QWidget* w : {static_cast<QWidget*>(Edit_Name), static_cast<QWidget*>(Edit_A1),
                       static_cast<QWidget*>(Edit_A2), static_cast<QWidget*>(Button_SaveLib)})
        w->setEnabled(open);
}

void Form_wall_K::setAirGap(bool airGap) {
    // A changed state emits toggled, which comes back here through onAirGapToggled. That second
    // call finds the box already set and emits nothing, so the loop ends after one round.
    CheckBox_air->setChecked(airGap);
    Edit_R_a->setEnabled(airGap);
    for (QWidget* w : solidControls_) w->setEnabled(!airGap);
}

// Keeps the name for the next saveLayer and shows it beside the conductivity. An empty name blanks
// the label completely, so no bare "材料：" is left.
void Form_wall_K::setMaterial(const std::string& material) {
    material_ = material;
    Label_material->setText(material.empty() ? QString() : QStringLiteral("材料：%1").arg(QString::fromStdString(material)));
}

void Form_wall_K::showLayer() {
    Label_layer->setText(QStringLiteral("第 <span style=\"color:#00008b\"><b>%1</b></span> 层结构参数：").arg(layer_));
    auto shown = qinglan::showLayer(dataFile(qinglan::files::layers), layer_);
    // With nothing to show for this layer, only the number in the label has changed. The boxes
    // keep the texts they had, which can serve as a start for the new layer.
    if (!shown) return;
    setAirGap(shown->airGap);
    // An air gap has no material, so the name is dropped and only the resistance is filled in. The
    // solid layer's boxes keep their texts but are disabled.
    if (shown->airGap) {
        setMaterial({});
        Edit_R_a->setText(QString::fromStdString(shown->R_a));
        return;
    }
    // setText does not emit textEdited, so filling the conductivity does not run
    // onConductivityEdited, and the material set below stays.
    Edit_K->setText(QString::fromStdString(shown->K));
    Edit_Hou->setText(QString::fromStdString(shown->Hou));
    Edit_K_X->setText(QString::fromStdString(shown->K_X));
    setMaterial(shown->Material);
}

void Form_wall_K::showLayerTable() {
    const auto rows = qinglan::layerRows(dataFile(qinglan::files::layers));
    Grid_layer->clearContents();
    Grid_layer->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(std::size(gridColumns)); ++c) {
            const auto& column = gridColumns[c];
            // An empty field is shown as stored and not put through the number format, so a blank
            // stays a blank. For example, R_a has 2 decimals, but a row without it shows an empty
            // cell.
            const std::string shown = column.decimals < 0 || row.isEmpty(column.field)
                                          ? row.text(column.field)
                                          : qinglan::formatFixed(row.real(column.field), column.decimals);
            auto* item = new QTableWidgetItem(QString::fromStdString(shown));
            // Layer numbers are centred and figures go to the right. The next line then moves text
            // columns after the first to the left, which here means Material.
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (column.decimals < 0 && c > 0) item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            Grid_layer->setItem(r, c, item);
        }
    }
    Grid_layer->resizeColumnsToContents();
    // Set after fitting the columns to their contents, so the last one fills the rest of the
    // width.
    Grid_layer->horizontalHeader()->setSectionResizeMode(Grid_layer->columnCount() - 1, QHeaderView::Stretch);
}

// Rebuilding the list drops the selection, so selectedName is empty until the user picks a
// construction again.
void Form_wall_K::listConstructions() {
    List_wall->clear();
    for (const auto& name : qinglan::constructionNames(dataFile(qinglan::files::constructions)))
        List_wall->addItem(QString::fromStdString(name));
}

void Form_wall_K::forgetResult() {
    for (auto* box : {Edit_U, Edit_D, Edit_nu, Edit_xi, Edit_class}) box->clear();
    Label_inertia->clear();
}

// Qt can keep a current item that is not selected, so both are checked. An empty string means no
// choice, and onEdit and onDelete pass it on for the library call to judge.
std::string Form_wall_K::selectedName() const {
    auto* item = List_wall->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

// The step is -1 or 1, and the limits are left to stepLayer. Nothing is saved on the way, so
// unsaved texts are overwritten when the new layer has saved values.
void Form_wall_K::onStep(int step) {
    layer_ = qinglan::stepLayer(layer_, step);
    showLayer();
}

void Form_wall_K::onAirGapToggled(bool airGap) {
    setAirGap(airGap);
    forgetResult();
}

void Form_wall_K::onConductivityEdited(const QString&) {
    // A conductivity typed by hand no longer belongs to the picked material. If the name stayed,
    // the next saved layer would pair that material with a different number.
    setMaterial({});
    forgetResult();
}

void Form_wall_K::onPickMaterial() {
    auto* picker = qobject_cast<Form_material_Look*>(formInstance(QStringLiteral("Form_material_Look")));
    if (!picker) return;
    // exec blocks until the picker closes, so the choice is read only afterwards. No choice leaves
    // the boxes, the material and the result as they were.
    picker->exec();
    AppContext::instance().setStatus(info().status);  // back in the calculator
    if (!picker->picked()) return;
    Edit_K->setText(QString::fromStdString(picker->picked()->conductivity));
    // The name is set together with its conductivity so that the next saveLayer stores a matching
    // pair. Thickness and correction stay as typed.
    setMaterial(picker->picked()->name);
    forgetResult();
}

void Form_wall_K::onSaveLayer() {
    GuiReporter report(this);
    const qinglan::LayerTexts typed{text(Edit_K), text(Edit_Hou), text(Edit_K_X), CheckBox_air->isChecked(),
                                    text(Edit_R_a), material_};
    // The surface coefficients go along although they belong to the whole construction, not to a
    // layer. A refused save returns before the table and the result are touched.
    if (!qinglan::saveLayer(dataFile(qinglan::files::layers), layer_, {text(Edit_A1), text(Edit_A2)}, typed, report))
        return;
    forgetResult();
    showLayerTable();
}

void Form_wall_K::onCompute() {
    GuiReporter report(this);
    // Cleared before computing, so a refused computation leaves no earlier U-value on show.
    forgetResult();
    // The layers come from the file but the coefficients from their boxes. An edited layer must
    // therefore be saved first, while an edited coefficient counts at once.
    auto result = qinglan::computeWall(qinglan::layerRows(dataFile(qinglan::files::layers)),
                                       dataFile(qinglan::files::materials), {text(Edit_A1), text(Edit_A2)}, report);
    if (!result) return;
    Edit_U->setText(QString::fromStdString(qinglan::uValueText(result->U)));
    // The U-value can exist without the inertia indices. It then stays on show, the four boxes
    // remain empty and the label gives the reason.
    if (!result->inertia) {
        Label_inertia->setText(QStringLiteral("热惰性指标未知：%1").arg(QString::fromStdString(result->noInertiaReason)));
        return;
    }
    Edit_D->setText(QString::fromStdString(qinglan::formatFixed(result->inertia->D, 2)));
    Edit_nu->setText(QString::fromStdString(qinglan::formatFixed(result->inertia->nu, 1)));
    Edit_xi->setText(QString::fromStdString(qinglan::formatFixed(result->inertia->xi, 1)));
    // typeClass counts from 1 and the name array from 0, so class 1 reads entry 0. The length is
    // passed explicitly, so the name need not end in a null character.
    Edit_class->setText(QString::fromUtf8(qinglan::typeClassNames[result->inertia->typeClass - 1].data(),
                                          static_cast<int>(qinglan::typeClassNames[result->inertia->typeClass - 1].size())));
    Label_inertia->setText(QStringLiteral("外墙、屋面库中按此类型填写“类型”"));
}

void Form_wall_K::onAdd() {
    for (auto* box : {Edit_Name, Edit_A1, Edit_A2, Edit_K, Edit_Hou, Edit_R_a}) box->clear();
    Edit_K_X->setText(QString::fromLatin1(initialCorrection));
    setMaterial({});
    forgetResult();
    qinglan::clearLayers(dataFile(qinglan::files::layers));
    showLayerTable();
    // Must come before setFocus, because a disabled box cannot take the focus. It also drops the
    // edited name, so the next save is passed on as a new construction.
    setMode(Mode::Adding);
    Edit_Name->setFocus();
}

void Form_wall_K::onEdit() {
    GuiReporter report(this);
    const std::string name = selectedName();
    auto loaded = qinglan::editConstruction(constructionFiles(), name, report);
    // A refused load leaves the mode, the boxes and the earlier edited name untouched.
    if (!loaded) return;
    setMode(Mode::Editing);
    // The name as chosen in the list, kept apart from Edit_Name because the user may retype that
    // box before saving.
    editedName_ = name;
    forgetResult();
    Edit_Name->setText(QString::fromStdString(loaded->name));
    Edit_A1->setText(QString::fromStdString(loaded->outer));
    Edit_A2->setText(QString::fromStdString(loaded->inner));
    Edit_U->setText(QString::fromStdString(loaded->result));
    // Set before showLayer, which reads the layer number from this member.
    layer_ = qinglan::firstLayer;
    showLayer();
    showLayerTable();
}

void Form_wall_K::onSaveConstruction() {
    GuiReporter report(this);
    const qinglan::ConstructionTexts typed{text(Edit_Name), text(Edit_A1), text(Edit_A2), text(Edit_U)};
    // Tells the library which entry is being edited, even if the name box now says something else.
    // When adding, there is none.
    const auto edited = mode_ == Mode::Editing ? std::optional<std::string>(editedName_) : std::nullopt;
    // On a refusal the mode stays as it was, so the user can correct the texts and save again.
    if (!qinglan::saveConstruction(constructionFiles(), typed, edited, report)) return;
    listConstructions();
    setMode(Mode::Browse);
}

void Form_wall_K::onDelete() {
    GuiReporter report(this);
    // While editing, the target is the construction that was loaded, whatever is selected in the
    // list. Otherwise it is the selected one.
    const std::string name = mode_ == Mode::Editing ? editedName_ : selectedName();
    const bool deleted = qinglan::deleteConstruction(dataFile(qinglan::files::constructions), name, report).ok();
    listConstructions();
    // The construction being edited is gone, so editing ends and its name is dropped. A refused
    // delete leaves editing open.
    if (deleted && mode_ == Mode::Editing) setMode(Mode::Browse);
}

}  // namespace gui
