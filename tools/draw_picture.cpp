// Draws the picture that waits below and to the right of the window's client area, where only
// someone who enlarges the window finds it: an owl on a branch at night, looking up to the left
// at the label that says it knew you would look. Run at build time; the PNG is embedded.

#include "logic/contract/field_colours.h"

#include <cstdio>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor Feathers(139, 90, 43);
const QColor DarkFeathers(96, 58, 24);
const QColor Belly(222, 190, 140);
const QColor Beak(240, 160, 32);
// The calculator's field colour.
const QColor Iris(
    tallyvex::FieldColour.red, tallyvex::FieldColour.green, tallyvex::FieldColour.blue);

void DrawNight(QPainter& painter, const QRect& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0, 0, 64));
    sky.setColorAt(1, QColor(0, 64, 96));
    painter.fillRect(area, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 224));
    painter.drawEllipse(QPointF(122, 28), 14, 14);
    painter.setBrush(QColor(0, 0, 64));
    painter.drawEllipse(QPointF(129, 23), 12, 12);
    painter.setBrush(Qt::white);
    for (const QPointF star : { QPointF(14, 12), QPointF(40, 30), QPointF(70, 10), QPointF(96, 44),
             QPointF(22, 58), QPointF(138, 70), QPointF(8, 96) })
        painter.drawEllipse(star, 1.2, 1.2);
}

void DrawBranch(QPainter& painter)
{
    QPainterPath branch;
    branch.moveTo(0, 196);
    branch.cubicTo(50, 186, 100, 192, 150, 182);
    branch.lineTo(150, 194);
    branch.cubicTo(100, 204, 50, 198, 0, 208);
    branch.closeSubpath();
    painter.setPen(QPen(QColor(60, 36, 16), 1.5));
    painter.setBrush(QColor(101, 67, 33));
    painter.drawPath(branch);
}

void DrawBody(QPainter& painter)
{
    painter.setPen(QPen(DarkFeathers, 2));
    painter.setBrush(Feathers);
    QPainterPath ears;
    ears.moveTo(38, 100);
    ears.lineTo(42, 62);
    ears.lineTo(62, 84);
    ears.lineTo(88, 84);
    ears.lineTo(108, 62);
    ears.lineTo(112, 100);
    ears.closeSubpath();
    painter.drawPath(ears);
    painter.drawEllipse(QPointF(75, 135), 44, 56);
    painter.setBrush(DarkFeathers);
    painter.drawEllipse(QPointF(36, 146), 12, 34);
    painter.drawEllipse(QPointF(114, 146), 12, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Belly);
    painter.drawEllipse(QPointF(75, 156), 27, 32);
    // Feathers on the belly, in rows like the bit boxes.
    painter.setPen(QPen(DarkFeathers, 1.5));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4 - row % 2; ++column) {
            const qreal x = 58 + column * 11 + (row % 2) * 5.5;
            const qreal y = 140 + row * 11;
            painter.drawLine(QPointF(x - 3, y - 2), QPointF(x, y + 1));
            painter.drawLine(QPointF(x, y + 1), QPointF(x + 3, y - 2));
        }
    }
    painter.setBrush(Beak);
    painter.setPen(QPen(DarkFeathers, 1));
    for (const qreal x : { 62.0, 88.0 }) {
        painter.drawEllipse(QPointF(x - 5, 190), 4, 3);
        painter.drawEllipse(QPointF(x + 5, 190), 4, 3);
    }
}

void DrawFace(QPainter& painter)
{
    painter.setPen(QPen(DarkFeathers, 1.5));
    painter.setBrush(Belly);
    painter.drawEllipse(QPointF(56, 112), 20, 20);
    painter.drawEllipse(QPointF(94, 112), 20, 20);
    for (const qreal x : { 56.0, 94.0 }) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x, 112), 15, 15);
        // Both eyes turn up and to the left, towards the label.
        const QPointF look(x - 4, 108);
        painter.setBrush(Iris);
        painter.drawEllipse(look, 9, 9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(look, 5, 5);
        painter.setBrush(Qt::white);
        painter.drawEllipse(look + QPointF(-2, -2), 1.6, 1.6);
    }
    QPainterPath beak;
    beak.moveTo(69, 122);
    beak.lineTo(81, 122);
    beak.lineTo(75, 136);
    beak.closeSubpath();
    painter.setPen(QPen(DarkFeathers, 1));
    painter.setBrush(Beak);
    painter.drawPath(beak);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    // 24 bits a pixel, without transparency.
    QImage picture(150, 231, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawNight(painter, picture.rect());
    DrawBranch(painter);
    DrawBody(painter);
    DrawFace(painter);
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
