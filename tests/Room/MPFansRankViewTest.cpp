#include "Room/View/Portrait/MPFansRankView.h"
#include "Support/AppTest.h"
#include "Support/StagePage.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "sandbox/DemoData.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rovane {
namespace {

using namespace std::chrono_literals;
using sandbox::kPortraitRoom;

QJsonObject fan(const QString& nickname, const QJsonValue& level, qint64 score) {
    return {{"uid", "8001"}, {"nickname", nickname}, {"score", score}, {"level", level}};
}

/// The panel over a room's picture, as the anchor's overlay holds it.
class MPFansRankViewTest : public AppTest {
protected:
    MPFansRankViewTest() {
        launch();
        auto* page = open<StagePage>();
        page->showRoomBackdrop();
        panel = page->put<MPFansRankView>({});
    }

    void load(const QJsonObject& data) {
        server.restore("fansweekrank");
        server.override(
            "fansweekrank",
            sandbox::Response{.body = QJsonDocument(QJsonObject{{"code", 0}, {"data", data}}).toJson()});
        panel->loadFansDataWithRoomId(QString::number(kPortraitRoom), "铁粉");
        settle();
    }

    MPFansRankCell* row(int index) const {
        return dynamic_cast<MPFansRankCell*>(panel->tableView()->cellAt({0, index}));
    }

    static QStringList textsOf(const MPFansRankCell* cell) {
        QStringList texts;
        for (const Label* label : cell->findChildren<Label*>())
            if (label->isVisibleTo(cell))
                texts << label->text();
        return texts;
    }

    MPFansRankView* panel = nullptr;
};

TEST_F(MPFansRankViewTest, ShowsTheWeeksFansAfterEveryLoadWithTheirPlacesBadgesAndIntimacy) {
    panel->showView();
    panel->fansRankBtnClick(MPFansRankView::Total);
    QJsonArray week{fan("快乐小熊", "7", 1280), fan("路过的风", 6, 640), fan("晚风", "x", 0),
                    fan("团子", 3, 5)};
    load({{"week", week}});
    EXPECT_EQ(panel->selectedTab(), MPFansRankView::Week) << "a load ends on the week";
    ASSERT_EQ(panel->tableView()->rowCount(), 4);

    struct Case {
        int row;
        const char* place;
        const char* badge;
        QColor title;
        int badgeLeft;
        const char* intimacy;
    };
    const Case cases[] = {
        {0, "01", "ic_dengji07", Qt::white, 35, "1280亲密度"},
        {1, "02", "ic_dengji06", QColor(102, 102, 102), 35, "640亲密度"},
        {2, "03", "ic_dengji00", QColor(102, 102, 102), 35, "0亲密度"},
        {3, nullptr, "ic_dengji03", QColor(102, 102, 102), 10, "5亲密度"},
    };
    for (const Case& item : cases) {
        MPFansRankCell* cell = row(item.row);
        ASSERT_TRUE(cell) << item.row;
        const auto* badge = cell->findChild<ImageView*>();
        EXPECT_EQ(badge->picture(), item.badge) << item.row;
        EXPECT_EQ(badge->x(), item.badgeLeft) << item.row;
        const auto* title = badge->findChild<Label*>();
        EXPECT_EQ(title->text(), "铁粉");
        EXPECT_EQ(title->textColor(), item.title) << item.row;
        const QStringList texts = textsOf(cell);
        EXPECT_TRUE(texts.contains(item.intimacy)) << texts.join(" | ").toStdString();
        EXPECT_EQ(texts.contains(item.place ? item.place : "04"), bool(item.place)) << item.row;
    }

    panel->fansRankBtnClick(MPFansRankView::Total);
    EXPECT_EQ(panel->tableView()->rowCount(), 0) << "a reply without a total list";
    server.override("fansweekrank", sandbox::Response{.status = 500});
    panel->loadData();
    settle();
    panel->fansRankBtnClick(MPFansRankView::Week);
    EXPECT_EQ(panel->tableView()->rowCount(), 4) << "a failed load keeps the lists";
}

TEST_F(MPFansRankViewTest, OnlyATapBesideTheListsOrOnCloseHidesThePanel) {
    load({{"week", QJsonArray{fan("快乐小熊", 7, 1280)}}});
    panel->showView();
    tap("粉丝总榜");
    EXPECT_EQ(panel->selectedTab(), MPFansRankView::Total);
    tapAt(panel->mapTo(&screen(), QPoint(panel->width() / 2, panel->height() - 20)));
    tapAt(panel->mapTo(&screen(), QPoint(panel->width() / 2, 80)));
    advance(200ms);
    EXPECT_TRUE(panel->isVisible()) << "the tab bar and the list take their own taps";

    tapAt(panel->mapTo(&screen(), QPoint(8, 300)));
    advance(200ms);
    EXPECT_FALSE(panel->isVisible()) << "the margin beside the list";
    panel->showView();
    tap("关闭粉丝榜");
    advance(200ms);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace rovane
