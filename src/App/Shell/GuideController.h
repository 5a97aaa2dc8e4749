#pragma once

#include "App/Shell/ShellStyles.h"
#include "App/State/RVSettings.h"
#include "Ui/Button.h"
#include "Ui/Page.h"
#include "Ui/PageDots.h"
#include "Ui/Pager.h"

namespace rovane {

/// The version that last started past the guide, which a new version shows again.
inline const DefaultsSetting<QString> kGuidedVersion{"guidedVersion"};

/// The three pages that introduce a new version.
class GuideController : public Page {
public:
    explicit GuideController(Action finished);

    void goBack() override { callIfSet(finished_); }

protected:
    void layoutChildren() override;

private:
    void showPage(int index);

    Action finished_;
    Pager* pager_ = add<Pager>();
    PageDots* dots_ = add<PageDots>(Colors::separator.darker(108), Colors::accent);
    Button* skipButton_ = add<Button>("跳过", ShellStyles::guideSkip);
    Button* nextButton_ = add<Button>("", ShellStyles::guideNext);
};

}  // namespace rovane
