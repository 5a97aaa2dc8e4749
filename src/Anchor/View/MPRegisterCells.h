#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class Label;
class TextField;

/// A title and a field; every end of editing hands the text to `textEdit`.
class MPRegistTextCell : public View {
    Q_OBJECT

public:
    MPRegistTextCell(const QString& title, const QString& placeholder);

    TextField* textField() const { return textField_; }

signals:
    void textEdit(const QString& text);

protected:
    void layoutChildren() override;

private:
    Label* titleLabel_;
    TextField* textField_;
    View* line_;
};

/// A title and two options, the first chosen at the start; a tap hands the option's index to
/// `radioClick`.
class MPRegisterRadioCell : public View {
    Q_OBJECT

public:
    MPRegisterRadioCell(const QString& title, const QString& first, const QString& second);

    int selectedIndex() const { return selectedIndex_; }

signals:
    void radioClick(int index);

protected:
    void layoutChildren() override;

private:
    void select(int index);

    Label* titleLabel_;
    std::array<Button*, 2> radios_;
    View* line_;
    int selectedIndex_ = 0;
};

/// The game category: a title, the chosen game and an arrow. The whole row is a button.
class MPCategoryCell : public View {
public:
    explicit MPCategoryCell(const QString& title);

    void setValue(const QString& value);
    QString value() const;

protected:
    void layoutChildren() override;

private:
    Label* leftLabel_;
    Label* rightLabel_;
    View* rightIcon_;
};

}  // namespace rovane
