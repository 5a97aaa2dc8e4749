#include "Ui/TextField.h"

#include "Ui/Screen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace rovane {

namespace looks = Styles::TextField;

void TextInput::endEditing() {
    if (editing_)
        Screen::current().endEditing();
}

void TextInput::setUpEditor(QWidget* editor, const QString& placeholder, const TextStyle& style) {
    editorWidget_ = editor;
    editor->setFont(Fonts::of(style));
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAccessibleName(placeholder);
    editor->installEventFilter(this);
    setAccessibleName(placeholder);
    setEditorColors(style.colour, Colors::placeholder);
    onTap([this] { beginEditing(); });
}

void TextInput::setEditorColors(const QColor& text, const QColor& placeholder) {
    QPalette palette = editorWidget_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Highlight, Colors::accent);
    editorWidget_->setPalette(palette);
}

bool TextInput::eventFilter(QObject*, QEvent* event) {
    // Left alone, Qt would pass the focus of a hidden input on to the next one.
    if (event->type() == QEvent::Hide && !event->spontaneous() && editorWidget_->hasFocus())
        endEditing();
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    // Looking at another window, or at the menu, does not end the editing.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool editing = event->type() == QEvent::FocusIn;
    const bool onlyInterrupted =
        !editing && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    if (!onlyInterrupted && std::exchange(editing_, editing) != editing) {
        setNeedsLayout();
        emit editingChanged(editing);
    }
    return false;
}

TextField::TextField(const QString& placeholder, const TextStyle& style)
    : editor_(add<QLineEdit>()), clearButton_(add<Button>(Icon{"field_clear", "清除"})) {
    setUpEditor(editor_, placeholder, style);
    editor_->setFrame(false);
    editor_->setPlaceholderText(placeholder);
    clearButton_->hide();
    clearButton_->onClick([this] { editor_->clear(); });
    connect(editor_, &QLineEdit::returnPressed, this, &TextField::submitted);
    connect(editor_, &QLineEdit::textEdited, this, &TextField::dropHalfCharacter);
    connect(editor_, &QLineEdit::textChanged, this, &TextInput::textChanged);
    connect(editor_, &QLineEdit::textChanged, this, &View::setNeedsLayout);
}

QString TextField::text() const {
    return editor_->text();
}

void TextField::setText(const QString& text) {
    editor_->setText(text);
}

void TextField::setPlaceholder(const QString& placeholder) {
    editor_->setPlaceholderText(placeholder);
    editor_->setAccessibleName(placeholder);
    setAccessibleName(placeholder);
}

void TextField::setSecure(bool secure) {
    editor_->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::isSecure() const {
    return editor_->echoMode() == QLineEdit::Password;
}

void TextField::setMaxLength(int length) {
    editor_->setMaxLength(length);
}

void TextField::dropHalfCharacter(const QString& text) {
    // The longest length counts in halves of characters beyond the basic plane, such as emoji, and may cut
    // one of them in two: the half that came in goes, so that no text holds half a character.
    const int cursor = editor_->cursorPosition();
    const bool halfBefore = cursor > 0 && text[cursor - 1].isHighSurrogate();
    if (!halfBefore || (cursor < text.size() && text[cursor].isLowSurrogate()))
        return;
    editor_->setText(QString(text).remove(cursor - 1, 1));
    editor_->setCursorPosition(cursor - 1);
}

void TextField::setDigitsOnly(bool digitsOnly) {
    delete editor_->validator();
    if (digitsOnly)
        editor_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), editor_));
}

void TextField::setClearable(bool clearable) {
    clearable_ = clearable;
    setNeedsLayout();
}

void TextField::setPadding(int horizontal) {
    padding_ = horizontal;
    setNeedsLayout();
}

void TextField::layoutChildren() {
    const bool offersClear = clearable_ && isEditing() && !text().isEmpty();
    clearButton_->setVisible(offersClear);
    place(clearButton_).width(looks::clearButtonWidth).right().fillHeight();
    place(editor_).left(padding_).right(offersClear ? looks::clearButtonWidth : padding_).fillHeight();
}

TextArea::TextArea(const QString& placeholder, const TextStyle& style) : editor_(add<QPlainTextEdit>()) {
    setUpEditor(editor_, placeholder, style);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setPlaceholderText(placeholder);
    editor_->setTabChangesFocus(true);
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] { emit textChanged(text()); });
}

QString TextArea::text() const {
    return editor_->toPlainText();
}

void TextArea::setText(const QString& text) {
    editor_->setPlainText(text);
    editor_->moveCursor(QTextCursor::End);
}

void TextArea::layoutChildren() {
    place(editor_).fill(5);
}

bool TextArea::eventFilter(QObject* watched, QEvent* event) {
    if (returnSubmits_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit submitted();
            return true;
        }
    }
    return TextInput::eventFilter(watched, event);
}

}  // namespace rovane
