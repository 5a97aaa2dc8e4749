#pragma once

#include "Common/Model/Prompter.h"

namespace rovane {

class ScreenPrompter : public Prompter {
public:
    void showTip(const QString& text) override;
    void showAlert(const QString& title, const QString& message, const QStringList& buttons,
                   std::function<void(int)> chosen) override;
    void showHud(const QString& text, HudType type) override;
    void dismissHud() override;
    void inTurn(QObject* owner, std::function<void()> action) override;
};

}  // namespace rovane
