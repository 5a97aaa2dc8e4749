#pragma once

#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class ListView;

/// An entry of the more-menu: its picture over its name.
class MPMoreCell : public View {
public:
    enum Entry { Tiger = 0, Task = 1, Mode = 2, Block = 3 };

    MPMoreCell();
    /// The slot machine's picture and name for an unknown entry.
    void setIndex(int index);
    int index() const { return index_; }
    virtual void setFace(const QString& picture, const QString& name);
    QString name() const { return nameLabel_->text(); }
    QString picture() const { return icon_->picture(); }

protected:
    void layoutChildren() override;
    QRect iconFrame() const { return icon_->frame(); }

    ImageView* icon_ = add<ImageView>(QString(), ContentMode::Center);
    Label* nameLabel_;
    int index_ = -1;
};

/// The slot machine's entry, with the time left over its picture and the chances left in a badge.
class MPMoreTigerCell : public MPMoreCell {
public:
    MPMoreTigerCell();
    /// While the time runs, the plate shows without its glyph.
    void setFace(const QString& picture, const QString& name) override;
    void updateTime(qint64 seconds);
    void updateChance(int chances);
    const Label* tickLabel() const { return tickLabel_; }
    const ImageView* chanceIcon() const { return chanceIcon_; }

protected:
    void layoutChildren() override;

private:
    Label* tickLabel_;
    QString face_;
    ImageView* chanceIcon_ = add<ImageView>(QString(), ContentMode::Fill);
};

/// The task centre's entry, with a badge while a reward waits.
class MPMoreTaskCell : public MPMoreCell {
public:
    MPMoreTaskCell();
    void showBadge(bool shows);
    bool showsBadge() const { return badgeIcon_->isVisible(); }

protected:
    void layoutChildren() override;

private:
    ImageView* badgeIcon_ = add<ImageView>("ic_shengyu_100", ContentMode::Center);
};

/// The panel that slides up from the bottom of the portrait room: the slot machine, the task centre, the
/// switch between audio and video and, for managers, the mute list. It shows what the room feeds it and
/// reports the tapped entry; the room acts and closes it.
class MPMoreView : public View {
    Q_OBJECT

public:
    MPMoreView();

    void show(bool shows) { show(shows, false); }
    void show(bool shows, bool animated, Action completion = {});
    void tapMask();
    /// These take effect at the next opening.
    void showBlockIcon(bool shows) { blockIconShow_ = shows; }
    void updateAudioMode(bool audioMode) { audioMode_ = audioMode; }
    bool isBlockIconShow() const { return blockIconShow_; }
    bool isAudioMode() const { return audioMode_; }
    /// These reach only entries that the menu has shown.
    void updateTigerTime(qint64 seconds);
    void updateTigerChance(int chances);
    void updateTaskChance(int claimable);
    static int blurHeightPortrait(bool portrait);

    ListView* collection() const { return collection_; }
    View* blurView() const { return blurView_; }

signals:
    void clickMPMoreType(int entry);

protected:
    void layoutChildren() override;

private:
    void reload();
    void entryTapped(int entry);
    int panelOffset() const;

    View* maskView_ = add<View>();
    /// Opaque: the chat lines behind a translucent sheet read through its entries.
    View* blurView_ = add<View>();
    ListView* collection_;
    QPointer<MPMoreTigerCell> tigerCell_;
    QPointer<MPMoreTaskCell> taskCell_;
    bool blockIconShow_ = false;
    bool audioMode_ = false;
    bool isOpen_ = false;
};

}  // namespace rovane
