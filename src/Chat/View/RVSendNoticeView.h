#pragma once

#include <QString>

namespace rovane {

/// A manager's private notice to one viewer, written in a small dialog.
namespace RVSendNoticeView {

inline constexpr int kLongestNotice = 140;

/// Opens the dialog; "发送" sends the notice to that uid.
void show(const QString& toUid);

}  // namespace RVSendNoticeView
}  // namespace rovane
