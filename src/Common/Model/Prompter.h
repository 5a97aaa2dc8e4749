#pragma once

#include "Platform/Owner.h"
#include "Platform/Scope.h"

#include <QStringList>

namespace rovane {

enum class HudType { Success = 0, Information = 1, Error = 2, Busy = 3 };

/// How the core, which has no widgets, speaks to the person. Use it through `CommonFunc`.
class Prompter : public Service<Prompter> {
public:
    virtual ~Prompter() = default;

    virtual void showTip(const QString& text) = 0;
    virtual void showAlert(const QString& title, const QString& message, const QStringList& buttons,
                           std::function<void(int index)> chosen) = 0;
    virtual void showHud(const QString& text, HudType type) = 0;
    virtual void dismissHud() = 0;
    /// For what speaks unbidden: calls `action` once the cards and alerts on the screen have gone, so that
    /// the screen shows one at a time. It dies with `owner`.
    virtual void inTurn(QObject* owner, std::function<void()> action) = 0;
};

}  // namespace rovane
