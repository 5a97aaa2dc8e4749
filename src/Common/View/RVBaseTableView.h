#pragma once

#include "Common/View/Styles.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Spinner.h"

namespace rovane {

enum class EmptyType { Loading = 0, DataError = 1, NoData = 2, NetError = 3, Blank = 4 };

struct RVEmptyConfig {
    struct State {
        QString image;
        QString text;
    };

    State loading{"loading_imgBlue_78x78", "加载中"};
    State noneData{"loading_none_data", "暂无数据"};
    State dataError{"loading_dataerror", "数据错误"};
    State netError{"loading_neterror", "网络错误"};
    int offsetToCenterY = -32;

    State stateFor(EmptyType type) const;
};

/// A list that says why it is empty.
class RVBaseTableView : public ListView {
public:
    RVBaseTableView();

    void setConfig(RVEmptyConfig config);
    EmptyType emptyType() const { return emptyType_; }
    /// What shows while the list has no rows. It begins as `Loading`.
    void setEmptyType(EmptyType type);

protected:
    void layoutChildren() override;

private:
    void refreshEmptyView();

    RVEmptyConfig config_;
    EmptyType emptyType_ = EmptyType::Loading;
    View* emptyView_ = add<View>();
    Spinner* spinner_ = emptyView_->add<Spinner>();
    ImageView* picture_ = emptyView_->add<ImageView>();
    Label* text_ = emptyView_->add<Label>("", Styles::emptyList, Qt::AlignCenter);
};

/// A grid is a list whose sections have columns.
using RVBaseCollectionView = RVBaseTableView;

}  // namespace rovane
