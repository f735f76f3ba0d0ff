// The values of a run shown above its result grid: lines of caption, value
// and unit, aligned in columns across the lines, the values selectable.
#pragma once

#include <string>
#include <vector>

#include <QLabel>
#include <QWidget>

namespace gui {

struct SummaryValue {
    QString caption;
    const char* name;  // the control name of the value's label
    QString unit;      // none when empty: the value takes its place
};

class SummaryValues : public QWidget {
    Q_OBJECT
public:
    SummaryValues(const std::vector<std::vector<SummaryValue>>& lines, QWidget* parent);

    // The texts of the values in the order of the lines and their entries.
    void setValues(const std::vector<std::string>& texts);
    void clear();

private:
    std::vector<QLabel*> values_;
};

}  // namespace gui
