#include "Common/View/CodeButton.h"

#include "Common/View/Styles.h"

namespace rovane {
namespace {}  // namespace

CodeButton::CodeButton(QString title, QString countFormat, int fontSize)
    : Button(title, fontSize), countFormat_(std::move(countFormat)) {
    setStyle(Styles::codeButton);
    setAccessibleName(title);
}

void CodeButton::startCountdown(int seconds) {
    setEnabled(false);
    setTitle(countFormat_.arg(seconds), Disabled);
    const int held = holdsZero_ ? 1 : 0;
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
