#pragma once

#include "Account/View/AccountStyles.h"
#include "Account/View/RVAccTipView.h"
#include "Account/View/RVCountriesViewController.h"
#include "Common/View/CodeButton.h"
#include "Common/View/FormField.h"
#include "Common/View/RVBaseViewController.h"
#include "Common/View/WebImageView.h"
#include "Network/CaptchaResult.h"
#include "Ui/ImageView.h"

namespace rovane {

/// The column of an account page: rows from the top, each below the last.
class FormView : public View {
public:
    FormView() : View(Colors::surface) {}

    /// `margin` is kept on both sides; a row of margin -1 is centred at its own width.
    template <class T, class... Arguments>
    T* addRow(int height, int gapAbove, int margin, Arguments&&... arguments) {
        T* view = add<T>(std::forward<Arguments>(arguments)...);
        rows_.push_back({view, height, gapAbove, margin});
        setNeedsLayout();
        return view;
    }

protected:
    void layoutChildren() override;

private:
    struct Row {
        View* view;
        int height;
        int gapAbove;
        int margin;
    };
    std::vector<Row> rows_;
};

/// The "+86" before a phone number. A tap pushes the area-code picker, and a pick shows its code.
class AreaCodeButton : public Button {
    Q_OBJECT

public:
    explicit AreaCodeButton(QString code = "86");

    /// Digits, without "+".
    QString code() const { return code_; }

signals:
    void picked(const Country& country);

private:
    QString code_;
};

/// A row that ends in the link to the agreement, after what leads up to it.
class AgreementRow : public View {
public:
    AgreementRow(const QString& linkText, const TextStyle& link);

    template <class T, class... Arguments>
    T* setLead(Arguments&&... arguments) {
        T* lead = add<T>(std::forward<Arguments>(arguments)...);
        lead_ = lead;
        setNeedsLayout();
        return lead;
    }
    Button* link() const { return link_; }

protected:
    void layoutChildren() override;

private:
    View* lead_ = nullptr;
    Button* link_;
};

/// Loads the picture of a code into `image` and hands its key on. Both stay when it fails, which shows
/// "请检查网络" over `view`.
void loadPictureCode(View* view, WebImageView* image, std::function<void(const QString& key)> keyed);
/// The server's message in an alert, a moment after the overlay has gone.
void alertLater(QObject* owner, const Json& reply);

/// The line of the forms that draw it, at rest, as pale as a tip bar.
inline const FormField::Line kFaintLine{.rest = Colors::pageBackground};

/// How a page shows the server's refusal.
enum class Refusal { Message, DelayedAlert, Hud };

/// The base of the sign-in and account pages: a navigation bar over a form.
class AccountFormPage : public RVBaseViewController {
public:
    explicit AccountFormPage(const QString& title);

protected:
    static constexpr int kButtonHeight = 44;

    FormView* form() const { return form_; }
    RVAccTipView* addTip(const QString& text);
    FormField* addField(const QString& placeholder, int maxLength = 0, int gapAbove = 15);
    /// A phone number after its area code.
    FormField* addPhoneField(const QString& placeholder, AreaCodeButton* areaCode, int maxLength = 20,
                             int gapAbove = 15);
    /// A field for a code, with the button that has it sent.
    FormField* addCodeField(const QString& placeholder, CodeButton* button, int maxLength = 6,
                            int buttonHeight = FormField::kTrailingHeight);
    Button* addPrimaryButton(const QString& title, Action action, int gapAbove = 25,
                             int height = kButtonHeight, int margin = AccountStyles::formMargin);
    /// A row with the link that opens the agreement.
    AgreementRow* addAgreementRow(const QString& linkText, const TextStyle& link);

    /// Owned by the page: the overlay goes first, and a refusal or a lost network is shown.
    Callbacks request(std::function<void(const Json& reply)> success, Refusal refusal = Refusal::Message);
    /// As `request`, for the code that `button` has sent. The button waits for the answer, so that a quick
    /// second tap sends no second code, and is offered again after a refusal or a lost network.
    Callbacks codeRequest(CodeButton* button, std::function<void(const Json& reply)> success,
                          Refusal refusal = Refusal::Message);
    void showBusy(const QString& text);
    void showMessage(const QString& text);

    /// A step is what the page's button or the return key sends, from its request until the page goes on.
    /// While one is under way they do nothing: a second step would be refused, over the page that follows.
    bool isStepping() const { return stepping_; }
    /// As `request`, for a step, which begins with it. A refusal or a lost network ends it, so that it may
    /// be tried again.
    Callbacks stepRequest(std::function<void(const Json& reply)> success, Refusal refusal = Refusal::Message);
    /// Once the step's success has been shown for `delay`: ends the step and goes on with `next`.
    void goOnAfter(Duration delay, Action next);
    void endStep() { stepping_ = false; }

private:
    FormView* form_ = addContent<FormView>();
    bool stepping_ = false;
};

}  // namespace rovane
