// The rooms a chart or an output covers: all of them, a span of room numbers
// or a span of floors, each span's boxes usable only while it is chosen.
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

#include "cooling/results/hourly_chart.h"

namespace gui {

class ChartRangeGroup : public QGroupBox {
    Q_OBJECT
public:
    ChartRangeGroup(const QString& caption, QWidget* parent);

    // The chosen radio and the four boxes as typed.
    qinglan::ChartChoice choice() const;

private:
    QHBoxLayout* pairRow(QRadioButton* choice, QLineEdit* from, const QString& middle, QLineEdit* to,
                         const QString& unit, QList<QWidget*>& pair);
    void enableRanges();

    QRadioButton *RadioButton_all, *RadioButton_room, *RadioButton_layer;
    QLineEdit *Edit_roomFrom, *Edit_roomTo, *Edit_layerFrom, *Edit_layerTo;
    QList<QWidget*> roomPair_, layerPair_;
};

}  // namespace gui
