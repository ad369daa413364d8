// iconsizes <icon.png> <out dir> <size>...: writes <out dir>/<size>/<name> for each size, the icon
// scaled for the sizes desktops use. Whole multiples keep the pixels sharp; other sizes are smoothed.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: iconsizes <icon.png> <out dir> <size>...\n", stderr);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QImage icon(source);
    if (icon.isNull()) {
        std::fprintf(stderr, "iconsizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "iconsizes: %s is not a size\n", argv[i]);
            return 2;
        }
        const bool whole = size % icon.width() == 0 && size % icon.height() == 0;
        const QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation);
        const QString folder = QString::number(size);
        if (!out.mkpath(folder) || !scaled.save(out.filePath(folder + QLatin1Char('/') + QFileInfo(source).fileName()))) {
            std::fprintf(stderr, "iconsizes: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
