#include "App/Shell/ScreenPrompter.h"

#include "Ui/Alert.h"
#include "Ui/ProgressOverlay.h"
#include "Ui/Screen.h"
#include "Ui/Tip.h"

namespace rovane {

void ScreenPrompter::showTip(const QString& text) {
    Tip::show(Screen::current().alertLayer(), text);
}

void ScreenPrompter::showAlert(const QString& title, const QString& message, const QStringList& buttons,
                               std::function<void(int)> chosen) {
    std::vector<Choice> choices;
    for (const QString& button : buttons)
        choices.push_back({button, [chosen, index = countOf(choices)] { callIfSet(chosen, index); }});
    Alert::show(title, message, std::move(choices));
}

void ScreenPrompter::showHud(const QString& text, HudType type) {
    using enum ProgressOverlay::Mark;
    constexpr std::array marks{Success, Information, Error, Spinner};
    auto* overlay =
        ProgressOverlay::show(Screen::current().alertLayer(), text, marks[static_cast<size_t>(type)]);
    if (type != HudType::Busy)
        overlay->hideAfter(2s);
}

void ScreenPrompter::dismissHud() {
    ProgressOverlay::clear(Screen::current().alertLayer());
}

void ScreenPrompter::inTurn(QObject* owner, std::function<void()> action) {
    Screen::current().whenNoPopup(owner, std::move(action));
}

}  // namespace rovane
