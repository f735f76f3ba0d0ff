/*
 * Builds an entry form from a layout table and carries its contents as texts keyed by field. The
 * constructor makes a label and an input per layout entry, and the maps and order_ it fills are
 * what the other methods work on. Data leaves through texts() and comes back through setTexts(),
 * while saving is only requested by signal and left to the receiver. The filling_ flag separates
 * values set by code from the user's own changes, so a method that writes to the inputs raises it
 * first.
 */
#include "surfaces/kind_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "app/named_button.h"
#include "app/qt_glue.h"
#include "params/number_box.h"

namespace gui {

namespace {


// An input that is not a line edit is taken to be a combo box without a check, so these two
// helpers must be extended before a third widget type goes into inputs_.
QString textOf(QWidget* input) {
    if (auto* box = qobject_cast<QLineEdit*>(input)) return box->text();
    return static_cast<QComboBox*>(input)->currentText();
}

// setEditText lets a combo box show a text that is not among its items.
void setTextOf(QWidget* input, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(input))
        box->setText(text);
    else
        static_cast<QComboBox*>(input)->setEditText(text);
}

// The control name of an input: Edit_ or ComboBox_ followed by its field.
QString controlName(const qinglan::PanelInput& in) {
    return (in.style == qinglan::InputStyle::Number ? QStringLiteral("Edit_") : QStringLiteral("ComboBox_")) +
           q(in.field);
}

}  // namespace

// layout_ is a reference, so the layout passed in must outlive the panel.
KindPanel::KindPanel(const qinglan::PanelLayout& layout, QWidget* parent)
    : QGroupBox(q(layout.caption), parent), layout_(layout) {
    setObjectName(QStringLiteral("Panel_%1").arg(layout.faceNo));
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& in : layout.inputs) {
        auto* label = new QLabel(q(in.label), this);
        QWidget* input;
        if (in.style == qinglan::InputStyle::Number) {
            auto* box = new QLineEdit(this);
            makeNumberBox(box);
            input = box;
        } else {
            auto* box = new QComboBox(this);
            box->setEditable(true);
            // Without NoInsert, Enter in an editable combo box would add the typed text to its
            // drop-down items.
            box->setInsertPolicy(QComboBox::NoInsert);
            for (const auto& item : in.choices) box->addItem(q(item));
            if (in.isNumber()) makeNumberBox(box->lineEdit());
            input = box;
        }
        input->setObjectName(controlName(in));
        if (!in.hint.empty()) input->setToolTip(q(in.hint));
        // The first text is set before the change signals are connected below, so building a panel
        // emits neither directionChanged nor windowNameChanged.
        setTextOf(input, q(in.initial));
        input->installEventFilter(this);
        // The inner line edit of a combo box can receive keys itself, so it is filtered as well;
        // eventFilter maps it back to its combo box.
        if (auto* box = qobject_cast<QComboBox*>(input)) box->lineEdit()->installEventFilter(this);
        label->setBuddy(input);
        grid->addWidget(label, row, 0);
        grid->addWidget(input, row, 1);
        inputs_[in.field] = input;
        labels_[in.field] = label;
        order_.push_back(input);
        ++row;
        if (auto* box = qobject_cast<QComboBox*>(input)) {
            if (layout.faceNo == qinglan::WallInput::faceNo && in.field == qinglan::columnOf(&qinglan::WallInput::direction))
                connect(box, &QComboBox::currentTextChanged, this, [this](const QString& text) {
                    if (!filling_) emit directionChanged(text);
                });
            if (in.style == qinglan::InputStyle::WindowName)
                connect(box, &QComboBox::currentTextChanged, this, [this](const QString& text) {
                    if (!filling_) emit windowNameChanged(text);
                });
        }
    }
    if (layout.hasArea) {
        area_ = new QCheckBox(q(std::string(qinglan::areaCaption)), this);
        area_->setObjectName(QStringLiteral("CheckBox_area"));
        areaBox_ = new QLineEdit(this);
        areaBox_->setObjectName(QStringLiteral("Edit_area"));
        makeNumberBox(areaBox_);
        areaBox_->installEventFilter(this);
        grid->addWidget(area_, row, 0);
        grid->addWidget(areaBox_, row, 1);
        order_.push_back(area_);
        order_.push_back(areaBox_);
        connect(area_, &QCheckBox::toggled, this, &KindPanel::showAreaMode);
        // A new check box is unticked and has sent no toggled signal, so the matching enabled
        // states are set by hand.
        showAreaMode(false);
    }

    auto* save = namedButton(QStringLiteral("保存"), "Button_save", this, false);
    auto* cancel = namedButton(QStringLiteral("取消"), "Button_cancel", this, false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &KindPanel::saveRequested);
    // Cancel takes the current texts, lets cancelPanel change them according to the layout and
    // writes them back through setTexts, so no change signals go out.
    connect(cancel, &QPushButton::clicked, this, [this] {
        auto shown = texts();
        qinglan::cancelPanel(layout_, shown);
        setTexts(shown);
    });
}

