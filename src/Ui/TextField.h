#pragma once

#include "Ui/Button.h"

class QLineEdit;
class QPlainTextEdit;

namespace rovane {

/// What the one-line and the many-line input have in common.
class TextInput : public View {
    Q_OBJECT

public:
    void beginEditing() { editorWidget_->setFocus(); }
    void endEditing();
    bool isEditing() const { return editing_; }

signals:
    /// Also for changes made in code.
    void textChanged(const QString& text);
    void editingChanged(bool editing);

protected:
    void setUpEditor(QWidget* editor, const QString& placeholder, const TextStyle& style);
    void setEditorColors(const QColor& text, const QColor& placeholder);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editorWidget_ = nullptr;
    bool editing_ = false;
};

class TextField : public TextInput {
    Q_OBJECT

public:
    explicit TextField(const QString& placeholder = {}, const TextStyle& style = Styles::fieldText);

    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    void setTextColor(const QColor& text, const QColor& placeholder = Colors::placeholder) {
        setEditorColors(text, placeholder);
    }
    void setSecure(bool secure);
    bool isSecure() const;
    void setMaxLength(int length);
    /// As a phone's number pad would.
    void setDigitsOnly(bool digitsOnly = true);
    /// Shows a button that empties the field while it is edited.
    void setClearable(bool clearable = true);
    void setPadding(int horizontal);
    /// For the cursor and the selection.
    QLineEdit* editor() const { return editor_; }

    QSize sizeHint() const override { return {160, 36}; }

signals:
    void submitted();

protected:
    void layoutChildren() override;

private:
    void dropHalfCharacter(const QString& text);

    QLineEdit* editor_;
    Button* clearButton_;
    bool clearable_ = false;
    int padding_ = 0;
};

class TextArea : public TextInput {
    Q_OBJECT

public:
    explicit TextArea(const QString& placeholder = {}, const TextStyle& style = Styles::areaText);

    QString text() const;
    void setText(const QString& text);
    /// The return key then breaks no line: it reports `submitted` and leaves the text as it was.
    void setReturnSubmits(bool submits) { returnSubmits_ = submits; }
    QPlainTextEdit* editor() const { return editor_; }

signals:
    void submitted();

protected:
    void layoutChildren() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* editor_;
    bool returnSubmits_ = false;
};

}  // namespace rovane
