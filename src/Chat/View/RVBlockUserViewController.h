#pragma once

#include "Chat/Model/RVBlockUserModel.h"
#include "Common/View/PagedLoader.h"

namespace rovane {

class Button;
class Label;

/// The room's mute list, in a sheet over the lower part of the room: a manager pages through it and lifts
/// mutes.
class RVBlockUserViewController : public View {
public:
    RVBlockUserViewController(QString roomId, QSize contentSize);

    /// Opens the sheet for that room.
    static void show(const QString& roomId, QSize contentSize);
    /// Opens the sheet for a viewer who `manages` the room's mutes, as the room's standing tells; a guest is
    /// asked to sign in, and anyone else is told why not.
    static void showForViewer(const QString& roomId, bool manages, QSize contentSize);

    /// Lifts one mute over the chat; the row goes once the command is on its way.
    void unBlockUser(const RVBlockUserModel& model);
    QSize sizeHint() const override { return contentSize_; }

protected:
    void layoutChildren() override;

private:
    void showRows();
    void close();

    QString roomId_;
    QSize contentSize_;
    Label* title_;
    Button* closeBtn_;
    Hairline* divider_;
    RVBaseTableView* tableView_;
    /// The pages that brought mutes since the last refresh. They, not the rows, end the list: a lifted
    /// mute leaves fewer rows than the server's total.
    int pagesLoaded_ = 0;
    std::optional<PagedLoader<RVBlockUserModel>> loader_;
};

}  // namespace rovane
