// Renders the window, holding the value 0x41424344, into PNG files, at scale 1 and 2, and once
// enlarged so that the hidden label and picture show; then, at scale 1 and 2, the widest texts
// the fields show, and the expression line with a result and with an error; then the 64-bit
// window, holding 0xDEADBEEFCAFEBABE, then its widest texts and an expression, at scale 1 and
// 2: `tallyvex_screenshot [FOLDER]`.

#include "logic/form/frmMain.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"
#include "ui/look.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>

namespace {

bool Save(QWidget& window, qreal scale, const QString& path)
{
    QImage image(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    window.render(&image);
    if (!image.save(path))
        return false;
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

// The widest texts: a float text and characters that are drawn smaller to fit, a signed
// 32-bit value, and characters shown by control pictures and stand-ins.
struct WorstCase
{
    const char* name;
    std::uint32_t value;
    int mode;
};

constexpr WorstCase WorstCases[] = {
    { "tallyvex-widest", 0x81AD1F09, 2 },
    { "tallyvex-wide-characters", 0x89898989, 1 },
};

void Show(tallyvex::FrmMain& form, QWidget& window, std::uint32_t value, int mode)
{
    window.findChild<QRadioButton*>(QStringLiteral("optDec(%1)").arg(mode))->setChecked(true);
    form.LongToBin(static_cast<std::int64_t>(value) * 10000);
}

// The 64-bit window's widest texts: the most negative value signed, a double of 17 digits with a
// three-digit exponent, and characters drawn smaller to fit.
struct WorstCase64
{
    const char* name;
    std::uint64_t value;
    tallyvex::DisplayMode mode;
};

constexpr WorstCase64 WorstCases64[] = {
    { "tallyvex64-widest", 0x8000000000000000, tallyvex::DisplayMode::Signed },
    { "tallyvex64-widest-double", 0x8010000000000000, tallyvex::DisplayMode::Unsigned },
    { "tallyvex64-wide-characters", 0x8989898989898989, tallyvex::DisplayMode::Unsigned },
};

bool SaveAtBothScales(QWidget& window, const QDir& folder, const QString& name)
{
    return Save(window, 1, folder.filePath(name + ".png"))
        && Save(window, 2, folder.filePath(name + "@2x.png"));
}

// The window with `expression` typed into its line, and the line left empty again.
bool SaveWithExpression(
    QWidget& window, const QDir& folder, const QString& name, const QString& expression)
{
    auto* line = window.findChild<QLineEdit*>(QStringLiteral("txtExpression"));
    line->setText(expression);
    const bool saved = SaveAtBothScales(window, folder, name);
    line->clear();
    return saved;
}

bool Save64(const QDir& folder)
{
    tallyvex::ui::FrmMain64Window window;
    tallyvex::FrmMain64 form(window.controls());
    window.show();
    form.ShowGivenValue(0xDEADBEEFCAFEBABE, tallyvex::DisplayMode::Hex);
    bool saved = SaveAtBothScales(window, folder, QStringLiteral("tallyvex64"));
    for (const WorstCase64& worst : WorstCases64) {
        form.ShowGivenValue(worst.value, worst.mode);
        saved = saved && SaveAtBothScales(window, folder, QString::fromLatin1(worst.name));
    }
    form.ShowGivenValue(0xDEADBEEFCAFEBABE, tallyvex::DisplayMode::Hex);
    return saved
        && SaveWithExpression(window, folder, QStringLiteral("tallyvex64-expression"),
            QStringLiteral("rol(x, 8) ^ 0xFF"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tallyvex::ui::UseTallyvexLook(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }

    tallyvex::ui::FrmMainWindow window;
    tallyvex::FrmMain form(window.controls());
    window.show();
    // A value that shows something in every view: the characters read DCBA.
    form.LongToBin(std::int64_t { 0x41424344 } * 10000);
    bool saved = Save(window, 1, folder.filePath(QStringLiteral("tallyvex.png")))
        && Save(window, 2, folder.filePath(QStringLiteral("tallyvex@2x.png")));
    const QSize designed = window.size();
    window.resize(window.designedArea().childrenRect().united(window.rect()).size() + QSize(8, 8));
    saved = saved && Save(window, 1, folder.filePath(QStringLiteral("tallyvex-enlarged.png")));
    window.resize(designed);
    for (const WorstCase& worst : WorstCases) {
        Show(form, window, worst.value, worst.mode);
        const QString name = QString::fromLatin1(worst.name);
        saved = saved && SaveAtBothScales(window, folder, name);
    }
    Show(form, window, 0x41424344, 0);
    // An error whose reason is too long for the row ends in an ellipsis.
    saved = saved
        && SaveWithExpression(
            window, folder, QStringLiteral("tallyvex-expression"), QStringLiteral("x & 0xFF00FF00"))
        && SaveWithExpression(window, folder, QStringLiteral("tallyvex-expression-error"),
            QStringLiteral("(x & FF00FF00) | popcount(x) << 24 | ctz(x ^ ABCDEF)"));
    return saved && Save64(folder) ? 0 : 1;
}
