#include "Common/View/PageOpening.h"

#include "Ui/Screen.h"

namespace rovane {

void pushPage(std::unique_ptr<Page> page) {
    Screen::current().topFullScreenPage()->push(std::move(page));
}

void presentPage(std::unique_ptr<Page> page) {
    Screen::current().topFullScreenPage()->present(std::move(page));
}

}  // namespace rovane
