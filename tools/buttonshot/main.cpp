// buttonshot: writes a PNG of one GlossButton, or with --gallery of every style in every state.
#include "tools/buttonshot/shot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

// Gives nothing when the text is not a whole number, so the caller can refuse it.
std::optional<int> toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Case does not matter. "-1" counts as true as well as "1"; any other word gives nothing.
std::optional<bool> toFlag(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("no"))
        return false;
    return std::nullopt;
}

// Writes the message to stderr and returns 2 for main to use as its exit code.
int fail(const QString& message)
{
    std::fprintf(stderr, "buttonshot: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // With no display platform set, the offscreen one is used so the tool runs without a display;
    // a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our options are read from the command line as given: QApplication would take --style for itself.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt is given only the program name, so it takes none of our options. QApplication holds on to
    // this count, so it must live as long as app does.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The design font has no Korean glyphs here; captions are drawn in a Korean font of the same size.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("NanumGothic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a GlossButton to a PNG."));
    parser.addHelpOption();
    const QCommandLineOption style(QStringLiteral("style"), QStringLiteral("Style, 0 to 7 (others: no face)."), QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption state(QStringLiteral("state"), QStringLiteral("Visual state: 0 normal, 1 pressed, 2 focused, 3 hover, 4 checked."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Width in pixels."), QStringLiteral("px"), QStringLiteral("121"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Height in pixels."), QStringLiteral("px"), QStringLiteral("49"));
    const QCommandLineOption caption(QStringLiteral("caption"), QStringLiteral("Caption; & marks the access key."), QStringLiteral("text"), QStringLiteral("자동 시작"));
    const QCommandLineOption enabled(QStringLiteral("enabled"), QStringLiteral("Enabled: true or false."), QStringLiteral("flag"), QStringLiteral("true"));
    const QCommandLineOption checked(QStringLiteral("checked"), QStringLiteral("Checked: true or false."), QStringLiteral("flag"), QStringLiteral("false"));
    const QCommandLineOption alignment(QStringLiteral("alignment"), QStringLiteral("PictureAlignment, 0 to 3."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption scheme(QStringLiteral("scheme"), QStringLiteral("ColorScheme 1 to 6; 0 keeps the stock colours."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption border(QStringLiteral("border-brightness"), QStringLiteral("BorderBrightness, -100 to 100."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption gallery(QStringLiteral("gallery"), QStringLiteral("Render every style in states 0 to 4, enabled and disabled."));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    parser.addOptions({style, state, width, height, caption, enabled, checked, alignment, scheme, border, gallery, out});
    // process ends the program itself for --help or an unknown option.
    parser.process(arguments);

    if (!parser.isSet(out))
        return fail(QStringLiteral("--out is required"));
    buttonshot::ShotOptions options;
    // Ties each option to the field of options that it fills. Every field is a whole number, so
    // the loop below parses them all the same way.
    struct IntOption {
        const QCommandLineOption& option;
        std::int32_t& target;
    };
    for (const IntOption& o : {IntOption{style, options.style}, IntOption{state, options.state},
                               IntOption{width, options.width}, IntOption{height, options.height},
                               IntOption{alignment, options.alignment}, IntOption{scheme, options.scheme},
                               IntOption{border, options.borderBrightness}}) {
        const auto value = toInt(parser.value(o.option));
        if (!value)
            return fail(QStringLiteral("--%1 needs a whole number").arg(o.option.names().constFirst()));
        o.target = *value;
    }
    // Sizes are checked only after parsing; anything outside 1 to 4000 on either side is refused.
    if (options.width < 1 || options.height < 1 || options.width > 4000 || options.height > 4000)
        return fail(QStringLiteral("--width and --height must be 1 to 4000"));
    const auto enabledValue = toFlag(parser.value(enabled));
    const auto checkedValue = toFlag(parser.value(checked));
    if (!enabledValue || !checkedValue)
        return fail(QStringLiteral("--enabled and --checked take true or false"));
    options.enabled = *enabledValue;
    options.checked = *checkedValue;
    options.caption = parser.value(caption);

    // With --gallery, the same options go to renderGallery instead of a single button.
    const QImage image = parser.isSet(gallery) ? buttonshot::renderGallery(options) : buttonshot::renderButton(options);
    // A file that cannot be written ends with exit code 2, like the other failures.
    if (!image.save(parser.value(out), "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(parser.value(out)));
    return 0;
}
