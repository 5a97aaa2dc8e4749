#pragma once

#include "Ui/ActionSheet.h"

namespace rovane {

/// Stands in for a kit that the desktop lacks: it says so, and the person picks the outcome.
inline void showStandInSheet(const QString& kit, std::vector<Choice> outcomes, Action cancelled = {}) {
    ActionSheet::show(QString("桌面模拟 · %1").arg(kit), std::move(outcomes), {"取消", std::move(cancelled)});
}

}  // namespace rovane
