#pragma once

#include "Ui/Page.h"

namespace rovane {

class Button;
class Label;
class TextField;

/// A card page that asks for a game account twice and a server from the picker, then hands them on. The
/// binding page and the gift pack's claim form are two of them.
class RVSgsAccountForm : public Page {
    Q_OBJECT

public:
    RVSgsAccountForm(const QString& title, Qt::Alignment titleAlignment, const QString& action);

    TextField* accountTF() const { return accountTF_; }
    TextField* com_accountTF() const { return com_accountTF_; }
    Button* serverBtn() const { return serverBtn_; }
    Button* actionBtn() const { return actionBtn_; }
    const QString& serverString() const { return serverString_; }
    const QString& serverMark() const { return serverMark_; }

    /// Closes the whole card.
    void back();
    void selectServer();
    void recieveSelectedServer(const QString& name, const QString& mark);

protected:
    /// The first fault of the input, as it is told; empty when there is none. The texts are compared as
    /// they stand.
    QString inputFault() const;
    virtual void submit() = 0;
    void layoutChildren() override;

private:
    Label* naviTitleLabel_;
    Button* close_;
    Label* accountCaption_;
    TextField* accountTF_;
    Label* confirmCaption_;
    TextField* com_accountTF_;
    Label* serverCaption_;
    Button* serverBtn_;
    Button* actionBtn_;
    QString serverString_;
    QString serverMark_;
};

/// Binds a game account and server for the treasure hunt.
class RVSgsBindController : public RVSgsAccountForm {
    Q_OBJECT

public:
    RVSgsBindController();

private:
    void submit() override;
};

/// Names the game account and server that a gift pack is to be sent to, and claims it.
class RVSgsUserController : public RVSgsAccountForm {
    Q_OBJECT

public:
    RVSgsUserController(const QString& level, const QString& gameName);

private:
    void submit() override;
    void claim();
    void granted(const QString& account);

    QString level_;
    QString gameName_;
};

/// Says that the pack went to the account of the stored record, and closes the card.
class RVSgsReceiveController : public Page {
    Q_OBJECT

public:
    explicit RVSgsReceiveController(const QString& gameName = {});

protected:
    void layoutChildren() override;

private:
    Label* title_;
    View* prize_;
    Label* message_;
    Label* account_;
    Label* server_;
    Button* confirm_;
};

}  // namespace rovane
