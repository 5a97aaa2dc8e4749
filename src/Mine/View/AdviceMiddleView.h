#pragma once

#include "Mine/Model/AdviceUploads.h"
#include "Mine/View/MineStyles.h"
#include "Ui/Button.h"
#include "Ui/ListView.h"
#include "Ui/TextField.h"

namespace rovane {

/// The five kinds of feedback in a grid of two rows; one is chosen at most.
class RVAdviceTypeView : public View {
public:
    RVAdviceTypeView();

    /// −1 until a kind is tapped.
    int selectIndex() const { return selectIndex_; }

protected:
    void layoutChildren() override;

private:
    void setSections();

    ListView* collection_ = add<ListView>();
    int selectIndex_ = -1;
};

/// Up to three screenshots, each uploaded as soon as it is picked, and the camera button.
class RVShowUploadView : public View {
public:
    static constexpr int kMostPictures = 3;

    RVShowUploadView();

    /// The addresses of the pictures still shown whose upload succeeded, joined by ","; none without.
    std::optional<QString> getUploadImageString() const { return uploadImageString(uploadImgArr_, dataArr_); }
    const std::vector<ImgOpreation>& dataArr() const { return dataArr_; }
    void getImageFromAlbum();

protected:
    void layoutChildren() override;

private:
    void getSourceImage(const QImage& image);
    void uploadImage(const QImage& image, int tag);
    void deletePicture(int tag);
    void setSections();

    ListView* collection_ = add<ListView>(Qt::Horizontal);
    Button* albumBtn_ = add<Button>(Icon{"ic_camera", "添加截图"});
    std::vector<ImgOpreation> dataArr_;
    std::vector<QString> uploadImgArr_;
};

/// The feedback form: its kind, the text, the screenshots, a contact and "提交". It tells the page what
/// happens through four signals.
class AdviceMiddleView : public View {
    Q_OBJECT

public:
    static constexpr int kContentLimit = 100;
    static constexpr int kContactLimit = 30;

    AdviceMiddleView();

    RVAdviceTypeView* sectionView() const { return sectionView_; }
    TextArea* textView() const { return textView_; }
    RVShowUploadView* uploadView() const { return uploadView_; }
    TextField* textField() const { return textField_; }
    /// Ends the editing of both fields.
    void endEditing();

signals:
    /// The field: 0 the text, 1 the contact.
    void kbStateBlk(int field, bool editing);
    void textStateBlk(int field, int limit);
    void commitBlk(bool accepted, const QString& message);
    void returnBlk();

protected:
    void layoutChildren() override;

private:
    void contentChanged(const QString& text);
    void contactChanged(const QString& text);
    void commitBtnClicked();

    RVAdviceTypeView* sectionView_ = add<RVAdviceTypeView>();
    TextArea* textView_ = add<TextArea>("请输入您要反馈的问题", MineStyles::adviceText);
    RVShowUploadView* uploadView_ = add<RVShowUploadView>();
    View* gap_ = add<View>(Colors::pageBackground);
    TextField* textField_ = add<TextField>("请输入qq/手机号/邮箱，便于我们与您联系", MineStyles::adviceText);
    Button* commitBtn_ = add<Button>("提交", MineStyles::adviceCommit);
    std::vector<Hairline*> lines_;
};

}  // namespace rovane
