#pragma once

#include "Ui/Label.h"

namespace rovane {

/// A line of text that shows for a moment, takes no touches, and replaces the host's earlier tip.
class Tip : public Label {
    Q_OBJECT

public:
    enum class Position { Bottom, Center, Top };

    static void show(View* host, const QString& text, Position position = Position::Bottom,
                     Duration duration = 1s);

    explicit Tip(const QString& text);
};

}  // namespace rovane
