#pragma once

#include <QObject>

class QLineEdit;

namespace tallyvex::ui {

// Underlines a stretch of a line edit's text as an input method marks the text it composes: the
// line edit draws the mark with its text, wherever the text scrolls, and the text, the caret,
// the selection and the text's history stay as they are. While an input method composes, the
// line shows the input method's own marks, and the underline comes back when it is done.
class LineUnderline final : public QObject
{
public:
    explicit LineUnderline(QLineEdit* line);

    // Underlines `length` UTF-16 units from `start`; a length of 0 takes the underline away.
    void Set(int start, int length);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Stretch
    {
        int start = 0;
        int length = 0;
        bool operator==(const Stretch&) const = default;
    };
    // Gives the line the wanted underline, unless it holds it already or an input method is
    // composing.
    void Apply();
    void ApplySoon();

    QLineEdit* line_;
    Stretch wanted_;
    Stretch drawn_; // what the line holds
    bool composing_ = false;
    bool applying_ = false;
};

} // namespace tallyvex::ui
