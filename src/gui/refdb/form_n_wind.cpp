/*
 * Edits the infiltration factors of one city, stored under the city's name. The cities come from
 * the climate table and the factors from the infiltration table; a click on a city copies its name
 * and factors into the boxes, from which onSave() takes them again. boxes_ maps each factor field
 * to its box and is filled once in the constructor, so loading, saving and clearing run over the
 * same set of fields.
 */
#include "refdb/form_n_wind.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_context.h"
#include "app/form_registry.h"
#include "app/gui_reporter.h"
#include "app/named_button.h"
#include "params/number_box.h"
#include "refdb/infiltration/infiltration_factors.h"
#include "store/catalogue.h"

namespace gui {

namespace {

RegisterForm reg("Form_n_wind", [](QWidget* p) { return new Form_n_wind(p); });

const qinglan::ProjectContext& project() { return AppContext::instance().project; }
// Both tables are looked up at each call, so they follow the project context as it is at that
// moment.
qinglan::InfiltrationFiles tables() {
    return {project().data(qinglan::files::climate), project().data(qinglan::files::infiltration)};
}

}  // namespace

Form_n_wind::Form_n_wind(QWidget* parent)
    : QinglanDialog({QStringLiteral("冷风渗透朝向修正系数"), QStringLiteral(" 添加和编辑冷风渗透朝向修正系数"), 66, 66},
                    parent) {
    setModal(true);
    auto* place = new QGroupBox(QStringLiteral("地名"), this);
    auto* placeForm = new QFormLayout(place);
    Edit_city = new QLineEdit(place);
    Edit_city->setObjectName(QStringLiteral("Edit_city"));
    placeForm->addRow(QStringLiteral("城市名称:"), Edit_city);

    auto* factors = new QGroupBox(QStringLiteral("渗透冷空气量的朝向修正系数n"), this);
    auto* factorForm = new QFormLayout(factors);
    // The orientation's field name serves twice, in the object name of the box and as its key in
    // boxes_; the same key is used to read and write the factors.
    for (const auto& o : qinglan::factorOrientations()) {
        auto* box = new QLineEdit(factors);
        box->setObjectName(QStringLiteral("Edit_") + QLatin1String(o.field));
        makeNumberBox(box);
        factorForm->addRow(QString::fromUtf8(o.direction) + QStringLiteral(":"), box);
        boxes_[o.field] = box;
    }

    List_city = new QListWidget(this);
    List_city->setObjectName(QStringLiteral("List_city"));
    auto* save = namedButton(QStringLiteral("保存(&S)"), "Button_Save", this, false);
    auto* remove = namedButton(QStringLiteral("删除(&D)"), "Button_Delete", this, false);
    auto* quit = namedButton(QStringLiteral("退出(&Q)"), "Button_Quit", this, false);
    auto* help = namedButton(QStringLiteral("帮助(&H)"), "Button_Help", this, false);

    auto* left = new QVBoxLayout;
    left->addWidget(place);
    left->addWidget(factors);
    left->addWidget(new QLabel(QStringLiteral("n = 1.0：该朝向的渗透冷空气量不折减。"), this));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("城市列表"), this));
    right->addWidget(List_city);
    auto* buttons = new QGridLayout;
    buttons->addWidget(save, 0, 0);
    buttons->addWidget(remove, 0, 1);
    buttons->addWidget(quit, 1, 0);
    buttons->addWidget(help, 1, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    connect(List_city, &QListWidget::itemClicked, this, &Form_n_wind::onCityChosen);
    connect(save, &QPushButton::clicked, this, &Form_n_wind::onSave);
    connect(remove, &QPushButton::clicked, this, &Form_n_wind::onDelete);
    connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
    connect(help, &QPushButton::clicked, this, &QinglanDialog::openHelp);
}

// The list is drawn from the climate table, so a city that has no factors yet can be chosen too.
void Form_n_wind::reload() {
    List_city->clear();
    for (const auto& city : qinglan::climateCityList(tables().climate)) List_city->addItem(QString::fromStdString(city));
}

// An item can be current without being selected, for instance after its selection was removed.
// Both are required here, and otherwise the name is empty.
std::string Form_n_wind::selectedCity() const {
    auto* item = List_city->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void Form_n_wind::onCityChosen(QListWidgetItem* item) {
    Edit_city->setText(item->text());
    // A city without stored factors gives no result, and the boxes are then blanked so that the
    // previous city's values do not stay under the new name. at() throws on an unknown key, so a
    // loaded result must hold a value for each field in boxes_.
    auto factors = qinglan::loadInfiltrationFactors(tables().infiltration, item->text().toStdString());
    for (auto& [field, box] : boxes_) box->setText(factors ? QString::fromStdString(factors->at(field)) : QString());
}

// The city is the text in Edit_city, which may be typed rather than chosen from the list. The
// factors go on as raw text; saveInfiltrationFactors() gets the reporter for whatever it has to
// tell the user.
void Form_n_wind::onSave() {
    std::map<std::string, std::string> typed;
    for (const auto& [field, box] : boxes_) typed[field] = box->text().toStdString();
    GuiReporter report(this);
    qinglan::saveInfiltrationFactors(tables(), Edit_city->text().toStdString(), typed, report);
}

// The city comes from the list selection, and an empty name is passed on when nothing is selected.
// The boxes are blanked only after a successful deletion, so a refused one leaves their contents
// in place.
void Form_n_wind::onDelete() {
    GuiReporter report(this);
    if (qinglan::deleteInfiltrationFactors(tables().infiltration, selectedCity(), report))
        for (auto& [field, box] : boxes_) box->clear();
}

}  // namespace gui
