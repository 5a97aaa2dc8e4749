#pragma once

#include "Ui/Page.h"

namespace rovane {

class Button;
class Label;
class ScrollView;

/// The live diagnostics of the room on screen, in a card: what plays, from where, and how well.
class VARizoInfoController : public Page {
    Q_OBJECT

public:
    explicit VARizoInfoController(const QString& logInfo);

    static void present(const QString& logInfo);

protected:
    void layoutChildren() override;

private:
    Label* title_;
    ScrollView* scroller_;
    Label* text_;
    Button* closeBtn_;
};

}  // namespace rovane