qinglan::PanelTexts KindPanel::texts() const {
    qinglan::PanelTexts t;
    // Disabled inputs are read too: with the area ticked, the dimension fields still deliver the
    // texts they hold.
    for (const auto& [field, input] : inputs_) t.set(field, textOf(input).toStdString());
    if (area_) {
        t.areaTicked = area_->isChecked();
        t.set(qinglan::areaField, areaBox_->text().toStdString());
    }
    return t;
}

void KindPanel::setTexts(const qinglan::PanelTexts& texts) {
    filling_ = true;
    for (const auto& [field, text] : texts.boxes) {
        if (field == qinglan::areaField && areaBox_) areaBox_->setText(q(text));
        auto it = inputs_.find(field);
        if (it != inputs_.end()) setTextOf(it->second, q(text));
    }
    if (area_) {
        area_->setChecked(texts.areaTicked);
        // setChecked sends toggled only when the tick changes, so this call brings the enabled
        // states in line when it was already right.
        showAreaMode(texts.areaTicked);
    }
    filling_ = false;
}

void KindPanel::setLibraryChoices(const std::vector<std::string>& items) {
    for (const auto& in : layout_.inputs) {
        if (!in.fromLibrary()) continue;
        auto* box = static_cast<QComboBox*>(inputs_.at(in.field));
        // clear() and the first addItem both change the text of an editable combo box. The flag
        // keeps these passing values from being reported as user input, and the saved text is put
        // back before it drops.
        filling_ = true;
        const QString text = box->currentText();
        box->clear();
        for (const auto& item : items) box->addItem(q(item));
        box->setEditText(text);
        filling_ = false;
    }
}

void KindPanel::focusFirstInput() {
    for (QWidget* input : order_)
        if (input->isEnabled()) {
            input->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// The area box and the dimension inputs exclude each other: ticked enables the area box and greys
// out the dimensions with their labels, unticked does the reverse. Nothing typed is erased.
void KindPanel::showAreaMode(bool ticked) {
    areaBox_->setEnabled(ticked);
    for (const auto& in : layout_.inputs)
        if (in.areaDimension) {
            inputs_.at(in.field)->setEnabled(!ticked);
            labels_.at(in.field)->setEnabled(!ticked);
        }
}

// Searches backwards for the input where Enter saves. With the area ticked that is the area box;
// unticked, that box is disabled and the check box is passed over, so the last enabled input of
// the layout is found.
QWidget* KindPanel::lastInput() const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->isEnabled() && *it != area_) return *it;
    return nullptr;
}

// Enter moves on to the next box, and saves in the last one.
bool KindPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* input = qobject_cast<QWidget*>(watched);
            // Keys may arrive from the line edit inside a combo box, but order_ holds the combo
            // box itself. Without this step the comparison with lastInput() would fail and Enter
            // would never save from there.
            if (auto* combo = qobject_cast<QComboBox*>(input ? input->parentWidget() : nullptr)) input = combo;
            if (input == lastInput())
                emit saveRequested();
            else
                focusNextChild();
            // Enter is consumed here; passed on, it could reach the dialog and press its default
            // button.
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace gui
