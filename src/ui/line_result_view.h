#pragma once

#include "logic/contract/controls.h"

#include <cstddef>
#include <optional>
#include <QKeySequence>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;

namespace tallyvex::ui {

class LineUnderline;

// The result of the expression line as the window shows it: the label under the line, whose
// text a user can select and a screen reader reads; "Copy result" among the line's own actions,
// which its context menu lists, and on its key; and the underline, in the line, of the
// character an error points at.
class LineResultView
{
public:
    LineResultView(QLineEdit* line, QLabel* label);
    ~LineResultView();
    LineResultView(const LineResultView&) = delete;
    LineResultView& operator=(const LineResultView&) = delete;

    void Show(const LineResult& result);

    // Ctrl+Shift+C: no key scheme of the toolkit gives it a line edit, and terminals copy with
    // it.
    static QKeySequence CopyKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

private:
    // Underlines character `errorAt` (a code point, 0 first) of the line's text, or none.
    void UnderlineError(std::optional<std::size_t> errorAt);

    QLineEdit* line_;
    QLabel* label_;
    QAction* copy_;
    LineUnderline* underline_;
    QString literal_;
};

} // namespace tallyvex::ui
