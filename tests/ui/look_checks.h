#pragma once

// Where the style draws the windows' captions, headings and texts, to check that each shows
// whole and in its place.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace tallyvex::testing {

// A font of the design, as Linux shows it.
struct Font
{
    qreal points;
    bool bold;
    QString shown;
};

inline const Font ButtonFont { 8.25, true, "PT Sans" }; // MS Sans Serif
inline const Font DefaultFont { 8.25, false, "PT Sans" }; // MS Sans Serif
inline const Font FieldFont { 9.75, true, "DejaVu Sans Condensed" }; // System
inline const Font BitNumberFont { 6.75, false, "PT Sans" }; // Small Fonts
inline const Font Label1Font { 24, false, "PT Sans" }; // MS Sans Serif

// The captions drawn in a smaller size of the design's font, to end before the next control.
inline const QStringList NarrowedCaptions { "optDec(1)" };

inline Font DesignFontOf(QWidget* control)
{
    if (qobject_cast<QLineEdit*>(control))
        return FieldFont;
    if (qobject_cast<QPushButton*>(control) || qobject_cast<QRadioButton*>(control))
        return ButtonFont;
    if (control->objectName().startsWith("lblBit("))
        return BitNumberFont;
    if (control->objectName() == "Label1")
        return Label1Font;
    return DefaultFont;
}

// Every control in the design's font, drawn like the design's bitmap fonts.
inline void ExpectEveryControlInItsDesignFont(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const Font expected = DesignFontOf(control);
        const QFont font = control->font();
        const std::string name = control->objectName().toStdString();
        EXPECT_EQ(font.family(), expected.shown) << name;
        if (NarrowedCaptions.contains(control->objectName()))
            EXPECT_LT(font.pointSizeF(), expected.points) << name;
        else
            EXPECT_EQ(font.pointSizeF(), expected.points) << name;
        EXPECT_EQ(font.bold(), expected.bold) << name;
        // Drawn like the design's bitmap fonts: unshaped, unkerned and unhinted.
        EXPECT_TRUE(font.styleStrategy() & QFont::PreferNoShaping) << name;
        EXPECT_FALSE(font.kerning()) << name;
        EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting) << name;
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), expected.shown) << name << ": is its package installed?";
        EXPECT_EQ(shown.bold(), expected.bold) << name;
    }
}

// Where a button's caption is drawn, in its container's coordinates.
inline QRect CaptionRect(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool option_button = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        option_button ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
        button);
    const QFontMetrics metrics = button->fontMetrics();
    const QSize text(metrics.horizontalAdvance(button->text()),
        metrics.tightBoundingRect(button->text()).height());
    const QRect caption = QStyle::alignedRect(Qt::LeftToRight,
        option_button ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, text, contents);
    EXPECT_TRUE(contents.contains(caption)) << button->objectName().toStdString();
    return caption.translated(button->pos());
}

// Controls made later lie on top of earlier ones where the design lets them overlap.
inline bool CoveredByALaterSibling(QWidget* control, const QRect& area)
{
    const QObjectList& siblings = control->parentWidget()->children();
    for (auto i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        auto* sibling = qobject_cast<QWidget*>(siblings[i]);
        if (sibling && sibling->isVisible() && sibling->geometry().intersects(area))
            return true;
    }
    return false;
}

// Where a control's drawing starts, in its container's coordinates: at an option button's or a
// check box's indicator, at any other control's edge.
inline int DrawingStart(QWidget* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<QRadioButton*>(control))
        return control->x()
            + control->style()
                  ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, control)
                  .left();
    if (qobject_cast<QCheckBox*>(control))
        return control->x()
            + control->style()
                  ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, control)
                  .left();
    return control->x();
}

// An option button's caption ends at least two pixels before what is drawn of any control
// beside it to its right, where the design lays the next button over the end of this one.
inline void ExpectCaptionClearOfTheNextControls(QRadioButton* option, const QRect& caption)
{
    for (QWidget* control :
        option->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        const int start = DrawingStart(control);
        if (control == option || !control->isVisible() || start <= caption.left()
            || place.bottom() < caption.top() || place.top() > caption.bottom())
            continue;
        EXPECT_GE(start - (caption.right() + 1), 2)
            << option->objectName().toStdString() << " \"" << option->text().toStdString()
            << "\" in " << option->font().family().toStdString() << " "
            << option->font().pointSizeF() << " pt, before " << control->objectName().toStdString();
    }
}

// Every button's caption is drawn inside the button and its container, under no other control,
// and an option button's clear of the next control.
inline void ExpectEveryCaptionWhollyVisible(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue; // the bit boxes
        const QRect caption = CaptionRect(button);
        const std::string name = button->objectName().toStdString();
        EXPECT_TRUE(button->parentWidget()->rect().contains(caption)) << name;
        EXPECT_FALSE(CoveredByALaterSibling(button, caption)) << name;
        if (auto* option = qobject_cast<QRadioButton*>(button))
            ExpectCaptionClearOfTheNextControls(option, caption);
    }
}

// Where a frame's caption is drawn.
inline QRect HeadingRect(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    return frame->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// Whether the heading `words` in the frame's caption has its middle over the field's width.
inline void ExpectHeadingOverField(QGroupBox* frame, const QString& words, QWidget* field)
{
    const int start = HeadingRect(frame).left();
    const QFontMetrics metrics = frame->fontMetrics();
    const int centre = start
        + metrics.horizontalAdvance(frame->title().left(frame->title().indexOf(words)))
        + metrics.horizontalAdvance(words) / 2;
    EXPECT_TRUE(frame->title().contains(words)) << words.toStdString();
    EXPECT_GE(centre, field->geometry().left()) << words.toStdString();
    EXPECT_LE(centre, field->geometry().right()) << words.toStdString();
}

// Every label's text and every frame's caption fits the control.
inline void ExpectLabelsAndHeadingsFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics = label->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
        EXPECT_LE(metrics.height(), label->height()) << label->objectName().toStdString();
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        EXPECT_TRUE(frame->rect().contains(HeadingRect(frame)))
            << frame->objectName().toStdString();
}

// Where a line edit lays out its text: inside its frame, less the two pixels it keeps clear at
// either side.
inline QRect TextRect(QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.state |= QStyle::State_Sunken;
    return field->style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, field)
        .marginsRemoved(field->textMargins())
        .adjusted(2, 0, -2, 0);
}

// Where the caret stands, once the field has been drawn with it: drawing scrolls the text.
inline int CaretX(QLineEdit* field)
{
    field->repaint();
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// A field shows all of its text at once when the caret stays inside the field at either end of
// the text, which then lies between the two; the text is no wider than the room for it in the
// font it is drawn in.
inline void ExpectWholeText(QLineEdit* field)
{
    field->setCursorPosition(0);
    const int start = CaretX(field);
    field->setCursorPosition(static_cast<int>(field->text().size()));
    const int end = CaretX(field);
    const std::string shown
        = field->objectName().toStdString() + ": " + field->text().toStdString();
    EXPECT_GT(start, 0) << shown;
    EXPECT_LT(end, field->width()) << shown;
    EXPECT_NEAR(end - start, field->fontMetrics().horizontalAdvance(field->text()), 1) << shown;
    const qreal width = QFontMetricsF(field->font(), field).horizontalAdvance(field->text());
    EXPECT_LE(width + 1, TextRect(field).width()) << shown;
}

} // namespace tallyvex::testing
