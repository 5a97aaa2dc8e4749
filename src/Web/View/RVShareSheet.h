#pragma once

#include "Ui/View.h"
#include "Web/Model/RVShareTool.h"

#include <QPointer>

namespace rovane {

class Button;
class Popup;
class ScrollView;

/// One item of a share sheet: a target or an action, with its label and picture.
struct RVShare {
    ShareType type;
    QString name;
    QString image;
};

/// The panel that rises from the bottom to share a room, a screenshot or a web page: the targets whose
/// apps are there, and below them the actions for what is shared. A pick hands the content to the share
/// tool, or does or announces the action, and the panel goes. There is one on the screen at most: a show
/// while it is up takes the new content and callback, and the earlier callback hears nothing more.
class RVShareSheet : public View {
public:
    enum class Row { Game, Web };

    /// The room's actions: copy the room's address and report the room.
    static void showWithContent(const RVShareContent& content, ShareFinished finished);
    /// A web page's actions: refresh, open in the browser and copy the link.
    static void showH5WithContent(const RVShareContent& content, ShareFinished finished);
    /// The sheet that is up, or null; one that is going counts as gone.
    static RVShareSheet* current();
    /// What the opener tells the person once a pick has succeeded.
    static QString tipAfter(ShareType type);

    RVShareSheet();

    void hide();
    void shareType(ShareType type);

protected:
    void layoutChildren() override;

private:
    static void showWithContent(const RVShareContent& content, ShareFinished finished, Row row);
    void setRow(Row row);
    void fill(ScrollView* scroll, const std::vector<RVShare>& items);

    RVShareContent shareContent_;
    ShareFinished finished_;
    ScrollView* shareScroll_;
    View* separator_;
    ScrollView* otherScroll_;
    Button* cancelBtn_;
};

/// The full-screen player's share sheet: a dark layer with all the targets and two actions in one row.
/// A target always goes out as a card, and the sheet reports nothing but what the share tool reports.
class VideoShareSheet : public View {
public:
    static void showWithContent(const RVShareContent& content, ShareFinished finished);
    /// Off as soon as a hide begins, so that the player may turn while the sheet fades.
    static bool isShow();
    static VideoShareSheet* current();

    VideoShareSheet();

    void hide();
    void shareType(ShareType type);

protected:
    void layoutChildren() override;

private:
    RVShareContent shareContent_;
    ShareFinished finished_;
    View* titleLabel_;
    ScrollView* collection_;
};

}  // namespace rovane
