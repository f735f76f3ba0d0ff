// The buttons under a result grid, right-aligned: 计算(&T) runs the
// calculation, 输出(&O) opens the run's output dialog, 退出(&Q) leaves, 帮助(&H)
// opens the dialog's help. 输出 stays disabled while no output dialog of that
// name is registered.
#pragma once

#include <functional>

#include <QHBoxLayout>

#include "app/qinglan_dialog.h"

namespace gui {

QHBoxLayout* calculationButtons(QinglanDialog* dialog, const QString& outputForm, std::function<void()> calculate);

}  // namespace gui
