#include "Common/View/CodeButton.h"

namespace rovane {

CodeButton::CodeButton(QString title, QString countFormat, const TextStyle& style)
    : Button(title, style), readyTitle_(title), countFormat_(std::move(countFormat)) {
    setStyle(Styles::codeButton);
    setAccessibleName(title);
}

void CodeButton::startCountdown(int seconds) {
    setEnabled(false);
    setTitle(rule_.showsFullCount ? countFormat_.arg(seconds) : readyTitle_, Disabled);
    const int held = rule_.holdsZero ? 1 : 0;
    countdown_.start(seconds + held, [this, held](int remaining) {
        if (remaining == 0)
            return showReady();
        setTitle(countFormat_.arg(remaining - held), Disabled);
    });
}

void CodeButton::stopCountdown() {
    countdown_.stop();
    showReady();
}

void CodeButton::showReady() {
    setEnabled(true);
}

}  // namespace rovane
