// One kind panel of the input dialog, built from its layout table: its
// inputs in reading order (the tab order), the area check box of walls and
// roofs, "保存" and "取消". Enter in the last box saves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "surfaces/input/kind_panels.h"

namespace gui {

class KindPanel : public QGroupBox {
    Q_OBJECT
public:
    KindPanel(const qinglan::PanelLayout& layout, QWidget* parent = nullptr);

    const qinglan::PanelLayout& layout() const { return layout_; }

    qinglan::PanelTexts texts() const;
    // Sets the inputs named in `texts`; the others keep what they show. No change signal is sent.
    void setTexts(const qinglan::PanelTexts& texts);
    // The items of the library drop-down, its text kept.
    void setLibraryChoices(const std::vector<std::string>& items);
    void focusFirstInput();

signals:
    void saveRequested();
    // The user changed the wall's direction or the window's name.
    void directionChanged(const QString& direction);
    void windowNameChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAreaMode(bool ticked);
    QWidget* lastInput() const;

    const qinglan::PanelLayout& layout_;
    std::map<std::string, QWidget*> inputs_;  // QLineEdit or QComboBox by field
    std::map<std::string, QLabel*> labels_;
    std::vector<QWidget*> order_;             // inputs in reading order
    QCheckBox* area_ = nullptr;
    QLineEdit* areaBox_ = nullptr;
    bool filling_ = false;
};

}  // namespace gui
